# shellcheck shell=bash
first_start
to_remark_line
keys -l abc
wait_for "BEMERKUNG   :  ABC"
# An Alt chord, Ctrl-Left, Shift-Tab and Ctrl-F5 have no effect but to put the cursor
# back on the field's first cell; none of them is Esc, and none types text.
keys C-Left BTab C-F5 M-x
keys z
wait_for "BEMERKUNG   :  ZBC"
screen | grep -qF "Hier kann eine kurze Anmerkung zu dem Tag gemacht werden !" ||
  fail "Alt-x left the remark line"
expect_absent "XZ"
expect_absent "~"
expect_screen alt-chords
keys F3
wait_for "Dieses Programm dient der Stunden-Erfassung,"
keys M-v
keys PageDown
wait_for "Tastenbeschreibungen :"
keys Escape
wait_for "BEMERKUNG   :  ZBC"
expect_absent "Tastenbeschreibungen"
keys F10 n
wait_for_exit 0
# At the password question Alt-7 is one more extended key: it counts twice.
start
wait_for "Passwort    :"
keys M-7
wait_for "Passwort    :    **"
keys -l "${default_password:0:3}"
wait_for "PASSWORTSCHUTZ AKTIV !"
wait_for_exit 0
expect_terminal_restored
