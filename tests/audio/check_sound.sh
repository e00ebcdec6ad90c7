#!/usr/bin/env bash
# Measures the baked sound: every clip is there, audible and unclipped, loudness is even, the music
# lies under the effects, and the loops close without a gap or a click. Exits with 1 on a breach.
#
# usage: check_sound.sh [-v] OUT_DIR      (-v prints every measurement)
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C

verbose=0
if [[ ${1:-} == -v ]]; then
  verbose=1
  shift
fi
readonly dir=${1:?usage: check_sound.sh [-v] OUT_DIR}

readonly COMBOS=(comboLowFx comboMidFx comboHighFx comboHighestFx)
readonly MUSIC=(music_{menu,map,spin,boss,monster,level})
readonly EFFECTS=(
  {gameOver,switch,Drop,match,specialMatch,badMove,arrow,bomb,matchFive,matchSix}SoundFx
  {rock,chocolate,frost,shaded,ice,locked}PanelHitFx
  convertingSpecialFx treasure{Collected,Lost}Fx "${COMBOS[@]}"
  misssionComplateOne transitionsStar noMoveOrNoTime button_click{,_ok,_canel,_select} coin_use
  level_{lose,win} panel_{up,down} Produce_{fanwei,tongpei,zhixian} get_OneStar piece_get addMove
  game_prop{1..5} game_{merge,jarin,petmagic,reward} game_bear{Hit,Dead,Attack}
  randomMonster_move Lucky_get girl_{happy,fail,idle,combo} egg_{sleep,shake} pet_{fly,comeIn}
  resetBoard{Recover,Release} chongwuchoujiang snowMonster_{Applaud,Release} flipSlate_Turn
  BonusTime pet_{0..10} click
)
# Loud moments of play: these start together, over the music.
readonly PILE_UPS=(
  "bombSoundFx arrowSoundFx rockPanelHitFx icePanelHitFx DropSoundFx piece_get"
  "matchFiveSoundFx specialMatchSoundFx comboHighestFx girl_combo game_bearHit"
)
# Roughly the ear's sensitivity.
readonly WEIGHTING=(highpass 100 treble 4 1500)

# expect WHAT VALUE LOW HIGH: prints a line that starts with FAIL if the value is out of range.
expect() {
  awk -v what="$1" -v value="$2" -v low="$3" -v high="$4" -v verbose=$verbose 'BEGIN {
    if (value == "-inf") value = -999
    if (value == "" || value < low || value > high) {
      print "FAIL " what " is " value ", outside " low " to " high
    } else if (verbose) {
      print "ok   " what " is " value
    }
  }'
}

calc() {
  awk "BEGIN { print ($1) }"
}

# figure ROW SOX_ARGUMENT...: one figure of sox's statistics, over both channels.
figure() {
  local row=$1
  shift
  sox "$@" stats -w 0.1 2>&1 | awk -v row="$row" 'index($0, row) == 1 { print $4 }'
}

# check_shape NAME SHORTEST LONGEST
check_shape() {
  local name=$1 file=$dir/$1.ogg rate peak seconds
  # Straight from the Vorbis header: starting sox once more for every clip is slow.
  rate=$(od -An -tu4 -j40 -N4 "$file")
  read -r peak seconds < <(sox "$file" -n stats 2>&1 |
    awk '/^Pk lev/ { peak = $4 } /^Length/ { print peak, $3 }')
  expect "$name: sample rate" $((rate)) 44100 44100
  expect "$name: peak (dB)" "$peak" -24 -8
  expect "$name: length (s)" "$seconds" "$2" "$3"
}

check_effect() {
  local name=$1 file=$dir/$1.ogg
  check_shape "$name" 0.05 3.2
  expect "$name: loudness (dB)" \
    "$(figure 'RMS Pk' "$file" -n "${WEIGHTING[@]}" pad 0.5 0.1)" -27 -19
  expect "$name: peak of the last 2 ms (dB)" "$(figure 'Pk lev' "$file" -n trim -0.002)" -999 -50
}

# Prints the kink in the wave where the loop closes, as a multiple of the sharpest one nearby.
seam_kink() {
  {
    sox "$1" -t dat - trim -200s
    sox "$1" -t dat - trim 0 200s
  } | awk '
    /^;/ { next }
    {
      n++
      for (channel = 2; channel <= 3; channel++) {
        kink = ($channel - 2 * last[channel] + beforeLast[channel]) ^ 2
        beforeLast[channel] = last[channel]
        last[channel] = $channel
        if (n == 201 || n == 202) seam = kink > seam ? kink : seam
        else if (n > 2) nearby = kink > nearby ? kink : nearby
      }
    }
    END { print nearby ? sqrt(seam / nearby) : 0 }'
}

check_music() {
  local name=$1 file=$work/$1.wav
  sox "$dir/$name.ogg" "$file"
  check_shape "$name" 45 180
  # Even the softest effect stands above the music's average, an ordinary one above its loudest.
  expect "$name: loudness (dB)" "$(figure 'RMS lev' "$file" -n "${WEIGHTING[@]}")" -31 -28
  expect "$name: loudest moment (dB)" "$(figure 'RMS Pk' "$file" -n "${WEIGHTING[@]}")" -31 -22.5
  expect "$name: quietest moment (dB)" "$(figure 'RMS Tr' "$file" -n)" -48 0
  expect "$name: level before the seam (dB)" "$(figure 'RMS lev' "$file" -n trim -0.02)" -48 0
  expect "$name: level after the seam (dB)" "$(figure 'RMS lev' "$file" -n trim 0 0.004)" -48 0
  # The two ends are compressed apart, so a sound seam may be a little rougher than its neighbours.
  expect "$name: kink at the seam" "$(seam_kink "$file")" 0 2
}

check_headroom() {
  local pileUp name inputs
  for pileUp in "${PILE_UPS[@]}"; do
    inputs=()
    for name in $pileUp music_boss; do
      inputs+=(-v 0.25 "$dir/$name.ogg")
    done
    # Mixed 12 dB down, so that an overload shows as a figure instead of being clipped away.
    expect "peak of $pileUp (dB)" \
      "$(calc "$(figure 'Pk lev' -m "${inputs[@]}" -n trim 0 2) + 12")" -20 -0.5
  done
}

check_combos_rise() {
  local name pitch previous=0
  for name in "${COMBOS[@]}"; do
    pitch=$(sox "$dir/$name.ogg" -n channels 1 trim 0 0.05 stat -freq 2>&1 |
      awk 'NF == 2 && $2 + 0 > best { best = $2; hertz = $1 } END { print int(hertz) }')
    expect "$name: first note (Hz)" "$pitch" "$(calc "$previous * 1.1")" 4000
    previous=$pitch
  done
}

# start CHECK [NAME]: runs a check in the background; one that breaks down is a breach too.
start() {
  (
    trap '(($? == 0)) || echo "FAIL $* broke down"' EXIT
    "$@"
  ) >"$work/$*.report" &
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for name in "${MUSIC[@]}" "${EFFECTS[@]}"; do
  if [[ ! -s $dir/$name.ogg ]]; then
    echo "FAIL $name is missing"
    exit 1
  fi
done
for name in "${MUSIC[@]}"; do
  start check_music "$name"
done
for name in "${EFFECTS[@]}"; do
  start check_effect "$name"
done
start check_headroom
start check_combos_rise
wait

cat "$work"/*.report
if grep -q ^FAIL "$work"/*.report; then
  exit 1
fi
echo "${#EFFECTS[@]} effects and ${#MUSIC[@]} pieces of music are in order"
