// The year's page opened in a real browser, headless Chromium: the document it reads holds
// the twelve months and the year's total hours as the JSON export gives them, the picture
// it draws is not blank, and the calendar's cells have the colours of their kind, the
// weekend and the holiday. Ends with 77 (skipped) when Chromium is not installed.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/parameter_file.h"
#include "core/parameter_record.h"
#include "page_month_fixture.h"
#include "support/child_process.h"
#include "support/temporary_directory.h"

#ifndef HORALIS_EXPORT_PROGRAM
#error "HORALIS_EXPORT_PROGRAM must name the built horalis-export"
#endif

namespace horalis::testing {
namespace {

// The browser's path, found on PATH as a shell would.
std::optional<std::string> FindChromium() {
  const char* const path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::istringstream folders(path);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    for (const char* name : {"chromium", "chromium-browser"}) {
      const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
  }
  return std::nullopt;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a);
  const int pb = std::abs(p - b);
  const int pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// The pixels of an 8-bit PNG (grey, RGB, palette, with or without alpha), each as its
// bytes; nothing for a file this reader does not take.
struct PngImage {
  std::size_t width = 0;
  std::size_t height = 0;
  std::size_t bytesPerPixel = 0;
  std::vector<unsigned char> pixels;  // row by row, without the filter bytes

  std::string Pixel(std::size_t x, std::size_t y) const {
    return {reinterpret_cast<const char*>(&pixels.at((y * width + x) * bytesPerPixel)),
            bytesPerPixel};
  }
};

std::optional<PngImage> ReadPng(const std::string& png) {
  if (png.size() < 33 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return std::nullopt;
  PngImage image;
  std::string compressed;
  for (std::size_t at = 8; at + 8 <= png.size();) {
    const std::uint32_t length = BigEndian(png, at);
    const std::string type = png.substr(at + 4, 4);
    if (at + 12 + length > png.size()) return std::nullopt;
    const std::string data = png.substr(at + 8, length);
    if (type == "IHDR") {
      image.width = BigEndian(data, 0);
      image.height = BigEndian(data, 4);
      const int depth = static_cast<unsigned char>(data[8]);
      const int colourType = static_cast<unsigned char>(data[9]);
      const int interlace = static_cast<unsigned char>(data[12]);
      if (depth != 8 || interlace != 0) return std::nullopt;
      const std::size_t channels[] = {1, 0, 3, 1, 2, 0, 4};
      if (colourType > 6 || channels[colourType] == 0) return std::nullopt;
      image.bytesPerPixel = channels[colourType];
    } else if (type == "IDAT") {
      compressed += data;
    }
    at += 12 + length;
  }
  const std::size_t bytesPerPixel = image.bytesPerPixel;
  if (bytesPerPixel == 0 || image.width == 0 || image.height == 0) return std::nullopt;
  const std::size_t stride = image.width * bytesPerPixel;
  std::vector<unsigned char> raw(image.height * (stride + 1));
  uLongf rawSize = raw.size();
  if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(compressed.data()),
                 compressed.size()) != Z_OK ||
      rawSize != raw.size()) {
    return std::nullopt;
  }
  std::vector<unsigned char> previous(stride, 0);
  std::vector<unsigned char> row(stride);
  image.pixels.reserve(image.height * stride);
  for (std::size_t y = 0; y < image.height; ++y) {
    const unsigned char* line = &raw[y * (stride + 1)];
    const int filter = line[0];
    for (std::size_t i = 0; i < stride; ++i) {
      const int a = i >= bytesPerPixel ? row[i - bytesPerPixel] : 0;
      const int b = previous[i];
      const int c = i >= bytesPerPixel ? previous[i - bytesPerPixel] : 0;
      const int predictor = filter == 1   ? a
                            : filter == 2 ? b
                            : filter == 3 ? (a + b) / 2
                            : filter == 4 ? Paeth(a, b, c)
                                          : 0;
      row[i] = static_cast<unsigned char>(line[1 + i] + predictor);
    }
    image.pixels.insert(image.pixels.end(), row.begin(), row.end());
    previous = row;
  }
  return image;
}

// The number of different pixels of an image, counted up to `enough`.
std::size_t Colours(const PngImage& image, std::size_t enough) {
  std::set<std::string> colours;
  for (std::size_t y = 0; y < image.height; ++y) {
    for (std::size_t x = 0; x < image.width; ++x) {
      colours.insert(image.Pixel(x, y));
      if (colours.size() >= enough) return colours.size();
    }
  }
  return colours.size();
}

// "#eeeeee" as the red, green and blue of a pixel, the way `PngImage::Pixel` gives it
// (an alpha channel, if any, fully opaque).
std::string Rgb(const char* hex, std::size_t bytesPerPixel) {
  std::string pixel;
  for (int i = 0; i < 3; ++i)
    pixel += static_cast<char>(std::stoi(std::string(hex + 1 + 2 * i, 2), nullptr, 16));
  if (bytesPerPixel == 4) pixel += '\xff';
  return pixel;
}

// A screenshot of a year's page of 1995 with its calendar located: from the one cell under
// another password (9 March) and the vacation day six cells to its left (3 March), the
// first blocks of their colours from the top (the edges of letters have the colours too,
// here and there, and the legend's swatches come below the calendar).
struct CalendarShot {
  PngImage image;
  double middleX = 0;  // of the cell of 9 March
  double middleY = 0;
  double unit = 0;  // pixels per unit of the picture, in which cells are 26 apart

