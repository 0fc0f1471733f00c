#!/usr/bin/env bash
# Runs a Windows program under Wine, in the prefix that WINEPREFIX names (the test run's one
# prefix), without Wine's debugging messages.
set -euo pipefail
export WINEDEBUG=${WINEDEBUG:--all}
exec wine "$@"
