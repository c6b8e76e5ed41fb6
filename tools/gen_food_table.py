#!/usr/bin/env python3
"""Writes model/FoodTable.cpp, the built-in nutrient table, from USDA data.

Usage: gen_food_table.py DATA_DIR [--output FILE]

DATA_DIR is the unzipped usda_sr24.jar of Debian's cronometer package: the USDA
National Nutrient Database for Standard Reference, release 24, as one XML file
per food (NNNNN.xml) with the lists foods.index and deprecated.index. Either the
folder holding the XML files or its parent may be given. Nothing of that
package is needed to build the program; only this script reads the data.

Inputs next to this script:
  usda_food_mapping.tsv  one line per built-in food: index, name, USDA NDB
                         number, the USDA description (checked against the data
                         file so that a mistyped number is caught) and a note.
  fixed_food_rows.tsv    rows whose values are given exactly; they are emitted
                         as they stand, whatever the data says.

Per 100 g of food the data gives, in grams, "Fat" (total lipid), "Saturated"
(total saturated fatty acids) and "Omega-3", and "Cholesterol" in milligrams.
The files hold no single fatty acids: "Omega-3" is the one n-3 amount per food
that the files carry, already summed from the n-3 fatty acids of the release
(18:3, 20:5 EPA, 22:5 DPA, 22:6 DHA), and is taken as it stands. Grams become
decigrams (times 10) and every value is rounded to the nearest whole number,
halves up.

Every row must hold weight 100, total fat at most 1000 dg, saturated fat and
omega-3 each at most the total fat, and values that fit 16 bits. A row whose
data would break a bound fails the run unless its note says "clamped", in which
case the value is cut to the bound; a note saying "clamped" on a row that needs
no clamping fails too. An entry that exists only in the data's deprecated list
(an entry of an earlier release) needs a note that says "deprecated". Any
missing file, entry, nutrient or row fails the run.
"""

import argparse
import decimal
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

NUM_BUILTIN_FOODS = 234
WEIGHT_BASIS = 100
MAX_TOTAL_FAT_DG = 1000
MAX_UINT16 = 65535

TOOLS_DIR = Path(__file__).resolve().parent
MAPPING_FILE = TOOLS_DIR / "usda_food_mapping.tsv"
FIXED_FILE = TOOLS_DIR / "fixed_food_rows.tsv"
DEFAULT_OUTPUT = TOOLS_DIR.parent / "model" / "FoodTable.cpp"

MAPPING_COLUMNS = ["food_index", "food_name", "ndb_number", "usda_description", "note"]
FIXED_COLUMNS = [
    "food_index",
    "food_name",
    "weight",
    "total_fat_dg",
    "saturated_fat_dg",
    "omega3_dg",
    "cholesterol_mg",
]

# Data nutrient name, and the factor from its unit to the table's unit.
CHANNELS = [
    ("Fat", 10),
    ("Saturated", 10),
    ("Omega-3", 10),
    ("Cholesterol", 1),
]


class GenError(Exception):
    pass


def read_tsv(path, columns):
    """The data lines of a tab-separated file whose first line names the columns."""
    try:
        lines = path.read_text(encoding="utf-8").splitlines()
    except OSError as e:
        raise GenError(f"cannot read {path}: {e}")
    if not lines or lines[0].split("\t") != columns:
        raise GenError(f"{path}: the first line must be the columns {columns}")
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        fields = line.split("\t")
        if len(fields) != len(columns):
            raise GenError(f"{path}:{number}: {len(fields)} fields, expected {len(columns)}")
        rows.append((number, dict(zip(columns, fields))))
    return rows


def parse_index(text, where):
    if not text.isdigit() or int(text) >= NUM_BUILTIN_FOODS:
        raise GenError(f"{where}: food index {text!r} is not 0 to {NUM_BUILTIN_FOODS - 1}")
    return int(text)


