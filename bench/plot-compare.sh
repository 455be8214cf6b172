#!/usr/bin/env bash
# How fast `wellrun plot` and `wellrun report` are, timed as whole processes
# (start-up included), interleaved run by run against the tools an engineer
# would use instead, with the median of each and of the ratio pair by pair:
#
#   rate plot   one well of 2001 daily rows (gas, oil and water, logarithmic
#               axis, dates, legend, 960 x 600) to PNG and to SVG by
#               `wellrun plot`, against gnuplot's pngcairo and matplotlib
#               (Agg) drawing the same data to a PNG of the same size
#   report      `wellrun report --html` of 100 monthly wells on two cores
#
# Usage: bench/plot-compare.sh [runs]     (default 20 runs of each plot, 5 of the report)
# Environment: BUILD_DIR (default build/), OUT_DIR (where the wells and the
# pictures are kept; default a new temporary directory).
# Installs gnuplot-nox and python3-matplotlib with apt-get when missing.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-20}
build=${BUILD_DIR:-$repo/build}
out=${OUT_DIR:-$(mktemp -d "${TMPDIR:-/tmp}/wellrun-plot-compare.XXXXXX")}
mkdir -p "$out"

source "$repo/bench/peers.sh"
install_peers gnuplot-nox python3-matplotlib
source "$repo/bench/chart-bench.sh"  # time_ms, median

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target wellrun -j2 >/dev/null
wellrun="$build/wellrun"

# The well of 2001 daily readings the chart benchmark uses (bench/compare.sh).
awk 'BEGIN {
  split("31 28 31 30 31 30 31 31 30 31 30 31", days, " ")
  month = 1; day = 1; year = 1990
  for (t = 1; t <= 2001; t++) {
    pressure = 2500 * exp(-0.0005 * t)
    gas = 15000 * exp(-0.001 * t) * (1 + 0.1 * sin(t / 9))
    oil = 300 * exp(-0.0015 * t)
    water = 20 + 0.2 * t
    printf "\"%d/%02d/%d\",%.0f,%.0f,%.1f,%.1f\r\n", month, day, year, pressure, gas, oil, water
    length_ = days[month] + (month == 2 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0))
    if (++day > length_) { day = 1; if (++month > 12) { month = 1; year++ } }
  }
}' >"$out/LONGWELL.TXT"

# 100 monthly wells of 5 to 15 years, hyperbolic declines with noise and
# the odd shut-in month.
mkdir -p "$out/wells"
awk -v dir="$out/wells" 'BEGIN {
  srand(3)
  split("31 28 31 30 31 30 31 31 30 31 30 31", days, " ")
  for (w = 0; w < 100; w++) {
    file = sprintf("%s/W%03d.TXT", dir, w)
    year = 2005 + w % 12; month = 1 + (w * 7) % 12
    qi = 3000 + 27000 * rand(); di = 0.2 + 0.8 * rand(); b = 0.2 + 1.2 * rand()
    for (k = 0; k < 60 + (w * 37) % 120; k++) {
      q = qi / (1 + b * di * k / 12) ^ (1 / b) * (0.93 + 0.14 * rand())
      if (rand() < 0.02) q = 0
      d = days[month] + (month == 2 && year % 4 == 0)
      gas = q * d; oil = gas / (700 + 8 * k); water = oil * (0.05 + 0.01 * k)
      printf "\"%d/%d\",%d,%.0f,%.1f,%.1f\r\n", month, year, 3000 - 5 * k, gas, oil, water > file
      if (++month > 12) { month = 1; year++ }
    }
    close(file)
  }
}'

cat >"$out/rate.gp" <<'GNUPLOT'
set terminal pngcairo size 960,600
set datafile separator ","
set xdata time
set timefmt "%m/%d/%Y"
set format x "%Y"
set logscale y
set grid
set key outside right top
set title "LONGWELL - daily rates"
set xlabel "Date"
set ylabel "Rate per day"
set output ARG2
plot ARG1 using 1:($3 > 0 ? $3 : 1/0) with lines title "Gas", \
     '' using 1:($4 > 0 ? $4 : 1/0) with lines title "Oil", \
     '' using 1:($5 > 0 ? $5 : 1/0) with lines title "Water"
GNUPLOT

cat >"$out/rate.py" <<'PYTHON'
import csv
import sys
from datetime import datetime

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt

dates, gas, oil, water = [], [], [], []
with open(sys.argv[1], newline="") as well:
    for row in csv.reader(well):
        dates.append(datetime.strptime(row[0], "%m/%d/%Y"))
        g, o, w = (float(v) for v in row[2:5])
        gas.append(g if g > 0 else float("nan"))
        oil.append(o if o > 0 else float("nan"))
        water.append(w if w > 0 else float("nan"))
fig, ax = plt.subplots(figsize=(9.6, 6.0), dpi=100)
for values, label in ((gas, "Gas"), (oil, "Oil"), (water, "Water")):
    ax.plot(dates, values, label=label, linewidth=1.5)
ax.set_yscale("log")
ax.grid(True, which="both")
ax.set_title("LONGWELL - daily rates")
ax.set_xlabel("Date")
ax.set_ylabel("Rate per day")
ax.legend(loc="upper left", bbox_to_anchor=(1.01, 1))
fig.tight_layout()
fig.savefig(sys.argv[2], dpi=100)
PYTHON

well="$out/LONGWELL.TXT"
wellrun_png=("$wellrun" plot -o "$out/wellrun.png" "$well")
wellrun_svg=("$wellrun" plot -o "$out/wellrun.svg" "$well")
gnuplot_png="gnuplot -c $out/rate.gp $well $out/gnuplot.png"
matplotlib_png="/usr/bin/python3 $out/rate.py $well $out/matplotlib.png"

# Runs A and B in turn, $2 times each after one warm-up, and prints the
# median wall time of each and the median of the ratios A/B run by run.
paired() {
  local runs=$1 a=$2 b=$3 ta tb
  local -a as=() bs=() ratios=()
  bash -c "$a" >/dev/null 2>&1 || true
  bash -c "$b" >/dev/null 2>&1 || true
  for ((i = 0; i < runs; i++)); do
    ta=$(time_ms bash -c "exec $a")
    tb=$(time_ms bash -c "exec $b")
    as+=("$ta")
    bs+=("$tb")
    ratios+=("$(awk -v a="$ta" -v b="$tb" 'BEGIN { printf "%.4f", a / b }')")
  done
  echo "A wall ms median $(median "${as[@]}"), B wall ms median $(median "${bs[@]}"), A/B median $(median "${ratios[@]}")"
}

echo "== rate plot of $well (2001 rows), pictures in $out"
echo "-- wellrun PNG (A) against gnuplot pngcairo (B)"
paired "$runs" "${wellrun_png[*]}" "$gnuplot_png"
echo "-- wellrun SVG (A) against gnuplot pngcairo (B)"
paired "$runs" "${wellrun_svg[*]}" "$gnuplot_png"
echo "-- wellrun PNG (A) against matplotlib (B)"
paired "$((runs / 2 > 5 ? runs / 2 : 5))" "${wellrun_png[*]}" "$matplotlib_png"
echo "-- wellrun SVG (A) against matplotlib (B)"
paired "$((runs / 2 > 5 ? runs / 2 : 5))" "${wellrun_svg[*]}" "$matplotlib_png"

echo "== report of 100 monthly wells on two cores, in $out/report"
report=()
for ((i = 0; i < 5; i++)); do
  report+=("$(time_ms "$wellrun" report --html "$out/report" --jobs 2 "$out"/wells/*.TXT)")
done
echo "wall ms median $(median "${report[@]}")"
