#!/usr/bin/env bash
# One whole WELLRUN session run by the real program in a real terminal (tmux):
# configure, create a well, add daily and monthly readings, list and print,
# draw a linear and a logarithmic chart over a time window with a forecast
# range, try a well file that cannot be read, and leave; then a second run ended by Ctrl+C. Checks what the
# screen shows (text and colours), the files byte for byte, the exit status
# and the terminal given back to the shell.
#
# Usage: session.sh path/to/wellrun
set -euo pipefail

if (($# != 1)); then
  echo "usage: $0 path/to/wellrun" >&2
  exit 2
fi
wellrun=$(realpath "$1")
name=e2e
source "$(dirname "${BASH_SOURCE[0]}")/terminal.sh"

# Waits until the file (in the program's directory) exists and is not empty.
wait_for_file() {
  local file=$1 deadline=$((SECONDS + 10))
  until [[ -s $work/$file ]]; do
    ((SECONDS < deadline)) || fail "waited 10s for the file $file"
    sleep 0.02
  done
}

expect_rows() {  # first row, then the expected rows in order
  local n=$1
  shift
  for want in "$@"; do
    expect_row "$n" "$want"
    n=$((n + 1))
  done
}
# The file holds exactly these bytes (printf escapes such as \r\n).
expect_file() {
  local file=$1 want
  want="$base/expected"
  printf '%b' "$2" >"$want"
  cmp -s "$want" "$work/$file" || {
    echo "---- $file holds ----" >&2
    od -c "$work/$file" | head -40 >&2 || true
    echo "---- expected ----" >&2
    od -c "$want" | head -40 >&2
    fail "$file differs"
  }
}
# A PNG image of the given width and height.
expect_png() {
  local file=$1 width=$2 height=$3 header
  header=$(od -A n -t x1 -N 24 "$work/$file" | tr -d ' \n')
  [[ ${header:0:16} == 89504e470d0a1a0a ]] || fail "$file is not a PNG image"
  (( 16#${header:32:8} == width && 16#${header:40:8} == height )) ||
    fail "$file is $((16#${header:32:8})) x $((16#${header:40:8})), expected $width x $height"
}
# Asks the shell for the terminal's line modes; true when they are the usual
# ones (line editing, echo, signals, CR to NL, output processing). The mark
# that ends the answer is computed, so the typed command never shows it.
terminal_modes() {
  local modes="stty -a | tr ' ;' '\\n\\n' | grep -xE -- '-?(icanon|echo|isig|icrnl|opost)'"
  type_line "printf 'MODES%s: %s\\n' $1 \"\$($modes | sort | paste -sd ' ')\""
  wait_for "MODES$1: "
  screen | grep -xF "MODES$1: echo icanon icrnl isig opost" >/dev/null
}
alternate_screen() { term display-message -p -t e2e '#{alternate_on}'; }
menu_shown() {
  wait_for "SELECTION:"
  expect_row 2 "WELLRUN CURVE PROGRAM"
}

mkdir "$work/WELLS"
start_terminal 80 25
type_line "\"$wellrun\"; echo \"EXIT=\$?\""

# Start-up without WELLRUN.CNF: the message on row 10, then the configuration.
wait_for "CAN NOT LOCATE FILE 'WELLRUN.CNF'"
expect_row 10 "CAN NOT LOCATE FILE 'WELLRUN.CNF' PLEASE CONFIGURE PROGRAM NOW."
[[ $(alternate_screen) == 1 ]] || fail "the program does not use the alternate screen"
press x
answer "WOULD YOU LIKE TO CHANGE THE CONFIGURATION (Y or N) ?" Y
answer "NEW COMPANY NAME" "ACME PETROLEUM"
answer "NEW PATH FOR WELL FILES" "WELLS"
answer "SELECTION   ?" 3
wait_for "<M> for Mistake, <S> to Save new data, or <E> to Exit"
expect_rows 13 "COMPANY NAME:           ACME PETROLEUM" \
  "PATH TO WELL FILES:     WELLS\\" \
  "GRAPHICS CARD:          VGA"
type_line S
menu_shown
expect_file WELLRUN.CNF '"ACME PETROLEUM","WELLS\\",3\r\n'
today=$(row 1 | cut -c70-79)
[[ $today == "$(date +%m-%d-%Y)" || $today == "$(date -d yesterday +%m-%d-%Y)" ]] ||
  fail "the menu shows the date [$today]"
expect_rows 4 "(1) GET WELL FROM DATA FILE" "(2) LIST WELL DATA" "(3) DRAW WELLRUN CURVE"

# Colours: the company name white on the red bar, the menu items light red.
colour_screen | sed -n 1p | grep -F $'\e[38;5;231m\e[48;5;124mACME PETROLEUM' >/dev/null ||
  fail "row 1 is not white on red: $(colour_screen | sed -n 1p | od -c | head -3)"
colour_screen | sed -n 4p | grep -F $'\e[38;5;203m' >/dev/null || fail "row 4 is not light red"

# A new well, then two daily readings stepped from its starting date.
press 5
answer "NAME OF NEW WELL FILE?" well1
answer "Starting Date (1/01/1988)" 1/01/1988
answer "Starting Pressure" 2500
answer "Starting Gas" 15000
answer "Starting Oil" 300
answer "Starting Water" 20
answer "<M> for Mistake, <C> to Continue, or <E> to Exit" C
wait_for "DATA ENTRY FORMAT:"
expect_file WELLS/WELL1.TXT '"1/01/1988",2500,15000,300,20\r\n'
answer "A = Auto Date function   M = Manual" A
answer "D = Daily Rates            M = Monthly Rates" D
wait_for "Date:     1/02/1988"
expect_row 7 "         1/01/1988  2500      15000     300       20"
for reading in 2450 14800 290 25 ""; do type_line "$reading"; done
wait_for "Date:     1/03/1988"
for reading in 2440 14700 285 26 E; do type_line "$reading"; done
answer "Would you like to save new data (Y or N)?" Y
wait_for "Would you like to use new data now (Y or N)?"
expect_rows 1 "NOW APPENDING FILE:    WELL1.TXT" \
  "1/02/1988      2450          14800         290           25" \
  "1/03/1988      2440          14700         285           26"
type_line Y
menu_shown
[[ $(row 4) == "(1) GET WELL FROM DATA FILE                                        WELL1.TXT" ]] ||
  fail "the menu does not show the new well: $(row 4)"
daily='"1/01/1988",2500,15000,300,20\r\n"1/02/1988",2450,14800,290,25\r\n'
daily+='"1/03/1988",2440,14700,285,26\r\n'
expect_file WELLS/WELL1.TXT "$daily"

# Two monthly readings added to the well (lower-case answers count too).
press 4
answer "A = Auto Date function   M = Manual" a
answer "D = Daily Rates            M = Monthly Rates" m
wait_for "Date:     2/1988"
for reading in 2400 14000 270 30 ""; do type_line "$reading"; done
wait_for "Date:     3/1988"
for reading in 2300 13000 250 35 e; do type_line "$reading"; done
answer "Would you like to save new data (Y or N)?" y
answer "Would you like to use new data now (Y or N)?" y
menu_shown
expect_file WELLS/WELL1.TXT "$daily"'"2/1988",2400,14000,270,30\r\n"3/1988",2300,13000,250,35\r\n'

# The listing on the screen, then on the printer.
press 2
wait_for "PRESS <P> TO PRINT DATA"
expect_rows 1 "WELL1.TXT                   Points:  5                               $today" \
  "" \
  "DATE           PRESSURE            GAS         OIL         WATER            GOR" \
  "" \
  "1/01/1988         2,500         15,000      300.00         20.00          50.00" \
  "1/02/1988         2,450         14,800      290.00         25.00          51.03" \
  "1/03/1988         2,440         14,700      285.00         26.00          51.58" \
  "2/1988            2,400         14,000      270.00         30.00          51.85" \
  "3/1988            2,300         13,000      250.00         35.00          52.00" \
  "" \
  "TOTALS:                         71,500    1,395.00        136.00" \
  "" \
  "AVERAGE:          2,418         14,300      279.00         27.20" \
  "" \
  "                             PRESS <P> TO PRINT DATA"
press P
menu_shown
expect_file WELLRUN.PRN "WELL1.TXT                   Points:  5                           $today\r
\r
DATE           PRESSURE            GAS          OIL       WATER         GOR\r
\r
1/01/1988         2,500         15,000       300.00       20.00       50.00\r
1/02/1988         2,450         14,800       290.00       25.00       51.03\r
1/03/1988         2,440         14,700       285.00       26.00       51.58\r
2/1988            2,400         14,000       270.00       30.00       51.85\r
3/1988            2,300         13,000       250.00       35.00       52.00\r
\r
TOTALS:                         71,500     1,395.00      136.00\r
\r
AVERAGE:          2,418         14,300       279.00       27.20\r
"

# The linear chart over 1/02/1988 to 2/1988, the curves taking half the width.
press 3
wait_for "GRAPH STYLE:"
press 1
answer "Would you like to change Graph appearance?" Y
answer "Would you like to change which lines are graphed (Y or N)" N
answer "Background Color for EGA and VGA graphs (0=BLACK, 1=BLUE)" ""
answer "Style of lines for graphs (0=DOTS, 1=LINES)" ""
answer "Display Monthly dates (Y or N)" ""
answer "Display Monthly lines (Y or N)" ""
answer "Would you like to display only a certain time period (Y or N)" Y
wait_for "Current Start Date:  1/01/1988"
answer "New Start Date" 1/02/1988
answer "New Finish Date" 2/1988
answer "Would you like to increase the graph range for forcasting (Y or N)" Y
answer "(1 thru 100) ?" 50
wait_for "FILE: WELL1.TXT"
wait_for "Pressure"
[[ $(row 1) == "ACME PETROLEUM"*"FILE: WELL1.TXT"* ]] || fail "chart title row: $(row 1)"
[[ $(row 5) == " 12500 "* ]] || fail "linear scale label: $(row 5)"
[[ $(row 24) =~ ^\ +1/88\ +2\ +3\ +4\ +5$ ]] || fail "date axis: $(row 24)"
[[ $(row 25) == "$today"*Pressure*Gas*Oil*Water*GOR* ]] || fail "legend: $(row 25)"
wait_for_file WELLRUN.PNG
expect_png WELLRUN.PNG 640 480
linear=$(cksum <"$work/WELLRUN.PNG")
press x
menu_shown

# The logarithmic chart with the same window and range ("N": as last time).
press 3
wait_for "GRAPH STYLE:"
press 2
answer "Would you like to change Graph appearance?" N
wait_for "100,000"
wait_for "Pressure"
for label in "100,000" " 10,000" "  1,000" "    100" "     10"; do
  screen | grep "^$label" >/dev/null || fail "no scale label $label"
done
[[ $(row 24) =~ ^\ +1/88\ +2\ +3\ +4\ +5$ ]] || fail "date axis: $(row 24)"
deadline=$((SECONDS + 10))
until [[ $(cksum <"$work/WELLRUN.PNG") != "$linear" ]]; do
  ((SECONDS < deadline)) || fail "WELLRUN.PNG still holds the linear chart"
  sleep 0.02
done
expect_png WELLRUN.PNG 640 480
press x
menu_shown

# A spreadsheet export with a header row: the error on row 10 and, below it,
# the reason; the loaded well stays.
printf 'Date,Pressure,Gas,Oil,Water\n1/1990,2500,15000,300,20\n' >"$work/WELLS/BAD.TXT"
press 1
wait_for "Bytes free"
listing=$(row 12)
before=${listing%%BAD     .TXT*}
((${#before} < ${#listing})) || fail "BAD.TXT is not listed: $listing"
for ((step = 0; step < ${#before} / 18; step++)); do press Tab; done
press Enter
wait_for "* * * * ERROR * * * *"
expect_row 10 "                        * * * * ERROR * * * *"
expect_row 11 'BAD.TXT line 1, item 2: "Pressure" is not a number (failure 13)'
colour_screen | sed -n 11p | grep -F $'\e[38;5;248mBAD.TXT' >/dev/null ||
  fail "row 11 is not light grey: $(colour_screen | sed -n 11p | od -c | head -2)"
press x
menu_shown
[[ $(row 4) == *"WELL1.TXT" ]] || fail "the loaded well changed: $(row 4)"
rm "$work/WELLS/BAD.TXT"

# Leaving: exit status 0, the shell's screen back, the terminal as it was.
press 7
wait_for "EXIT=0"
[[ $(alternate_screen) == 0 ]] || fail "the alternate screen is still on"
screen | grep -F "e2e\$ \"$wellrun\"; echo \"EXIT=\$?\"" >/dev/null ||
  fail "the shell's screen was not given back"
terminal_modes 1 || fail "the terminal modes were not restored"

# A second run ended by Ctrl+C at the first question: "*Break*", status 130,
# the last screen kept readable, the terminal restored again.
press C-l
type_line "\"$wellrun\"; echo \"EXIT=\$?\""
wait_for "WOULD YOU LIKE TO CHANGE THE CONFIGURATION (Y or N) ?"
press C-c
wait_for "EXIT=130"
screen | grep -F "WOULD YOU LIKE TO CHANGE THE CONFIGURATION (Y or N) ? *Break*" >/dev/null ||
  fail "no *Break* after the question"
[[ $(alternate_screen) == 0 ]] || fail "the alternate screen is still on after Ctrl+C"
terminal_modes 2 || fail "the terminal modes were not restored after Ctrl+C"
expect_file WELLRUN.CNF '"ACME PETROLEUM","WELLS\\",3\r\n'

echo "PASS: e2e session ($SECONDS s)"
