#!/usr/bin/env bash
# Bakes the scores and effect recipes into Ogg files. docs/art/sound.md describes the sources.
#
# usage: sound.sh AUDIO_DIR OUT_DIR CACHE_DIR
#
# A clip is cached under a hash of everything that shapes it. It enters the cache by a rename, so
# any number of bakes may share one cache.
set -euo pipefail
shopt -s inherit_errexit nullglob
export LC_ALL=C

readonly RATE=44100
readonly SOUND_FONT=${QUILLBY_SOUND_FONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
readonly VOICE_SYNTH=${BASH_SOURCE[0]%/*}/voice.awk

# The mix, in dB below full scale. An effect is measured at its loudest moment, music on average.
declare -rA EFFECT_LOUDNESS=([soft]=-26 [normal]=-22 [big]=-20)
readonly MUSIC_LOUDNESS=-29
readonly PEAK_CEILING=-9.5
# Layers are mixed this far down, because sox clips between effects.
readonly WORKING_PEAK=-20

fail() {
  echo "sound bake: $*" >&2
  exit 1
}

calc() {
  awk "BEGIN { printf \"%.3f\", ($1) }"
}

# Repeatable noise and stream numbers, and no dither.
sox() {
  command sox -R -D "$@"
}

# measure FILE ROW [EFFECT...]: prints one figure of sox's statistics.
measure() {
  local file=$1 row=$2
  shift 2
  sox "$file" -n "$@" stats -w 0.1 2>&1 | awk -v row="$row" 'index($0, row) == 1 { print $4 }'
}

# loudness FILE ROW: a level weighted roughly as the ear weighs it. The padding lets the meter
# settle before a short clip starts.
loudness() {
  measure "$1" "$2" highpass 100 treble 4 1500 pad 0.5 0.1
}

# encode IN OUT LOUDNESS TARGET: brings a clip to its place in the mix and compresses it.
encode() {
  local in=$1 out=$2 level=$3 target=$4 wanted room
  [[ $level =~ ^-[0-9]{1,2}\. ]] || fail "the clip is silent"
  wanted=$(calc "$target - ($level)")
  room=$(calc "$PEAK_CEILING - ($(measure "$in" 'Pk lev'))")
  sox "$in" -C 4 --comment '' "$out" gain "$(calc "$wanted < $room ? $wanted : $room")"
}

# perform SCORE OUT [EFFECT...]: plays an ABC score, dry, and leaves its MIDI file in OUT.mid.
perform() {
  local score=$1 out=$2 report
  shift 2
  # abc2midi exits with 0 whatever it thinks of the score.
  report=$(abc2midi "$score" -o "$out.mid")
  if grep -iE 'error|warning' <<<"$report" >&2; then
    fail "the score has mistakes"
  fi
  fluidsynth -niq -f /dev/null -R 0 -C 0 -g 0.2 -r $RATE \
    -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 \
    -T raw -O float -F "$out.f32" "$SOUND_FONT" "$out.mid"
  sox -r $RATE -c 2 "$out.f32" "$out" "$@"
}

# phrase_score INSTRUMENT MILLISECONDS NOTES...: prints the score of a `play` layer.
phrase_score() {
  local instrument=$1 step=$2 notes=${*:3} kind sound
  read -r _ kind sound < <(grep "^$instrument " "$audio/instruments.txt") ||
    fail "unknown instrument '$instrument'"
  printf '%s\n' X:1 M:none L:1/4 "Q:1/4=$((60000 / step))" K:C \
    '%%MIDI beat 96 96 96 1' '%%MIDI chordattack 0'
  case $kind in
    held) echo "%%MIDI program $sound" ;;
    ringing) printf '%s\n' "%%MIDI program $sound" '%%MIDI control 64 127' ;;
    drum)
      echo '%%MIDI channel 10'
      notes=${notes//x/$sound}
      ;;
    *) fail "unknown kind of instrument '$kind'" ;;
  esac
  echo "$notes"
}

# make_source OUT KIND ARGUMENT...: makes the raw sound of one layer.
make_source() {
  local out=$1 kind=$2
  local generate=(sox -r "$RATE" -c 1 -n "$out" synth)
  # Shapes sox's `exp` wave into an envelope that starts at its peak and falls by 40 dB.
  local decay=(0 0 0 20 fade h 0.002 -0 0.008)
  shift 2
  case $kind in
    play)
      phrase_score "$@" >"$out.abc"
      perform "$out.abc" "$out"
      ;;
    voice)
      awk -v rate=$RATE -f "$VOICE_SYNTH" -- "$@" | sox -t dat - "$out"
      ;;
    pop) # SECONDS FROM TO
      "${generate[@]}" "$1" sine "$2/$3" gain -12 \
        synth "$1" exp amod "$(calc "1 / $1")" "${decay[@]}"
      ;;
    whoosh) # SECONDS FROM TO. Low noise times a gliding sine is a gliding band of noise.
      "${generate[@]}" "$1" whitenoise gain -12 lowpass 350 synth "$1" sine fmod "$2/$3" \
        fade h "$(calc "$1 * 0.4")" -0 "$(calc "$1 * 0.58")"
      ;;
    burst) # SECONDS LOW HIGH
      "${generate[@]}" "$1" pinknoise gain -12 highpass "$2" lowpass "$3" lowpass "$3" \
        synth "$1" exp amod "$(calc "1 / $1")" "${decay[@]}"
      ;;
    synth) "${generate[@]}" "$@" gain -12 ;;
    *) fail "unknown kind of layer '$kind'" ;;
  esac
}

# bake_effect RECIPE OUT: mixes the layers of one recipe, in the folder $scratch.
bake_effect() {
  local recipe=$1 out=$2 level seconds reverb start gain layer words effects inputs=()
  {
    read -r _ _ level seconds reverb
    [[ -v EFFECT_LOUDNESS[$level] ]] || fail "unknown level '$level'"
    while read -r start gain layer; do
      local file=$scratch/${#inputs[@]}
      read -ra words <<<"${layer%%;*}"
      effects=()
      if [[ $layer == *';'* ]]; then
        read -ra effects <<<"${layer#*;}"
      fi
      make_source "$file-raw.sox" "${words[@]}"
      sox "$file-raw.sox" "$file.sox" "${effects[@]}" channels 2 \
        gain -n $((WORKING_PEAK + gain)) pad "$start"
      inputs+=(-v 1 "$file.sox")
    done
  } <"$recipe"

  # A bed of silence gives the reverb its time, and sox the second input that mixing needs.
  sox -r $RATE -c 2 -n "$scratch/bed.sox" trim 0 "$seconds"
  sox -m "${inputs[@]}" -v 1 "$scratch/bed.sox" "$scratch/mix.sox" \
    highpass 50 lowpass 10000 reverb "$reverb" 60 60 80 8 -5 \
    fade h 0.001 "$seconds" "$(calc "$seconds * 0.3")"
  encode "$scratch/mix.sox" "$out" "$(loudness "$scratch/mix.sox" 'RMS Pk')" \
    "${EFFECT_LOUDNESS[$level]}"
}

# loop_samples MIDI: prints the length of a piece, up to the end of the last bar with a note.
loop_samples() {
  mftext "$1" | awk -F '[=,/ ]+' -v rate=$RATE '
    /^Header/ { ticksPerQuarter = $NF }
    /Tempo/ { secondsPerQuarter = $NF / 1e6 }
    /Time signature/ { quartersPerBar = 4 * $5 / $6 }
    /Note on/ && $2 > lastNote { lastNote = $2 }
    END {
      bars = int(lastNote / ticksPerQuarter / quartersPerBar) + 1
      printf "%.0f", bars * quartersPerBar * secondsPerQuarter * rate
    }'
}

# bake_music SCORE OUT: whatever rings on after the last bar is laid over the first, so the loop
# sounds like a second time through.
bake_music() {
  local score=$1 out=$2 take=$scratch/take.sox loop=$scratch/loop.sox length
  perform "$score" "$take" highpass 45 treble -2 6000 pad 0 3 reverb 45 55 80 90 14 -5
  length=$(loop_samples "$take.mid")s
  sox "$take" "$scratch/tail.sox" trim "$length"
  sox -m -v 1 "$take" -v 1 "$scratch/tail.sox" "$loop" trim 0 "$length"
  encode "$loop" "$out" "$(loudness "$loop" 'RMS lev')" $MUSIC_LOUDNESS
}

# bake SOURCE CACHED: bakes one clip into the cache. Any complaint from a tool fails it.
bake() {
  local source=$1 cached=$2 name=${1##*/} status
  local scratch=$work/scratch/$name
  mkdir -p "$scratch"
  set +e
  (
    set -e
    case $name in
      music_*) bake_music "$source" "$scratch/clip.ogg" ;;
      *) bake_effect "$source" "$scratch/clip.ogg" ;;
    esac
  ) 2>"$scratch/log"
  status=$?
  set -e
  if ((status != 0)) || [[ -s $scratch/log ]]; then
    sed "s/^/$name: /" "$scratch/log" >&2
    return
  fi
  publish "$scratch/clip.ogg" "$cached"
  rm -r "$scratch"
}

