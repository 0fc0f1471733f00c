#!/bin/sh
# Starts a window manager on the display, waits until it has taken the screen over, runs the
# command given, and stops the window manager again. The manager gets a home of its own, in
# which it may write its settings (fluxbox writes ~/.fluxbox).
manager=$1
shift
manager_home=$(mktemp -d)
HOME=$manager_home "$manager" >/dev/null 2>&1 &
manager_pid=$!
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then
        echo "the window manager did not start" >&2
        kill "$manager_pid" 2>/dev/null
        rm -rf "$manager_home"
        exit 1
    fi
    sleep 0.1
done
"$@"
status=$?
kill "$manager_pid" 2>/dev/null
wait "$manager_pid" 2>/dev/null
rm -rf "$manager_home"
exit "$status"
