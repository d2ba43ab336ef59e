// A remark of any length over the five remark lines of the mask.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/day_record.h"

namespace horalis {

// The five remark lines as the mask takes the remark: code page 437 in capitals, 52
// characters each, filled with blanks. A line ends at the last blank that lets it hold
// 52 characters or fewer (the blank itself goes), a word longer than a line is cut at 52.
// Nothing when the remark does not fit into five lines: it is never cut short.
std::optional<std::array<std::string, kRemarkLines>> RemarkLinesOf(std::string_view utf8);

}  // namespace horalis
