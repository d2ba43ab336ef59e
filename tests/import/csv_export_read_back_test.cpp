// The CSV that horalis-export writes, read back by the import: every day row gives its
// date, times, status and remark lines, whatever stands in the fields, with either decimal
// mark, and the totals and comment lines after the days are no days.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/calendar_date.h"
#include "common/csv_dialect.h"
#include "core/day_record.h"
#include "export/export_data.h"
#include "export/export_format.h"
#include "import/import_formats.h"

namespace horalis {
namespace {

ExportDay Row(std::string date, std::string arrival, std::string leave, std::string status,
              std::array<std::string, kRemarkLines> remarks) {
  ExportDay day;
  day.date = std::move(date);
  day.arrival = std::move(arrival);
  day.leave = std::move(leave);
  day.status = std::move(status);
  // These four fields are not compared afterwards. The note holds a separator, quotes and a
  // leading =, so the remark columns after it come out right only if it is quoted and read
  // properly.
  day.statusText = "Normaler Tag";
  day.hours = 7.75;
  day.overtime = -0.25;
  day.note = "=HINWEIS;\"X\"";
  day.remarks = std::move(remarks);
  return day;
}

TEST(CsvExportReadBack, TheExportsOwnCsvGivesItsDaysBack) {
  ExportData data;
  data.period = "1995.03";
  data.days = {
      Row("06.03.1995", "07:30", "16:00", "0", {"=1+1", "-MINUS", "+PLUS", "@AT", "LETZTE"}),
      Row("07.03.1995", "", "", "1", {"URLAUB; \"AM SEE\"", "", "", "", ""}),
      Row("08.03.1995", "08:00", "12:00", "A", {"", "ZWEITE ZEILE", "", "", ""}),
  };
  ExportDay foreign;
  foreign.date = "09.03.1995";
  foreign.foreignPassword = true;
  data.days.push_back(foreign);
  // Neither this day nor the unreadable month may come back as a day or a complaint: the expected
  // notRead holds the foreign row alone.
  data.impossibleDays.push_back({2, 31, "1995.02", {}});
  data.unreadableMonths.emplace_back("1995.04");

  for (const DecimalMark mark : {DecimalMark::kComma, DecimalMark::kPoint}) {
    const ImportInput input =
        ReadCsvImport(std::string(kUtf8ByteOrderMark) + FormatCsv(data, mark));
    ASSERT_EQ(input.days.size(), 3U);
    EXPECT_EQ(
        input.notRead,
        std::vector<std::string>{
            "Zeile 5: unter einem anderen Passwort gespeichert: der Export zeigt keine Werte"});
    // A remark line with another after it is filled to kRemarkLength and followed by a blank, so
    // the joined text can be split at fixed places. A longer `text` would make the unsigned
    // difference wrap.
    const auto line = [](const std::string& text) {
      return text + std::string(kRemarkLength - text.size(), ' ') + " ";
    };
    EXPECT_EQ(IsoText(input.days[0].date), "1995-03-06");
    EXPECT_EQ(input.days[0].arrival, "07:30");
    EXPECT_EQ(input.days[0].leave, "16:00");
    EXPECT_EQ(input.days[0].status, "0");
    EXPECT_EQ(input.days[0].remark,
              line("=1+1") + line("-MINUS") + line("+PLUS") + line("@AT") + "LETZTE");
    EXPECT_EQ(input.days[1].arrival, "");
    EXPECT_EQ(input.days[1].leave, "");
    EXPECT_EQ(input.days[1].status, "1");
    EXPECT_EQ(input.days[1].remark, "URLAUB; \"AM SEE\"");
    EXPECT_EQ(input.days[2].status, "A");
    // The empty first line leaves no blanks in front, so the place of the second line is not kept.
    EXPECT_EQ(input.days[2].remark, "ZWEITE ZEILE");
    EXPECT_EQ(input.days[2].source, "Zeile 4");
  }
}

}  // namespace
}  // namespace horalis
