#!/usr/bin/env bash
# Runs one fuzzer for a while, from a few sound inputs. What it finds is left in the working folder.
#
# usage: fuzz.sh build/asan/bin/fuzz_level|fuzz_list|fuzz_descriptor SECONDS
set -euo pipefail
levels=$(dirname "$(readlink -f "$0")")/../../Assets/Resources/LevelData
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT

case $1 in
  *fuzz_level) cp "$levels"/{1,23,75,88,130,237}.xml "$corpus" ;;
  *fuzz_list) printf '%s' CgIAAAABAAAAAAAAAAEAAAA= >"$corpus/lists" ;;
  *) echo '{"Version":2,"games":[{"name":"A","pkg":"a.b","icon":"a.png"}]}' >"$corpus/apps" ;;
esac
"$1" -seed=1 -max_total_time="$2" -close_fd_mask=2 -verbosity=0 -print_funcs=0 \
  -print_final_stats=1 "$corpus"