# publish FROM TO: copies a file so that no reader ever sees half of it.
publish() {
  local part
  part=$(mktemp "$2.XXXXXX")
  cp --preserve=mode "$1" "$part"
  mv "$part" "$2"
}

# Writes one file for each clip into $work/music and $work/effects, named after the clip.
split_sources() {
  local score
  mkdir "$work/music" "$work/effects"
  for score in "$audio"/music/*.abc; do
    cp "$score" "$work/music/music_$(basename "$score" .abc)"
  done
  awk -v folder="$work/effects" '
    function reject(why) {
      print FILENAME ":" FNR ": " why >"/dev/stderr"
      exit 1
    }
    FNR == 1 { file = "" }
    /^ *(#|$)/ { next }
    $1 == "clip" {
      if (NF != 5 || $2 !~ /^[A-Za-z0-9_]+$/) reject("expected: clip NAME LEVEL SECONDS REVERB")
      if (seen[$2]++) reject("a second clip named " $2)
      file = folder "/" $2
    }
    file == "" { reject("a layer outside a clip") }
    { $1 = $1; print >file }' "$audio"/effects/*.sfx /dev/null
}

# Prints a hash of what shapes every clip, its own source apart.
toolchain_hash() {
  {
    cat "${BASH_SOURCE[0]}" "$VOICE_SYNTH" "$audio/instruments.txt"
    stat -L -c %s "$SOUND_FONT" "$(type -P abc2midi)" "$(type -P fluidsynth)" "$(type -P sox)"
  } | sha256sum | cut -c 1-12
}

main() {
  (($# == 3)) || fail "usage: sound.sh AUDIO_DIR OUT_DIR CACHE_DIR"
  local audio=$1 out=$2 cache=$3 tool toolchain hash source name file cores
  local -A clips=()
  for tool in abc2midi mftext fluidsynth sox; do
    type -P $tool >/dev/null || fail "$tool is missing: install abcmidi, fluidsynth and sox"
  done
  [[ -r $SOUND_FONT ]] || fail "$SOUND_FONT is missing: install fluid-soundfont-gm"
  [[ -d $audio/music && -d $audio/effects ]] || fail "$audio holds no sound sources"
  mkdir -p "$out" "$cache"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT

  split_sources
  toolchain=$(toolchain_hash)
  cores=$(nproc)
  # The music takes longest, so it starts first.
  sha256sum "$work"/music/* "$work"/effects/* >"$work/hashes"
  while read -r hash source; do
    name=${source##*/}
    clips[$name]=$cache/$name-$toolchain-${hash:0:16}.ogg
    [[ -s ${clips[$name]} ]] && continue
    while (($(jobs -rp | wc -l) >= cores)); do
      wait -n || true
    done
    bake "$source" "${clips[$name]}" </dev/null &
  done <"$work/hashes"
  wait

  for name in "${!clips[@]}"; do
    [[ -s ${clips[$name]} ]] || fail "could not bake $name"
    cmp -s "${clips[$name]}" "$out/$name.ogg" || publish "${clips[$name]}" "$out/$name.ogg"
  done
  # A clip that has lost its source must not live on in the game.
  for file in "$out"/*.ogg; do
    name=${file##*/}
    [[ -v clips[${name%.ogg}] ]] || rm "$file"
  done
}

main "$@"
