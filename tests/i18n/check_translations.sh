#!/usr/bin/env bash
# Checks that the translation sources are complete for the program's sources as they stand: runs
# lupdate over the sources into a scratch copy of each .ts file (the files themselves are left as
# they are) and names every text that has no finished translation, and every one the sources no
# longer hold.
#   check_translations.sh LUPDATE TS_CHECK SOURCE_FOLDER FILE.ts... -- LUPDATE_OPTION...
# The lupdate options are those of the build's update_translations target (CMakeLists.txt).
set -euo pipefail

lupdate=$1
ts_check=$2
sources=$3
shift 3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

copies=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    copy="$scratch/$(basename "$1")"
    cp "$1" "$copy"
    copies+=("$copy")
    shift
done
[ $# -gt 0 ] && shift
if [ ${#copies[@]} -eq 0 ]; then
    echo "check_translations: no .ts file to check" >&2
    exit 1
fi

"$lupdate" -silent -extensions cpp,h "$@" "$sources" -ts "${copies[@]}"

if ! "$ts_check" "${copies[@]}"; then
    echo "check_translations: translate the texts above in i18n/ (cmake --build build --target" \
        "update_translations brings the .ts files up to the sources; Qt Linguist edits them)" >&2
    exit 1
fi
