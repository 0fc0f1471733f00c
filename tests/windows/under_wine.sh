#!/usr/bin/env bash
# under_wine.sh [--prefix DIR] PROGRAM.exe [ARGS...]: runs a Windows program under Wine, in the
# prefix DIR (else WINEPREFIX's), without Wine's debugging messages or its offers to install
# Mono and Gecko. A prefix that does not exist yet is made first, once, for a 64-bit Windows.
set -euo pipefail
if [ "${1:-}" = "--prefix" ]; then
    export WINEPREFIX=$2
    shift 2
fi
: "${WINEPREFIX:?WINEPREFIX names no Wine prefix}"
export WINEPREFIX WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            wineboot -i >/dev/null 2>&1
            wineserver -w
        fi
    ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
