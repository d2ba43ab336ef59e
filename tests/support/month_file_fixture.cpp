#include "support/month_file_fixture.h"

#include <fstream>
#include <stdexcept>

namespace horalis::testing {
namespace {

constexpr std::size_t kRecordBytes = 451;

void Put(std::string& record, std::size_t offset, std::size_t capacity, const std::string& text) {
  if (text.size() > capacity) throw std::logic_error("text too long for its field: " + text);
  record[offset] = static_cast<char>(text.size());
  record.replace(offset + 1, text.size(), text);
}

// The month and year a saved day of the file keeps: those of its name "1995.01", or March
// 1995 for a file of another name.
struct MonthOfFile {
  std::string month = "03 ";
  std::string year = "1995";
};

MonthOfFile MonthOf(const std::string& name) {
  if (name.size() != 7 || name[4] != '.') return {};
  return {name.substr(5, 2) + " ", name.substr(0, 4)};
}

std::string Record(const MonthOfFile& of, const std::string& dayMark, const std::string& arrival,
                   const std::string& leave, const std::string& status, const std::string& overtime,
                   const std::vector<std::string>& remarks, const std::string& password) {
  std::string record(kRecordBytes, '\0');
  Put(record, 0, 10, dayMark);
  Put(record, 11, 10, of.month);
  Put(record, 22, 10, of.year);
  Put(record, 33, 5, arrival);
  Put(record, 39, 5, leave);
  Put(record, 45, 5, overtime);
  for (std::size_t line = 0; line < 5; ++line) {
    std::string text = line < remarks.size() ? remarks[line] : "";
    text.resize(52, ' ');
    Put(record, 51 + line * 53, 52, text);
  }
  Put(record, 316, 2, status);
  Put(record, 445, 5, password);
  return record;
}

}  // namespace

void WriteMonthFile(const std::string& name, const std::vector<StoredDay>& days,
                    const std::string& fillerPassword, int records) {
  const MonthOfFile of = MonthOf(name);
  std::vector<std::string> slots(
      41, Record(of, "##", "00:00", "00:00", "0", "     ", {}, fillerPassword));
  for (const StoredDay& day : days) {
    std::string mark = day.dayMark;
    if (mark.empty()) mark = (day.slot < 10 ? "0" : "") + std::to_string(day.slot);
    slots.at(static_cast<std::size_t>(day.slot)) = Record(
        of, mark, day.arrival, day.leave, day.status, day.overtime, day.remarks, day.password);
  }
  std::ofstream file(name, std::ios::binary | std::ios::trunc);
  for (int slot = 0; slot < records; ++slot)
    file << slots[static_cast<std::size_t>(slot)];
}

StoredDay Worked(int slot, std::string arrival, std::string leave, std::string status) {
  StoredDay day;
  day.slot = slot;
  day.arrival = std::move(arrival);
  day.leave = std::move(leave);
  day.status = std::move(status);
  return day;
}

StoredDay Note(int slot, std::vector<std::string> remarks, std::string status) {
  StoredDay day;
  day.slot = slot;
  day.dayMark = "N#";
  day.status = std::move(status);
  day.remarks = std::move(remarks);
  return day;
}

}  // namespace horalis::testing
