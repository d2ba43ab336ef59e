# shellcheck shell=bash
# F8 on the mask with Bavaria set: the year's holidays (F7), and the check (F8) of a day
# of 10.5 hours saved today, for the year and for this month (F4).
printf 'bundesland=BY\n' > "$work/horalis.cfg"
first_start
keys Down Down
keys -l 0600
wait_for "KOMMTZEIT   :  06:00"
keys -l 1730
wait_for "GEHTZEIT    :  17:30"
keys F2
wait_for_file "$(date +%Y.%m)"
year=$(date +%Y)
today=$(date +%d.%m.%Y)
weekdays=(Mo Di Mi Do Fr Sa So)
new_year=${weekdays[$(($(date -d "$year-01-01" +%u) - 1))]}
keys F8
wait_for "ARBEITSZEITKONTO $year"
wait_for "F7FEIERTAGE F8PRÜFUNG ESCZURÜCK"
keys F7
wait_for "FEIERTAGE $year (BY)"
wait_for "01.01.$year  $new_year  Neujahr"
wait_for "03.10.$year"
wait_for "F2STATUS B F3HILFE"
keys Escape
wait_for "ARBEITSZEITKONTO $year"
keys F8
wait_for "PRÜFUNG ARBEITSZEITGESETZ $year"
wait_for "DATUM       REGEL        BEFUND"
keys F4
wait_for "PRÜFUNG ARBEITSZEITGESETZ $(date +%m.%Y)"
wait_for "$today  §3"
wait_for "F4JAHR"
keys Escape
wait_for "ARBEITSZEITKONTO $year"
keys Escape
wait_for "F8KONTO"
expect_absent "ARBEITSZEITKONTO"
end_without_saving
expect_terminal_restored
