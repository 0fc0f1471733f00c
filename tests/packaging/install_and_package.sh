#!/usr/bin/env bash
# Installs the build into a scratch root and checks what lands there with the desktop's own
# validators, builds the .deb with CPack and checks it with lintian, then runs both programs from
# the unpacked package.
#
# Usage: install_and_package.sh BUILD_DIR VERSION BUILT_SNAPSHOT SOURCE_DIR
#   VERSION         the project version that the program and the metadata must report
#   BUILT_SNAPSHOT  mosfet-snapshot as built, whose picture the packaged one must reproduce
#   SOURCE_DIR      the project's sources, whose LICENSE and THIRD_PARTY.md the package carries
set -euo pipefail

build=$1
version=$2
built_snapshot=$3
source_dir=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in cmake cpack desktop-file-validate appstreamcli lintian dpkg-deb dpkg-shlibdeps man \
    gzip od; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing; ./test.sh installs it (TEST_PACKAGES in scripts/common.sh)"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# "WIDTHxHEIGHT" from a PNG file's IHDR chunk, after checking the signature.
png_size() {
    [ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$1 is not a PNG file"
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" \
                     $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

# Regular files below a root with their permissions, one per line, sorted.
file_list() {
    (cd "$1" && find . -type f -printf '%m %P\n' | sort)
}

echo "== cmake --install into a scratch root"
root=$scratch/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

for program in mosfet mosfet-snapshot; do
    [ -x "$root/usr/bin/$program" ] || fail "usr/bin/$program is not installed as a program"
    page=$root/usr/share/man/man1/$program.1.gz
    gzip -t "$page" 2>/dev/null || fail "no compressed manual page usr/share/man/man1/$program.1.gz"
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page of $program draws warnings: $warnings"
    # A section COPYRIGHT with LICENSE's holder and the licence's name.
    copyright=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l -E UTF-8 "$page" 2>/dev/null |
        sed -n '/^COPYRIGHT$/,/^[A-Z]/p')
    holder=$(sed -n 's/^Copyright (c) [0-9, -]* //p' "$source_dir/LICENSE")
    [[ "$copyright" == *"$holder"* && "$copyright" == *"MIT License"* ]] ||
        fail "the manual page of $program has no COPYRIGHT section naming $holder and MIT: $copyright"
done

desktops=("$root"/usr/share/applications/*.desktop)
if [ ${#desktops[@]} -ne 1 ] || [ ! -f "${desktops[0]}" ]; then
    fail "expected one desktop entry, found: ${desktops[*]}"
fi
desktop=${desktops[0]}
id=$(basename "$desktop" .desktop)
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo file for $id"

# The desktop entry, the icon and the metainfo file find each other by the one id.
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
# The entry's Exec line and those of its actions.
while read -r exec_program; do
    [ -x "$root/usr/bin/$exec_program" ] ||
        fail "the desktop entry runs '$exec_program', not installed"
done < <(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo file's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo file does not launch $id.desktop"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the metainfo file's newest release is '$newest', not $version"
grep -q '<project_license>MIT</project_license>' "$metainfo" ||
    fail "the metainfo file does not name the program's licence, MIT"

echo "== copyright and licences"
doc=$root/usr/share/doc/mosfet-display
cmp -s <(gzip -dc "$doc/THIRD_PARTY.md.gz") "$source_dir/THIRD_PARTY.md" ||
    fail "usr/share/doc/mosfet-display/THIRD_PARTY.md.gz does not hold the project's THIRD_PARTY.md"
# The paragraph of the machine-readable copyright file whose first line is $1.
paragraph() {
    awk -v first="$1" 'BEGIN { RS = "" } { split($0, lines, "\n") } lines[1] == first' \
        "$doc/copyright"
}
paragraph "Files: *" | grep -qx "License: MIT" ||
    fail "the copyright file does not put the program's files under License: MIT"
# The MIT licence's text in the format's continuation lines is LICENSE's after its copyright line;
# the comment after it names the linked library under the same licence.
diff <(paragraph "License: MIT" | sed -e '/^Comment:/,$d' | tail -n +2 | sed -e 's/^ //' -e 's/^\.$//') \
    <(sed -e '1,/^Copyright /d' "$source_dir/LICENSE" | sed -e '/./,$!d') >"$scratch/mit.diff" ||
    { cat "$scratch/mit.diff" >&2; fail "the copyright file's MIT text is not LICENSE's"; }
paragraph "License: LGPL-3" | grep -q "Qt 6" ||
    fail "the copyright file has no LGPL-3 paragraph for Qt"
for licence in $(grep -o '/usr/share/common-licenses/[A-Za-z0-9.+-]*' "$doc/copyright" | sort -u); do
    [ -f "$licence" ] || fail "the copyright file points to $licence, which does not exist"
done

echo "== desktop-file-validate"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $id.desktop"
echo "== appstreamcli validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses $id.metainfo.xml"

echo "== icons"
expected_sizes="16 22 24 32 48 64 128 256"
installed_sizes=$(find "$root/usr/share/icons/hicolor" -mindepth 1 -maxdepth 1 -printf '%f\n' |
    sort -n | sed 's/x.*//' | xargs)
[ "$installed_sizes" = "$expected_sizes" ] ||
    fail "icon sizes installed: '$installed_sizes', wanted: '$expected_sizes'"
for size in $expected_sizes; do
    icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$icon" ] || fail "no icon ${size}x$size/apps/$id.png"
    actual=$(png_size "$icon")
    [ "$actual" = "${size}x$size" ] || fail "the ${size}x$size icon is $actual"
    # IHDR's colour type 6, RGB with alpha, or 3, a palette with a transparency table (tRNS):
    # either way the square around the drawing is clear.
    colour_type=$(od -An -tu1 -j25 -N1 "$icon" | tr -d ' ')
    [ "$colour_type" = 6 ] || { [ "$colour_type" = 3 ] && LC_ALL=C grep -q tRNS "$icon"; } ||
        fail "the ${size}x$size icon has no alpha channel"
done

echo "== cpack -G DEB"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$scratch"/deb/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "expected one .deb, found: ${debs[*]}"
fi
deb=${debs[0]}
package=$(dpkg-deb -f "$deb" Package)
architecture=$(dpkg-deb -f "$deb" Architecture)
[ "$(basename "$deb")" = "${package}_${version}_$architecture.deb" ] ||
    fail "the package file is $(basename "$deb"), not ${package}_${version}_$architecture.deb"
depends=$(dpkg-deb -f "$deb" Depends)
# Read from the binaries by dpkg-shlibdeps: Qt for the window, libpng and giflib for the
# snapshot's files.
for library in libc6 libqt6widgets6 libpng16-16 libgif7; do
    [[ "$depends" == *"$library"* ]] || fail "Depends does not name $library: $depends"
done

echo "== lintian"
lintian_status=0
lintian "$deb" >"$scratch/lintian.log" 2>"$scratch/lintian.err" || lintian_status=$?
cat "$scratch/lintian.log"
if grep -q '^[EW]:' "$scratch/lintian.log"; then
    fail "lintian reports errors or warnings on $(basename "$deb")"
fi
# Errors are dealt with above; any other failure is lintian's own.
[ "$lintian_status" -eq 0 ] ||
    { cat "$scratch/lintian.err" >&2; fail "lintian failed with status $lintian_status"; }

echo "== the unpacked package"
unpacked=$scratch/unpacked
dpkg-deb -x "$deb" "$unpacked"
[ -f "$unpacked/usr/share/doc/$package/copyright" ] || fail "no usr/share/doc/$package/copyright"
diff <(file_list "$root") <(file_list "$unpacked") >"$scratch/files.diff" ||
    { cat "$scratch/files.diff" >&2; fail "the package's files differ from cmake --install's"; }

# --version: the name and version on the first line, then the copyright and the licence; for
# mosfet the Qt that it runs with, under the LGPL.
for program in mosfet mosfet-snapshot; do
    version_status=0
    version_output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$unpacked/usr/bin/$program" --version 2>&1) ||
        version_status=$?
    if [ "$version_status" -ne 0 ] || [ "$(head -n 1 <<<"$version_output")" != "$program $version" ] ||
        ! grep -q '^Copyright (c) ' <<<"$version_output" || ! grep -q '^License MIT: ' <<<"$version_output"; then
        fail "$program --version from the package: status $version_status, output '$version_output'"
    fi
done
grep -q '^Uses Qt .* LGPL' <<<"$version_output" && fail "mosfet-snapshot --version names Qt, which it does not use"
mosfet_version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$unpacked/usr/bin/mosfet" --version)
grep -q '^Uses Qt 6[.0-9]* under the GNU LGPLv3 ' <<<"$mosfet_version" ||
    fail "mosfet --version from the package does not name Qt under the LGPL: $mosfet_version"

setting=(--drain 3 --gate +2 --ticks 20)
"$unpacked/usr/bin/mosfet-snapshot" "${setting[@]}" "$scratch/packaged.png" ||
    fail "mosfet-snapshot from the package failed"
"$built_snapshot" "${setting[@]}" "$scratch/built.png"
png_size "$scratch/packaged.png" >/dev/null
cmp -s "$scratch/packaged.png" "$scratch/built.png" ||
    fail "mosfet-snapshot from the package draws another picture than the built one"

echo "Installed files, package and unpacked programs are as they should be."
