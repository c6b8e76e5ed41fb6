#!/usr/bin/env bash
# Draws the faces of the day window's bitmap buttons into this folder, one PNG per
# bitmap number, in the sixteen colours of the standard palette. Run it after changing
# a picture; the PNGs are kept in the repository.
set -euo pipefail
cd "$(dirname "$0")"

# A grey face with a raised frame: black outline, white light at the top left, two
# lines of dark grey shadow at the bottom right.
frame() { # width height
    local w=$1 h=$2
    local r=$((w - 1)) b=$((h - 1))
    echo "-size ${w}x${h} xc:'#C0C0C0' -fill none" \
        "-stroke black -draw \"rectangle 0,0 $r,$b\"" \
        "-stroke white -draw \"line 1,1 $((r - 2)),1\" -draw \"line 1,1 1,$((b - 2))\"" \
        "-stroke '#808080' -draw \"line 1,$((b - 1)) $((r - 1)),$((b - 1))\"" \
        "-draw \"line $((r - 1)),1 $((r - 1)),$((b - 1))\"" \
        "-draw \"line 2,$((b - 2)) $((r - 2)),$((b - 2))\"" \
        "-draw \"line $((r - 2)),2 $((r - 2)),$((b - 2))\""
}

# Five black vertical bars starting at x0, from row y0 to row y1.
bars() { # x0 y0 y1
    local out="-stroke none -fill black"
    for i in 0 1 2 3 4; do
        local x=$(($1 + 3 * i))
        out="$out -draw \"rectangle $x,$2 $((x + 1)),$3\""
    done
    echo "$out"
}

square() { # x y colour
    echo "-stroke none -fill $3 -draw \"rectangle $1,$2 $(($1 + 3)),$(($2 + 3))\""
}

draw() { # file, drawing arguments
    local file=$1
    shift
    eval convert +antialias "$*" -type Palette -colors 16 "PNG8:$file"
}

# Group order, 29 x 23 and, for small screens, 29 x 21.
for size in 23 21; do
    y0=5
    y1=$((size - 6))
    if [ "$size" = 23 ]; then
        reverse=153 reverseInUse=154 normal=155 normalInUse=156
    else
        reverse=157 reverseInUse=158 normalInUse=159 normal=160
    fi
    draw "$reverse.png" "$(frame 29 "$size")" "$(bars 11 $y0 $y1)"
    draw "$reverseInUse.png" "$(frame 29 "$size")" "$(bars 11 $y0 $y1)" "$(square 4 $((y1 - 3)) black)"
    draw "$normal.png" "$(frame 29 "$size")" "$(bars 4 $y0 $y1)"
    draw "$normalInUse.png" "$(frame 29 "$size")" "$(bars 4 $y0 $y1)" "$(square 21 $y0 black)"
done

# Search: a dark blue framed list (global) and a small magenta one (local).
list() { # left top right bottom colour
    local out="-stroke '$5' -fill white -draw \"rectangle $1,$2 $3,$4\""
    for ((y = $2 + 3; y < $4 - 1; y += 3)); do
        out="$out -draw \"line $(($1 + 2)),$y $(($3 - 2)),$y\""
    done
    echo "$out"
}
draw 162.png "$(frame 29 23)" "$(list 5 3 22 18 '#000080')"
draw 163.png "$(frame 29 23)" "$(list 9 6 18 15 '#FF00FF')"

# Sorting: bars growing longer (ascending, blue) or shorter (descending, red), and on
# large screens solid right triangles. The face of the direction the list is sorted in
# adds a square of its colour: top right for ascending, where the bars and the triangle
# leave room; bottom left for descending, where the motif moves right to make room.
sortbars() { # colour, left edge, four lengths
    local colour=$1 x0=$2
    shift 2
    local out="-stroke none -fill $colour" y=4
    for len in "$@"; do
        out="$out -draw \"rectangle $x0,$y $((x0 + len - 1)),$((y + 1))\""
        y=$((y + 4))
    done
    echo "$out"
}
triangle() { # colour, three corners
    echo "-stroke none -fill $1 -draw \"polygon $2 $3 $4\""
}
draw 140.png "$(frame 29 23)" "$(sortbars blue 5 6 10 14 18)"
draw 141.png "$(frame 29 23)" "$(sortbars red 5 18 14 10 6)"
draw 142.png "$(frame 29 32)" "$(triangle blue 5,5 5,25 22,25)"
draw 143.png "$(frame 29 32)" "$(triangle red 5,5 22,5 5,25)"
draw 145.png "$(frame 29 23)" "$(sortbars blue 5 6 10 14 18)" "$(square 20 3 blue)"
draw 144.png "$(frame 29 23)" "$(sortbars red 8 17 13 9 5)" "$(square 3 14 red)"
draw 146.png "$(frame 29 32)" "$(triangle blue 5,5 5,25 22,25)" "$(square 20 4 blue)"
draw 147.png "$(frame 29 32)" "$(triangle red 9,5 24,5 9,25)" "$(square 3 22 red)"
