#!/usr/bin/env bash
# The bash completion of horalis-import, sourced as bash-completion sources it and asked as
# bash asks it: COMP_WORDS and COMP_CWORD set, the function called, its COMPREPLY compared.
#
#   completion_test.sh <the completion file>
set -euo pipefail
export LC_ALL=C

failures=0

# completes <expected, blank-separated and sorted> <words ...>: the last word is the one
# being completed.
completes() {
  local expected=$1
  shift
  COMP_WORDS=(horalis-import "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _horalis_import
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//')
  if [ "$got" != "$expected" ]; then
    echo "FAILED: horalis-import $* -> \"$got\", expected \"$expected\"" >&2
    failures=$((failures + 1))
  fi
}

# shellcheck source=completions/horalis-import
source "$1"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/daten"
touch "$work/tage.csv" "$work/timew.json" "$work/pw"
cd "$work"

completes "--apply" --ap
completes "--passwort-datei" -C daten --pa
completes "--replace" --apply --re
completes "--tag-status" --t
completes "csv timewarrior" --format ""
completes "timewarrior" --format t
completes "daten" -C d
completes "pw" --passwort-datei p
completes "" --tag-status u
completes "tage.csv timew.json" --apply t
completes "- daten pw tage.csv timew.json" --apply ""
completes "-" -

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "passed"
