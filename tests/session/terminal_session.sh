# shellcheck shell=bash
# The helpers of the real-terminal tests, sourced by each case's runner and by the xterm and
# CUPS tests: the built program in tmux with an 80 x 25 window and LANG=C.UTF-8, in an empty
# directory ($work, removed at the end); each step waits for screen content with a deadline.
#
#   source terminal_session.sh <path of the horalis binary> [<binary printing to a file>
#                              [<path of horalis-export>]]
#
# The program runs with TERM=screen-256color, or with the TERM given in HORALIS_TEST_TERM.
# HORALIS_TEST_DEFAULT_PASSWORD is the build's default password, HORALIS_TEST_PRINTER its
# printer (CMake sets them).
set -euo pipefail

binary=$1
# Read by the case scripts, as is wrong_password below.
# shellcheck disable=SC2034
file_printer_binary=${2:-}
# shellcheck disable=SC2034
export_binary=${3:-}
work=$(mktemp -d)
# A tmux server of this run alone, so that tests run in parallel.
socket="horalis-test-$$"
term=${HORALIS_TEST_TERM:-screen-256color}
# Shell commands run before the program (to leave the terminal in some mode).
before_start=""
# A redirection of the program's standard input or output.
redirect=""
# The program's arguments.
arguments=""
export LANG=C.UTF-8 LC_ALL=C.UTF-8
default_password="${HORALIS_TEST_DEFAULT_PASSWORD:?must hold the default password of the build}"
# A password one key off the default: its last character changed.
# shellcheck disable=SC2034
if [ "${default_password:4:1}" = 7 ]; then
  wrong_password="${default_password:0:4}8"
else
  wrong_password="${default_password:0:4}7"
fi

tm() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
  tm kill-server >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

screen() { tm capture-pane -p -t horalis; }

