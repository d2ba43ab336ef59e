#include "account_session.h"

#include "common/cp437.h"
#include "core/parameter_record.h"
#include "support/month_file_fixture.h"

namespace horalis::testing {

Scenario& OpenAccount(Scenario& s) {
  return s.StartInMask().Press(Key::kF8);
}

void WriteSmallAccount(const Scenario& s) {
  WriteMonthFile("1994.12", {Worked(15, "07:00", "17:00")});
  WriteMonthFile("1995.01", {Worked(2), Worked(3, "07:00", "17:00")});
  WriteMonthFile("1995.02", {Worked(6, "07:00", "12:00")});
  s.WriteFile("horalis.kto",
              "# Konto\n"
              "1994-12-31;UEBERTRAG;10;Altes System\n"
              "1995-01-31;AUSZAHLUNG;5;Januar\n"
              "1995-02-28;KAPPUNG;3;Grenze\n");
  // The stored days' own figures: the weekdays between them owe nothing here.
  s.WriteFile("horalis.cfg", "fehltage=ignorieren\n");
}

void WriteMonthWithGaps(const Scenario& s) {
  StoredDay otherPassword = Worked(5, "07:00", "18:00");
  otherPassword.password = "99999";
  WriteMonthFile("1995.01", {Worked(2, "07:00", "16:00"), Worked(4, "", "", "1"), otherPassword,
                             Worked(7, "08:00", "12:00", "7"), Worked(9, "07:00", "17:00")});
  WriteMonthFile("1995.03", {Worked(6, "", "", "1")});
  s.WriteFile("horalis.kto",
              "1994-12-31;UEBERTRAG;10;aus dem alten System\n"
              "1995-01-02;KAPPUNG;5;Grenze\n"
              "1995-01-09;KORREKTUR;1.5;Dienstreise nachgetragen\n");
  s.WriteFile("horalis.cfg", "bundesland=BY\n");
}

std::string RecordBytes(const ParameterRecord& record) {
  const ParameterRecordBytes bytes = EncodeParameterRecord(record);
  return {bytes.begin(), bytes.end()};
}

std::string ParameterFileBytesOf(const ParameterRecord& record) {
  const std::string one = RecordBytes(record);
  return one + one + one;
}

std::string HistoryEntry(std::string_view isoDate, const ParameterRecord& record) {
  return std::string(isoDate) + RecordBytes(record);
}

ParameterRecord WithHoursPerDay(std::string_view hours) {
  ParameterRecord record = DefaultParameters();
  record[ParameterSlot::hoursPerDay] = std::string(hours);
  return record;
}

std::string Padded(std::string_view utf8, std::size_t cells) {
  std::string text = Utf8ToCp437(utf8);
  text.resize(cells, ' ');
  return Cp437ToUtf8(text);
}

std::vector<std::string> TableRows(const Scenario& s, int first, int last) {
  std::vector<std::string> rows;
  for (int row = first; row <= last; ++row)
    rows.push_back(s.Text(row, 6, 75));
  return rows;
}

std::string PageMessage(const Scenario& s) {
  std::string text = s.Text(21, 6, 79);
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

}  // namespace horalis::testing
