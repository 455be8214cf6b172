#!/usr/bin/env bash
# Where the start-up of `wellrun chart` goes, and how far the whole process is
# from the floor of starting any process and writing the same image. The
# chart is bench/compare.sh's: the semi-logarithmic chart of one 2001-row well
# to a 640 x 480 PNG.
#
#   binary        the shared libraries it needs, its thread-local storage,
#                 static initialisers and size (readelf)
#   loader        the dynamic loader's own count of its work: cycles,
#                 relocations (LD_DEBUG=statistics)
#   instructions  the whole process and the part outside main (loader,
#                 static initialisers, exit) (callgrind)
#   page faults   minor page faults of the whole process, median (GNU time)
#   wall time     whole processes started from this shell, interleaved run
#                 by run, medians: the chart; `wellrun --version` (start-up
#                 and nothing else); the floor, bench/png-floor.c, a static
#                 program that only copies the PNG the chart wrote; gnuplot
#                 drawing the same chart
#
# Usage: bench/startup.sh [runs]      (default 101 runs of each)
# Environment: BUILD_DIR (default build/), OUT_DIR (the well and the images;
# default a new temporary directory), CALLGRIND=0 to leave out instructions.
# Installs gnuplot-nox, valgrind and time with apt-get when missing.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-101}
fault_runs=21
build=${BUILD_DIR:-$repo/build}
out=${OUT_DIR:-$(mktemp -d "${TMPDIR:-/tmp}/wellrun-startup.XXXXXX")}
mkdir -p "$out"

source "$repo/bench/peers.sh"
install_peers gnuplot-nox valgrind time
gnuplot=/usr/bin/gnuplot

source "$repo/bench/chart-bench.sh"
build_wellrun
well="$out/LONGWELL.TXT"
make_well 0 >"$well"

# The floor, linked statically: no loader, no libraries, no initialisers.
floor="$build/png-floor"
cc -O2 -static -o "$floor" "$repo/bench/png-floor.c"
"$wellrun" chart "${chart_options[@]}" -o "$out/chart.png" "$well"

command_chart=("$wellrun" chart "${chart_options[@]}" -o "$out/wellrun.png" "$well")
command_startup=("$wellrun" --version)
command_floor=("$floor" "$out/chart.png" "$out/floor.png")
command_gnuplot=("$gnuplot" -c "$gnuplot_chart" "$well" "$out/gnuplot.png")
tools=(chart startup floor gnuplot)
run() {
  local -n command="command_$1"
  "${command[@]}"
}

echo "== binary: $wellrun ($(stat -c %s "$wellrun") bytes)"
readelf -d "$wellrun" | awk '/NEEDED/ { gsub(/[][]/, "", $5); needed = needed " " $5 }
  /FLAGS/ { flags = flags " " $0 } END { print "needs:" needed; print "flags:" flags }' |
  sed 's/  */ /g'
# A section's size in bytes, 0 when there is none.
section_size() {
  local hex
  hex=$(readelf -S -W "$wellrun" | awk -v name="$1" '{ for (i = 1; i < NF; i++) if ($i == name) print $(i + 4) }')
  echo $((16#${hex:-0}))
}
for section in .rela.dyn .relr.dyn .rela.plt; do
  echo "$section $(section_size "$section") bytes"
done
echo "thread-local storage $(($(section_size .tdata) + $(section_size .tbss))) bytes," \
  "$(($(section_size .init_array) / 8)) static initialisers"

echo "== loader (LD_DEBUG=statistics, one run of the chart)"
LD_DEBUG=statistics run chart 2>&1 >/dev/null | sed -n 's/^ *[0-9]*:[[:space:]]*//p' | grep -v -e '^$' -e 'statistics:$' | head -6

if [ "${CALLGRIND:-1}" != 0 ]; then
  echo "== instructions (callgrind)"
  # The whole process, and what of it runs outside main.
  instructions() {
    local profile="$out/callgrind.out"
    valgrind --tool=callgrind --callgrind-out-file="$profile" "$@" >/dev/null 2>&1
    callgrind_annotate --inclusive=yes --threshold=100 "$profile" 2>/dev/null | awk '
      /PROGRAM TOTALS/ { gsub(",", "", $1); total = $1 }
      / [^ ]*:main \[/ && !inmain { gsub(",", "", $1); inmain = $1 }
      END { printf "%.3f M, outside main %.3f M\n", total / 1e6, (total - inmain) / 1e6 }'
  }
  echo "chart: $(instructions "$wellrun" chart "${chart_options[@]}" -o "$out/wellrun.png" "$well")"
  echo "startup: $(instructions "$wellrun" --version)"
  echo "floor: $(instructions "$floor" "$out/chart.png" "$out/floor.png")"
fi

echo "== minor page faults (median of $fault_runs)"
for tool in "${tools[@]}"; do
  declare -n command="command_$tool"
  faults=()
  for ((i = 0; i < fault_runs; i++)); do
    /usr/bin/time -f '%R' -o "$out/faults" "${command[@]}" >/dev/null 2>&1
    faults+=("$(tail -1 "$out/faults")")
  done
  unset -n command
  printf '%-8s %.0f\n' "$tool" "$(median "${faults[@]}")"
done

echo "== wall time, whole processes (median of $runs, interleaved; load: $(cut -d' ' -f1-3 /proc/loadavg))"
for tool in "${tools[@]}"; do run "$tool" >/dev/null 2>&1; done  # not counted
declare -A times
for ((i = 1; i <= runs; i++)); do
  for tool in "${tools[@]}"; do times[$tool]+="$(time_ms run "$tool") "; done
done
declare -A wall
for tool in "${tools[@]}"; do
  # shellcheck disable=SC2086
  wall[$tool]=$(median ${times[$tool]})
  printf '%-8s %s ms\n' "$tool" "${wall[$tool]}"
done
cmp -s "$out/chart.png" "$out/floor.png" || { echo "the floor wrote other bytes" >&2; exit 1; }
awk -v c="${wall[chart]}" -v s="${wall[startup]}" -v f="${wall[floor]}" -v g="${wall[gnuplot]}" 'BEGIN {
  printf "gnuplot / chart %.1fx, gnuplot / floor %.1fx, chart / floor %.2fx\n", g / c, g / f, c / f
  printf "chart - floor %.2f ms, of which start-up beyond the floor (--version - floor) %.2f ms\n",
    c - f, s - f }'
