# Sourced by the CI scripts. `timed PREFIX NAME COMMAND...` runs COMMAND and then says on stderr
# how long NAME took, as "PREFIX: NAME took N s".
timed() {
    local prefix=$1
    local name=$2
    shift 2
    local start
    start=$(date +%s)
    "$@"
    echo "$prefix: $name took $(($(date +%s) - start)) s" >&2
}
