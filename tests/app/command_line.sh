#!/usr/bin/env bash
# Starts the programs as a user would, from another folder, and checks what they say and return.
#
# usage: command_line.sh BIN_DIR
set -euo pipefail
bin=$1
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game"; rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch/xdg SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# refuses STATUS WORD PROGRAM ARGUMENT...: it must end with STATUS and one line that holds WORD.
refuses() {
  local wanted=$1 word=$2 program=$3 status=0 said
  shift 3
  said=$("$bin/$program" "$@" 2>&1) || status=$?
  [[ $status == "$wanted" && $said == *"$word"* && $said != *$'\n'* ]] ||
    fail "$program $* ended with $status and said: $said"
}

echo '{"gravity": "sideways"}' >gravity.json
echo '{"firstScene": "attic"}' >scene.json
printf 'start map\nexpect scene attic\n' >wrong.play
refuses 2 --colour quillby --colour
refuses 2 --seed quillby --seed many
refuses 2 "--seed: must be a whole number from 0" quillby --seed -1
refuses 2 "--seed: must be a whole number from 0" quillby --seed 18446744073709551616
refuses 2 gravity quillby --settings gravity.json
refuses 2 'scene.json: setting "firstScene"' quillby --settings scene.json --data-dir fresh
[[ ! -e fresh ]] || fail "a bad settings file left a data folder"
printf '{"pooling": true, "pooling": false}' >twice.json
refuses 2 'twice.json: the key "pooling" is given twice' quillby --settings twice.json
for folder in nowhere gravity.json; do
  printf '{"levelFolder": "%s"}' "$folder" >"levels-$folder.json"
  refuses 2 "levels-$folder.json: setting \"levelFolder\" must be a folder" \
    quillby --settings "levels-$folder.json"
done
printf '{"firstScene": "\xff\x1b[2J"}' >bytes.json
said=$("$bin/quillby" --settings bytes.json 2>&1) || true
iconv -f UTF-8 -t UTF-8 <<<"$said" >/dev/null && [[ $said != *$'\e'* && $said == *bytes.json* ]] ||
  fail "the game showed the file's bytes as they are: $said"
refuses 2 absent.json quillby --settings absent.json
refuses 2 "gravity.json: it is not a folder" quillby --data-dir gravity.json
refuses 2 gravity.json/save quillby --data-dir gravity.json/save
refuses 2 "File name too long" quillby --data-dir "$(printf 'n%.0s' {1..300})"
part=$(printf 'n%.0s' {1..200})
refuses 2 "File name too long" quillby --data-dir "$part/$part/$part"
refuses 2 gravity playtest script wrong.play --settings gravity.json
refuses 2 absent.play playtest script absent.play
refuses 1 wrong.play:2 playtest script wrong.play
# Every command that plays levels refuses, before it plays one, those that the game does not have.
for command in levels pace; do
  refuses 2 "--levels: Value 300 not in range 1 to 270" playtest "$command" --levels 300
  refuses 2 "--levels: Value 0 not in range 1 to 270" playtest "$command" --levels 0-4
  refuses 2 "--levels: the range 5-2 runs backwards" playtest "$command" --levels 5-2
  for levels in -3 3- 2-3-4 three; do
    refuses 2 "--levels: \"$levels\" is not a level or a range A-B" \
      playtest "$command" --levels "$levels"
  done
done
[[ $("$bin/playtest" levels --levels 270 --runs 1) == '{"level":270,'* ]] ||
  fail "playtest levels does not play the last level"
[[ $("$bin/quillby" --help) == *--data-dir* ]] || fail "quillby --help lists no options"
[[ $("$bin/playtest" --help) == *screenshot* ]] || fail "playtest --help lists no steps"

# With no display, or one that is not there, the game says so in one line of its own: the display
# libraries' complaints (Wayland's of a missing XDG_RUNTIME_DIR) are not shown.
absent=90
while [[ -e /tmp/.X11-unix/X$absent ]]; do
  ((absent += 1))
done
for display in "" ":$absent"; do
  (
    unset SDL_VIDEODRIVER WAYLAND_DISPLAY XDG_RUNTIME_DIR DISPLAY
    [[ -z $display ]] || export DISPLAY=$display
    # Else the message bus library, which the sound library asks, tries to start a bus on that
    # display, and keeps a buffer of it that the sanitizers' build reports as a leak.
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/no-bus
    refuses 2 "cannot open a window: there is no display" quillby
  )
done

# Without a sound device the game runs, keeps a second one out of its folder, and ends cleanly.
"$bin/quillby" &
game=$!
until grep -q "FLOCK .* $game " /proc/locks; do
  kill -0 "$game" || fail "the game did not start"
  sleep 0.1
done
refuses 1 "$scratch/xdg/quillby" quillby
# A fault of the settings is found before the folder, which the game holds, is asked for.
refuses 2 'scene.json: setting "firstScene"' quillby --settings scene.json
# SIGTERM is a request to close once the game has a handler for it, which its window brings.
until (($(awk '/^SigCgt/ { print "0x" $2 }' "/proc/$game/status") >> 14 & 1)); do
  sleep 0.1
done
kill -TERM "$game"
wait "$game" || fail "the game ended with $?"
game=
