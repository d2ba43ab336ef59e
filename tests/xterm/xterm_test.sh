#!/usr/bin/env bash
# Runs the built program in a real xterm on a virtual X server (Xvfb, a display of its own
# per run) and presses real keys with xdotool (XTEST key events into the focused window,
# as a keyboard gives them). The screen is read back from xterm itself: a key bound to
# xterm's print action hands the text of its window to a command that writes it to a file.
# Each step waits for screen content with a deadline.
#
#   xterm_test.sh <path of the horalis binary> <case>
#
# HORALIS_TEST_DEFAULT_PASSWORD is the build's default password (CMake sets it). Where
# Xvfb, xterm or xdotool is missing the case skips (exit 77); under CI=true it fails.
set -euo pipefail

binary=$(realpath "$1")
xterm_case=$2
# The helpers of the tmux tests: the working directory $work (removed at the end), skip,
# fail, wait_for, screen_matches_within, expect_absent, to_remark_line and the default
# password. They read the screen and press keys through screen and keys, which this script
# defines again for xterm.
# shellcheck source-path=SCRIPTDIR source=../session/terminal_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../session/terminal_session.sh" "$binary"

for program in Xvfb xterm xdotool; do
  command -v "$program" >/dev/null || skip "$program is not installed (Debian: xvfb, xterm, xdotool)"
done

data="$work/data"
mkdir -p "$data" "$work/home" "$work/config" "$work/cache" "$work/runtime"
chmod 0700 "$work/runtime"
# A private home: no resources, shell start files or X settings of the machine's user.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime"
unset XENVIRONMENT XAPPLRESDIR XUSERFILESEARCHPATH XAUTHORITY TMUX STY

xvfb_pid=""
xterm_pid=""
stop_x() {
  local pid
  for pid in "$xterm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap 'stop_x; cleanup' EXIT

# The printed screen; the printer command writes it under a second name first, so that the
# file is there only when it is whole.
shot="$work/screen.txt"

screen() {
  if [ -z "$xterm_pid" ] || ! kill -0 "$xterm_pid" 2>/dev/null; then
    echo "(xterm is closed)"
    return 1
  fi
  rm -f "$shot"
  xdotool key --window "$window" Print
  local deadline=$((SECONDS + 5))
  until [ -e "$shot" ]; do
    ((SECONDS < deadline)) || { echo "(xterm printed no screen)"; return 1; }
    sleep 0.01
  done
  cat "$shot"
}

# The line of the modes the shell printed (the command in \$modes), once it is there.
shell_modes() {
  screen_matches_within -E "^TTY=" 10 || fail "the shell printed no modes"
  screen | grep -E "^TTY="
}

keys() { xdotool key --window "$window" "$@"; }

# Keys of the numeric keypad pressed by their key codes on a PC keyboard (X's keycodes
# of Xvfb's default keymap), so that the server's NumLock state gives them their meaning.
keypad() {
  local key codes=()
  for key in "$@"; do
    case "$key" in
      7) codes+=(79) ;; 8) codes+=(80) ;; 9) codes+=(81) ;;
      4) codes+=(83) ;; 5) codes+=(84) ;; 6) codes+=(85) ;;
      1) codes+=(87) ;; 2) codes+=(88) ;; 3) codes+=(89) ;;
      0) codes+=(90) ;; Enter) codes+=(104) ;;
      *) fail "no keypad key $key" ;;
    esac
  done
  keys "${codes[@]}"
}
type_text() { xdotool type --window "$window" -- "$1"; }

# The X server of this run, on a display number it chooses itself among the free ones. It
# must not reset when its last client leaves: for that moment it refuses connections.
start_x() {
  local number="$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$number" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local deadline=$((SECONDS + 10))
  until [ -s "$number" ] && grep -q '^[0-9]' "$number"; do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    ((SECONDS < deadline)) || fail "Xvfb gave no display number"
    sleep 0.02
  done
  DISPLAY=":$(head -n 1 "$number")"
  export DISPLAY
  # The server of this run answers.
  until xdotool getdisplaygeometry >/dev/null 2>&1 && kill -0 "$xvfb_pid" 2>/dev/null; do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(cat "$work/xvfb.log")"
    ((SECONDS < deadline)) || fail "Xvfb on $DISPLAY does not answer: $(cat "$work/xvfb.log")"
    sleep 0.02
  done
}

