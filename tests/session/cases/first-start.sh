# shellcheck shell=bash
first_start
screen | grep -qF "H O R A L I S" || fail "no header"
screen | grep -qF "V 1.3" || fail "no version"
screen | grep -qF "TAG         :  $(date +%d)" || fail "not today's day"
screen | grep -qF "JAHR        :  $(date +%Y)" || fail "not today's year"
screen | grep -qF "GEHTZEIT    :  15:12" || fail "no leave time"
screen | grep -qF "ÜBERSTUNDEN :" || fail "no overtime label"
screen | grep -qF "F1MASKEF2SICHERNF3HILFEF4NOTIZF5AUSGABEF6PARAF7LÖSCHENF8KONTO  F9       F10ENDE" ||
  fail "no key bar"
screen | grep -qF "╔══════" || fail "no frame"
expect_screen first-start
keys F10 n
wait_for_exit 0
expect_terminal_restored
[ "$(stat -c %s "$work/horalis.par")" = 6318 ] || fail "horalis.par is not 6318 bytes"
[ "$(stat -c %s "$work/horalis1.dat")" = 14 ] || fail "horalis1.dat is not 14 bytes"
[ "$(stat -c %a "$work/horalis.par")" = 600 ] || fail "horalis.par is not private"
