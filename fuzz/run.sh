#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each of them
# for SECONDS seconds (default 60), one after the other, one process each.
#   fuzz/run.sh [SECONDS] [TARGET...]     TARGET: well_file configuration
#       number_reading typed_answer line_input whole_program (default: all)
# Seeds come from fuzz/corpus/<target>/ (small, kept in the repository, with
# every input that once found a fault); what a run learns goes to
# build-fuzz/corpus/<target>/, findings to build-fuzz/findings/<target>/,
# the full output to build-fuzz/logs/<target>.log. Exits non-zero when any
# target found something.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build-fuzz"
seconds=${1:-60}
shift || true
all=(well_file configuration number_reading typed_answer line_input whole_program)
targets=("$@")
((${#targets[@]})) || targets=("${all[@]}")

# The "fuzz" preset of CMakePresets.json: clang, libFuzzer and the sanitizers.
(cd "$repo" && cmake --preset fuzz >/dev/null)
# Two runs started side by side build one after the other.
flock "$build/.build-lock" cmake --build "$build" -j2 --target "${targets[@]/#/fuzz_}" >/dev/null

# The key-driven targets decode a bounded number of keys, which bounds their
# useful input; they start at that length, since short key scripts reach
# little of the program.
length_options() {
  case $1 in
    whole_program) echo "-max_len=600 -len_control=0" ;;
    line_input) echo "-max_len=800 -len_control=0" ;;
    *) echo "-max_len=4096" ;;
  esac
}

status=0
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/findings/$target" "$build/logs"
  log="$build/logs/$target.log"
  if "$build/fuzz/fuzz_$target" "$build/corpus/$target" "$repo/fuzz/corpus/$target" \
      -max_total_time="$seconds" $(length_options "$target") -timeout=20 \
      -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$target/" >"$log" 2>&1; then
    result=ok
  else
    result=FINDING
    status=1
  fi
  progress=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
  echo "fuzz_$target: $result  $progress"
  [ "$result" = ok ] || grep -E 'ERROR|fuzz:|SUMMARY|Test unit written' "$log" | head -n 20
done
exit $status
