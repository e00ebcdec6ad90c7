#!/usr/bin/env bash
# Reads the lines of `playtest levels` and draws the bot's share of wins as an SVG plot:
#
#   build/release/bin/playtest levels --runs 100 --jobs 8 | tools/difficulty.sh > docs/difficulty.svg
#
# Levels that miss the rules of docs/levels.md are named on standard error.
set -euo pipefail

awk -F'[:,]' '
  function x(level) { return 46 + (level - 0.5) * 3.4 }
  function y(share) { return 270 - share * 2.5 }
  function band(first, last, low, high,  level) {
    printf "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"#dcf3c8\"/>\n",
      x(first - 0.5), y(high), x(last + 0.5) - x(first - 0.5), y(low) - y(high)
    for (level = first; level <= last; ++level) { lowest[level] = low; highest[level] = high }
  }
  function miss(level, what) { print "level " level ": " what > "/dev/stderr" }
  {
    for (i = 1; i < NF; i += 2) { key = $i; gsub(/[{"]/, "", key); run[key] = $(i + 1) }
    level = run["level"]
    ++runs[level]
    wins[level] += run["result"] == "\"won\""
    unsound[level] += run["result"] ~ /stuck|error/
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
    for (level = 1; level <= 270; ++level) {
      if (level == 1 || level % 30 == 0)
        printf "<text x=\"%.1f\" y=\"288\" text-anchor=\"middle\">%d</text>\n", x(level), level
      if (!runs[level]) continue
      share = 100 * wins[level] / runs[level]
      points = points sprintf("%.1f,%.1f ", x(level), y(share))
      if (share < lowest[level] || share > highest[level]) miss(level, "wins " share "%")
      if (!perfect[level]) miss(level, "no run earned three stars")
      if (unsound[level]) miss(level, unsound[level] " runs stuck or in error")
      if (reshuffles[level] >= runs[level]) miss(level, reshuffles[level] / runs[level] " reshuffles a run")
    }
    print "<polyline points=\"" points "\" fill=\"none\" stroke=\"#e02f6b\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>"
    print "</svg>"
  }'
