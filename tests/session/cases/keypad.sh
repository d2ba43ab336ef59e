# shellcheck shell=bash
# A whole day typed on the numeric keypad: month, year, both times, status, a remark of
# the keypad's signs, keypad Enter to the next line; then a period prompt. As
# keypad-application, in a terminal that another program left with its keypad in
# application mode: it sends ESC O p ... for the keypad, and those are digits too.
if [ "$case_name" = keypad-application ]; then
  before_start="printf '\\033=';"
fi
# A first start with a password of keypad digits, created and typed on the keypad.
start
wait_for "Bitte erstellen Sie Ihr Passwort        :    $default_password"
keys KP1 KP2 KP3 KP4 KP5
wait_for "Bitte erstellen Sie Ihr Passwort        :    12345"
keys KPEnter
wait_for "5 Tastendrücke erforderlich !"
keys KP1 KP2 KP3 KP4 KP5
wait_for "KOMMTZEIT   :  07:00"
keys KP0 KP4
wait_for "MONAT       :  04"
keys KP1 KP9 KP9 KP5
wait_for "JAHR        :  1995"
keys KP0 KP7 KP4 KP5
wait_for "KOMMTZEIT   :  07:45"
keys KP1 KP6 KP3 KP0
wait_for "GEHTZEIT    :  16:30"
keys KP1
wait_for "STATUS      :  1"
keys KP+ KP- KP* KP/ KP.
wait_for "BEMERKUNG   :  +-*/."
keys KPEnter
wait_for "Hier kann eine kurze Anmerkung zu dem Tag gemacht werden !"
[ "$(tm display-message -p -t horalis '#{cursor_y}')" = 16 ] || fail "keypad Enter did not move on"
expect_screen keypad
keys F5
wait_for "BILDSCHIRMAUSGABE  :"
keys KPEnter
wait_for "Welcher Monat soll ausgegeben werden    :    "
keys KP0 KP2
wait_for "Welcher Monat soll ausgegeben werden    :    02."
keys Escape
wait_for "BEMERKUNG   :  +-*/."
end_without_saving
