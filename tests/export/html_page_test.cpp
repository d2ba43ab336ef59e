// The HTML page as text: escaping, what each page holds, and that it stands alone (no
// script, nothing fetched from anywhere) and stays small.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/calendar_date.h"
#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "export/export_account.h"
#include "export/export_period.h"
#include "export/html_page.h"
#include "export/page_data.h"
#include "export/svg_writer.h"
#include "page_month_fixture.h"
#include "support/temporary_directory.h"
#include "text_parts.h"

namespace horalis::testing {
namespace {

std::string PageOf(const char* period) {
  return FormatHtml(CollectPage(*ParsePeriod(period), DefaultParameters()));
}

class HtmlPage : public MarchOfEveryKindTest {};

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
                    "<tr><td>Do</td><td>09.03.1995</td><td></td><td></td><td></td><td "
                    "class=\"s\"></td><td class=\"hm\"></td><td></td><td class=\"bar\"></td><td "
                    "class=\"hm\"></td><td></td><td class=\"s\">DAS PASSWORT FUER DIESEN TAG "
                    "STIMMT NICHT !</td>"))
      << month;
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
           // the totals as the CSV writes them, each also as h:mm
           "<tr><th>Gesamtstundenzahl</th><td class=\"n hm\">53:51</td><td "
           "class=\"n\">53,850</td></tr>",
           "<tr><th>\u00DCberstunden</th><td class=\"n hm\">7:39</td><td "
           "class=\"n\">7,650</td></tr>",
           "<tr><th>Arbeitstage</th><td class=\"n\">9</td></tr>",
           "<tr><th>Urlaubstage</th><td class=\"n\">1,5</td></tr>",
           "<tr><th>Krankheitstage</th><td class=\"n\">1</td></tr>",
           // the vacation: 22 carried over and 30 new, 1.5 taken out of the old days
           "<tr><th>Urlaub 1995</th><td class=\"n\">1,5 Tage</td></tr>",
           "<tr><th>verbleibender alter Urlaub</th><td class=\"n\">20,5 Tage</td></tr>",
           "<tr><th>verbleibender neuer Urlaub</th><td class=\"n\">30,0 Tage</td></tr>",
           // March's bar: the target as the account counts it, the hours less the overtime,
           // so that the difference is the totals' overtime
           "<td>M\u00E4rz</td><td class=\"n hm\">53:51</td><td class=\"n\">53,850</td><td "
           "class=\"n hm\">46:12</td><td class=\"n\">46,200</td><td class=\"n\">9</td><td "
           "class=\"n hm\">7:39</td><td class=\"n\">7,650</td></tr>",
           "\u00DCberstunden (Stunden, aufgelaufen)",
           "0 Stunden",
       }) {
    EXPECT_TRUE(Holds(page, part)) << part;
  }
}

// The vacation part of a year's page, from its heading to the end of its section.
std::string VacationSection(const std::string& page) {
  const std::size_t begin = page.find("<section id=\"urlaub\">");
  if (begin == std::string::npos) return {};
  const std::size_t end = page.find("</section>", begin);
  return page.substr(begin, end - begin);
}

