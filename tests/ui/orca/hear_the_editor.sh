#!/usr/bin/env bash
# Runs the real editor window under Debian's screen reader, Orca, speaking as
# it does for a blind player (speech-dispatcher with the espeak-ng
# synthesizer), and checks what Orca says when the player opens a state, moves
# through the fields with Tab, presses Ctrl+Z with nothing to undo, changes the
# class, goes to another player with Ctrl+Tab, Ctrl+Shift+Tab or
# Ctrl+PageDown (also with Ctrl+Tab pressed quickly, several times in a row:
# every player is heard, in order), types a value out of range, saves, undoes,
# restores a version, reads the About text and connects to a game in RetroArch
# (a stand-in answering its network commands on this machine): the connect
# starting and the game read are both heard once the port question has closed.
# Then it starts the editor again with German as the system's language, and
# checks that the state opened, Ctrl+Tab to another player and a save are
# heard in German: the player's tab name ("Spieler 2") and the saved message,
# both in the words of the German catalogue (src/ui/translations/tessaril_de.ts),
# read from it here.
#
#   tests/ui/orca/hear_the_editor.sh BUILD_DIR     (BUILD_DIR: build/ci, say)
#
# Everything runs on its own: a virtual display, a session bus, the
# accessibility bus, a window manager, a speech service and Orca, all started
# here in a home and runtime folder of their own and ended on exit; it needs no
# desktop, no sound card and no environment (as root it installs what is
# missing). The synthesizer's sound goes to ALSA's null device. What Orca says
# is read from its debug log, where it writes every utterance before it hands
# it to the speech service. Every step waits for what Orca says; the time
# limit only ends a step that fails.
set -euo pipefail
export PATH="${PATH:-/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin}"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)"
editor="$build/src/ui/tessaril-editor"
sample="$build/tests/ui/tessaril-sample-state"
retroarch="$build/tests/ui/tessaril-fake-retroarch"
for program in "$editor" "$sample" "$retroarch"; do
    if [ ! -x "$program" ]; then
        echo "Build $build first: no $program" >&2
        exit 1
    fi
done

source "$root/scripts/lib.sh"
# qt6-qpa-plugins holds the X11 platform the window runs on (only recommended by Qt).
tessaril_install_packages orca at-spi2-core openbox dbus-daemon libglib2.0-bin xvfb xdotool \
    qt6-qpa-plugins speech-dispatcher speech-dispatcher-espeak-ng

# A step's time limit, in seconds: generous, since it only bounds a failure.
limit=90

