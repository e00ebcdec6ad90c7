#!/bin/bash
# Takes a level through every command of leveltool, whose path is the argument.
set -euo pipefail
tool=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# refused STATUS TEXT ARGUMENT...: the tool exits with STATUS and one line that holds TEXT.
refused() {
  local status=0
  "$tool" "${@:3}" 2>error || status=$?
  if [[ $status != "$1" || $(wc -l <error) != 1 ]] || ! grep -qF -- "$2" error; then
    echo "leveltool ${*:3}: exit $status: $(cat error)"
    exit 1
  fi
}

printf 'level 7\nmoves 20\ngoals r:9\n. . . .\n. B . .\n. . . .\n. . . .\n' >good.txt
"$tool" import good.txt --out levels
"$tool" edit levels/7.xml "setPanel 4,1 5" "setSubPanelLR 3,2 1" "ShanLie 2" BuQuanQita \
  "set allowedMoves 25"
"$tool" check levels/7.xml
diff <("$tool" sketch levels/7.xml) - <<'END'
level 7
moves 25
colours b y g r n
goals r:9
.  . .
B  . .
.| . .
.  . S
END
"$tool" draw levels/7.xml --out board.png
test -s board.png

cp levels/7.xml before.xml
refused 1 "off the board" edit levels/7.xml "setPanel 9,9 5"
refused 1 "isBossGame" edit levels/7.xml "setPanel 1,1 16"
cmp levels/7.xml before.xml

sed 's/<pieceArray>0/<pieceArray>99/' before.xml >bad.xml
refused 1 "bad.xml: pieceArray" check bad.xml before.xml
refused 1 "none.xml" check none.xml
# A level that nobody could play, with pieces of a single colour that line up for ever.
sed 's/NumOfActiveType="5"/NumOfActiveType="1"/' before.xml >dull.xml
refused 1 "dull.xml: normalPiece: the colours that drop in are 1" check dull.xml
refused 2 "FILE" check

# A row lines up on squares, but not on hexagons, which the settings may ask for.
printf 'level 5\ngoals score:1000\n. . . .\n' >row.txt
"$tool" import row.txt --out levels
"$tool" check levels/5.xml
echo '{"boardType": "hexagon"}' >hexagons.json
refused 1 "5.xml: panelArray: no line of 3" check --settings hexagons.json levels/5.xml
refused 1 "row.txt: level 5: panelArray: no line of 3" import row.txt --out hex --settings hexagons.json
refused 1 "5.xml: panelArray: no line of 3" edit levels/5.xml --settings hexagons.json BuHang
test ! -e hex
echo '{"boardType": "round"}' >round.json
refused 2 "round.json: setting \"boardType\"" check --settings round.json levels/7.xml

printf 'level 8\n. .\nlevel 9\n. ?\n' >bad.txt
refused 1 "bad.txt:4" import bad.txt --out levels
test ! -e levels/8.xml