# An xterm of 80 x 25 running the command given, in the working directory; its window found
# by the process and given the keyboard focus. The resources are xterm's own (as Debian
# ships them) but for the print key and where it prints to.
start_xterm() {
  (cd "$work" && exec xterm -geometry 80x25 -u8 \
    -xrm "XTerm*printerCommand: cat > '$shot.part' && mv '$shot.part' '$shot'" \
    -xrm 'XTerm*VT100.translations: #override <Key>Print: print(noAttrs)' \
    -e "$@" 2>"$work/xterm.log") &
  xterm_pid=$!
  local deadline=$((SECONDS + 10))
  window=""
  until [ -n "$window" ]; do
    kill -0 "$xterm_pid" 2>/dev/null || fail "xterm did not start: $(cat "$work/xterm.log")"
    ((SECONDS < deadline)) || fail "no window of xterm"
    window=$(xdotool search --onlyvisible --pid "$xterm_pid" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] || sleep 0.02
  done
  xdotool windowfocus --sync "$window"
}

# The program started by xterm itself (xterm -e horalis): the session's leader, whose stop
# no shell can resume. Its pid, once it runs.
start_program() {
  start_xterm "$binary" -C "$data"
  local deadline=$((SECONDS + 10))
  horalis_pid=""
  until [ -n "$horalis_pid" ]; do
    ((SECONDS < deadline)) || fail "the program did not start"
    horalis_pid=$(pgrep -P "$xterm_pid" || true)
    [ -n "$horalis_pid" ] || sleep 0.02
  done
  session=$horalis_pid
}

# The first start in the data directory: the offered password kept and typed.
first_start() {
  wait_for "Bitte erstellen Sie Ihr Passwort        :    $default_password"
  keys Return
  wait_for "5 Tastendrücke erforderlich !"
  type_text "$default_password"
  wait_for "KOMMTZEIT   :  07:00"
}

# The mask drawn whole: header, frame, fields and key bar.
expect_whole_mask() {
  wait_for "H O R A L I S"
  local text
  for text in "╔══════" "KOMMTZEIT   :" "GEHTZEIT    :" "ÜBERSTUNDEN :" "F10ENDE"; do
    screen | grep -qF -- "$text" || fail "the mask lacks: $text"
  done
}

# After the program's end: xterm has closed its window and ended, and nothing of the
# program's session is left running.
expect_closed() {
  local deadline=$((SECONDS + 10))
  while kill -0 "$xterm_pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "xterm is still open after the program's end"
    sleep 0.02
  done
  wait "$xterm_pid" 2>/dev/null || true
  xterm_pid=""
  # Ended processes that nobody has reaped yet are not running.
  local left
  left=$(ps -o pid=,stat=,args= -s "$session" | awk '$2 !~ /^Z/' || true)
  [ -z "$left" ] || fail "left running: $left"
}

# F10 and N: the program ends without saving.
quit_without_saving() {
  keys F10
  wait_for "Sichern ?  J/N"
  keys n
  expect_closed
}

