#!/usr/bin/env bash
# How fast WELLRUN draws a chart against the tools an engineer would pick
# instead: the semi-logarithmic chart (readings from 1 to 100,000, five
# curves) of the same 2001-row well, drawn to a 640 x 480 PNG by WELLRUN
# (bench/chart_driver.cpp), by gnuplot and by matplotlib. Each whole process
# run is timed, start-up included, the three interleaved run by run; the
# medians and their ratios are the last lines printed.
#
# Usage: bench/compare.sh [runs]      (default 7 runs of each)
# Environment: BUILD_DIR (default build/), OUT_DIR (where the well file and
# the three images are kept; default a new temporary directory).
# Installs gnuplot-nox and python3-matplotlib with apt-get when missing.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-7}
build=${BUILD_DIR:-$repo/build}
out=${OUT_DIR:-$(mktemp -d "${TMPDIR:-/tmp}/wellrun-compare.XXXXXX")}
mkdir -p "$out"

# The peers, from Debian's packages.
missing=()
for package in gnuplot-nox python3-matplotlib; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi
gnuplot=/usr/bin/gnuplot
python=/usr/bin/python3  # Debian's, where python3-matplotlib is installed

# WELLRUN's driver, built in the build directory.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target wellrun_chart_driver -j2 >/dev/null
driver="$build/wellrun_chart_driver"

# The well: 2001 daily readings from 1/01/1990 on (the dates the program
# writes, month/dd/yyyy), pressure, gas and oil declining, water rising.
well="$out/LONGWELL.TXT"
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
}' >"$well"

# gnuplot: the same chart, rows on the x axis labelled by their dates.
cat >"$out/chart.gp" <<'GNUPLOT'
set terminal pngcairo size 640,480
set output ARG2
set datafile separator ","
set xdata time
set timefmt "%m/%d/%Y"
set format x "%m/%y"
set logscale y
set yrange [1:100000]
set grid
set key below horizontal
set title "BENCHMARK PETROLEUM          FILE: LONGWELL.TXT"
gor(gas, oil) = (gas > 0 && oil > 0) ? gas / oil : 1/0
plot ARG1 using 1:2 with lines title "Pressure", \
     ''   using 1:3 with lines title "Gas", \
     ''   using 1:4 with lines title "Oil", \
     ''   using 1:5 with lines title "Water", \
     ''   using 1:(gor($3, $4)) with lines title "GOR"
GNUPLOT

# matplotlib: the same chart with the Agg backend.
cat >"$out/chart.py" <<'PYTHON'
import csv
import sys
from datetime import datetime

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt

dates, pressure, gas, oil, water, gor = [], [], [], [], [], []
with open(sys.argv[1], newline="") as well:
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
ax.set_title("BENCHMARK PETROLEUM          FILE: LONGWELL.TXT")
ax.legend(loc="lower center", ncol=5, fontsize="small")
fig.savefig(sys.argv[2], dpi=100)
PYTHON

run_wellrun() { "$driver" "$well" "$out/wellrun.png"; }
run_gnuplot() { "$gnuplot" -c "$out/chart.gp" "$well" "$out/gnuplot.png"; }
run_matplotlib() { "$python" "$out/chart.py" "$well" "$out/matplotlib.png"; }

# Wall time of one whole run in milliseconds.
time_ms() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  local end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f", (e - s) * 1000 }'
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
  printf "%.2f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One round first, not counted: files into the page cache, fonts found.
run_wellrun >/dev/null
run_gnuplot >/dev/null
run_matplotlib >/dev/null

tools=(wellrun gnuplot matplotlib)
declare -A times
for ((i = 1; i <= runs; i++)); do
  for tool in "${tools[@]}"; do
    times[$tool]+="$(time_ms "run_$tool") "
  done
done

echo "well: $well (2001 rows); images in $out"
for tool in "${tools[@]}"; do
  printf '%-10s runs (ms): %s\n' "$tool" "${times[$tool]}"
done
for tool in "${tools[@]}"; do
  header=$(od -A n -t x1 -N 24 "$out/$tool.png" | tr -d ' \n')
  echo "$tool.png: $((16#${header:32:8})) x $((16#${header:40:8})) pixels"
done
# shellcheck disable=SC2086
w=$(median ${times[wellrun]})
# shellcheck disable=SC2086
g=$(median ${times[gnuplot]})
# shellcheck disable=SC2086
m=$(median ${times[matplotlib]})
echo "wellrun median $w ms"
echo "gnuplot median $g ms"
echo "matplotlib median $m ms"
awk -v w="$w" -v g="$g" 'BEGIN { printf "gnuplot / wellrun %.1fx\n", g / w }'
awk -v w="$w" -v m="$m" 'BEGIN { printf "matplotlib / wellrun %.0fx\n", m / w }'
