// The HTML page as text: escaping, what each page holds, and that it stands alone (no
// script, nothing fetched from anywhere) and stays small.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "export/export_period.h"
#include "export/html_page.h"
#include "export/page_data.h"
#include "export/svg_writer.h"
#include "page_month_fixture.h"
#include "support/temporary_directory.h"

namespace horalis::testing {
namespace {

std::string PageOf(const char* period) {
  return FormatHtml(CollectPage(*ParsePeriod(period), DefaultParameters()));
}

bool Holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class HtmlPage : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteParameterFile(DefaultParameters());
    WriteMonthFile("1995.03", MarchOfEveryKind());
  }
  TemporaryDirectory directory_;
};

TEST(SvgWriter, EscapesTheFiveMarkupCharacters) {
  const struct {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"", ""},
      {"URLAUB", "URLAUB"},
      {"<script>&\"'", "&lt;script&gt;&amp;&quot;&#39;"},
      {"&amp;", "&amp;amp;"},
      {"a < b > c", "a &lt; b &gt; c"},
      {"\u00DCberstunden \u00BD", "\u00DCberstunden \u00BD"},
      {"Pause/Mittag", "Pause/Mittag"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Escaped(c.text), c.escaped) << c.text;
}

TEST(SvgWriter, ShapesWithTitlesAndTextAreEscaped) {
  SvgPicture svg(100, 20.5, "pic", "a \"label\"");
  svg.OpenGroup("k-worked", "Titel <b>");
  svg.Rect(1, 2.26, 3, 4);
  svg.Text(5, 6, "x & y", {}, TextAnchor::kMiddle);
  svg.Line(0, 0, 10, -2.5, "zero");
  svg.Polyline({{0, 1}, {2.5, 3}}, "line");
  EXPECT_EQ(svg.Finish(),
            "<svg viewBox=\"0 0 100 20.5\" role=\"img\" aria-label=\"a &quot;label&quot;\" "
            "class=\"pic\"><g class=\"k-worked\"><title>Titel &lt;b&gt;</title>"
            "<rect x=\"1\" y=\"2.3\" width=\"3\" height=\"4\"/>"
            "<text x=\"5\" y=\"6\" text-anchor=\"middle\">x &amp; y</text>"
            "<line class=\"zero\" x1=\"0\" y1=\"0\" x2=\"10\" y2=\"-2.5\"/>"
            "<polyline class=\"line\" points=\"0,1 2.5,3\"/></g></svg>");
}

TEST_F(HtmlPage, RemarksAreEscapedInTheHoverTextAndTheTable) {
  const std::string escaped = "&lt;script&gt;&amp;&quot;&#39;";
  const std::string year = PageOf("1995");
  EXPECT_TRUE(Holds(year,
                    "<title>Fr 10.03.1995\n07:00 - 15:00\nStatus 0 Normaler Tag\nStunden 7,000, "
                    "\u00DCberstunden -0,200\n" +
                        escaped + "</title>"))
      << year;
  const std::string month = PageOf("1995.03");
  EXPECT_TRUE(Holds(month, "<td class=\"r\">" + escaped + "</td>")) << month;
  for (const std::string& page : {year, month}) {
    EXPECT_FALSE(Holds(page, kMarkupRemark));
    EXPECT_FALSE(Holds(page, "<script"));
  }
}

TEST_F(HtmlPage, NothingOfADayUnderAnotherPassword) {
  const std::string year = PageOf("1995");
  EXPECT_TRUE(
      Holds(year, "<title>09.03.1995\nDAS PASSWORT FUER DIESEN TAG STIMMT NICHT !</title>"));
  const std::string month = PageOf("1995.03");
  EXPECT_TRUE(Holds(month,
                    "<tr><td>09.03.1995</td><td></td><td></td><td></td><td></td><td></td><td></td>"
                    "<td></td><td>DAS PASSWORT FUER DIESEN TAG STIMMT NICHT !</td>"));
  for (const std::string& page : {year, month})
    EXPECT_FALSE(Holds(page, "GEHEIM"));
}

