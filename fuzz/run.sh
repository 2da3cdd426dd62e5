#!/usr/bin/env bash
# Builds the seed corpus of a fuzz target from the shipped files and the hand-made seeds, then runs it.
#   fuzz/run.sh TARGET [SECONDS] [extra libFuzzer options]
# TARGET is one of: stored_records packed_config sound_definition language_table player_prefs.
# Expects the fuzz build in build-fuzz/ (see README.md, "Fuzzing"). New inputs it finds stay in
# build-fuzz/corpus/TARGET; a crash is written as build-fuzz/crash-* and the run stops (exit code 1).
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz/run.sh TARGET [SECONDS] [libFuzzer options]}
seconds=${2:-60}
shift $(( $# >= 2 ? 2 : 1 ))
binary=build-fuzz/fuzz/fuzz_$target
[ -x "$binary" ] || { echo "no $binary: build it first (README.md, Fuzzing)" >&2; exit 1; }
corpus=build-fuzz/corpus/$target
mkdir -p "$corpus"
case $target in
  stored_records) cp fuzz/seeds/stored/*.json "$corpus"/ ;;
  player_prefs) cp fuzz/seeds/prefs/*.json "$corpus"/ ;;
  language_table) cp assets/lang/*.json "$corpus"/ ;;
  sound_definition) cp assets/audio/sfx/*.json assets/audio/music/*.json "$corpus"/ ;;
  packed_config)
    # The first byte picks the file: 0 levels, 1 survival, 2 enemies, 3 bosses, 4 player.
    i=0
    for f in levels survival enemies bosses player; do
      { printf "\\$(printf '%03o' $i)"; cat "assets/config/$f.json"; } > "$corpus/$f.json"
      i=$((i + 1))
    done ;;
  *) echo "unknown target $target" >&2; exit 1 ;;
esac
# The targets that read files write them on every input: a folder in memory keeps that fast.
scratch=$(mktemp -d "$( [ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/flakstorm-fuzz-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
TMPDIR=$scratch "$binary" "$corpus" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -rss_limit_mb=2048 -artifact_prefix=build-fuzz/ -print_final_stats=1 "$@"