  // The pixel in the middle of the cell of a day of 1995.
  std::string Cell(int month, int day) const {
    const auto x = static_cast<std::size_t>(std::lround(middleX + (day - 9) * 26 * unit));
    const auto y = static_cast<std::size_t>(std::lround(middleY + (month - 3) * 26 * unit));
    return image.Pixel(x, y);
  }
  std::string Rgb(const char* hex) const { return horalis::testing::Rgb(hex, image.bytesPerPixel); }
};

std::optional<CalendarShot> LocateCalendar(PngImage image) {
  if (image.bytesPerPixel < 3) return std::nullopt;
  const std::string foreign = Rgb("#505050", image.bytesPerPixel);
  const std::string vacation = Rgb("#7cc77c", image.bytesPerPixel);
  constexpr std::size_t kRun = 15;  // pixels of a colour in a row: a cell, not a letter
  // The first run of `colour` in row y from x on: its first and last x.
  const auto runIn = [&image](
                         const std::string& colour, std::size_t y,
                         std::size_t from) -> std::optional<std::pair<std::size_t, std::size_t>> {
    std::size_t run = 0;
    for (std::size_t x = from; x < image.width; ++x) {
      run = image.Pixel(x, y) == colour ? run + 1 : 0;
      if (run < kRun) continue;
      std::size_t last = x;
      while (last + 1 < image.width && image.Pixel(last + 1, y) == colour)
        ++last;
      return std::pair{x + 1 - run, last};
    }
    return std::nullopt;
  };
  for (std::size_t y = 0; y < image.height; ++y) {
    const auto cell = runIn(foreign, y, 0);
    if (!cell) continue;
    // Down the cell's left side, past the white mark in its middle.
    std::size_t bottom = y;
    while (bottom + 1 < image.height && image.Pixel(cell->first + 1, bottom + 1) == foreign)
      ++bottom;
    CalendarShot shot;
    shot.middleX = static_cast<double>(cell->first + cell->second) / 2;
    shot.middleY = static_cast<double>(y + bottom) / 2;
    // Past the middle row's mark ("U"), at the top of the cells.
    const auto third = runIn(vacation, y + 1, 0);
    if (!third || third->first >= cell->first) return std::nullopt;
    shot.unit = static_cast<double>(cell->first - third->first) / (6 * 26);
    shot.image = std::move(image);
    return shot;
  }
  return std::nullopt;
}

// A full year 1995, its March with a day of every kind, written as a page.
class BrowserPage : public ::testing::Test {
 protected:
  void SetUp() override {
    chromium_ = *FindChromium();
    WriteParameterFile(DefaultParameters());
    WriteFullYear("1995");
    WriteMonthFile("1995.03", MarchOfEveryKind());
    const ChildProcess page = RunExport("html");
    ASSERT_EQ(page.exitCode, 0) << page.errors;
    pagePath_ = directory_.Path() / "1995.html";
    std::ofstream(pagePath_, std::ios::binary) << page.output;
  }