// Without the account, the vacation overview's figures alone, as they always were; with it,
// the account's Resturlaub besides, and the overview's total named as a Rest without lapse.
// March of every kind: 22 carried over and 30 new (the default parameters), 1.5 taken.
TEST_F(HtmlPage, TheVacationWithAndWithoutTheAccount) {
  const std::string overview =
      "<section id=\"urlaub\"><h2>Urlaub 1995</h2>\n<table>"
      "<tr><th>vorhandener alter Urlaub</th><td class=\"n\">22,0 Tage</td></tr>"
      "<tr><th>vorhandener neuer Urlaub</th><td class=\"n\">30,0 Tage</td></tr>"
      "<tr><th>Urlaub zusammen</th><td class=\"n\">52,0 Tage</td></tr>"
      "<tr><th>Urlaub 1995</th><td class=\"n\">1,5 Tage</td></tr>"
      "<tr><th>verbleibender alter Urlaub</th><td class=\"n\">20,5 Tage</td></tr>"
      "<tr><th>verbleibender neuer Urlaub</th><td class=\"n\">30,0 Tage</td></tr>";
  const std::string overviewKey =
      "<p class=\"key\">Der alte Urlaub wird zuerst verbraucht. Gez\u00E4hlt sind die Tage "
      "unter dem aktuellen Passwort, ein halber Tag als 0,5.";
  const std::string weekends =
      "<table><tr><th>Krankheitstage</th><td class=\"n\">1</td></tr>"
      "<tr><th>Samstage</th><td class=\"n\">1</td></tr>"
      "<tr><th>Sonntage</th><td class=\"n\">1</td></tr></table>\n";

  PageData page = CollectPage(*ParsePeriod("1995"), DefaultParameters());
  EXPECT_EQ(VacationSection(FormatHtml(page)),
            overview +
                "<tr><th>verbleibender Urlaub zusammen</th><td class=\"n\">50,5 Tage</td></tr>"
                "</table>\n" +
                overviewKey + "</p>\n" + weekends);

  // The account of a year whose 22 days carried over lapsed on 31 March, 1.5 taken after
  // it: 30 + 22 - 1.5 - 22 = 28.5.
  ExportAccount account;
  account.vacation = {.year = 1995,
                      .entitlement = 30,
                      .carried = 22,
                      .carriedFromParameters = true,
                      .lapse = CalendarDate{1995, 3, 31},
                      .taken = 1.5,
                      .expired = 22};
  page.data.account = account;
  EXPECT_EQ(
      VacationSection(FormatHtml(page)),
      overview +
          "<tr><th>verbleibender Urlaub ohne Verfall</th><td class=\"n\">50,5 Tage</td></tr>"
          "</table>\n" +
          overviewKey +
          " So rechnet die Urlaubs\u00FCbersicht (F5), mit den heutigen Parametern; sie "
          "l\u00E4sst nichts verfallen.</p>\n"
          "<table><tr><th>Anspruch (Urlaubstage am 01.01.1995)</th><td class=\"n\">30,0 "
          "Tage</td></tr>"
          "<tr><th>\u00DCbertrag aus den Parametern (F6)</th><td class=\"n\">22,0 Tage</td></tr>"
          "<tr><th>genommen</th><td class=\"n\">1,5 Tage</td></tr>"
          "<tr><th>verfallen am 31.03.1995</th><td class=\"n\">22,0 Tage</td></tr>"
          "<tr><th>Resturlaub</th><td class=\"n\">28,5 Tage</td></tr></table>\n"
          "<p class=\"key\">Der Resturlaub des Arbeitszeitkontos: genommene Tage verbrauchen "
          "zuerst den \u00DCbertrag; was davon bis zum Stichtag nicht genommen ist, "
          "verf\u00E4llt, sobald der Tag vorbei ist.</p>\n" +
          weekends);

  // A year the account carries from the one before, with no lapse.
  account.vacation.carriedFromParameters = false;
  account.vacation.lapse = std::nullopt;
  account.vacation.expired = 0;
  page.data.account = account;
  const std::string carried = VacationSection(FormatHtml(page));
  EXPECT_TRUE(Holds(carried, "<tr><th>\u00DCbertrag aus 1994</th><td class=\"n\">22,0 Tage"))
      << carried;
  EXPECT_TRUE(Holds(carried,
                    "<tr><th>verfallen</th><td class=\"n\">0,0 Tage</td></tr>"
                    "<tr><th>Resturlaub</th><td class=\"n\">50,5 Tage</td></tr>"))
      << carried;
}

TEST_F(HtmlPage, TheMonthPageListsTheSavedDays) {
  const std::string page = PageOf("1995.03");
  for (const char* part : {
           "<h1>Stunden\u00FCbersicht (Monat) M\u00E4rz 1995</h1>",
           "<tr><td>Mi</td><td>01.03.1995</td><td>07:00</td><td>16:00</td><td>0</td><td "
           "class=\"s\">Normaler Tag</td><td class=\"n hm\">8:00</td><td class=\"n\">8,000</td>",
           "<tr><td>Fr</td><td>03.03.1995</td><td></td><td></td><td>1</td><td "
           "class=\"s\">Urlaub</td><td class=\"n hm\">7:12</td><td class=\"n\">7,200</td>",
           "<tr><th>Gesamtstundenzahl</th><td class=\"n hm\">53:51</td><td "
           "class=\"n\">53,850</td></tr>",
       }) {
    EXPECT_TRUE(Holds(page, part)) << part;
  }
  EXPECT_FALSE(Holds(page, "08.03.1995"));  // the note, as in the month list
  EXPECT_FALSE(Holds(page, "Kalender"));
}

