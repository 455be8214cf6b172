#!/usr/bin/env bash
# The real program in a real terminal (tmux) driven from the numeric keypad,
# as data entry is done: the menu choice, the new well's date and readings
# and the exit are all typed on the keypad (tmux sends its keys in the
# keypad's application mode, as the program sets it), and the readings must
# reach the well file. The terminal is wider than the text screen: the
# columns beyond it must show the screen's black.
#
# Usage: keypad.sh path/to/wellrun
set -euo pipefail

if (($# != 1)); then
  echo "usage: $0 path/to/wellrun" >&2
  exit 2
fi
wellrun=$(realpath "$1")
name=keypad
source "$(dirname "${BASH_SOURCE[0]}")/terminal.sh"
mkdir "$work/WELLS"
printf '"ACME PETROLEUM","WELLS\\",3\r\n' >"$work/WELLRUN.CNF"

# Types a text on the keypad, key by key, then the keypad's Enter.
keypad_line() {
  local text=$1 keys=() i
  for ((i = 0; i < ${#text}; i++)); do keys+=("KP${text:i:1}"); done
  term send-keys -t keypad "${keys[@]}" KPEnter
}

start_terminal 100 30
type_line "\"$wellrun\"; echo \"EXIT=\$?\""
wait_for "WOULD YOU LIKE TO CHANGE THE CONFIGURATION (Y or N) ?"
type_line N
wait_for "SELECTION:"

# Beyond the 80 columns of the text screen the terminal shows black
# (colour 16 of the 256), not its own default background: the first row,
# its foreground colours left aside, ends in the black background of its
# 80th column carried on over all 21 columns.
first_row=$(term capture-pane -p -e -N -t keypad | sed -n 1p | sed 's/\x1b\[38;5;[0-9]*m//g')
[[ $first_row =~ $'\e[48;5;16m'' '{21}$ ]] ||
  fail "the columns beyond the text screen are not black: $(printf '%s' "$first_row" | od -c | tail -4)"

# Keypad 5 on the menu opens the new-well dialogue.
term send-keys -t keypad KP5
wait_for "NAME OF NEW WELL FILE?"
type_line well1
wait_for "Starting Date (1/01/1988)"
keypad_line 1/01/1988
wait_for "Starting Pressure"
keypad_line 2500.5
wait_for "Starting Gas"
keypad_line 15000
wait_for "Starting Oil"
keypad_line 300
wait_for "Starting Water"
keypad_line 20
wait_for "<M> for Mistake, <C> to Continue, or <E> to Exit"
type_line C
wait_for "A = Auto Date function   M = Manual"
type_line A
wait_for "D = Daily Rates            M = Monthly Rates"
type_line D
wait_for "Date:     1/02/1988"
for reading in 2450 14800 290.25 25; do keypad_line "$reading"; done
wait_for "<M> for Mistake, <E> to Exit, or Any other key to Continue."
type_line E
wait_for "Would you like to save new data (Y or N)?"
type_line Y
wait_for "Would you like to use new data now (Y or N)?"
type_line Y
wait_for "SELECTION:"

# Keypad 7 on the menu ends the program.
term send-keys -t keypad KP7
wait_for "EXIT=0"

want=$(printf '"1/01/1988",2500.5,15000,300,20\r\n"1/02/1988",2450,14800,290.25,25\r\n')
got=$(cat "$work/WELLS/WELL1.TXT")
[[ $got == "$want" ]] || {
  od -c "$work/WELLS/WELL1.TXT" >&2
  fail "WELL1.TXT does not hold the readings typed on the keypad"
}
echo "PASS: keypad ($SECONDS s)"
