#!/usr/bin/env bash
# Checks a manual page:
#
#   check_manual_page.sh groff <groff> <page>
#       groff -man -ww -z reads it without a single warning or error;
#   check_manual_page.sh options <page> <program> <version>
#       its header names the version, and its OPTIONS list every option that
#       `<program> --help` lists (the lines of the help that begin with two blanks and "-").
set -euo pipefail

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

case "$1" in
  groff)
    groff=$2
    page=$3
    report=$("$groff" -man -ww -z "$page" 2>&1) || fail "groff ended with $?: $report"
    [ -z "$report" ] || fail "groff warns about $page: $report"
    ;;
  options)
    page=$2
    program=$3
    version=$4
    head -n 1 "$page" | grep -qF "\"horalis $version\"" ||
      fail "the header of $page does not name version $version: $(head -n 1 "$page")"
    # The tag lines of the OPTIONS section: the line after each .TP.
    tags=$(awk '/^\.SH /{options = ($2 == "OPTIONS")} options && tag {print} {tag = ($0 ~ /^\.TP/)}' "$page")
    [ -n "$tags" ] || fail "$page has no OPTIONS"
    options=$("$program" --help | sed -n 's/^  \(-[-A-Za-z]*\).*/\1/p' | sort -u)
    [ -n "$options" ] || fail "$program --help lists no option"
    for option in $options; do
      # In roff every hyphen of an option is written \-.
      grep -qF -- "${option//-/\\-}" <<<"$tags" || fail "$page does not describe $option"
    done
    ;;
  *)
    fail "unknown check $1"
    ;;
esac
