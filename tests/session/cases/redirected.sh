# shellcheck shell=bash
# Without a terminal on both sides the screen cannot be drawn nor the password typed
# without echo: the program refuses to start and leaves the terminal as it was.
case "$case_name" in
  stdout-redirected)
    redirect="> out.txt"
    stream=Standardausgabe
    ;;
  stdin-redirected)
    redirect="< /dev/null"
    stream=Standardeingabe
    ;;
esac
start
wait_for_exit 1
# The message is longer than a line: read the screen with wrapped lines joined.
tm capture-pane -p -J -t horalis | grep -qxF "horalis: Die $stream ist kein Terminal. HORALIS braucht ein Terminal für Bildschirm und Tastatur; bitte ohne Umleitung starten." ||
  fail "no clear message"
expect_absent "Passwort"
expect_terminal_restored
if [ "$case_name" = stdout-redirected ]; then
  [ -e "$work/out.txt" ] || fail "the redirection did not happen"
  grep -q "Passwort" "$work/out.txt" && fail "the password prompt went to the file"
  [ ! -s "$work/out.txt" ] || fail "the program wrote to its standard output: $(cat -v "$work/out.txt")"
fi
[ ! -e "$work/horalis.par" ] || fail "the program created its files"