def read_mapping():
    mapping = {}
    for number, row in read_tsv(MAPPING_FILE, MAPPING_COLUMNS):
        where = f"{MAPPING_FILE.name}:{number}"
        index = parse_index(row["food_index"], where)
        if index != len(mapping):
            raise GenError(f"{where}: food {index} out of order, expected {len(mapping)}")
        if not row["food_name"]:
            raise GenError(f"{where}: food {index} has no name")
        if not (len(row["ndb_number"]) == 5 and row["ndb_number"].isdigit()):
            raise GenError(f"{where}: NDB number {row['ndb_number']!r} is not five digits")
        mapping[index] = row
    if len(mapping) != NUM_BUILTIN_FOODS:
        raise GenError(f"{MAPPING_FILE.name}: {len(mapping)} foods, expected {NUM_BUILTIN_FOODS}")
    return mapping


def read_fixed(mapping):
    fixed = {}
    for number, row in read_tsv(FIXED_FILE, FIXED_COLUMNS):
        where = f"{FIXED_FILE.name}:{number}"
        index = parse_index(row["food_index"], where)
        if index in fixed:
            raise GenError(f"{where}: food {index} is given twice")
        if row["food_name"] != mapping[index]["food_name"]:
            raise GenError(
                f"{where}: food {index} is {row['food_name']!r} here but "
                f"{mapping[index]['food_name']!r} in the mapping"
            )
        values = []
        for column in FIXED_COLUMNS[2:]:
            if not row[column].isdigit():
                raise GenError(f"{where}: {column} {row[column]!r} is not a whole number")
            values.append(int(row[column]))
        fixed[index] = values
    return fixed


def data_folder(path):
    path = Path(path)
    for candidate in (path, path / "usda_sr24"):
        if (candidate / "foods.index").is_file():
            return candidate
    raise GenError(f"{path}: no foods.index here or in usda_sr24/; is it the unzipped jar?")


def read_index(path):
    """NDB numbers of an index file (lines "NNNNN|description")."""
    if not path.is_file():
        raise GenError(f"missing {path}")
    numbers = set()
    for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
        if line:
            numbers.add(line.split("|", 1)[0])
    return numbers


def read_food(folder, ndb):
    """The description and the nutrient amounts (as decimal text) of one data file."""
    path = folder / f"{ndb}.xml"
    if not path.is_file():
        raise GenError(f"missing data file {path}")
    root = ET.parse(path).getroot()
    amounts = {}
    for element in root.iter("nutrient"):
        amounts[element.get("name")] = element.get("amount")
    return root.get("name"), amounts


def round_half_up(amount_text, factor):
    value = decimal.Decimal(amount_text) * factor
    return int(value.quantize(decimal.Decimal(1), rounding=decimal.ROUND_HALF_UP))


def check_entry(index, entry, folder, current, deprecated):
    """The nutrient amounts of a food's USDA entry, once the entry is checked."""
    where = f"food {index} ({entry['food_name']}, NDB {entry['ndb_number']})"
    ndb = entry["ndb_number"]
    if ndb not in current:
        if ndb not in deprecated:
            raise GenError(f"{where}: NDB number in neither foods.index nor deprecated.index")
        if "deprecated" not in entry["note"]:
            raise GenError(f"{where}: a deprecated entry; say so in the note if it is meant")
    description, amounts = read_food(folder, ndb)
    if description != entry["usda_description"]:
        raise GenError(
            f"{where}: the mapping says {entry['usda_description']!r} "
            f"but the data file says {description!r}"
        )
    return amounts


