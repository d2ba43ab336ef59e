#!/usr/bin/env bash
# Prints through a real print system: a CUPS scheduler of its own (a private configuration
# in a temporary directory, listening on a socket there) with a cups-pdf queue, and the
# built program in tmux with HORALIS_PRINTER set to the README's command for CUPS, exactly
# as the README writes it. The month printout, the year table, the account's printout and
# its check are printed; each must come out as one PDF of its own, named after its title,
# one sheet each, with its lines readable (read by OCR, as a person would read the sheet).
#
#   cups_test.sh <horalis binary> <terminal_session.sh> <README.md>
#
# Needs root (the cups-pdf backend runs only as root) and a mount namespace (cups-pdf reads
# its settings from /etc/cups only, so the test lays its own over it, for the scheduler
# alone). Where something is missing it skips (exit 77), under CI=true it fails.
set -euo pipefail

binary=$1
session_script=$2
readme=$3

# The terminal helpers (tm, keys, wait_for, first_start, skip, ...) and the program's directory.
# shellcheck source=../session/terminal_session.sh
source "$session_script" "$binary"

for program in cupsd lpadmin lpstat lp pdfinfo pdftoppm tesseract tmux iconv unshare; do
  command -v "$program" >/dev/null || skip "$program is not installed"
done
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "cups-pdf (printer-driver-cups-pdf) is not installed"
tesseract --list-langs 2>/dev/null | grep -qx deu || skip "tesseract has no German (tesseract-ocr-deu)"
[ "$(id -u)" -eq 0 ] || skip "the cups-pdf backend runs only under a scheduler started as root"
unshare --mount --propagation private true 2>/dev/null ||
  skip "no mount namespace here, for cups-pdf's settings of this test"

# The README's command, taken from its CUPS section as the user copies it.
printer_command=$(sed -n "/^### Through the print system (CUPS)/,/^## /{s/^HORALIS_PRINTER='\\(|iconv[^']*\\)' horalis\$/\\1/p}" "$readme" | head -n 1)
[ -n "$printer_command" ] || { echo "FAILED: no CUPS command in $readme" >&2; exit 1; }

# The print system's own directory: the filters run as the user lp and must reach it.
cups=$(mktemp -d)
chmod 0755 "$cups"
mkdir -m 0755 "$cups/etc" "$cups/pdf" "$cups/log"
cupsd_pid=""
stop_cups() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  rm -rf "$cups"
}
trap 'stop_cups; cleanup' EXIT

cups_fail() {
  echo "--- the scheduler's log ---" >&2
  tail -n 40 "$cups/log/error_log" >&2 || true
  echo "--- the PDFs ---" >&2
  ls -l "$cups/pdf" >&2 || true
  fail "$@"
}

cat > "$cups/cupsd.conf" <<EOF
Listen $cups/socket
LogLevel info
Browsing No
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
EOF
cat > "$cups/cups-files.conf" <<EOF
ServerRoot $cups
RequestRoot $cups/spool
# TempDir: the spool's tmp, which the scheduler makes for the filters (user lp).
CacheDir $cups/cache
StateDir $cups/state
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
EOF
# Debian's settings of cups-pdf, with every directory in the test's own.
{
  cat /etc/cups/cups-pdf.conf 2>/dev/null || true
  echo "Out $cups/pdf"
  echo "AnonDirName $cups/pdf"
  echo "Spool $cups/pdf-spool"
  echo "Log $cups/log"
} > "$cups/etc/cups-pdf.conf"

# /etc/cups replaced by the test's directory for the scheduler and what it starts only.
unshare --mount --propagation private sh -c \
  'mount --bind "$1" /etc/cups && exec cupsd -f -c "$2" -s "$3"' \
  sh "$cups/etc" "$cups/cupsd.conf" "$cups/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER="$cups/socket"