  ChildProcess RunExport(const std::string& format, const std::string& period = "1995",
                         const std::vector<std::string>& options = {}) {
    std::vector<std::string> arguments = {"--format", format};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(period);
    return RunChildProcess(HORALIS_EXPORT_PROGRAM, arguments, std::string(kDefaultPassword) + "\n");
  }

  // The page in a window as large as the one of a desktop, its calendar located.
  std::optional<CalendarShot> ShootCalendar(const std::filesystem::path& page) {
    const std::filesystem::path shot = page.string() + ".png";
    const ChildProcess run =
        RunChromium({"--screenshot=" + shot.string(), "--window-size=1200,1600", page.string()});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::optional<PngImage> image = ReadPng(ReadFile(shot));
    EXPECT_TRUE(image.has_value()) << "not a PNG this test reads: " << shot;
    if (!image) return std::nullopt;
    std::optional<CalendarShot> located = LocateCalendar(std::move(*image));
    EXPECT_TRUE(located.has_value()) << "no cell under another password in " << shot;
    return located;
  }

  // The total hours of the period as the JSON export gives them, with a decimal comma.
  std::string JsonHours(const std::string& period) {
    const ChildProcess json = RunExport("json", period);
    EXPECT_EQ(json.exitCode, 0) << json.errors;
    const std::string key = "\"totals\": {\"hours\": ";
    const std::size_t at = json.output.find(key);
    if (at == std::string::npos) return "no hours in " + json.output;
    std::string hours =
        json.output.substr(at + key.size(), json.output.find(',', at) - at - key.size());
    if (const std::size_t point = hours.find('.'); point != std::string::npos) hours[point] = ',';
    return hours;
  }

  // A page of the export written into the test's directory.
  std::filesystem::path WritePage(const std::string& name, const std::string& period,
                                  const std::vector<std::string>& options = {}) {
    const ChildProcess page = RunExport("html", period, options);
    EXPECT_EQ(page.exitCode, 0) << page.errors;
    const std::filesystem::path path = directory_.Path() / name;
    std::ofstream(path, std::ios::binary) << page.output;
    return path;
  }