TEST_F(HtmlPage, TheYearPageHoldsItsPartsInGerman) {
  const std::string page = PageOf("1995");
  EXPECT_TRUE(
      page.starts_with("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">"));
  EXPECT_TRUE(page.ends_with("</html>\n"));
  for (const char* part : {
           "<h1>Stunden\u00FCbersicht (Jahr) 1995</h1>",
           "Januar",
           "Februar",
           "M\u00E4rz",
           "April",
           "Mai",
           "Juni",
           "Juli",
           "August",
           "September",
           "Oktober",
           "November",
           "Dezember",
           // the legend, with the texts of the mask's legend
           "0 Normaler Tag, 4 Ohne Pause, 5 Ohne Mittag, 6 Ohne Pause/Mittag, A Vor 07:00",
           "2 halber T.Urlaub, C halber T.Urlaub ohne Pause",
           "8 \u00DCberstunden",
           "Fremdes Passwort",
           "nichts gespeichert",
           // the totals as the CSV writes them
           "<tr><th>Gesamtstundenzahl</th><td class=\"n\">53,850</td></tr>",
           "<tr><th>\u00DCberstunden</th><td class=\"n\">7,650</td></tr>",
           "<tr><th>Arbeitstage</th><td class=\"n\">9</td></tr>",
           "<tr><th>Urlaubstage</th><td class=\"n\">1,5</td></tr>",
           "<tr><th>Krankheitstage</th><td class=\"n\">1</td></tr>",
           // the vacation: 22 carried over and 30 new, 1.5 taken out of the old days
           "<tr><th>Urlaub 1995</th><td class=\"n\">1,5 Tage</td></tr>",
           "<tr><th>verbleibender alter Urlaub</th><td class=\"n\">20,5 Tage</td></tr>",
           "<tr><th>verbleibender neuer Urlaub</th><td class=\"n\">30,0 Tage</td></tr>",
           // March's bar: 9 working days of 7.2 hours
           "<td>M\u00E4rz</td><td class=\"n\">53,850</td><td class=\"n\">64,800</td>",
           "\u00DCberstunden (Stunden, aufgelaufen)",
           "0 Stunden",
       }) {
    EXPECT_TRUE(Holds(page, part)) << part;
  }
}

TEST_F(HtmlPage, TheMonthPageListsTheSavedDays) {
  const std::string page = PageOf("1995.03");
  for (const char* part : {
           "<h1>Stunden\u00FCbersicht (Monat) M\u00E4rz 1995</h1>",
           "<tr><td>01.03.1995</td><td>07:00</td><td>16:00</td><td>0</td><td>Normaler Tag</td>"
           "<td class=\"n\">8,000</td>",
           "<td>03.03.1995</td><td></td><td></td><td>1</td><td>Urlaub</td><td "
           "class=\"n\">7,200</td>",
           "<tr><th>Gesamtstundenzahl</th><td class=\"n\">53,850</td></tr>",
       }) {
    EXPECT_TRUE(Holds(page, part)) << part;
  }
  EXPECT_FALSE(Holds(page, "08.03.1995"));  // the note, as in the month list
  EXPECT_FALSE(Holds(page, "Kalender"));
}

// A page that opens offline and can be mailed as one file.
TEST_F(HtmlPage, HoldsNoScriptAndNoReferenceOutside) {
  WriteFullYear("1996");
  for (const char* period : {"1995", "1995.03", "1996", "1996.02", "1994"}) {
    const std::string page = PageOf(period);
    for (const char* reference :
         {"<script", "http:", "https:", "//", "src=", "href=", "<link", "@import", "url(", "<img",
          "<iframe", "<object", "<embed", "data:", "javascript:"}) {
      EXPECT_FALSE(Holds(page, reference)) << period << ": " << reference;
    }
  }
}

TEST_F(HtmlPage, AFullYearStaysWellUnderAMegabyte) {
  WriteFullYear("1996");
  const std::string page = PageOf("1996");
  EXPECT_LT(page.size(), 400'000u);
  EXPECT_TRUE(Holds(page, "Fr 20.12.1996\nStatus 1 Urlaub"));  // late in the year
}

}  // namespace
}  // namespace horalis::testing
