#!/usr/bin/env bash
# Runs the real editor window under Debian's screen reader, Orca, and checks
# what Orca says when a blind player opens a state, goes to the next player
# with Ctrl+Tab, types a value out of range and saves:
#
#   tests/ui/orca/hear_the_editor.sh BUILD_DIR     (BUILD_DIR: build/ci, say)
#
# Everything runs on its own: a virtual display, a session bus, the
# accessibility bus, a window manager and Orca, all started here and ended on
# exit; it needs no desktop and no environment (as root it installs what is
# missing). Orca's speech is read from its debug log, where it writes every
# utterance; its speech goes to a silent server (silent_speech.py), so no
# sound card or speech-dispatcher is needed. Every step waits for what Orca
# says; the time limit only ends a step that fails.
set -euo pipefail
export PATH="${PATH:-/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin}"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)"
editor="$build/src/ui/tessaril-editor"
sample="$build/tests/ui/tessaril-sample-state"
if [ ! -x "$editor" ] || [ ! -x "$sample" ]; then
    echo "Build $build first: no $editor or $sample" >&2
    exit 1
fi

source "$root/scripts/lib.sh"
# qt6-qpa-plugins holds the X11 platform the window runs on (only recommended by Qt).
tessaril_install_packages orca at-spi2-core openbox dbus-daemon libglib2.0-bin xvfb xdotool \
    qt6-qpa-plugins

# A step's time limit, in seconds: generous, since it only bounds a failure.
limit=60

work="$(mktemp -d)"
pids=()
finish() {
    local status=$?
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        wait "${pids[i]}" 2>/dev/null || true
    done
    if [ "$status" -ne 0 ]; then
        echo "--- What Orca said:" >&2
        said 0 >&2 || true
        echo "--- The editor's output:" >&2
        cat "$work/editor.log" >&2 2>/dev/null || true
        echo "--- Orca's log and the others are kept in $work" >&2
    else
        rm -rf "$work"
    fi
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT TERM

# Nothing of the machine's own session: a home, settings and buses of our own.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY

# Waits until command succeeds, at most $limit seconds; what for names it.
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        if ((SECONDS >= deadline)); then
            echo "Gave up after ${limit} s waiting for $what" >&2
            return 1
        fi
        sleep 0.1
    done
}

nonempty() { [ -s "$1" ]; }

# A display of our own; Xvfb picks a free number and says which.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_until "the virtual display" nonempty "$work/display"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
pids+=($!)
wait_until "the session bus" nonempty "$work/bus"
DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus")"
export DBUS_SESSION_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus-launcher.log" 2>&1 &
pids+=($!)
wait_until "the accessibility bus" gdbus call --session --dest org.a11y.Bus \
    --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress
/usr/libexec/at-spi2-registryd >"$work/registry.log" 2>&1 &
pids+=($!)
for property in IsEnabled ScreenReaderEnabled; do
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status "$property" "<true>" >/dev/null
done

# A window manager gives the editor's window the keyboard focus.
openbox --startup "touch $work/wm-ready" >"$work/wm.log" 2>&1 &
pids+=($!)
wait_until "the window manager" test -e "$work/wm-ready"

# Orca with settings of its own: the silent speech server, no braille. Its
# debug log is written line by line, so that each utterance shows at once.
# Orca refuses to start while any other Orca of the same user runs anywhere
# on the machine; this one has a display and buses of its own, so it goes
# by another process name and skips that check (it never stops the others).
mkdir -p "$work/orca-settings"
cat >"$work/orca-settings/user-settings.conf" <<'SETTINGS'
{"general": {"speechServerFactory": "silent_speech", "enableBraille": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
SETTINGS
sed -e 's/open(args.debug_file, .w.)/open(args.debug_file, "w", buffering=1)/' \
    -e "s/setProcessName('orca')/setProcessName('orca-tessaril')/" \
    -e 's/^    if otherOrcas():$/    if False:/' "$(command -v orca)" >"$work/orca"
if [ "$(grep -c -e 'buffering=1' -e "'orca-tessaril'" -e '^    if False:$' "$work/orca")" -ne 3 ]; then
    echo "Orca's launcher $(command -v orca) has changed: cannot run it on its own" >&2
    exit 1
fi
: >"$work/orca.debug"
# Orca's own interpreter (the system's Python, which has its modules), not
# whichever python3 comes first on the PATH.
python=$(sed -n '1s/^#! *//p' "$(command -v orca)")
PYTHONPATH="$here" ${python:-/usr/bin/python3} "$work/orca" -u "$work/orca-settings" --debug-file "$work/orca.debug" \
    >"$work/orca.log" 2>&1 &
pids+=($!)

# Orca's utterances from line $1 of its log on, one a line.
said() {
    tail -n +"$(($1 + 1))" "$work/orca.debug" | grep -a "SPEECH OUTPUT: '" \
        | sed -E "s/^.*SPEECH OUTPUT: '(.*)'[[{ ].*$/\1/; s/^.*SPEECH OUTPUT: '(.*)'$/\1/"
}
mark() { wc -l <"$work/orca.debug"; }
says() { said "$1" | grep -qE -- "$2"; }
# Waits until Orca, since line $1 of its log, has said something matching $2.
hear() {
    wait_until "Orca to say /$2/" says "$1" "$2"
    echo "heard: $(said "$1" | grep -E -- "$2" | head -n 1)"
}

wait_until "Orca to start" grep -q "SPEECH: Using speech server factory: silent_speech" \
    "$work/orca.debug"
hear 0 .

# A ZSNES state with the party Aria, Bram and Cato (Str 10, 21 and 31).
mkdir "$work/states"
"$sample" "$work/states/example.zst"

key() { xdotool key --clearmodifiers "$@"; }

echo "== Opening a state from the command line"
at=$(mark)
QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$editor" "$work/states/example.zst" >"$work/editor.log" 2>&1 &
pids+=($!)
hear "$at" '^Players page tab list'
hear "$at" '^Opened example\.zst, a ZSNES state \(V143\)\. Showing Player #1\.$'

echo "== Ctrl+Tab from Str"
at=$(mark)
key Tab Tab Tab Tab
hear "$at" '^Str:? text'
at=$(mark)
key ctrl+Tab
hear "$at" '^Player #2\. Str 21\.?$'

echo "== 99 typed into Str"
key ctrl+a
at=$(mark)
key 9 9
hear "$at" '^Str became 32, the most it can be\.$'

echo "== Ctrl+S"
at=$(mark)
key ctrl+s
hear "$at" '^Saved example\.zst at [0-9]{1,2}:[0-9]{2}:[0-9]{2}.*; the original is kept as example\.zst\.bak\.?$'
at=$(mark)
key ctrl+s
hear "$at" '^Saved example\.zst at [0-9]{1,2}:[0-9]{2}:[0-9]{2}[^;]*$'

echo "Orca said what a blind player needs to hear."
