#!/usr/bin/env bash
# Runs a command on an X server of its own, so that GUI tests running side by side never
# take the keyboard focus from each other; with --language, in that language whatever the
# machine's; with --locales, taking the locales compiled into that folder; with
# --window-manager openbox, under that window manager, as a user's desktop has one.
#   with_display.sh [--locales FOLDER] [--language LOCALE] [--window-manager openbox] COMMAND...
set -u
language=()
manager=
while [ $# -ge 2 ]; do
    case "$1" in
    --window-manager) manager="$2" ;;
    --language) language=(env -u LANGUAGE "LANG=$2" "LC_ALL=$2") ;;
    # glibc then looks for locales there only; C and C.UTF-8 are built in.
    --locales) export LOCPATH="$2" ;;
    *) break ;;
    esac
    shift 2
done
fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
xpid=$!
for _ in $(seq 1 100); do
    [ -s "$fdfile" ] && break
    sleep 0.05
done
display=$(head -n1 "$fdfile")
rm -f "$fdfile"
if [ -z "$display" ]; then
    kill "$xpid" 2>/dev/null
    echo "with_display: Xvfb did not start" >&2
    exit 1
fi
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
wmpid=
if [ -n "$manager" ]; then
    # Openbox would read and write the user's own settings: give it a home of its own.
    wmhome=$(mktemp -d)
    HOME="$wmhome" "$manager" --sm-disable >/dev/null 2>&1 &
    wmpid=$!
    # A window manager announces itself on the root window once it manages the screen.
    for _ in $(seq 1 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        kill "$wmpid" "$xpid" 2>/dev/null
        rm -rf "$wmhome"
        echo "with_display: $manager did not start" >&2
        exit 1
    fi
fi
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR="$runtime"
"${language[@]}" "$@"
status=$?
rm -rf "$runtime"
if [ -n "$wmpid" ]; then
    kill "$wmpid" 2>/dev/null
    wait "$wmpid" 2>/dev/null
    rm -rf "$wmhome"
fi
kill "$xpid" 2>/dev/null
wait "$xpid" 2>/dev/null
exit $status