# The pane's 25 rows as the screen dump of the scripted tests prints its text rows: the row
# number, then the row between bars, padded to 80 characters.
pane_dump() {
  local row=0 line
  while IFS= read -r line; do
    row=$((row + 1))
    printf '%2d|%s%*s|\n' "$row" "$line" $((80 - ${#line})) ''
  done < <(tm capture-pane -p -t horalis)
}

# The screen of an expected-screen file as it must stand today: {DAY}, {MONTH} and {YEAR}
# are today's date, {YEAR-1} and {YEAR-2} the years before, {PASSWORD} the build's default
# password; {UPTO MM:text} is the text in the months up to MM (two digits) and blanks of its
# width after it, for the rows of a year's table that fill in as the months begin.
expected_screen() {
  local day month year
  IFS=- read -r day month year < <(date +%d-%m-%Y)
  DAY=$day MONTH=$month YEAR=$year PASSWORD=$default_password perl -CSD -pe '
    s/\{UPTO (\d\d):([^}]*)\}/$1 <= $ENV{MONTH} ? $2 : " " x length $2/ge;
    s/\{YEAR-(\d)\}/$ENV{YEAR} - $1/ge;
    s/\{(DAY|MONTH|YEAR|PASSWORD)\}/$ENV{$1}/g;
  ' "$1"
}

# Waits until the pane shows exactly the screen of cases/<name>.screen, read by
# expected_screen; for at most ten seconds. On failure the difference is shown, expected
# lines first. With HORALIS_WRITE_GOLDEN=1 the pane as it stands is written to the file
# instead, to be reviewed (and what changes with the day put back as the placeholders).
expect_screen() {
  local file expected actual deadline=$((SECONDS + 10))
  file="$(dirname "${BASH_SOURCE[0]}")/cases/$1.screen"
  if [ "${HORALIS_WRITE_GOLDEN:-}" = 1 ]; then
    pane_dump >"$file"
    return 0
  fi
  [ -f "$file" ] || fail "no expected screen $file"
  expected=$(expected_screen "$file")
  until actual=$(pane_dump) && [ "$actual" = "$expected" ]; do
    if ((SECONDS >= deadline)); then
      diff <(echo "$expected") <(echo "$actual") >&2 || true
      fail "the screen is not the one of $1.screen"
    fi
    sleep 0.02
  done
}

fail() {
  echo "FAILED: $*" >&2
  echo "--- screen ---" >&2
  screen >&2 || true
  exit 1
}

# A test that needs programs this machine has not: skipped (exit 77), but failed under
# CI=true, where everything must run.
skip() {
  if [ "${CI:-}" = true ]; then
    echo "FAILED: $* (CI must run this test)" >&2
    exit 1
  fi
  echo "SKIPPED: $*" >&2
  exit 77
}

# True once a line of the screen matches the text with these grep options, within the
# seconds given.
screen_matches_within() {
  local options=$1 text=$2 deadline=$((SECONDS + $3))
  while ((SECONDS < deadline)); do
    screen | grep -q "$options" -- "$text" && return 0
    sleep 0.02
  done
  return 1
}

# Waits until the screen shows the text (a fixed string), for at most ten seconds or the
# seconds given.
wait_for() {
  screen_matches_within -F "$1" "${2:-10}" || fail "the screen never showed: $1"
}

# Waits until the shell reports this exit code of the program, and no other; within the
# seconds given, or ten.
wait_for_exit() {
  wait_for "EXIT=" "${2:-10}"
  screen | grep -qx -- "EXIT=$1" || fail "the exit code is not $1"
}

# Waits until a file in the working directory is there and not empty, for at most ten
# seconds.
wait_for_file() {
  local deadline=$((SECONDS + 10))
  until [ -s "$work/$1" ]; do
    ((SECONDS < deadline)) || fail "the file $1 never came"
    sleep 0.02
  done
}

expect_absent() {
  screen | grep -qF -- "$1" && fail "the screen still shows: $1"
  return 0
}

# Starts the program; the shell behind it reports the exit code and keeps the pane open.
# A later start replaces the pane's program, so that the one tmux server serves throughout.
start() {
  # After the program the shell reports its exit code and whether the terminal is back in
  # canonical mode with echo and flow control ("TTY=ixon icanon iexten echo").
  local command="clear; $before_start env TERM=$term '$binary' $arguments $redirect; echo \"EXIT=\$?\";"
  command+=" echo TTY=\$(stty -a | tr ' ;' '\\n\\n' | grep -xE -- '-?(icanon|echo|ixon|iexten)' | tr '\\n' ' ');"
  command+=" exec cat"
  if tm has-session -t horalis 2>/dev/null; then
    tm respawn-pane -k -t horalis -c "$work" "$command"
  else
    tm new-session -d -s horalis -x 80 -y 25 -c "$work" "$command"
    tm set-option -g escape-time 0
  fi
}

keys() { tm send-keys -t horalis "$@"; }

# The program in this test's pane: other tests run the same binary at the same time, so
# only the processes of the pane's session count.
program_pid() {
  pgrep -n -s "$(tm display-message -p -t horalis '#{pane_pid}')" -f "^$binary\$" || true
}

# After the program: the shell line is there, the terminal has left the alternate screen and
# shows the cursor again.
# Nothing of the program is left on the screen, with or without an alternate screen: only
# the shell's lines and the program's report on stderr, all in the terminal's own colours.
expect_terminal_restored() {
  wait_for "TTY=ixon icanon iexten echo"
  [ "$(tm display-message -p -t horalis '#{alternate_on}')" = 0 ] ||
    fail "the terminal was left on the alternate screen"
  [ "$(tm display-message -p -t horalis '#{cursor_flag}')" = 1 ] ||
    fail "the cursor was left hidden"
  local leftover
  leftover=$(tm capture-pane -p -J -t horalis | grep -vE '^(EXIT=|TTY=|horalis: |$)' || true)
  [ -z "$leftover" ] || fail "the program left this on the screen: $leftover"
  tm capture-pane -p -e -J -t horalis | sed -E 's/\x1b\[(0|39|49|39;49)?m//g' | grep -q $'\x1b' &&
    fail "the screen was left in colours of the program"
  [ "$(tm display-message -p -t horalis '#{cursor_y}')" -le 4 ] ||
    fail "the shell's prompt is not at the top of the screen"
  return 0
}

# A second start in the same directory, in a window of its own, with these arguments: it
# ends at once with exit code 1 and says why.
expect_second_instance_refused() {
  tm new-window -d -t horalis -n second -c "$work" \
    "env TERM=screen-256color '$binary' $* 2>&1; echo \"SECOND=\$?\"; exec cat"
  local deadline=$((SECONDS + 10))
  until tm capture-pane -p -t horalis:second | grep -qF "SECOND=1"; do
    ((SECONDS < deadline)) || fail "the second instance did not end"
    sleep 0.02
  done
  tm capture-pane -p -t horalis:second | grep -qF "läuft in diesem Verzeichnis bereits" ||
    fail "the second instance did not say why"
}

# From the main mask: the month printout (F5, item 6) of this month, started.
start_month_printout() {
  keys F5
  wait_for "DRUCKERAUSGABE  :"
  keys Down Down Down Down Down Enter
  wait_for "Welcher Monat soll ausgegeben werden    :    $(date +%m.%Y)"
  keys Enter
}

# The month printout up to the key it waits for at its end.
print_this_month() {
  start_month_printout
  wait_for "Weiter mit Tastendruck"
}

# The first start: the offered default password is kept and typed at the question.
first_start() {
  start
  wait_for "Bitte erstellen Sie Ihr Passwort        :    $default_password"
  keys Enter
  wait_for "Passwort    :"
  wait_for "5 Tastendrücke erforderlich !"
  keys -l "$default_password"
  wait_for "KOMMTZEIT   :  07:00"
}

# From the month field, where the mask starts, down to the first remark line.
to_remark_line() {
  keys Down Down Down Down Down
  wait_for "Hier kann eine kurze Anmerkung zu dem Tag gemacht werden !"
}

# From the password question: the password, then "abc" typed into the first remark line.
log_in_and_type_remark() {
  wait_for "Passwort    :"
  keys -l "$default_password"
  wait_for "KOMMTZEIT   :  07:00"
  to_remark_line
  keys -l abc
  wait_for "BEMERKUNG   :  ABC"
}

# The whole mask is on the alternate screen (the terminals of the tests have one); the
# message says when.
expect_whole_mask() {
  local text
  for text in "H O R A L I S" "F10ENDE" "KOMMTZEIT   :  07:00" "╔══════" "Hier kann eine kurze Anmerkung"; do
    screen | grep -qF -- "$text" || fail "$1 the screen lacks: $text"
  done
  [ "$(tm display-message -p -t horalis '#{alternate_on}')" = 1 ] ||
    fail "$1 the program is not on the alternate screen"
}

# F10, N: the program ends without saving what the mask holds, with exit code 0.
end_without_saving() {
  keys F10
  wait_for "Sichern ?  J/N"
  keys n
  wait_for_exit 0
}
