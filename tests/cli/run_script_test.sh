#!/usr/bin/env bash
# scripts/run.sh hands the viewer FILE (the sample without one) and installs only the run set;
# scripts/install-deps.sh --run leaves the test tools out. The install, the build and the viewer
# are stand-ins that record what they are given.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

root="$work/tree"
mkdir -p "$root/scripts" "$root/examples" "$root/build/src/ui" "$work/here"
cp "$repo/scripts/run.sh" "$root/scripts/run.sh"
touch "$root/examples/sample.csv"
cat >"$root/scripts/install-deps.sh" <<'STUB'
#!/usr/bin/env bash
# Asked for its list, it names one package that is surely missing: the tests stay out.
if [ "${1:-}" = --list ]; then
    echo quelmora-no-such-package
    exit 0
fi
printf '%s\n' "$@" >"$(dirname "$0")/../install.log"
STUB
cat >"$root/scripts/build.sh" <<'STUB'
#!/usr/bin/env bash
printf '%s\n' "QUELMORA_TESTS=${QUELMORA_TESTS:-}" "$@" >"$(dirname "$0")/../build.log"
STUB
cat >"$root/build/src/ui/quelmora" <<'STUB'
#!/usr/bin/env bash
printf '%s\n' "$PWD" "$@" >"$(dirname "$0")/../../../viewer.log"
STUB
chmod +x "$root/scripts/"*.sh "$root/build/src/ui/quelmora"

failures=0
fail() {
    echo "FAIL: $1" >&2
    failures=$((failures + 1))
}

sample="$root/examples/sample.csv"
# name | arguments (one a line) | what the viewer must be given after its folder
check() {
    local name=$1 given=$2 expected=$3
    local -a arguments=()
    if [ -n "$given" ]; then
        mapfile -t arguments <<<"$given"
    fi
    rm -f "$root/viewer.log"
    if ! (cd "$work/here" && "$root/scripts/run.sh" "${arguments[@]}"); then
        fail "$name: run.sh failed"
        return
    fi
    local got
    got=$(cat "$root/viewer.log")
    if [ "$got" != "$work/here"$'\n'"$expected" ]; then
        fail "$name: the viewer got"$'\n'"$got"
    fi
    if [ "$(cat "$root/install.log")" != "--run" ]; then
        fail "$name: install-deps.sh was given $(cat "$root/install.log")"
    fi
    if [ "$(cat "$root/build.log")" != $'QUELMORA_TESTS=OFF\n--target\nquelmora' ]; then
        fail "$name: build.sh was given $(cat "$root/build.log")"
    fi
}

check "no arguments" "" "$sample"
check "a file" "mydata.csv" "mydata.csv"
check "a name with a blank" "my data.csv" "my data.csv"
check "options and a file" $'--ticks\n--sh1\n20\nmydata.csv' $'--ticks\n--sh1\n20\nmydata.csv'
check "options alone" $'--sh1\n20' $'--sh1\n20\n'"$sample"
check "a flag alone" "--ticks" $'--ticks\n'"$sample"
check "the standard input" "-" "-"
check "help" "--help" $'--help\n'"$sample"

# The run set holds what building and running need, and none of the test tools.
run_set=$("$repo/scripts/install-deps.sh" --run --list)
full_set=$("$repo/scripts/install-deps.sh" --list)
for package in cmake qt6-base-dev libpng-dev fonts-noto-cjk; do
    grep -qx "$package" <<<"$run_set" || fail "--run lacks $package"
done
for package in libgtest-dev libbenchmark-dev xvfb xdotool clang appstream; do
    grep -qx "$package" <<<"$run_set" && fail "--run installs $package"
    grep -qx "$package" <<<"$full_set" || fail "the full set lacks $package"
done
while read -r package; do
    grep -qx "$package" <<<"$full_set" || fail "the full set lacks $package of the run set"
done <<<"$run_set"
if "$repo/scripts/install-deps.sh" --bogus 2>/dev/null; then
    fail "install-deps.sh takes an unknown option"
fi

[ "$failures" -eq 0 ] && echo "run_script_test: all passed"
exit "$((failures > 0))"
