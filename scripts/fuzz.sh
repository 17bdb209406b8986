#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) in ./build-fuzz and runs each in turn over its
# corpus, stopping at the first crash, leak or undefined behaviour.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]   each target for SECONDS (default 60)
#   bash scripts/fuzz.sh --runs N [TARGET...]    each target for N runs
#   bash scripts/fuzz.sh --replay [TARGET...]    each target once over its seeds and kept inputs
#
# TARGETs (fuzz_records, fuzz_amounts, ...) run in the order given; with none,
# every target runs.
# The corpus of a target is its hand-written seeds (fuzz/corpus/TARGET, and the
# record files made from fuzz/seeds/*.jsonl), the inputs that once broke it
# (fuzz/regressions/TARGET, kept as regression cases) and what earlier runs
# found (build-fuzz/corpus/TARGET). A failing input is written to
# build-fuzz/artifacts/, each run's logs to a folder of its own in
# build-fuzz/logs/. The runs are niced: the machine stays usable.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-fuzz"

limit=(-max_total_time=60)
case "${1:-}" in
  --runs) limit=(-runs="${2:?--runs takes a number}"); shift 2 ;;
  --replay) limit=(-runs=0); shift ;;
  ''|fuzz_*) ;;
  *[!0-9]*) echo "usage: bash scripts/fuzz.sh [SECONDS | --runs N | --replay] [TARGET...]" >&2; exit 2 ;;
  *) limit=(-max_total_time="$1"); shift ;;
esac

# clang and its libFuzzer come with the project's packages.
for pkg in clang libclang-rt-14-dev; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    bash "$here/scripts/setup.sh"
    break
  fi
done

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
# Optimised a little, with line numbers for the stack traces: quick to build.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DOSTELIO_FUZZ=ON "${launcher[@]}" >/dev/null
nice cmake --build "$build" --target ostelio_fuzzers --parallel "$(nproc)"

# Record files: the archives of each kind written byte for byte for the
# tests, and those made from the hand-written seed records; each whole and
# damaged (a partial record at the end, a length byte beyond its field's
# capacity).
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds/records"
cp "$here"/tests/fixtures/*.ric "$here"/tests/fixtures/*.pro "$seeds/records/" 2>/dev/null || true
for jsonl in "$here"/fuzz/seeds/*.jsonl; do
  name="$(basename "$jsonl" .jsonl)"
  work="$(mktemp -d)"
  if "$build/bin/ostelio-tool" append "$work/$name" < "$jsonl" 2>/dev/null; then
    cp "$work/$name" "$seeds/records/$name.seed"
    cp "$jsonl" "$seeds/records/$name.jsonl"
  fi
  rm -rf "$work"
done
for file in "$seeds"/records/*.ric "$seeds"/records/*.pro "$seeds"/records/*.seed; do
  [ -f "$file" ] || continue
  { cat "$file"; head -c 700 "$file"; } > "$file.partial"
  { printf '\377'; tail -c +2 "$file"; } > "$file.overlong"
done

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
logs="$build/logs/$(date +%Y%m%d-%H%M%S)-$$"
mkdir -p "$build/artifacts" "$logs"
status=0
summary=()
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$build"/fuzzers/fuzz_*; do targets+=("$(basename "$exe")"); done
fi
for target in "${targets[@]}"; do
  exe="$build/fuzzers/$target"
  [ -x "$exe" ] || { echo "no fuzz target $target" >&2; exit 2; }
  corpus=("$build/corpus/$target")
  mkdir -p "$build/corpus/$target"
  for dir in "$here/fuzz/corpus/$target" "$here/fuzz/regressions/$target"; do
    [ -d "$dir" ] && corpus+=("$dir")
  done
  maxlen=4096
  case "$target" in
    fuzz_records|fuzz_tool_files) corpus+=("$seeds/records"); maxlen=24000 ;;
    fuzz_tool_append) corpus+=("$seeds/records") ;;
  esac
  log="$logs/$target.log"
  echo "== $target"
  start=$SECONDS
  if nice -n 10 "$exe" "${limit[@]}" -max_len=$maxlen -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build/artifacts/$target-" "${corpus[@]}" > "$log" 2>&1; then
    result=ok
  else
    result=FAILED
    status=1
    grep -E 'ERROR|broken:|runtime error|SUMMARY' "$log" | head -20 || true
    echo "(full log: $log)"
  fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  summary+=("$(printf '%-22s %12s runs %6ss  %s' "$target" "${runs:-?}" "$((SECONDS - start))" "$result")")
done
printf '%s\n' "${summary[@]}"
exit $status