work="$(mktemp -d)"
pids=()
finish() {
    local status=$?
    local i
    # By their places in pids: an editor ended on the way leaves a gap.
    local started=("${!pids[@]}")
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${pids[started[i]]}" 2>/dev/null || true
    done
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        wait "${pids[started[i]]}" 2>/dev/null || true
    done
    if [ "$status" -ne 0 ]; then
        echo "--- What Orca said:" >&2
        said 0 >&2 || true
        echo "--- The editor's output:" >&2
        cat "$work/editor.log" >&2 2>/dev/null || true
        echo "--- Orca's log, the speech service's and the others are kept in $work" >&2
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
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY SPEECHD_ADDRESS \
    SPEECHD_SOCKET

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

# The speech service with the espeak-ng synthesizer only, its sound sent to
# ALSA's null device, with settings of its own: one of the machine's own, or
# a sound card that cannot be opened, would hold speech up. Started here, not
# by Orca, so that it is ended with the rest; Orca finds it at its usual
# socket in the runtime folder.
speechd_config="$HOME/.config/speech-dispatcher"
mkdir -p "$speechd_config" "$work/speechd" "$XDG_RUNTIME_DIR/speech-dispatcher"
cp -r /etc/speech-dispatcher/modules /etc/speech-dispatcher/clients "$speechd_config/"
{
    grep -v -E '^[[:space:]]*(AudioOutputMethod|AudioALSADevice|AddModule|DefaultModule|LogDir)' \
        /etc/speech-dispatcher/speechd.conf
    cat <<'SPEECHD'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
SPEECHD
} >"$speechd_config/speechd.conf"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
# Log level 4 records each piece of sound handed to the audio device.
speech-dispatcher --run-single --timeout 0 --log-level 4 --communication-method unix_socket \
    --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
    --config-dir "$speechd_config" --log-dir "$work/speechd" --pid-file "$work/speechd.pid" \
    >"$work/speechd.out" 2>&1 &
pids+=($!)
wait_until "the speech service" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"

# Orca with settings of its own: speech through the speech service, no
# braille. Its debug log is written line by line, so that each utterance
# shows at once. Orca refuses to start while any other Orca of the same user
# runs anywhere on the machine; this one has a display, buses and speech of
# its own, so it goes by another process name and skips that check (it never
# stops the others).
mkdir -p "$work/orca-settings"
cat >"$work/orca-settings/user-settings.conf" <<'SETTINGS'
{"general": {"speechServerFactory": "speechdispatcherfactory", "enableBraille": false},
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
${python:-/usr/bin/python3} "$work/orca" -u "$work/orca-settings" --debug-file "$work/orca.debug" \
    >"$work/orca.log" 2>&1 &
pids+=($!)

# Orca's utterances from line $1 of its log on, one a line.
said() {
    tail -n +"$(($1 + 1))" "$work/orca.debug" | grep -a "SPEECH OUTPUT: '" \
        | sed -E "s/^.*SPEECH OUTPUT: '(.*)'[[{ ].*$/\1/; s/^.*SPEECH OUTPUT: '(.*)'$/\1/"
}
# The same without Orca's echo of the keys the test presses.
said_beyond_keys() {
    said "$1" | grep -v -E '^(tab|left control|left shift|left alt|escape) $' || true
}
mark() { wc -l <"$work/orca.debug"; }
says() { said "$1" | grep -qE -- "$2"; }
# Waits until Orca, since line $1 of its log, has said something matching $2.
hear() {
    wait_until "Orca to say /$2/" says "$1" "$2"
    echo "heard: $(said "$1" | grep -E -- "$2" | head -n 1)"
}
# Waits until Orca, since line $1 of its log, has said the last of the
# utterances matching $2, $3, …, and checks that it said them first, in that
# order, and nothing else but the keys' echo: a field's name, then its value,
# each once.
hear_exactly() {
    local at=$1
    shift
    local last=$#
    wait_until "Orca to say /${!last}/" says "$at" "${!last}"
    local heard
    mapfile -t heard < <(said_beyond_keys "$at")
    local i
    for ((i = 1; i <= $#; i++)); do
        if ! [[ "${heard[i - 1]:-}" =~ ${!i} ]]; then
            echo "Orca said, in this order:" >&2
            printf '  %s\n' "${heard[@]}" >&2
            echo "where /${!i}/ should have been utterance $i of: $*" >&2
            return 1
        fi
    done
    echo "heard: ${heard[*]:0:$#}"
}

wait_until "Orca to start" grep -q "SPEECH: Using speech server factory: speechdispatcherfactory" \
    "$work/orca.debug"
hear 0 .
# Orca's first words went through the synthesizer to the audio device.
wait_until "espeak-ng to speak through the speech service" \
    grep -q -E "speak_queue Sending [0-9]+ samples to audio" "$work/speechd/speech-dispatcher.log"

# A ZSNES state with the party Aria, Bram and Cato (Str 10, 21 and 31; every
# one Level 20, class 2-Thief and Exp 123456; money 123456).
mkdir "$work/states"
"$sample" "$work/states/example.zst"

# A game of Tessaril in a stand-in for RetroArch, with the same party and
# money; it says the local port it answers on.
"$retroarch" >"$work/retroarch.port" 2>"$work/retroarch.log" &
pids+=($!)
wait_until "the stand-in for RetroArch" nonempty "$work/retroarch.port"
port=$(head -n 1 "$work/retroarch.port")

# The German catalogue's translation of the text $2 of the context $1, as a
# pattern for grep -E, with %1, %2, … replaced by the patterns $3, $4, …:
# what the editor says in German, in the words the program is built with.
german() {
    /usr/bin/python3 - "$root/src/ui/translations/tessaril_de.ts" "$@" <<'PYTHON'
import re
import sys
import xml.etree.ElementTree as ElementTree

catalogue, context, text, *arguments = sys.argv[1:]
for group in ElementTree.parse(catalogue).getroot().iter("context"):
    if group.findtext("name") != context:
        continue
    for message in group.iter("message"):
        translation = message.findtext("translation")
        if message.findtext("source") == text and translation:
            pattern = re.sub(r"[][\\.^$*+?(){}|]", lambda c: "\\" + c.group(), translation)
            print(re.sub(r"%([1-9])", lambda n: arguments[int(n.group(1)) - 1], pattern))
            sys.exit(0)
sys.exit(f"{catalogue} has no German for {text!r} in {context}")
PYTHON
}

key() { xdotool key --clearmodifiers "$@"; }
# Presses keys and waits, as hear_exactly does, for what Orca says after them.
press() {
    local keys=$1
    shift
    local at
    at=$(mark)
    # shellcheck disable=SC2086 # several keys, one word each
    key $keys
    hear_exactly "$at" "$@"
}

# Presses keys and waits until Orca has said something matching $2.
press_to_hear() {
    local at
    at=$(mark)
    # shellcheck disable=SC2086 # several keys, one word each
    key $1
    hear "$at" "$2"
}

# Presses keys, one right after the other, and waits until Orca has said the
# last of $3, $4, …; then checks that of what it said matching $2 it said
# exactly those, in that order: none lost, none twice.
press_to_hear_all() {
    local keys=$1 kind=$2
    shift 2
    local at
    at=$(mark)
    # shellcheck disable=SC2086 # several keys, one word each
    key $keys
    local last=$#
    wait_until "Orca to say /${!last}/" says "$at" "${!last}"
    local heard
    mapfile -t heard < <(said "$at" | grep -E -- "$kind" || true)
    local i ok=1
    for ((i = 1; i <= $#; i++)); do
        if ! [[ "${heard[i - 1]:-}" =~ ${!i} ]]; then
            ok=0
        fi
    done
    if [ "$ok" -ne 1 ] || [ "${#heard[@]}" -ne $# ]; then
        echo "Orca said, in this order:" >&2
        printf '  %s\n' "${heard[@]}" >&2
        echo "where it should have said, in this order: $*" >&2
        return 1
    fi
    echo "heard: ${heard[*]}"
}

# Starts the editor on the state $1, with the settings of its environment
# that follow (NAME=VALUE, or -u NAME to leave one out, as env takes them).
start_editor() {
    local state=$1
    shift
    echo "--- $editor $state $*" >>"$work/editor.log"
    env "$@" QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$editor" "$state" >>"$work/editor.log" 2>&1 &
    pids+=($!)
    local started=("${!pids[@]}")
    editor_at=${started[-1]}
}
# Ends the editor started last, and waits until it has gone.
stop_editor() {
    kill "${pids[editor_at]}"
    wait "${pids[editor_at]}" || true
    # Not ended again on exit: its number may be another process's by then.
    unset 'pids[editor_at]'
}

echo "== Opening a state from the command line"
at=$(mark)
start_editor "$work/states/example.zst"
hear "$at" '^Players page tab list'
hear "$at" '^Opened example\.zst, a ZSNES state \(V143\)\. Showing Player #1\.$'

echo "== Tab into fields: the name, then the whole value, once"
press Tab '^Level:? text\.?$' '^20 selected\.?$'
press Tab '^Class:? combo box\.?$' '^2-Thief\.?$'

echo "== Ctrl+Z with nothing to undo"
press_to_hear ctrl+z '^Nothing to undo\.$'

echo "== The class changed with the arrow keys"
press Down '^3-Magician\.?$'
press Up '^2-Thief\.?$'

echo "== The next and the previous player from the class list"
press_to_hear ctrl+Tab '^Player #2\. Class 2-Thief\.?$'
press_to_hear ctrl+shift+Tab '^Player #1\. Class 2-Thief\.?$'

echo "== The same from Exp, and with Ctrl+PageDown"
press Tab '^Exp:? text\.?$' '^123456 selected\.?$'
press_to_hear ctrl+shift+Tab '^Player #3\. Exp 123456\.?$'
press_to_hear ctrl+Next '^Player #1\. Exp 123456\.?$'

echo "== A value of one digit, heard whole"
press Tab '^Str:? text\.?$' '^10 selected\.?$'
press_to_hear 7 '^Selection deleted\.?$'
press Tab '^Agl:? text\.?$' '^11 selected\.?$'
press shift+Tab '^Str:? text\.?$' '^7 selected\.?$'

echo "== 99 typed into Str"
key ctrl+a
press_to_hear "9 9" '^Str became 32, the most it can be\.$'

echo "== Ctrl+Tab from Str, three times in a row, four times: each time the player and the field"
# Quicker than Orca reads: the messages wait in its queue, where a screen
# reader can take one for a repeat of the next and drop it.
for _ in 1 2 3 4; do
    press_to_hear_all "ctrl+Tab ctrl+Tab ctrl+Tab" '^Player #' '^Player #2\. Str 21\.?$' \
        '^Player #3\. Str 31\.?$' '^Player #1\. Str 32\.?$'
done
press_to_hear ctrl+Tab '^Player #2\. Str 21\.?$'

echo "== Ctrl+S"
press_to_hear ctrl+s '^Saved example\.zst at [0-9]{1,2}:[0-9]{2}:[0-9]{2}.*; the original is kept as example\.zst\.bak\.?$'
press_to_hear ctrl+s '^Saved example\.zst at [0-9]{1,2}:[0-9]{2}:[0-9]{2}[^;]*$'

echo "== Undo and redo: the field changed back, with its player"
# Player #2 is shown; the last change was Str of Player #1 (99, brought to 32).
press_to_hear ctrl+z '^Player #1 Str back to 7\.?$'
press_to_hear ctrl+z '^Player #1 Str back to 10\.?$'
press_to_hear ctrl+y '^Player #1 Str 7 again\.?$'

echo "== File > Versions…: each copy kept, read whole, with what restoring it changes"
# Alt held until Orca has taken it: a screen reader sees every key first,
# and Alt let go before the F reaches the window is no menu key.
at=$(mark)
xdotool keydown alt
hear "$at" '^left alt'
at=$(mark)
xdotool key f keyup alt
hear "$at" '^Load\.?$'
press_to_hear v '^Versions of example\.zst dialog'
hear "$at" '^example\.zst\.bak — kept before the first save — ZSNES state \(V143\) — written .* — Player #1 Str 7 → 10\.?$'
press_to_hear Return '^Make example\.zst\.bak the state example\.zst\? The state as it is now is kept as a copy\.'
hear "$at" '^Cancel push button\.?$'
press shift+Tab '^Restore push button\.?$'
press_to_hear space '^Restored example\.zst\.bak as example\.zst at [0-9]{1,2}:[0-9]{2}:[0-9]{2}; the version it replaced is kept as example\.zst\.bak2\.?$'

echo "== The money, told apart from Luck"
# Backwards from Str: Exp, Class, Level, the tab strip, then MP, HP and the money.
press_to_hear "shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab" '^Luc, party money:? text\.?$'
hear "$at" '^123456 selected\.?$'

echo "== About, read line by line"
press alt+a '^Tessaril Editor dialog\.?$' '^About Tessaril Editor read only text\.?$' \
    '^Tessaril Editor\.?$'
press_to_hear "Down Down Down Down Down Down Down Down Down Down Down" '^- ZSNES, Snes9x and RetroArch states supported$'
press_to_hear Escape '^Luc, party money'

echo "== File > Connect to RetroArch…: the connect and the game, heard after the port question"
at=$(mark)
xdotool keydown alt
hear "$at" '^left alt'
at=$(mark)
xdotool key f keyup alt
hear "$at" '^Load\.?$'
press_to_hear c '^Connect to RetroArch dialog'
key ctrl+a
xdotool type "$port"
at=$(mark)
press_to_hear_all Return '^(Connecting|Live)' "^Connecting to RetroArch on port $port…\$" \
    '^Live: RetroArch 1\.14\.0 — Tessaril \(Europe\)\. Showing Player #1\.$'
# Neither cut short by the window and its focus told as the question closed.
if tail -n +"$((at + 1))" "$work/orca.debug" | sed -n '/SPEECH OUTPUT: .Connecting to RetroArch/,$p' \
    | grep -q 'Interrupting presentation'; then
    echo "Orca cut the connect's messages short" >&2
    exit 1
fi

echo "== In German: the player and the save, in the catalogue's words"
# The same window started again in German, as a system whose language is
# German asks for it (no such locale need be installed: Qt reads the
# variables itself). Orca keeps its English voice: the words are checked.
stop_editor
"$sample" "$work/states/deutsch.zst"
players=$(german tessaril::ui::FrmEditor Players)
player1=$(german Messages 'Player #%1' 1)
player2=$(german Messages 'Player #%1' 2)
level=$(german Messages Level)
opened=$(german QObject 'Opened %1, a %2.' 'deutsch\.zst' '.+')
showing=$(german QObject 'Showing %1.' "$player1")
saved=$(german tessaril::ui::StatusLine 'Saved %1 at %2' 'deutsch\.zst' '[0-9]{1,2}:[0-9]{2}:[0-9]{2}')
kept=$(german tessaril::ui::StatusLine '; the original is kept as %1' 'deutsch\.zst\.bak')
at=$(mark)
start_editor "$work/states/deutsch.zst" -u LC_ALL -u LC_MESSAGES LANGUAGE=de LANG=de_DE.UTF-8
hear "$at" "^$players page tab list"
hear "$at" "^$opened $showing\$"
press Tab "^$level:? text\\.?\$" '^20 selected\.?$'
press_to_hear ctrl+Tab "^$player2\\. $level 20\\.?\$"
press_to_hear ctrl+s "^$saved$kept\\.?\$"

echo "Orca said what a blind player needs to hear."
