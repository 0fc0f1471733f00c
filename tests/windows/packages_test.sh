#!/usr/bin/env bash
# The Windows edition's packages: the zip's contents and the program in it, then the installer run
# silently under Wine for the user (the files, the Start-menu entry, the uninstaller's entry) and
# its uninstaller, after which nothing of it is left in the user's profile or the registry.
# packages_test.sh ZIP INSTALLER; WINEPREFIX names the test run's prefix.
set -euo pipefail
zip=$(realpath "$1") installer=$(realpath "$2")
wine_run=$(dirname "$0")/under_wine.sh
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The zip: one folder with the program, its licence, the README and the runtime's notices.
name=$(basename "$zip" .zip)
expected="$name/
$name/LICENSE.txt
$name/README.txt
$name/licenses/
$name/licenses/GCC-runtime-library-exception.txt
$name/licenses/GPL-3.txt
$name/licenses/MinGW-w64-runtime.txt
$name/licenses/winpthreads.txt
$name/mosfet.exe"
listed=$(unzip -Z1 "$zip" | sort)
[ "$listed" = "$expected" ] || fail "the zip holds:"$'\n'"$listed"
unzip -q "$zip" -d "$work"
exe=$work/$name/mosfet.exe
grep -q "GCC RUNTIME LIBRARY EXCEPTION" "$work/$name/licenses/GCC-runtime-library-exception.txt" ||
    fail "no GCC Runtime Library Exception among the notices"
grep -q "mingw-w64-libraries/winpthreads" "$work/$name/licenses/winpthreads.txt" ||
    fail "no winpthreads notice"
grep -q "Česky" "$work/$name/README.txt" && grep -q "English" "$work/$name/README.txt" ||
    fail "the README is not in Czech and English"
grep -q "no 32-bit build" "$work/$name/README.txt" || fail "the README does not say there is no 32-bit build"

# One file that needs only Windows' own DLLs (the file dialogue, COM and the imaging component among them).
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')
[ "$dlls" = "comdlg32.dll dwmapi.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll shell32.dll user32.dll windowscodecs.dll " ] ||
    fail "mosfet.exe needs: $dlls"

# The icon at every size Windows shows, and the version in English and Czech with the licence.
wrestool -x -t 14 "$exe" -o "$work/icon.ico" 2>/dev/null || wrestool -x -t 14 "$exe" > "$work/icon.ico"
sizes=$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')
[ "$sizes" = "16 24 32 48 64 128 256 " ] || fail "the icon's sizes: $sizes"
version=$(wrestool -x --raw -t 16 "$exe" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -d '\0' || true)
for text in "MOSFET display" "MIT License" "Licence MIT" "depletion-type N-channel" \
    "ochuzovacího typu s kanálem N" "mosfet.exe"; do
    grep -q "$text" <<<"$version" || fail "the version resource lacks \"$text\""
done
version_number=${name#mosfet-}
version_number=${version_number%-windows-x64}
[ "$("$wine_run" "$exe" --version | head -1 | tr -d '\r')" = "mosfet $version_number" ] ||
    fail "the zip's mosfet.exe does not answer --version"

# The installer, silently, for this user only.
profile() {
    (cd "$WINEPREFIX/drive_c" && find users -path '*/Temp' -prune -o -print | grep -v -i '/temp/' | sort)
}
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\cz.mosfet_display.Mosfet'
before=$(profile)
touch "$work/installing"
"$wine_run" "$installer" /S
wineserver -w
user_dir=$(cd "$WINEPREFIX/drive_c/users" && ls -d */ | grep -v -x 'Public/' | head -1)
programs="$WINEPREFIX/drive_c/users/${user_dir}AppData/Local/Programs/MOSFET display"
for file in mosfet.exe LICENSE.txt README.txt uninstall.exe licenses/GPL-3.txt; do
    [ -f "$programs/$file" ] || fail "not installed: $file"
done
for entry in 'MOSFET-ochuzovací typ.lnk' 'MOSFET – depletion type.lnk'; do
    find "$WINEPREFIX/drive_c/users/${user_dir}" -name "$entry" | grep -q 'Start Menu/Programs' ||
        fail "no Start-menu entry $entry"
done
"$wine_run" reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "no uninstaller's entry"
outside=$(cd "$WINEPREFIX/drive_c" && find . -newer "$work/installing" -type f -not -path './users/*' \
    -not -path './windows/*' | head -5)
[ -z "$outside" ] || fail "installed outside the profile: $outside"
installed_version=$("$wine_run" "$programs/mosfet.exe" --version | head -1 | tr -d '\r')
[[ "$installed_version" == "mosfet "* ]] || fail "the installed program does not start: $installed_version"

# The uninstaller, silently: the profile as before, the entry gone.
"$wine_run" "$programs/uninstall.exe" /S
wineserver -w
sleep 1
after=$(profile)
[ "$before" = "$after" ] || fail "left behind:"$'\n'"$(diff <(echo "$before") <(echo "$after"))"
if "$wine_run" reg query "$key" >/dev/null 2>&1; then
    fail "the uninstaller's entry is still there"
fi
# The prefix's Wine server ends with this display, not after it.
wineserver -w
[ $failures -eq 0 ] && echo "packages: all checks passed"
exit $((failures > 0))
