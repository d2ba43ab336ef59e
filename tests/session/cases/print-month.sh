# shellcheck shell=bash
# This build prints to the file drucker.txt in the working directory.
binary=$file_printer_binary
first_start
keys F2
print_this_month
expect_screen print-month
keys Enter
wait_for "KOMMTZEIT   :  07:00"
keys F10 n
wait_for_exit 0
printed=$(cat -v "$work/drucker.txt")
case "$printed" in
  "^G^G"*) ;;
  *) fail "the printout does not begin with the two BEL of the readiness probe" ;;
esac
grep -qF "STUNDENUEBERSICHT $(date +%m.%Y)" "$work/drucker.txt" || fail "no head printed"
grep -qF "$(date +%d)   07:00  15:12" "$work/drucker.txt" || fail "the saved day was not printed"
grep -q $'\f' "$work/drucker.txt" || fail "no form feed"
