# shellcheck shell=bash
# F8 on the mask: Enter on January 2024 opens its days, with the day saved on the 2nd and
# the working days after it owed; F2 on the missing 3rd gives the mask back with that date
# typed and looked up, the cursor on the arrival time.
first_start
keys Up
keys -l 020120240700
wait_for "JAHR        :  2024"
keys -l 1600
wait_for "GEHTZEIT    :  16:00"
keys F2
wait_for_file 2024.01
keys F8
wait_for "ARBEITSZEITKONTO 2024"
wait_for "Monat mit <ENTER>"
keys Enter
wait_for "ARBEITSZEITKONTO Januar 2024"
wait_for "PGDNFOLGEMONAT ESCZURÜCK"
expect_screen account-month
keys Down Down
keys F2
wait_for "TAG         :  03"
wait_for "An diesem Tag ist nichts gespeichert worden !"
expect_absent "ARBEITSZEITKONTO"
expect_screen account-month-day
keys -l 0815
wait_for "KOMMTZEIT   :  08:15"
end_without_saving
expect_terminal_restored
