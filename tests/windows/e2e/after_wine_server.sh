#!/bin/sh
# Waits until the Wine server of WINEPREFIX from the tests before has ended, then runs the
# command given: a server that lives on keeps the screen it started on, and would tell the
# program that screen's size.
wineserver -w
exec "$@"
