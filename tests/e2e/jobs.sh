#!/usr/bin/env bash
# The command-line jobs of the real program, without a terminal: help and
# version, a batch of charts with one bad well among them, a listing on
# standard output, an import, and wrong usage. Checks exit statuses, the
# bytes of standard output and of the files written, and that no job ever
# touches the terminal.
#
# Usage: jobs.sh path/to/wellrun
set -euo pipefail

if (($# != 1)); then
  echo "usage: $0 path/to/wellrun" >&2
  exit 2
fi
wellrun=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/wellrun-jobs.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Runs the job with no terminal anywhere; keeps its status, output and messages.
run() {
  set +e
  "$wellrun" "$@" </dev/null >out 2>err
  status=$?
  set -e
}
expect_status() { [[ $status == "$1" ]] || fail "wellrun $2: status $status, expected $1; stderr: $(cat err)"; }
expect_file() { cmp -s "$1" "$2" || fail "$1 differs from $2"; }
png_size() { od -A n -t u1 -j 16 -N 8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }

# Help and version go to standard output, with status 0.
run --help
expect_status 0 --help
grep -q '^  chart   draw the chart of one well or many as PNG images$' out || fail "--help: $(cat out)"
run --version
expect_status 0 --version
[[ $(cat out) == "wellrun 2.0" ]] || fail "--version: $(cat out)"
run help import
expect_status 0 "help import"
grep -q -- '--skip-bad' out || fail "help import lacks --skip-bad"

# Wrong usage: status 2, a message on standard error, nothing on standard output.
for args in "frobnicate" "chart" "chart --adapter herc W.TXT" "chart -o A.png W1.TXT W2.TXT" \
  "list" "import in.csv"; do
  # shellcheck disable=SC2086
  run $args
  expect_status 2 "$args"
  [[ ! -s out && -s err ]] || fail "$args: output or message missing"
done

# A batch of three wells, one of them bad: two charts, the bad one named
# with its reason, status 1; the images are PNGs of the adapter's size.
mkdir WELLS
printf '"1/01/1988",2500,15000,300,20\r\n"2/1988",2450,14800,290,25\r\n' >WELLS/WELL1.TXT
printf '"1/1990",100,2000,30,4\r\n"2/1990",90,1900,28,5\r\n"3/1990",85,1850,27,5\r\n' >WELLS/WELL2.TXT
printf '"1/1990",100\r\n' >WELLS/BAD.TXT
run chart --adapter ega --date 12-12-2026 --out-dir charts WELLS/WELL1.TXT WELLS/BAD.TXT WELLS/WELL2.TXT
expect_status 1 "chart batch"
[[ ! -s out ]] || fail "chart batch wrote to standard output"
grep -q '^wellrun: WELLS/BAD.TXT line 1: .*(failure 62)$' err || fail "no reason for BAD.TXT: $(cat err)"
[[ $(tail -n 1 err) == "wellrun: 2 charts written, 1 well failed" ]] || fail "summary: $(cat err)"
[[ $(png_size charts/WELL1.png) == 640x350 && $(png_size charts/WELL2.png) == 640x350 ]] ||
  fail "chart sizes $(png_size charts/WELL1.png) $(png_size charts/WELL2.png)"
[[ ! -e charts/BAD.png ]] || fail "an image of the bad well"

# The same chart twice is the same file; --scale 2 doubles it.
run chart --adapter ega --date 12-12-2026 -o again.png WELLS/WELL1.TXT
expect_status 0 "chart -o"
[[ ! -s err ]] || fail "chart -o said: $(cat err)"
expect_file again.png charts/WELL1.png
run chart --adapter cga --scale 2 -o big.png WELLS/WELL1.TXT
expect_status 0 "chart --scale 2"
[[ $(png_size big.png) == 640x400 ]] || fail "scaled size $(png_size big.png)"

# A file-size limit below the image's size: the write fails with failure 61
# and the job says so, instead of being killed by the signal of the limit.
set +e
(ulimit -f 1 && exec "$wellrun" chart --adapter vga -o limited.png WELLS/WELL1.TXT </dev/null >out 2>err)
status=$?
set -e
expect_status 1 "chart under a file-size limit"
grep -q '^wellrun: WELLS/WELL1.TXT: limited.png: .*(failure 61)$' err || fail "under a limit: $(cat err)"

# The listing: the printer's bytes on standard output; CSV rows.
run list --date 12-12-2026 WELLS/WELL1.TXT
expect_status 0 list
printf '%s\r\n' \
  'WELL1   .TXT                Points:  2                           12-12-2026' '' \
  'DATE           PRESSURE            GAS          OIL       WATER         GOR' '' \
  '1/01/1988         2,500         15,000       300.00       20.00       50.00' \
  '2/1988            2,450         14,800       290.00       25.00       51.03' '' \
  'TOTALS:                         29,800       590.00       45.00' '' \
  'AVERAGE:          2,475         14,900       295.00       22.50' >expected
expect_file out expected
run list --csv WELLS/WELL2.TXT
expect_status 0 "list --csv"
printf '%s\r\n' 'date,pressure,gas,oil,water,gor' '"1/1990",100,2000,30,4,66.66666' \
  '"2/1990",90,1900,28,5,67.85714' '"3/1990",85,1850,27,5,68.51852' >expected
expect_file out expected
run list WELLS/MISSING.TXT
expect_status 1 "list of a missing well"

# An import from a semicolon export with a header; the file lists as written.
printf '\xef\xbb\xbfDate;Pressure (psi);Gas (mcf);Oil (bbl);Water (bbl)\r\n2024-01;1200;9000;150,5;12\r\n2024-02;1180;8800;148;13\r\n' >export.csv
run import export.csv -o WELLS/WELL9.TXT
expect_status 0 import
[[ $(cat err) == "wellrun: imported 2 readings (monthly dates) into WELLS/WELL9.TXT" ]] ||
  fail "import said: $(cat err)"
printf '"1/2024",1200,9000,150.5,12\r\n"2/2024",1180,8800,148,13\r\n' >expected
expect_file WELLS/WELL9.TXT expected
run list --csv WELLS/WELL9.TXT
expect_status 0 "list of the imported well"
grep -q '^"2/2024",1180,8800,148,13,' out || fail "imported well lists as $(cat out)"

echo "jobs: all checks passed"
