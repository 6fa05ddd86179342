#!/usr/bin/env bash
# Runs a command on an X server of its own, so that GUI tests running side by side never
# take the keyboard focus from each other; with --language, in that language whatever the
# machine's; with --locales, taking the locales compiled into that folder.
#   with_display.sh [--locales FOLDER] [--language LOCALE] COMMAND...
set -u
language=()
while [ $# -ge 2 ]; do
    case "$1" in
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
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR="$runtime"
"${language[@]}" "$@"
status=$?
rm -rf "$runtime"
kill "$xpid" 2>/dev/null
wait "$xpid" 2>/dev/null
exit $status
