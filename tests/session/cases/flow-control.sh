# shellcheck shell=bash
first_start
to_remark_line
# Ctrl-S and Ctrl-Q are characters: nothing freezes, every key is seen at once.
keys C-s
keys -l ab
wait_for "BEMERKUNG   :  ‼AB"
keys C-q C-v C-o
wait_for "BEMERKUNG   :  ‼AB◄▬☼"
expect_screen flow-control
end_without_saving
expect_terminal_restored
