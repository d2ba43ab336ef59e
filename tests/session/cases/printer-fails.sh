# shellcheck shell=bash
# A print command that takes the printout and fails at its end, as with a print server
# that is down: the program says so and goes on, with what was typed into the mask.
before_start="export HORALIS_PRINTER='|cat > /dev/null; exit 1';"
first_start
keys F2
to_remark_line
keys -l "nicht gesichert"
wait_for "BEMERKUNG   :  NICHT GESICHERT"
print_this_month
wait_for "Druckausgabe fehlgeschlagen !"
expect_screen printer-fails
keys Enter
wait_for "BEMERKUNG   :  NICHT GESICHERT"
wait_for "F10ENDE"
expect_absent "Druckausgabe"
keys F10
wait_for "Sichern ?  J/N"
keys j
wait_for_exit 0
expect_terminal_restored
grep -qF "NICHT GESICHERT" "$work/$(date +%Y.%m)" || fail "what was typed was not saved"
