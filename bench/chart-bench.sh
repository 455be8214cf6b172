# What the chart benchmarks share (bench/compare.sh, bench/startup.sh):
# WELLRUN built in the build directory, the wells they chart, the options of
# the chart, gnuplot's script of the same chart, and whole-process timing.
# Sourced; expects $repo and $build.

# The chart every benchmark draws: VGA, semi-logarithmic (the default), a
# fixed legend date so the image is the same from day to day.
chart_options=(--adapter vga --company "BENCHMARK PETROLEUM" --date 01-01-2026)
gnuplot_chart="$repo/bench/chart.gp"

# WELLRUN, built in the build directory: $wellrun.
build_wellrun() {
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  cmake --build "$build" --target wellrun -j2 >/dev/null
  wellrun="$build/wellrun"
}

# A well: 2001 daily readings from 1/01/1990 on (the dates the program
# writes, month/dd/yyyy), pressure, gas and oil declining, water rising; the
# seed varies the decline from well to well.
make_well() {
  awk -v seed="$1" 'BEGIN {
    split("31 28 31 30 31 30 31 31 30 31 30 31", days, " ")
    month = 1; day = 1; year = 1990
    k = 1 + (seed % 17) / 40
    for (t = 1; t <= 2001; t++) {
      pressure = 2500 * exp(-0.0005 * k * t)
      gas = 15000 * exp(-0.001 * k * t) * (1 + 0.1 * sin(t / 9))
      oil = 300 * exp(-0.0015 * k * t)
      water = 20 + 0.2 * t
      printf "\"%d/%02d/%d\",%.0f,%.0f,%.1f,%.1f\r\n", month, day, year, pressure, gas, oil, water
      length_ = days[month] + (month == 2 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0))
      if (++day > length_) { day = 1; if (++month > 12) { month = 1; year++ } }
    }
  }'
}

# Wall time of one whole run in milliseconds.
time_ms() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  local end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f", (e - s) * 1000 }'
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
  printf "%.3f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
