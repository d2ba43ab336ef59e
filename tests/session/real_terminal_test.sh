#!/usr/bin/env bash
# One real-terminal case: the built program in tmux, driven by the key script
# cases/<case>.sh with the helpers of terminal_session.sh; it prints "passed" at its end.
#
#   real_terminal_test.sh <path of the horalis binary> <case> [<binary printing to a file>
#                         [<path of horalis-export>]]
set -euo pipefail

case_name=$2
here=$(dirname "${BASH_SOURCE[0]}")
# Cases that differ in one setting share a script, which reads $case_name.
case "$case_name" in
  signal-*) script=signal ;;
  stdout-redirected | stdin-redirected) script=redirected ;;
  keypad-application) script=keypad ;;
  *) script=$case_name ;;
esac
if [ ! -f "$here/cases/$script.sh" ]; then
  echo "unknown case $case_name" >&2
  exit 2
fi
# shellcheck source=terminal_session.sh
source "$here/terminal_session.sh" "$1" "${3:-}" "${4:-}"
# A case script fails through fail; its last line must not be a test that may be false
# ("cond && fail"), which would end this script with that status under set -e.
# shellcheck disable=SC1090 # one of the case scripts
source "$here/cases/$script.sh"
echo "passed: $case_name"
