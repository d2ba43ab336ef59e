#include "export/ics_writer.h"

#include <cstdio>

namespace horalis {
namespace {

constexpr std::size_t kMaxLineOctets = 75;
constexpr std::string_view kLineEnd = "\r\n";

bool IsUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string Digits(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

}  // namespace

std::string IcsText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\\':
      case ';':
      case ',':
        out += '\\';
        out += c;
        break;
      case '\r':
        if (i + 1 < text.size() && text[i + 1] == '\n') break;  // the LF writes the line end
        out += "\\n";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7F') break;
        out += c;
    }
  }
  return out;
}

std::string IcsLine(std::string_view line) {
  std::string out;
  std::size_t room = kMaxLineOctets;
  while (line.size() > room) {
    std::size_t cut = room;
    // A piece ends before the lead byte of a character, never inside its bytes.
    while (cut > 0 && IsUtf8Continuation(line[cut]))
      --cut;
    if (cut == 0) cut = room;  // no lead byte at all: not UTF-8, cut where the room ends
    out.append(line.substr(0, cut));
    out += kLineEnd;
    out += ' ';
    line.remove_prefix(cut);
    room = kMaxLineOctets - 1;  // the blank in front counts
  }
  out.append(line);
  out += kLineEnd;
  return out;
}

std::string IcsDate(const CalendarDate& date) {
  return Digits(date.year, 4) + Digits(date.month, 2) + Digits(date.day, 2);
}

std::string IcsUtcTime(const UtcTime& time) {
  return IcsDate(time.date) + "T" + Digits(time.hour, 2) + Digits(time.minute, 2) +
         Digits(time.second, 2) + "Z";
}

}  // namespace horalis
