#!/usr/bin/env bash
# The manual pages the program makes from its translations: the ones the build installs are what
# the program says now, both pass groff's checks without a warning, each lists every option that
# --help lists in its language, and each holds its own language's texts, the window's among them.
#   manual_page_test.sh PROGRAM ENGLISH_PAGE JAPANESE_PAGE
set -euo pipefail

program=$1
installed_en=$2
installed_ja=$3
fail() {
    echo "manual_page_test: $*" >&2
    exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for lang in en ja; do
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$program" --lang "$lang" --man-page \
        >"$scratch/$lang.1"
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$program" --lang "$lang" --help \
        >"$scratch/$lang.help"
done
cmp -s "$installed_en" "$scratch/en.1" || fail "$installed_en is not what --lang en --man-page prints"
cmp -s "$installed_ja" "$scratch/ja.1" || fail "$installed_ja is not what --lang ja --man-page prints"

for lang in en ja; do
    page="$scratch/$lang.1"
    warnings=$(LC_ALL=C.UTF-8 groff -k -Tutf8 -man -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "groff warns about the $lang page: $warnings"

    # Every option of --help, as the page sets it: bold, its minus signs roff's.
    options=$(grep -oE '^ +(-[a-z], )?--[a-z][a-z0-9-]*' "$scratch/$lang.help" | grep -oE -- '--[a-z0-9-]+')
    [ "$(echo "$options" | wc -l)" -ge 20 ] || fail "--help ($lang) lists too few options: $options"
    for option in $options; do
        grep -qF -- "\\fB${option//-/\\-}\\fR" "$page" || fail "the $lang page lacks $option"
    done
    if grep -qF -e '--man-page' -e 'man\-page' "$page"; then
        fail "the $lang page lists the hidden --man-page"
    fi
    # The markup of the texts is all turned into roff.
    ! grep -qE '</?[bi]>' "$page" || fail "the $lang page keeps markup: $(grep -E '</?[bi]>' "$page")"
done

# The texts are looked for without the break points of Japanese lines (\:).
expect() {
    local page=$1
    shift
    sed 's/\\://g' "$page" >"$page.plain"
    for text in "$@"; do
        grep -qF -- "$text" "$page.plain" || fail "$(basename "$page") lacks: $text"
    done
}
# Section titles, an option's --help text, command names and the window's texts it quotes (the
# check box, the progress dialog's button, the caption of the standard input), hyphens and
# minus signs.
expect "$scratch/ja.1" '.SH "オプション"' '.SH "終了ステータス"' '.SH "環境変数"' '.SH "データの形式"' \
    '.SH "キー"' 'このヘルプを表示して終了する。' '\fBラベルクリア\fR' '\fB向き：斜め\fR' \
    '\fB除去ﾃﾞｰﾀ\fR' '\fBキャンセル\fR' '\fB標準入力\fR' '\fBSh1：\-90\fR'
expect "$scratch/en.1" '.SH "OPTIONS"' '.SH "EXIT STATUS"' '.SH "ENVIRONMENT"' '.SH "DATA FORMAT"' \
    '.SH "KEYS"' 'Show this help and exit.' '\fBClear labels\fR' '\fBView: oblique\fR' \
    '\fBExclude\fR' '\fBCancel\fR' '\fBstandard input\fR' '\fBSh1: \-90\fR' \
    '\fB\-\-lang\fR \fILANG\fR' 'comma-separated' 'An angle leaving \-180 to 180'
echo "manual_page_test: both pages pass"