deadline=$((SECONDS + 10))
until [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; do
  ((SECONDS < deadline)) || cups_fail "the scheduler did not start"
  sleep 0.02
done
lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd 2>/dev/null
lpadmin -d PDF

# The PDF whose name matches the pattern, once it is complete (its page count readable),
# within the seconds given.
await_pdf() {
  local pattern=$1 deadline=$((SECONDS + 20)) found
  while ((SECONDS < deadline)); do
    for found in "$cups/pdf/"$pattern; do
      if [ -s "$found" ] && pdfinfo "$found" >/dev/null 2>&1 &&
        [ -z "$(lpstat -o 2>/dev/null)" ]; then
        echo "$found"
        return 0
      fi
    done
    sleep 0.05
  done
  cups_fail "no PDF $pattern came"
}

# The text of every page of a PDF as OCR reads it at 200 dpi, in lower case.
read_pdf() {
  local pages="$cups/page-$$"
  pdftoppm -r 200 -png "$1" "$pages" 2>/dev/null
  for page in "$pages"-*.png; do
    tesseract "$page" - -l deu 2>/dev/null
    rm -f "$page"
  done | sed 's/.*/\L&/'
}

# Each printout: its PDF, one sheet, and these lines of it (fixed strings, lower case,
# blanks as the OCR reads them: one between words).
expect_printout() {
  local pattern=$1 pdf text line
  shift
  pdf=$(await_pdf "$pattern")
  [ "$(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages: *//p')" = 1 ] ||
    cups_fail "$pdf is not one sheet: $(pdfinfo "$pdf" 2>/dev/null | grep Pages)"
  text=$(read_pdf "$pdf" | tr -s ' ')
  for line in "$@"; do
    grep -qF -- "$line" <<<"$text" || cups_fail "$pdf does not read \"$line\"; it reads: $text"
  done
}

before_start="export CUPS_SERVER=$(printf %q "$CUPS_SERVER") HORALIS_PRINTER=$(printf %q "$printer_command");"
# One day in 1995 and none since: the weekdays after it would fill the check's printout.
printf 'fehltage=ignorieren\n' > "$work/horalis.cfg"
first_start
# 13 March 1995, 07:45 to 16:30, with a remark of umlauts.
keys Up
wait_for "Tag des zu speichernden Datums"
keys -l 13031995
wait_for "JAHR        :  1995"
keys -l 07451630
wait_for "GEHTZEIT    :  16:30"
keys Down
keys -l "ÜBER MÄRZ: ÄRGER"
wait_for "BEMERKUNG   :  ÜBER MÄRZ: ÄRGER"
keys F2
wait_for_file 1995.03

# The month printout (F5, item 6) and the year table (item 7).
keys F5
wait_for "DRUCKERAUSGABE  :"
keys Down Down Down Down Down Enter
wait_for "Welcher Monat soll ausgegeben werden"
keys -l 03.1995
keys Enter
wait_for "Weiter mit Tastendruck"
keys Enter
wait_for "F8KONTO"
keys F5
wait_for "DRUCKERAUSGABE  :"
keys Down Down Down Down Down Down Enter
wait_for "Welches Jahr  soll ausgegeben werden"
keys -l 1995
keys Enter
wait_for "Weiter mit Tastendruck"
keys Enter
wait_for "F8KONTO"
# The account of the year (F8 F5) and its check (F8 F5 there).
keys F8
wait_for "ARBEITSZEITKONTO 1995"
keys F5
wait_for "Weiter mit Tastendruck"
keys Enter
wait_for "ARBEITSZEITKONTO 1995"
keys F8
wait_for "PRÜFUNG ARBEITSZEITGESETZ 1995"
keys F5
wait_for "Weiter mit Tastendruck"
keys Enter

# The day's line from its first character on: the day number is not cut off at the left.
expect_printout 'Stunden*bersicht_03.1995*.pdf' "stundenuebersicht 03.1995" \
  "tag kommt geht übers. bemerkung" "13 07:45 16:30" "über märz: ärger" \
  "gesamtstundenzahl : 7.750 std."
# The row's columns set by tabs after a carriage return, each in its place.
expect_printout 'Jahres*bersicht_1995*.pdf' "stundenuebersicht 1995" "über-" \
  "1995.03 7.750 0.550 0.00"
expect_printout 'Arbeitszeitkonto*1995*.pdf' "arbeitszeitkonto 1995" "märz" "übertrag"
expect_printout 'Pr*fung*1995*.pdf' "pruefung arbeitszeitgesetz" "keine befunde." \
  "genommene pausen (nur die abgezogenen)"
# One PDF per printout: none overwrote another.
count=$(find "$cups/pdf" -name '*.pdf' | wc -l)
[ "$count" -eq 4 ] || cups_fail "$count PDFs instead of 4"

keys Escape
wait_for "ARBEITSZEITKONTO 1995"
keys Escape
wait_for "F8KONTO"
end_without_saving
echo "passed: cups"