  // What a script finds in the page after the browser has laid it out `width` x `height`
  // pixels large: the page is shown in a frame of that size (a headless window is never
  // narrower than 500 pixels), and the script, run in the frame once the page has loaded,
  // tells its findings with say(name, value), which --dump-dom shows in the outer page.
  // The page itself has no script; the outer page is the test's own.
  std::map<std::string, std::string> Probe(const std::filesystem::path& page, int width, int height,
                                           const std::string& script) {
    std::string source;
    for (const char c : ReadFile(page)) {
      source += c == '&'   ? std::string("&amp;")
                : c == '"' ? std::string("&quot;")
                           : std::string(1, c);
    }
    const std::string outer =
        "<!DOCTYPE html><html><body style=\"margin:0\"><iframe id=\"page\" style=\"border:0;"
        "width:" +
        std::to_string(width) + "px;height:" + std::to_string(height) + "px\" srcdoc=\"" + source +
        "\"></iframe>"
        "<script type=\"text/plain\" id=\"probe\">(function(){const found=[];"
        "const say=(k,v)=>found.push(k+'='+v);" +
        script +
        "return found.join('\\n');})()"
        "</script><script>document.getElementById('page').onload=function(){"
        "const pre=document.createElement('pre');pre.id='found';pre.textContent='\\n'+"
        "this.contentWindow.eval(document.getElementById('probe').textContent)+'\\n';"
        "document.body.appendChild(pre);};</script></body></html>";
    const std::filesystem::path probed = page.string() + ".probe.html";
    std::ofstream(probed, std::ios::binary) << outer;
    const ChildProcess dom =
        RunChromium({"--dump-dom",
                     "--window-size=" + std::to_string(std::max(width, 500) + 40) + "," +
                         std::to_string(height + 40),
                     "file://" + probed.string()});
    EXPECT_EQ(dom.exitCode, 0) << dom.errors;
    std::map<std::string, std::string> found;
    const std::size_t at = dom.output.find("<pre id=\"found\">");
    EXPECT_NE(at, std::string::npos) << dom.output.substr(0, 2000);
    if (at == std::string::npos) return found;
    std::istringstream lines(dom.output.substr(at, dom.output.find("</pre>", at) - at));
    std::string line;
    while (std::getline(lines, line)) {
      const std::size_t equals = line.find('=');
      if (equals != std::string::npos) found[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return found;
  }

  // The number of pages of the page printed on A4, as pdfinfo reads the PDF; nothing
  // when pdfinfo is not there.
  std::optional<int> PrintedPages(const std::filesystem::path& page) {
    const std::filesystem::path pdf = page.string() + ".pdf";
    const ChildProcess print = RunChromium(
        {"--no-pdf-header-footer", "--print-to-pdf=" + pdf.string(), "file://" + page.string()});
    EXPECT_EQ(print.exitCode, 0) << print.errors;
    const ChildProcess info = RunChildProcess("/usr/bin/pdfinfo", {pdf.string()}, "");
    if (info.exitCode != 0) return std::nullopt;
    const std::size_t at = info.output.find("Pages:");
    if (at == std::string::npos) return std::nullopt;
    return std::stoi(info.output.substr(at + 6));
  }

  ChildProcess RunChromium(const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {"--headless", "--no-sandbox", "--disable-gpu",
                                    "--user-data-dir=" + (directory_.Path() / "profile").string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunChildProcess(chromium_, all, "");
  }

  TemporaryDirectory directory_;
  std::string chromium_;
  std::filesystem::path pagePath_;
};

TEST_F(BrowserPage, TheDocumentHoldsTheMonthsTheLegendAndTheYearsHours) {
  const std::string hours = JsonHours("1995");
  const ChildProcess dom = RunChromium({"--dump-dom", "file://" + pagePath_.string()});
  ASSERT_EQ(dom.exitCode, 0) << dom.errors;
  for (const char* month : {"Januar", "Februar", "M\u00E4rz", "April", "Mai", "Juni", "Juli",
                            "August", "September", "Oktober", "November", "Dezember"}) {
    EXPECT_NE(dom.output.find(month), std::string::npos) << month;
  }
  // The legend, in the words of the mask's legend.
  for (const char* text : {"Urlaub", "Krank", "Feiertag", "Samstag", "Sonntag"})
    EXPECT_NE(dom.output.find(text), std::string::npos) << text;
  EXPECT_NE(dom.output.find("<td class=\"n\">" + hours + "</td>"), std::string::npos)
      << "the year's hours " << hours << " in\n"
      << dom.output.substr(0, 2000);
  EXPECT_NE(dom.output.find("<svg"), std::string::npos);
}

TEST_F(BrowserPage, TheMonthPageHoldsItsDaysAndTheMonthsHours) {
  const std::string hours = JsonHours("1995.03");
  const ChildProcess page = RunExport("html", "1995.03");
  ASSERT_EQ(page.exitCode, 0) << page.errors;
  const std::filesystem::path path = directory_.Path() / "1995.03.html";
  std::ofstream(path, std::ios::binary) << page.output;
  const ChildProcess dom = RunChromium({"--dump-dom", "file://" + path.string()});
  ASSERT_EQ(dom.exitCode, 0) << dom.errors;
  EXPECT_NE(dom.output.find("M\u00E4rz 1995"), std::string::npos);
  EXPECT_NE(dom.output.find("01.03.1995"), std::string::npos);
  EXPECT_NE(dom.output.find("<td class=\"n\">" + hours + "</td>"), std::string::npos)
      << "the month's hours " << hours << " in\n"
      << dom.output.substr(0, 2000);
}

TEST_F(BrowserPage, TheScreenshotIsNotBlank) {
  const std::filesystem::path shot = directory_.Path() / "1995.png";
  const ChildProcess run =
      RunChromium({"--screenshot=" + shot.string(), "--window-size=1200,1600", pagePath_.string()});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::optional<PngImage> image = ReadPng(ReadFile(shot));
  ASSERT_TRUE(image.has_value()) << "not a PNG this test reads: " << shot;
  // White paper alone would be one colour; the calendar brings a dozen.
  EXPECT_GE(Colours(*image, 16), 16u);
}

// What the browser draws for the cells of the calendar: a weekend with nothing saved grey,
// a weekday with nothing saved white, and with the holidays of Bavaria 1 January 1995 (a
// Sunday with nothing saved) in the holiday's colour.
TEST_F(BrowserPage, TheCalendarShadesTheWeekendAndFillsTheHoliday) {
  const ChildProcess bavaria = RunExport("html", "1995", {"--state", "BY"});
  ASSERT_EQ(bavaria.exitCode, 0) << bavaria.errors;
  const std::filesystem::path bavariaPath = directory_.Path() / "1995-by.html";
  std::ofstream(bavariaPath, std::ios::binary) << bavaria.output;
  const struct {
    std::filesystem::path page;
    const char* newYear;  // 1 January 1995, a Sunday
  } cases[] = {{pagePath_, "#eeeeee"}, {bavariaPath, "#e3d5f5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page.filename());
    const std::optional<CalendarShot> shot = ShootCalendar(c.page);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->Cell(1, 1), shot->Rgb(c.newYear));
    EXPECT_EQ(shot->Cell(1, 8), shot->Rgb("#eeeeee")) << "Sunday 8 January, nothing saved";
    EXPECT_EQ(shot->Cell(3, 11), shot->Rgb("#eeeeee")) << "Saturday 11 March, nothing saved";
    EXPECT_EQ(shot->Cell(3, 16), shot->Rgb("#ffffff")) << "Thursday 16 March, nothing saved";
  }
}

// Read a number the probe found; NaN when it found none.
double Number(const std::map<std::string, std::string>& found, const std::string& name) {
  const auto it = found.find(name);
  return it == found.end() ? std::nan("") : std::stod(it->second);
}

// The script's part that measures a page at phone width: how wide the document is, how
// large the calendar's labels and the tables' text are drawn, whether any table or picture
// reaches past the window outside a box of its own that scrolls, and whether a day's
// remark can be read with every folded list opened (no pointer to hover with).
constexpr const char* kPhoneProbe =
    "say('width',document.documentElement.scrollWidth);"
    "const cal=document.querySelector('svg.calendar');"
    "if(cal)say('label',cal.getBoundingClientRect().width/cal.viewBox.baseVal.width*10);"
    "let font=99;for(const td of document.querySelectorAll('td'))"
    "if(td.offsetHeight>0)font=Math.min(font,parseFloat(getComputedStyle(td).fontSize));"
    "say('font',font);"
    "let loose=0;for(const e of document.querySelectorAll('table,svg')){"
    "const box=e.closest('.wide');"
    "if(e.getBoundingClientRect().right>innerWidth+0.5&&(!box||"
    "getComputedStyle(box).overflowX!=='auto'))++loose;}"
    "say('loose',loose);"
    "for(const d of document.querySelectorAll('details'))d.open=true;"
    "say('openWidth',document.documentElement.scrollWidth);"
    "let remark=0;for(const td of document.querySelectorAll('td.r'))"
    "if(td.textContent.includes('Zahnarzt')&&td.offsetHeight>0&&!td.closest('title'))remark=1;"
    "say('remark',remark);";

// At the width of a phone (390 x 844) the page does not scroll sideways: the tables and
// pictures that are wider scroll in their own boxes, the calendar's labels stay 10 pixels
// and the tables' text readable, and the remark of a day, on the year page only a hover
// text in the calendar, is shown in the list of the month's days.
TEST_F(BrowserPage, APhoneShowsThePageWithoutScrollingSideways) {
  const std::filesystem::path month = WritePage("1995.03.html", "1995.03", {"--state", "BY"});
  const std::filesystem::path full = directory_.Path() / "full";
  std::filesystem::create_directory(full);
  for (const auto& [what, page] : std::vector<std::pair<std::string, std::filesystem::path>>{
           {"year", pagePath_}, {"month with its calendar", month}}) {
    SCOPED_TRACE(what);
    const std::map<std::string, std::string> found = Probe(page, 390, 844, kPhoneProbe);
    EXPECT_LE(Number(found, "width"), 390);
    EXPECT_LE(Number(found, "openWidth"), 390);
    EXPECT_EQ(Number(found, "loose"), 0);
    EXPECT_GE(Number(found, "label"), 9.99);
    EXPECT_GE(Number(found, "font"), 12);
  }
  EXPECT_EQ(Number(Probe(pagePath_, 390, 844, kPhoneProbe), "remark"), 1);
}

// The letters the browser shows in the calendar's cells: the stored status codes.
TEST_F(BrowserPage, TheCalendarShowsTheStatusCodes) {
  const std::map<std::string, std::string> found =
      Probe(pagePath_, 1200, 1600,
            "for(const g of document.querySelectorAll('svg.calendar g')){"
            "const t=g.querySelector('text');const title=g.querySelector('title').textContent;"
            "const date=title.match(/(\\d\\d)\\.03\\.1995/);"
            "if(date&&t&&t.getBBox().width>0)say('m'+date[1],t.textContent);}");
  const struct {
    const char* day;
    const char* code;
  } cases[] = {{"01", "0"}, {"02", "4"}, {"03", "1"}, {"04", "7"}, {"06", "2"}, {"07", "3"},
               {"08", "N"}, {"09", "P"}, {"12", "9"}, {"13", "8"}, {"14", "B"}, {"15", "?"}};
  for (const auto& c : cases) {
    const auto it = found.find(std::string("m") + c.day);
    ASSERT_NE(it, found.end()) << "no letter drawn on " << c.day << ".03.";
    EXPECT_EQ(it->second, c.code) << c.day << ".03.";
  }
  EXPECT_EQ(found.count("m05"), 0u) << "5 March, nothing saved, has no letter";
}

// One definition of the overtime: as the browser shows the year page, March's difference in
// "Stunden je Monat" is the overtime of the totals (the year has no other month). And the
// switch without a script shows every hour figure as h:mm instead.
TEST_F(BrowserPage, TheMonthsDifferenceIsTheTotalsOvertimeAndHoursSwitchToClockTime) {
  // March of every kind alone in its year.
  for (int month = 1; month <= 12; ++month) {
    if (month == 3) continue;
    std::filesystem::remove(directory_.Path() /
                            ("1995." + std::string(month < 10 ? "0" : "") + std::to_string(month)));
  }
  const std::filesystem::path page = WritePage("march-only.html", "1995");
  const char* const rows =
      "const text=s=>{for(const tr of document.querySelectorAll('#monate tr,#summen tr'))"
      "if(tr.cells[0].textContent===s)return [...tr.cells].filter(c=>c.offsetWidth>0)"
      ".map(c=>c.innerText).join('|');return '';};"
      "const "
      "show=p=>{say(p+'march',text('M\\u00e4rz'));say(p+'overtime',text('\\u00dcberstunden'));};"
      "show('');document.getElementById('hm').click();show('hm');";
  std::map<std::string, std::string> found = Probe(page, 1200, 1600, rows);
  EXPECT_EQ(found["march"], "M\u00E4rz|53,850|46,200|9|7,650");
  EXPECT_EQ(found["overtime"], "\u00DCberstunden|7,650");
  EXPECT_EQ(found["hmmarch"], "M\u00E4rz|53:51|46:12|9|7:39");
  EXPECT_EQ(found["hmovertime"], "\u00DCberstunden|7:39");
}

// Printed on A4: a full month with a remark on every day on one page, its totals with it;
// the year, with everything a year's page holds, on as few pages as its parts need.
TEST_F(BrowserPage, PrintsAFullMonthOnOnePageAndTheYearOnTwo) {
  WriteMonthFile("1995.03", FullMarchWithRemarks());
  const struct {
    const char* what;
    std::filesystem::path page;
    int pages;
  } cases[] = {
      {"the full month", WritePage("full-march.html", "1995.03"), 1},
      {"the full month with its holiday calendar",
       WritePage("full-march-by.html", "1995.03", {"--state", "BY"}), 1},
      {"the full year", WritePage("full-year.html", "1995"), 2},
  };
  for (const auto& c : cases) {
    const std::optional<int> pages = PrintedPages(c.page);
    if (!pages) {
      if (std::getenv("CI") != nullptr && std::string(std::getenv("CI")) == "true")
        FAIL() << "pdfinfo (Debian package poppler-utils) is missing";
      GTEST_SKIP() << "pdfinfo is not installed (Debian package poppler-utils)";
    }
    EXPECT_EQ(*pages, c.pages) << c.what;
  }
}

}  // namespace
}  // namespace horalis::testing

int main(int argc, char** argv) {
  if (!horalis::testing::FindChromium()) {
    // CI installs every package the tests need: there a missing browser is a failure.
    const char* const ci = std::getenv("CI");
    if (ci != nullptr && std::string(ci) == "true") {
      std::cout << "chromium is not installed (Debian package chromium)\n";
      return 1;
    }
    std::cout << "chromium is not installed (Debian package chromium): skipped\n";
    return 77;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
