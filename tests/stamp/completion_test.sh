#!/usr/bin/env bash
# The bash completions of horalis and horalis-export, sourced as bash-completion sources
# them and asked as bash asks them: COMP_WORDS and COMP_CWORD set, the function called, its
# COMPREPLY compared.
#
#   completion_test.sh <folder of the completion files>
set -euo pipefail
export LC_ALL=C

folder=$1
failures=0

# completes <expected, blank-separated and sorted> <program> <words ...>: the last word is
# the one being completed.
completes() {
  local expected=$1 program=$2
  shift 2
  COMP_WORDS=("$program" "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  case $program in
    horalis) _horalis ;;
    horalis-export) _horalis_export ;;
  esac
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//')
  if [ "$got" != "$expected" ]; then
    echo "FAILED: $program $* -> \"$got\", expected \"$expected\"" >&2
    failures=$((failures + 1))
  fi
}

# shellcheck source=completions/horalis
source "$folder/horalis"
# shellcheck source=completions/horalis-export
source "$folder/horalis-export"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/daten"
touch "$work/daten/1995.03" "$work/daten/1995.04" "$work/daten/horalis.par"
cd "$work"

completes "geht" horalis ge
completes "--help --version -C geht kommt status" horalis ""
completes "--ersetzen" horalis geht --e
completes "--json" horalis -C daten status --j
completes "" horalis kommt --j
completes "--status" horalis geht 16:30 --st
completes "7" horalis geht --status 7
completes "daten" horalis -C dat
completes "--format" horalis-export --form
completes "json" horalis-export --format j
completes "1995 1995.03 1995.04" horalis-export -C daten 19
completes "1995.03" horalis-export -C daten --format csv 1995.03

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "passed"
