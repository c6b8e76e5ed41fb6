#!/usr/bin/env bash
# Checks bash's completion of tav and tav-report as a user meets it: `make install` staged
# into a folder of its own, then an interactive bash (on a terminal that script(1) gives it)
# with bash-completion and the installed completions loaded types command lines with Tab in
# them, in a folder of day files, other files and folders, some with blanks in their names.
# The programs are stood in for by a shell function that prints the arguments the completed
# line gives them, which are checked.
#
# CheckCompletion.bash BASH_COMPLETION CMAKE BUILD_DIR COMPLETIONS_DIR TAV TAV_REPORT
# BASH_COMPLETION is bash-completion's main script, COMPLETIONS_DIR the folder the
# completions are installed in, TAV and TAV_REPORT the built programs (for their --help).
set -u
bash_completion=$1 cmake=$2 build=$3 completions=$4 tav=$5 tav_report=$6

work=$(mktemp -d "$PWD/completion.XXXXXX")
trap 'rm -rf "$work"' EXIT
DESTDIR=$work/root "$cmake" --install "$build" >/dev/null || exit 1

mkdir "$work/days" && cd "$work/days" || exit 1
mkdir "sub folder"
touch -- monday.lpk "my day.lpk" TUESDAY.LPK -x.lpk notes.txt report.pdf

# Each case: the keys typed (a Tab as \t; Enter follows), then the arguments the line gives.
cases=(
    'tav my\\ d\t'                '<my day.lpk>'
    'tav "my d\t'                 '<my day.lpk>'
    'tav my\t'                    '<my day.lpk>'
    'tav TU\t'                    '<TUESDAY.LPK>'
    'tav su\t'                    '<sub folder/>'
    'tav no\t'                    '<no>'
    'tav re\t'                    '<re>'
    'tav -- -\t'                  '<--> <-x.lpk>'
    'tav monday.lpk -- -\t'       '<monday.lpk> <--> <-x.lpk>'
    'tav-report mo\t'             '<monday.lpk>'
    'tav-report --summary su\t'   '<--summary> <sub folder/>'
    'tav-report --csv my\\ \t'    '<--csv> <my day.lpk>'
    'tav-report --pdf r\t'        '<--pdf> <report.pdf>'
    'tav-report --pdf no\t'       '<--pdf> <no>'
    'tav-report --pdf su\t'       '<--pdf> <sub folder/>'
    'tav-report -- -\t'           '<--> <-x.lpk>'
)
# Every long option a program's --help names completes from all but its last letter.
for program in tav tav-report; do
    [[ $program == tav ]] && built=$tav || built=$tav_report
    for option in $("$built" --help | grep -o -- '--[a-z][a-z-]*' | LC_ALL=C sort -u); do
        cases+=("$program ${option%?}\\t" "<$option>")
    done
done

cat >"$work/setup.bash" <<SETUP
source '$bash_completion'
source '$work/root$completions/tav'
source '$work/root$completions/tav-report'
tav() { printf 'ARGS:'; printf ' <%s>' "\$@"; printf '\n'; }
tav-report() { tav "\$@"; }
SETUP

keys="source '$work/setup.bash'"$'\n'
wanted=()
for ((i = 0; i < ${#cases[@]}; i += 2)); do
    keys+=$(printf '%b' "${cases[i]}")$'\n'
    wanted+=("ARGS: ${cases[i + 1]}")
done
keys+=$'exit\n'

got=$(printf '%s' "$keys" |
    timeout 60 script -qec "env -i TERM=dumb PS1='$ ' HOME='$work' HISTFILE=/dev/null \
        PATH='$PATH' bash --norc --noprofile -i" /dev/null |
    tr -d '\r' | grep -a '^ARGS:')

failures=0
mapfile -t lines <<<"$got"
for ((i = 0; i < ${#wanted[@]}; i++)); do
    if [[ ${lines[i]-} != "${wanted[i]}" ]]; then
        echo "FAIL: $(printf '%q' "${cases[2 * i]}")"
        echo "  wanted: ${wanted[i]}"
        echo "  got:    ${lines[i]-(nothing)}"
        failures=1
    fi
done
exit $failures
