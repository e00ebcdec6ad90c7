#!/usr/bin/env bash
# Reads the lines of `playtest levels` and draws the bot's share of wins as an SVG plot:
#
#   build/release/bin/playtest levels --runs 100 --jobs 8 | tools/difficulty.sh > docs/difficulty.svg
#
# The lines on standard input are played at the bot's usual pace. Each argument SECONDS=FILE names
# a file of lines of the timed levels played with the bot waiting SECONDS before each move
# (`playtest levels --think SECONDS`); each timed level is drawn at every pace it was played at.
# Levels that miss the rules of docs/levels.md are named on standard error.
set -euo pipefail
levels=$(dirname "$(readlink -f "$0")")/../Assets/Resources/LevelData
timed=$(grep -l '<isTimerGame>True</isTimerGame>' "$levels"/*.xml | sed 's|.*/||; s|\.xml$||' |
  sort -n | tr '\n' ' ')
paces=()
operands=(-)
for argument in "$@"; do
  [[ $argument =~ ^([0-9]+(\.[0-9]+)?)=(.+)$ && -r ${BASH_REMATCH[3]} ]] || {
    echo "difficulty.sh: $argument is not SECONDS=FILE of a file that can be read" >&2
    exit 2
  }
  paces+=("${BASH_REMATCH[1]}")
  # An assignment among the operands holds for the lines of the files after it.
  operands+=("seconds=${BASH_REMATCH[1]}" "${BASH_REMATCH[3]}")
done

awk -F'[:,]' -v timedLevels="$timed" -v paceList="2 ${paces[*]}" -v seconds=2 '
  function x(level) { return 46 + (level - 0.5) * 3.4 }
  function y(share) { return 270 - share * 2.5 }
  function band(first, last, low, high,  level) {
    printf "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"#dcf3c8\"/>\n",
      x(first - 0.5), y(high), x(last + 0.5) - x(first - 0.5), y(low) - y(high)
    for (level = first; level <= last; ++level) { lowest[level] = low; highest[level] = high }
  }
  function miss(level, what) { print "level " level ": " what > "/dev/stderr" }
  function rate(pace, level) { return 100 * wins[pace, level] / runs[pace, level] }
  # The median share of wins of the ten untimed levels nearest to a level, at the usual pace.
  function neighbours(level,  count, distance, side, other, shares, i, j, swap) {
    for (distance = 1; count < 10 && distance < 270; ++distance) {
      for (side = -1; side <= 1; side += 2) {
        other = level + side * distance
        if (count < 10 && !(other in timed) && runs[2, other]) shares[++count] = rate(2, other)
      }
    }
    for (i = 2; i <= count; ++i)
      for (j = i; j > 1 && shares[j - 1] > shares[j]; --j) {
        swap = shares[j]; shares[j] = shares[j - 1]; shares[j - 1] = swap
      }
    return count ? (shares[int((count + 1) / 2)] + shares[int(count / 2) + 1]) / 2 : -1
  }
  BEGIN {
    split(timedLevels, list, " ")
    for (i in list) { timed[list[i]] = 1; if (!first || list[i] + 0 < first) first = list[i] + 0 }
    paceCount = split(paceList, pace, " ")
  }
  {
    for (i = 1; i < NF; i += 2) { key = $i; gsub(/[{"]/, "", key); run[key] = $(i + 1) }
    level = run["level"]
    if (seconds != 2 && !(level in timed)) next
    ++runs[seconds, level]
    wins[seconds, level] += run["result"] == "\"won\""
    unsound[level] += run["result"] ~ /stuck|error/
    if (seconds != 2) next
    perfect[level] += run["stars"] == 3
    reshuffles[level] += run["reshuffles"]
  }
  END {
    print "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 980 300\" font-family=\"sans-serif\" font-size=\"12\">"
    print "<rect width=\"980\" height=\"300\" fill=\"#fff\"/>"
    band(1, 10, 90, 100); band(11, 60, 55, 95); band(61, 270, 30, 85)
    for (share = 0; share <= 100; share += 25) {
      printf "<path d=\"M46 %.1fH964\" stroke=\"#ccc\"/>", y(share)
      printf "<text x=\"40\" y=\"%.1f\" text-anchor=\"end\">%d%%</text>\n", y(share) + 4, share
    }
    colour[2] = "#e02f6b"; colour[3] = "#2458c4"; colour[4] = "#e08a00"
    for (level = 1; level <= 270; ++level) {
      if (level == 1 || level % 30 == 0)
        printf "<text x=\"%.1f\" y=\"288\" text-anchor=\"middle\">%d</text>\n", x(level), level
      if (!runs[2, level]) continue
      points = points sprintf("%.1f,%.1f ", x(level), y(rate(2, level)))
      if (!perfect[level]) miss(level, "no run earned three stars")
      if (unsound[level]) miss(level, unsound[level] " runs stuck or in error")
      if (reshuffles[level] >= runs[2, level]) miss(level, reshuffles[level] / runs[2, level] " reshuffles a run")
      if (!(level in timed)) {
        if (rate(2, level) < lowest[level] || rate(2, level) > highest[level])
          miss(level, "wins " rate(2, level) "%")
        continue
      }
      # A clock is judged at three paces: a quick player, a person, and one who takes longer.
      floor = level == first ? 80 : neighbours(level) - 10
      if (floor < 0) miss(level, "no untimed levels beside it to judge its clock by")
      if (level != first && rate(2, level) > 97) miss(level, "wins " rate(2, level) "% at 2 s a move")
      if (!runs[3, level]) miss(level, "no runs at 3 s a move")
      else if (rate(3, level) < floor) miss(level, "wins " rate(3, level) "% at 3 s a move, under " floor "%")
      if (!runs[4, level]) miss(level, "no runs at 4 s a move")
      else if (rate(4, level) < 30) miss(level, "wins " rate(4, level) "% at 4 s a move")
      top = bottom = rate(2, level)
      for (i = 1; i <= paceCount; ++i) {
        if (!runs[pace[i], level]) continue
        if (rate(pace[i], level) > top) top = rate(pace[i], level)
        if (rate(pace[i], level) < bottom) bottom = rate(pace[i], level)
      }
      marks = marks sprintf("<path d=\"M%.1f %.1fV%.1f\" stroke=\"#999\"/>\n", x(level), y(top), y(bottom))
      marks = marks sprintf("<path d=\"M%.1f %.1fh8\" stroke=\"#2458c4\" stroke-width=\"1.5\"/>\n", x(level) - 4, y(floor))
      for (i = 1; i <= paceCount; ++i) {
        if (!runs[pace[i], level]) continue
        if (!(pace[i] in colour)) colour[pace[i]] = "#777"
        marks = marks sprintf("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"2.5\" fill=\"%s\"/>\n", x(level), y(rate(pace[i], level)), colour[pace[i]])
      }
    }
    print "<polyline points=\"" points "\" fill=\"none\" stroke=\"#e02f6b\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>"
    printf "%s", marks
    if (marks != "") {
      printf "<g font-size=\"11\"><text x=\"964\" y=\"12\" text-anchor=\"end\">timed levels, seconds a move:"
      for (i = 1; i <= paceCount; ++i)
        printf " <tspan fill=\"%s\">● %s s</tspan>", colour[pace[i]], pace[i]
      print " <tspan fill=\"#2458c4\">— least at 3 s</tspan></text></g>"
    }
    print "</svg>"
  }' "${operands[@]}"
