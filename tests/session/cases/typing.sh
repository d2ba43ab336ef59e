# shellcheck shell=bash
first_start
keys 0 4
wait_for "MONAT       :  04"
keys -l 1995
keys -l 0745
wait_for "KOMMTZEIT   :  07:45"
keys -l 1630
wait_for "GEHTZEIT    :  16:30"
wait_for "0 Normaler Tag      C halber T.Urlaub ohne Pause"
wait_for "A Vor 07:00"
keys 1
wait_for "STATUS      :  1"
wait_for "Hier kann eine kurze Anmerkung zu dem Tag gemacht werden !"
expect_absent "Normaler Tag"
keys -l "hallo welt"
wait_for "BEMERKUNG   :  HALLO WELT"
screen | grep -qF "JAHR        :  1995" || fail "the year was not typed"
expect_screen typing
keys F3
wait_for "Dieses Programm dient der Stunden-Erfassung,"
wait_for "STANDARDPASSWORT = $default_password"
keys PageDown
wait_for "Tastenbeschreibungen :"
keys Escape
wait_for "BEMERKUNG   :  HALLO WELT"
expect_absent "Tastenbeschreibungen"
end_without_saving
expect_terminal_restored
