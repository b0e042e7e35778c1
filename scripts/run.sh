#!/usr/bin/env bash
# Installs what is missing to build and run the viewer, builds it and starts it:
#   scripts/run.sh                    on the bundled sample data
#   scripts/run.sh FILE               on FILE
#   scripts/run.sh [options] [FILE]   with the viewer's options (see quelmora --help)
# Names are read from the folder the script is started in.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# The viewer's options that take a value: the word after one of them is that value, not FILE.
value_options=" --render --scale --exclude --view --sh1 --sh2 --zratio --origin --size --labels "
value_options+="--aspect --log --range "

arguments=("$@")
count=${#arguments[@]}
names_file=false
if [ "$count" -gt 0 ]; then
    last=${arguments[count - 1]}
    names_file=true
    # An option is not FILE ("-", the standard input, is).
    if [ "$last" != "-" ] && [ "${last#-}" != "$last" ]; then
        names_file=false
    elif [ "$count" -ge 2 ] && [[ "$value_options" == *" ${arguments[count - 2]} "* ]]; then
        names_file=false
    fi
fi
if ! $names_file; then
    arguments+=("$root/examples/sample.csv")
fi

"$root/scripts/install-deps.sh" --run
# The tests are configured only where all their tools are present (scripts/test.sh installs
# them), as a configuration with tests needs them; only the viewer is built.
tests=ON
while read -r package; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        tests=OFF
        break
    fi
done < <("$root/scripts/install-deps.sh" --list)
QUELMORA_TESTS="$tests" "$root/scripts/build.sh" --target quelmora
exec "$root/build/src/ui/quelmora" "${arguments[@]}"