// Each day of the calendar is lettered with its stored status code, the code the user
// knows from the mask; only a note, a day under another password and an unknown status get
// a mark of their own, none of them a code. The legend's swatches name the codes.
TEST_F(HtmlPage, TheCalendarLettersEachDayWithItsStatusCode) {
  const std::string page = PageOf("1995");
  const struct {
    const char* day;  // the hover text's start
    const char* mark;
  } cases[] = {
      {"Mi 01.03.1995", "0"}, {"Do 02.03.1995", "4"}, {"Fr 03.03.1995", "1"},
      {"Sa 04.03.1995", "7"}, {"Mo 06.03.1995", "2"}, {"Di 07.03.1995", "3"},
      {"Mi 08.03.1995", "N"}, {"09.03.1995", "P"},    {"So 12.03.1995", "9"},
      {"Mo 13.03.1995", "8"}, {"Di 14.03.1995", "B"}, {"Mi 15.03.1995", "?"},
  };
  for (const auto& c : cases) {
    const std::size_t title = page.find("<title>" + std::string(c.day));
    ASSERT_NE(title, std::string::npos) << c.day;
    const std::size_t end = page.find("</g>", title);
    const std::string cell = page.substr(title, end - title);
    EXPECT_TRUE(Holds(cell, "text-anchor=\"middle\">" + std::string(c.mark) + "</text>"))
        << c.day << ": " << cell;
  }
  // A day with nothing saved has no letter.
  const std::size_t empty = page.find("<title>So 05.03.1995");
  EXPECT_FALSE(Holds(page.substr(empty, page.find("</g>", empty) - empty), "<text"));
  for (const char* swatch :
       {"<span class=\"sw k-worked\">0 4 5 6 A</span>", "<span class=\"sw k-half\">2 C D E</span>",
        "<span class=\"sw k-holiday\">B</span>", "<span class=\"sw k-note\">N</span>",
        "<span class=\"sw k-foreign\">P</span>"}) {
    EXPECT_TRUE(Holds(page, swatch)) << swatch;
  }
}

// What the hover text shows is on the page without a pointer too: each month's days in a
// folded list under the calendar, with their weekday, status, remarks and the note.
TEST_F(HtmlPage, TheYearPageListsEachMonthsDaysUnderTheCalendar) {
  const std::string page = PageOf("1995");
  EXPECT_TRUE(Holds(page, "<details class=\"days\"><summary>Tage M\u00E4rz 1995 (13)</summary>"))
      << page;
  EXPECT_EQ(page.find("<summary>Tage Januar"), std::string::npos);  // nothing saved
  for (const char* row : {
           "<tr><td>Fr</td><td>10.03.1995</td><td>07:00</td><td>15:00</td><td>0</td><td "
           "class=\"s\">Normaler Tag</td><td class=\"n hm\">7:00</td><td "
           "class=\"n\">7,000</td><td class=\"n hm\">-0:12</td><td class=\"n\">-0,200</td><td "
           "class=\"s\"></td><td class=\"r\">&lt;script&gt;",
           "<tr><td>Mi</td><td>08.03.1995</td><td></td><td></td><td>0</td><td "
           "class=\"s\">Normaler Tag</td><td class=\"hm\"></td><td></td><td "
           "class=\"hm\"></td><td></td><td class=\"s\">Notiz</td><td "
           "class=\"r\">Zahnarzt</td></tr>",
           "<tr><td>Do</td><td>09.03.1995</td><td></td><td></td><td></td><td "
           "class=\"s\"></td><td class=\"hm\"></td><td></td><td class=\"hm\"></td><td></"
           "td><td class=\"s\">DAS PASSWORT FUER DIESEN TAG STIMMT NICHT !</td><td "
           "class=\"r\"></td></tr>",
       }) {
    EXPECT_TRUE(Holds(page, row)) << row;
  }
}

// A month page: the sums of its calendar weeks, and on every page the foot with the
// parameters as the parameter screen names them and the day the page was made.
TEST_F(HtmlPage, TheMonthPageSumsItsWeeksAndNamesItsParameters) {
  PageData data = CollectPage(*ParsePeriod("1995.03"), DefaultParameters());
  data.made = CalendarDate{1995, 4, 2};
  const std::string page = FormatHtml(data);
  for (const char* part : {
           "<tr><th>KW</th><th>Tage</th><th class=\"hm\">Stunden</th><th>Stunden</th>",
           "<tr><td class=\"n\">9</td><td>01.03.-05.03.</td><td class=\"n hm\">25:57</td><td "
           "class=\"n\">25,950</td><td class=\"n hm\">4:21</td><td class=\"n\">4,350</td></tr>",
           "<tr><td class=\"n\">13</td><td>27.03.-31.03.</td>",
           "<footer><p>Aktuelle Parameter: Stunden pro Tag 7,20 Std., Mittagspause 0,75 Std., "
           "Pause 0,25 Std., Berechnungsart 1 = Minutentakt. Erstellt am 02.04.1995 mit "
           "horalis-export.</p></footer>",
           "<input type=\"checkbox\" id=\"hm\" class=\"toggle\">",
       }) {
    EXPECT_TRUE(Holds(page, part)) << part;
  }
  ParameterRecord sixMinutes = DefaultParameters();
  sixMinutes[ParameterSlot::calculationMethod] = "2";
  sixMinutes[ParameterSlot::lunchBreak] = "0.50";
  const std::string other = FormatHtml(CollectPage(*ParsePeriod("1995.03"), sixMinutes));
  EXPECT_TRUE(Holds(other,
                    "Mittagspause 0,50 Std., Pause 0,25 Std., Berechnungsart 2 = "
                    "6-Minutentakt.</p></footer>"))
      << other;
  EXPECT_FALSE(Holds(other, "Erstellt am"));  // no day given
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
