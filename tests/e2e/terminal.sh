# Shared by the end-to-end scripts that run the real program in a real
# terminal: a tmux server of its own, a shell in it, and the ways to look at
# the screen and type. Sourced after setting `name` (the tmux session and the
# prefix of the temporary directory); gives `$base` (removed at the end) and
# `$work` (the program's current directory).
#   start_terminal COLS ROWS    a shell in a terminal of that size, in $work
#   screen / colour_screen      what the terminal shows, without / with colours
#   wait_for TEXT [SECONDS]     waits until the screen shows the text
#   press KEY...                tmux key names (Enter, C-c, KP5 ...)
#   type_line TEXT              the text, then Enter
#   answer PROMPT TEXT          waits for the prompt, then types the line
#   row N / expect_row N TEXT   row n (1-based), trailing blanks removed
#   fail WHAT                   stops the script, showing the screen

if ! command -v tmux >/dev/null; then
  echo "tmux is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi

socket="wellrun-$name-$$"
base=$(mktemp -d "${TMPDIR:-/tmp}/wellrun-$name.XXXXXX")
work="$base/run"
mkdir "$work"
term() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
  term kill-server 2>/dev/null || true
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"
  rm -rf "$base"
}
trap cleanup EXIT

screen() { term capture-pane -p -t "$name"; }
colour_screen() { term capture-pane -p -e -t "$name"; }
fail() {
  echo "FAIL: $*" >&2
  echo "---- the terminal shows ----" >&2
  screen >&2 || true
  exit 1
}

# (grep reads all its input, without -q, so the capture is never cut short.)
wait_for() {
  local text=$1 limit=${2:-10}
  local deadline=$((SECONDS + limit))
  until screen | grep -F -- "$text" >/dev/null; do
    ((SECONDS < deadline)) || fail "waited ${limit}s for: $text"
    sleep 0.02
  done
}

press() { term send-keys -t "$name" "$@"; }
type_line() {
  [[ -z $1 ]] || term send-keys -t "$name" -l -- "$1"
  term send-keys -t "$name" Enter
}
answer() {
  wait_for "$1"
  type_line "$2"
}

row() { screen | sed -n "${1}p" | sed 's/ *$//'; }
expect_row() {
  local got
  got=$(row "$1")
  [[ $got == "$2" ]] || fail "row $1 is [$got], expected [$2]"
}

start_terminal() {
  printf '%s\n' "PS1='$name\$ '" "unset HISTFILE" >"$base/shellrc"
  term new-session -d -s "$name" -x "$1" -y "$2" -c "$work" -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 \
    "bash --noprofile --rcfile '$base/shellrc' -i"
  term set-option -t "$name" status off >/dev/null
  wait_for "$name\$"
}