def data_row(index, entry, amounts):
    """The table row of one food from its USDA amounts, bounds applied."""
    note = entry["note"]
    where = f"food {index} ({entry['food_name']}, NDB {entry['ndb_number']})"
    values = []
    for nutrient, factor in CHANNELS:
        if nutrient not in amounts:
            raise GenError(f"{where}: the data gives no {nutrient!r}")
        value = round_half_up(amounts[nutrient], factor)
        if value < 0:
            raise GenError(f"{where}: negative {nutrient!r}")
        values.append(value)
    fat, saturated, omega3, cholesterol = values

    clamped = False
    if fat > MAX_TOTAL_FAT_DG:
        fat, clamped = MAX_TOTAL_FAT_DG, True
    if saturated > fat:
        saturated, clamped = fat, True
    if omega3 > fat:
        omega3, clamped = fat, True
    if clamped and "clamped" not in note:
        raise GenError(
            f"{where}: {values} breaks a bound; review the entry and note \"clamped\" if meant"
        )
    if not clamped and "clamped" in note:
        raise GenError(f"{where}: the note says clamped but the row needs no clamping")
    return [WEIGHT_BASIS, fat, saturated, omega3, cholesterol]


def check_bounds(index, name, row):
    weight, fat, saturated, omega3, _ = row
    problems = []
    if weight != WEIGHT_BASIS:
        problems.append(f"weight {weight} is not {WEIGHT_BASIS}")
    if fat > MAX_TOTAL_FAT_DG:
        problems.append(f"total fat {fat} is above {MAX_TOTAL_FAT_DG}")
    if saturated > fat:
        problems.append(f"saturated fat {saturated} is above the total fat {fat}")
    if omega3 > fat:
        problems.append(f"omega-3 {omega3} is above the total fat {fat}")
    if any(not 0 <= value <= MAX_UINT16 for value in row):
        problems.append("a value does not fit 16 bits")
    if problems:
        raise GenError(f"food {index} ({name}) {row}: " + "; ".join(problems))


def render(mapping, rows):
    cells = [f"    {{{', '.join(str(v) for v in rows[i])}}}," for i in range(NUM_BUILTIN_FOODS)]
    width = max(len(cell) for cell in cells)
    lines = [
        "// Generated by tools/gen_food_table.py from tools/usda_food_mapping.tsv and",
        "// tools/fixed_food_rows.tsv (USDA National Nutrient Database for Standard",
        "// Reference, release 24); edit those files and rerun the script, not this file.",
        "#include \"model/FoodDatabase.h\"",
        "",
        "// Per 100 g of food: weight basis (g), total fat (dg), saturated fat (dg),",
        "// omega-3 (dg), cholesterol (mg).",
        f"static_assert(NUM_NUTRIENTS == {1 + len(CHANNELS)}, \"each row holds the channels this script writes\");",
        "// clang-format off",
        "const FoodRow g_foodTable[NUM_BUILTIN_FOODS] = {",
    ]
    for index, cell in enumerate(cells):
        lines.append(f"{cell.ljust(width)} // {index} {mapping[index]['food_name']}")
    lines += ["};", "// clang-format on", ""]
    return "\n".join(lines)


def generate(data_dir, output):
    mapping = read_mapping()
    fixed = read_fixed(mapping)
    folder = data_folder(data_dir)
    current = read_index(folder / "foods.index")
    deprecated = read_index(folder / "deprecated.index")
    rows = {}
    for index, entry in mapping.items():
        # A fixed row's entry is still checked, so that its mapping stays right too.
        amounts = check_entry(index, entry, folder, current, deprecated)
        if index in fixed:
            rows[index] = fixed[index]
        else:
            rows[index] = data_row(index, entry, amounts)
        check_bounds(index, entry["food_name"], rows[index])
    Path(output).write_text(render(mapping, rows), encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("data_dir", help="the unzipped usda_sr24.jar")
    parser.add_argument("--output", default=str(DEFAULT_OUTPUT), help="the C++ file to write")
    args = parser.parse_args()
    try:
        generate(args.data_dir, args.output)
    except (GenError, ET.ParseError, decimal.InvalidOperation) as e:
        print(f"gen_food_table.py: {e}", file=sys.stderr)
        return 1
    print(f"wrote {args.output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
