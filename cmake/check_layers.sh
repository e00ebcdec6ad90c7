#!/usr/bin/env bash
# Fails when an #include breaks one of the three rules that hold the project's shape.
#
# usage: check_layers.sh SRC_DIR
set -euo pipefail
cd "$1"
status=0

# forbid RULE PATTERN GREP_ARGUMENT...: PATTERN is what must not follow "#include".
forbid() {
  local rule=$1 pattern=$2
  shift 2
  if grep -rnP "^\s*#\s*include\s*($pattern)" "$@"; then
    echo "error: $rule" >&2
    status=1
  fi
}

forbid "platform/ knows nothing of the game" '"(?!platform/)|"[^"]*\.\./' platform

libraries='[<"](SDL|sqlite3|curl/|pugi|nlohmann/|spdlog/)'
forbid "only platform/ sees SDL, SQLite, curl, pugixml, the JSON library and spdlog" \
  "$libraries" --exclude-dir=platform .

forbid "only app/, tools/ and tests/ include scenes/" '[<"](\.\./)*scenes/' \
  --exclude-dir=scenes --exclude-dir=app .

exit $status
