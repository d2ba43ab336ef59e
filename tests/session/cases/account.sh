# shellcheck shell=bash
# F8 on the mask: a booking added and deleted again, a year back, and Esc gives the mask
# back with what was typed into it.
first_start
to_remark_line
keys -l "vor dem konto"
wait_for "BEMERKUNG   :  VOR DEM KONTO"
year=$(date +%Y)
today=$(date +%d.%m.%Y)
keys F8
wait_for "ARBEITSZEITKONTO $year"
wait_for "ESCZURÜCK"
expect_screen account-year
expect_absent "BEMERKUNG"
keys F2
wait_for "Keine Buchungen."
keys F2
wait_for "Datum: $today      Art: 2 1=Übertrag"
keys Enter Enter
keys -l "1,5"
keys Enter
keys -l "test"
keys Enter
wait_for "$today  KORREKTUR      1.500  TEST"
expect_screen account-booking
[ "$(cat "$work/horalis.kto")" = "$(date +%Y-%m-%d);KORREKTUR;1.5;TEST" ] ||
  fail "horalis.kto does not hold the booking: $(cat -v "$work/horalis.kto")"
keys F7
wait_for "Löschen ?  J/N"
keys j
wait_for "Keine Buchungen."
[ -e "$work/horalis.kto" ] && [ ! -s "$work/horalis.kto" ] ||
  fail "horalis.kto still holds: $(cat -v "$work/horalis.kto")"
keys Escape
wait_for "ARBEITSZEITKONTO $year"
keys PageUp
wait_for "ARBEITSZEITKONTO $((year - 1))"
wait_for "Übertrag aus $((year - 2))"
expect_screen account-last-year
keys Escape
wait_for "BEMERKUNG   :  VOR DEM KONTO"
wait_for "F8KONTO"
expect_absent "ARBEITSZEITKONTO"
end_without_saving
expect_terminal_restored