start_x
case "$xterm_case" in
  keypad)
    # The keypad's keys pressed as keys (by their key codes on the server's PC keyboard),
    # so that NumLock decides what they are, as on a real keyboard: without it the 8 is Up,
    # with it the keys are digits, and keypad Enter is Enter.
    start_program
    first_start
    keypad 8
    wait_for "Tag des zu speichernden Datums"
    keys Num_Lock
    keypad 1 3
    wait_for "TAG         :  13"
    keypad 0 3
    wait_for "MONAT       :  03"
    keypad 1 9 9 5
    wait_for "JAHR        :  1995"
    keypad 0 7 4 5 1 6 3 0
    wait_for "GEHTZEIT    :  16:30"
    screen | grep -qF "KOMMTZEIT   :  07:45" || fail "the arrival was not typed on the keypad"
    wait_for "0 Normaler Tag"
    keypad Enter
    wait_for "Hier kann eine kurze Anmerkung zu dem Tag gemacht werden !"
    expect_absent "0 Normaler Tag"
    quit_without_saving
    ;;
  alt-chord)
    # xterm as Debian ships it sends Alt as an 8-bit character unless the program asks for
    # an Esc prefix: Alt+a must not type á (an Alt chord is an extended key without
    # meaning), Alt+x no ø; the next letter goes to the field's first cell, as after any
    # extended key.
    start_program
    first_start
    to_remark_line
    type_text abc
    wait_for "BEMERKUNG   :  ABC"
    keys alt+a alt+x
    type_text z
    remark=""
    deadline=$((SECONDS + 10))
    until grep -q Z <<<"$remark"; do
      ((SECONDS < deadline)) || fail "the z never reached the remark"
      remark=$(screen | grep -o "BEMERKUNG   :  .*[^ ║]" || true)
    done
    [ "$remark" = "BEMERKUNG   :  ZBC" ] || fail "an Alt chord typed text into the remark: $remark"
    screen | grep -qF "Hier kann eine kurze Anmerkung zu dem Tag gemacht werden !" ||
      fail "an Alt chord left the remark line"
    quit_without_saving
    # At the password question Alt+x is one more extended key, which counts twice (as the
    # 0 and the scan code), never a key that is dropped: the password is then wrong.
    start_program
    wait_for "Passwort    :"
    keys alt+x
    wait_for "Passwort    :    **"
    type_text "${default_password:0:3}"
    wait_for "PASSWORTSCHUTZ AKTIV !"
    expect_closed
    ;;
  stop-without-shell)
    # Ctrl-Z in a terminal whose program nobody can resume: the program goes on with the
    # whole screen drawn again. Text put on the screen behind the program's back shows that
    # the screen was redrawn, not only left standing.
    start_program
    first_start
    to_remark_line
    type_text abc
    wait_for "BEMERKUNG   :  ABC"
    tty=$(readlink "/proc/$horalis_pid/fd/1")
    printf '\0337\033[3;60HFREMDER TEXT\0338' >"$tty"
    wait_for "FREMDER TEXT"
    keys ctrl+z
    deadline=$((SECONDS + 10))
    while screen | grep -qF "FREMDER TEXT"; do
      ((SECONDS < deadline)) || fail "Ctrl-Z did not redraw the screen"
      sleep 0.02
    done
    screen_matches_within -F "H O R A L I S" 10 || fail "after Ctrl-Z the mask never came back"
    expect_whole_mask
    wait_for "BEMERKUNG   :  ABC"
    type_text d
    wait_for "BEMERKUNG   :  ABCD"
    quit_without_saving
    ;;
  stop-in-shell)
    # From a shell with job control in xterm: Ctrl-Z gives the shell back with its terminal
    # as it was (modes, echo), fg brings the whole screen back, nothing typed lost.
    start_xterm env PS1='READY> ' HISTFILE= bash --norc --noprofile -i
    wait_for "READY>"
    # shellcheck disable=SC2016 # typed into the shell of the xterm as it stands
    modes='echo TTY=$(stty -a | tr " ;" "\n\n" | grep -xE -- "-?(icanon|echo|ixon|iexten|isig)" | tr "\n" " ")'
    type_text "clear; $modes"
    keys Return
    before=$(shell_modes)
    type_text "clear; '$binary' -C '$data'"
    keys Return
    first_start
    to_remark_line
    type_text abc
    wait_for "BEMERKUNG   :  ABC"
    keys ctrl+z
    wait_for "Stopped"
    wait_for "READY>"
    type_text "$modes"
    keys Return
    after=$(shell_modes)
    [ "$after" = "$before" ] || fail "the stopped program left the terminal changed: $after, before $before"
    type_text fg
    keys Return
    expect_whole_mask
    expect_absent "TTY="
    wait_for "BEMERKUNG   :  ABC"
    type_text d
    wait_for "BEMERKUNG   :  ABCD"
    keys F10
    wait_for "Sichern ?  J/N"
    keys n
    wait_for "READY>"
    type_text 'echo EXIT=$?'
    keys Return
    wait_for "EXIT=0"
    ;;
  end)
    # F10 and J: the day is saved, the program ends with exit code 0, xterm closes its
    # window, nothing is left running. A shell around the program only notes its exit code.
    # shellcheck disable=SC2016 # the arguments of sh -c
    start_xterm sh -c '"$0" -C "$1"; echo "$?" > "$2"' "$binary" "$data" "$work/exit-code"
    session=$(pgrep -P "$xterm_pid" || true)
    [ -n "$session" ] || fail "xterm started no shell"
    first_start
    to_remark_line
    type_text "ende gut"
    wait_for "BEMERKUNG   :  ENDE GUT"
    keys F10
    wait_for "Sichern ?  J/N"
    keys j
    expect_closed
    [ "$(cat "$work/exit-code")" = 0 ] || fail "the exit code is $(cat "$work/exit-code"), not 0"
    grep -qlF "ENDE GUT" "$data"/[0-9][0-9][0-9][0-9].[0-9][0-9] || fail "the day was not saved"
    ;;
  *)
    echo "unknown case $xterm_case" >&2
    exit 2
    ;;
esac
echo "passed: $xterm_case"
