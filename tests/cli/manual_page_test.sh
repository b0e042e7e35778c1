#!/usr/bin/env bash
# The manual page the program makes from its translations: the Japanese one the build installs
# is what the program says now, both languages pass groff's checks without a warning, and each
# holds its own language's texts of --help, the help window and the command list.
#   manual_page_test.sh PROGRAM JAPANESE_PAGE
set -euo pipefail

program=$1
installed=$2
fail() {
    echo "manual_page_test: $*" >&2
    exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$program" --lang ja --man-page >"$scratch/ja.1"
LANG=C.UTF-8 "$program" --lang en --man-page >"$scratch/en.1"
cmp -s "$installed" "$scratch/ja.1" || fail "$installed is not what --lang ja --man-page prints"

for page in "$scratch/ja.1" "$scratch/en.1"; do
    warnings=$(LC_ALL=C.UTF-8 groff -k -Tutf8 -man -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "groff warns about $(basename "$page"): $warnings"
done

expect() {
    local page=$1
    shift
    for text in "$@"; do
        grep -qF -- "$text" "$page" || fail "$(basename "$page") lacks: $text"
    done
}
expect "$scratch/ja.1" '.SH "オプション"' '.SH "終了ステータス"' 'このヘルプを表示して終了する。' \
    'ラベルクリア' '向き：斜め' 'いちばん近い点にラベルを付ける' '.SH "環境変数"'
expect "$scratch/en.1" '.SH "OPTIONS"' '.SH "EXIT STATUS"' 'Show this help and exit.' \
    'Clear labels' 'View: oblique' 'Label the nearest point' '\fB\-\-lang\fR \fILANG\fR'
echo "manual_page_test: both pages pass"
