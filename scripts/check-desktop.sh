#!/usr/bin/env bash
# Checks the desktop integration files and builds the Debian package.
# Usage: scripts/check-desktop.sh [--validate-only] [BUILD_DIR]   (default build)
#   Validates the desktop entry and the AppStream metadata; then, unless --validate-only, builds
#   the program and its manual pages in BUILD_DIR, installs them into a scratch DESTDIR, validates
#   the installed tree (the manual pages with groff) and makes BUILD_DIR/quelmora_*.deb with cpack.
# Exits non-zero on the first failure.
set -euo pipefail

validate_only=false
if [ "${1-}" = --validate-only ]; then
    validate_only=true
    shift
fi
build_dir=$(realpath -m "${1:-$(dirname "$0")/../build}")
cd "$(dirname "$0")/.."

app_id=io.github.quelmora.Quelmora

echo "check-desktop: desktop entry"
desktop-file-validate "dist/$app_id.desktop"
echo "check-desktop: AppStream metadata"
appstreamcli validate --no-net "dist/$app_id.metainfo.xml"
if $validate_only; then
    exit 0
fi

if [ ! -f "$build_dir/CPackConfig.cmake" ]; then
    echo "check-desktop: $build_dir has no CPackConfig.cmake: configure it with the packaging" \
        "rules first" >&2
    exit 1
fi
cmake --build "$build_dir" --target quelmora quelmora_manuals

echo "check-desktop: installed tree"
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT
DESTDIR="$destdir" cmake --install "$build_dir" --prefix /usr >/dev/null
for file in "usr/bin/quelmora" "usr/share/applications/$app_id.desktop" \
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg" "usr/share/man/man1/quelmora.1" \
    "usr/share/man/ja/man1/quelmora.1" "usr/share/quelmora/translations/quelmora_ja.qm" \
    "usr/share/quelmora/translations/quelmora_en.qm" \
    "usr/share/metainfo/$app_id.metainfo.xml"; do
    if [ ! -f "$destdir/$file" ]; then
        echo "check-desktop: $file is not installed" >&2
        exit 1
    fi
done
appstreamcli validate-tree --no-net "$destdir"
echo "check-desktop: manual pages"
for page in "$destdir/usr/share/man/man1/quelmora.1" "$destdir/usr/share/man/ja/man1/quelmora.1"; do
    man_warnings=$(LC_ALL=C.UTF-8 groff -k -Tutf8 -man -ww -z "$page" 2>&1)
    if [ -n "$man_warnings" ]; then
        echo "$man_warnings" >&2
        exit 1
    fi
done

echo "check-desktop: Debian package"
(cd "$build_dir" && cpack -G DEB)
ls "$build_dir"/quelmora_*.deb
