# shellcheck shell=bash
first_start
to_remark_line
# Glyphs that share their byte with a control code are typed; € has no byte.
tm set-buffer -b glyphs "x•♪ä€◘○←y"
tm paste-buffer -b glyphs -t horalis
wait_for "BEMERKUNG   :  X•♪Ä◘○←Y"  # letters in capitals, the umlaut too
screen | grep -qF "Hier kann eine kurze Anmerkung zu dem Tag gemacht werden !" ||
  fail "a pasted glyph left the remark line"
expect_screen pasted-glyphs
keys F10 n
wait_for_exit 0
