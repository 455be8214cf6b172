#!/usr/bin/env bash
# How fast WELLRUN draws charts against the tools an engineer would pick
# instead: the semi-logarithmic chart (readings from 1 to 100,000, five
# curves) of 2001-row wells, drawn to 640 x 480 PNG files by `wellrun chart`,
# by gnuplot and by matplotlib.
#
#   single chart  one well, one whole process each (start-up included), the
#                 three interleaved run by run; medians, ratios, and the
#                 instructions each process runs (callgrind), which do not
#                 carry the fixed cost of starting a process on this machine
#   batch         200 wells in one process each: `wellrun chart --out-dir`
#                 on every core, a gnuplot loop over the files, a matplotlib
#                 loop over the files; wall time per chart and ratios
#
# Usage: bench/compare.sh [runs]      (default 7 runs of each single chart, 3 of each batch)
# Environment: BUILD_DIR (default build/), OUT_DIR (where the wells and the
# images are kept; default a new temporary directory), BATCH (wells in the
# batch, default 200), CALLGRIND=0 to leave out the instruction counts.
# Installs gnuplot-nox and python3-matplotlib (and valgrind) with apt-get
# when missing.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-7}
batch_runs=3
batch=${BATCH:-200}
build=${BUILD_DIR:-$repo/build}
out=${OUT_DIR:-$(mktemp -d "${TMPDIR:-/tmp}/wellrun-compare.XXXXXX")}
mkdir -p "$out"

# The peers, from Debian's packages.
source "$repo/bench/peers.sh"
install_peers gnuplot-nox python3-matplotlib valgrind
gnuplot=/usr/bin/gnuplot
python=/usr/bin/python3  # Debian's, where python3-matplotlib is installed

source "$repo/bench/chart-bench.sh"
build_wellrun
well="$out/LONGWELL.TXT"
make_well 0 >"$well"
mkdir -p "$out/wells" "$out/wellrun" "$out/gnuplot" "$out/matplotlib"
for ((i = 1; i <= batch; i++)); do
  make_well "$i" >"$(printf '%s/wells/W%04d.TXT' "$out" "$i")"
done

# matplotlib: the same chart with the Agg backend; the batch is one Python
# process looping over the files.
cat >"$out/chart.py" <<'PYTHON'
import csv
import glob
import os
import sys
from datetime import datetime

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt


def chart(path, image):
    dates, pressure, gas, oil, water, gor = [], [], [], [], [], []
    with open(path, newline="") as well:
        for row in csv.reader(well):
            dates.append(datetime.strptime(row[0], "%m/%d/%Y"))
            p, g, o, w = (float(v) for v in row[1:5])
            pressure.append(p); gas.append(g); oil.append(o); water.append(w)
            gor.append(g / o if g > 0 and o > 0 else float("nan"))
    fig, ax = plt.subplots(figsize=(6.4, 4.8), dpi=100)
    for values, label in ((pressure, "Pressure"), (gas, "Gas"), (oil, "Oil"),
                          (water, "Water"), (gor, "GOR")):
        ax.plot(dates, values, label=label, linewidth=1)
    ax.set_yscale("log")
    ax.set_ylim(1, 100000)
    ax.grid(True, which="major")
    ax.set_title("BENCHMARK PETROLEUM          FILE: " + os.path.basename(path))
    ax.legend(loc="lower center", ncol=5, fontsize="small")
    fig.savefig(image, dpi=100)
    plt.close(fig)


if os.path.isdir(sys.argv[1]):
    for path in sorted(glob.glob(os.path.join(sys.argv[1], "*.TXT"))):
        name = os.path.splitext(os.path.basename(path))[0]
        chart(path, os.path.join(sys.argv[2], name + ".png"))
else:
    chart(sys.argv[1], sys.argv[2])
PYTHON

run_wellrun() { "$wellrun" chart "${chart_options[@]}" -o "$out/wellrun.png" "$well"; }
run_gnuplot() { "$gnuplot" -c "$gnuplot_chart" "$well" "$out/gnuplot.png"; }
run_matplotlib() { "$python" "$out/chart.py" "$well" "$out/matplotlib.png"; }
batch_wellrun() { "$wellrun" chart "${chart_options[@]}" --out-dir "$out/wellrun" "$out"/wells/*.TXT; }
batch_gnuplot() { "$gnuplot" -c "$gnuplot_chart" "$out/wells" "$out/gnuplot" batch; }
batch_matplotlib() { "$python" "$out/chart.py" "$out/wells" "$out/matplotlib"; }

tools=(wellrun gnuplot matplotlib)

# One round first, not counted: files into the page cache, fonts found.
for tool in "${tools[@]}"; do "run_$tool" >/dev/null 2>&1; done

echo "== single chart: $well (2001 rows), images in $out"
declare -A times
for ((i = 1; i <= runs; i++)); do
  for tool in "${tools[@]}"; do
    times[$tool]+="$(time_ms "run_$tool") "
  done
done
declare -A single
for tool in "${tools[@]}"; do
  printf '%-10s runs (ms): %s\n' "$tool" "${times[$tool]}"
  # shellcheck disable=SC2086
  single[$tool]=$(median ${times[$tool]})
done
for tool in "${tools[@]}"; do
  header=$(od -A n -t x1 -N 24 "$out/$tool.png" | tr -d ' \n')
  echo "$tool.png: $((16#${header:32:8})) x $((16#${header:40:8})) pixels"
done
for tool in "${tools[@]}"; do echo "$tool median ${single[$tool]} ms"; done
awk -v w="${single[wellrun]}" -v g="${single[gnuplot]}" -v m="${single[matplotlib]}" 'BEGIN {
  printf "single chart, wall: gnuplot / wellrun %.1fx, matplotlib / wellrun %.0fx\n", g / w, m / w }'

if [ "${CALLGRIND:-1}" != 0 ]; then
  instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
      awk '/Collected/ { print $4 }'
  }
  wi=$(instructions "$wellrun" chart "${chart_options[@]}" -o "$out/wellrun.png" "$well")
  gi=$(instructions "$gnuplot" -c "$gnuplot_chart" "$well" "$out/gnuplot.png")
  awk -v w="$wi" -v g="$gi" 'BEGIN {
    printf "single chart, instructions: wellrun %.1f M, gnuplot %.1f M: gnuplot / wellrun %.1fx\n",
      w / 1e6, g / 1e6, g / w }'
fi

echo "== batch: $batch wells in one process each ($(nproc) cores)"
declare -A batch_times
for tool in "${tools[@]}"; do "batch_$tool" >/dev/null 2>&1; done  # not counted
for ((i = 1; i <= batch_runs; i++)); do
  for tool in "${tools[@]}"; do
    batch_times[$tool]+="$(time_ms "batch_$tool") "
  done
done
declare -A per_chart
for tool in "${tools[@]}"; do
  count=$(find "$out/$tool" -name '*.png' | wc -l)
  ((count == batch)) || { echo "$tool wrote $count of $batch charts" >&2; exit 1; }
  # shellcheck disable=SC2086
  per_chart[$tool]=$(awk -v t="$(median ${batch_times[$tool]})" -v n="$batch" 'BEGIN { printf "%.3f", t / n }')
  printf '%-10s runs (ms): %s; per chart %s ms\n' "$tool" "${batch_times[$tool]}" "${per_chart[$tool]}"
done
awk -v w="${per_chart[wellrun]}" -v g="${per_chart[gnuplot]}" -v m="${per_chart[matplotlib]}" 'BEGIN {
  printf "batch, wall per chart: gnuplot / wellrun %.1fx, matplotlib / wellrun %.0fx\n", g / w, m / w }'
