// The year's page opened in a real browser, headless Chromium: the document it reads holds
// the twelve months and the year's total hours as the JSON export gives them, and the
// picture it draws is not blank. Ends with 77 (skipped) when Chromium is not installed.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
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

// The number of different pixels of an 8-bit PNG (grey, RGB, palette, with or without
// alpha), counted up to `enough`; nothing for a file this reader does not take.
std::optional<std::size_t> PngColours(const std::string& png, std::size_t enough) {
  if (png.size() < 33 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return std::nullopt;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::size_t bytesPerPixel = 0;
  std::string compressed;
  for (std::size_t at = 8; at + 8 <= png.size();) {
    const std::uint32_t length = BigEndian(png, at);
    const std::string type = png.substr(at + 4, 4);
    if (at + 12 + length > png.size()) return std::nullopt;
    const std::string data = png.substr(at + 8, length);
    if (type == "IHDR") {
      width = BigEndian(data, 0);
      height = BigEndian(data, 4);
      const int depth = static_cast<unsigned char>(data[8]);
      const int colourType = static_cast<unsigned char>(data[9]);
      const int interlace = static_cast<unsigned char>(data[12]);
      if (depth != 8 || interlace != 0) return std::nullopt;
      const std::size_t channels[] = {1, 0, 3, 1, 2, 0, 4};
      if (colourType > 6 || channels[colourType] == 0) return std::nullopt;
      bytesPerPixel = channels[colourType];
    } else if (type == "IDAT") {
      compressed += data;
    }
    at += 12 + length;
  }
  if (bytesPerPixel == 0 || width == 0 || height == 0) return std::nullopt;
  const std::size_t stride = width * bytesPerPixel;
  std::vector<unsigned char> raw(height * (stride + 1));
  uLongf rawSize = raw.size();
  if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(compressed.data()),
                 compressed.size()) != Z_OK ||
      rawSize != raw.size()) {
    return std::nullopt;
  }
  std::vector<unsigned char> previous(stride, 0);
  std::vector<unsigned char> row(stride);
  std::set<std::string> colours;
  for (std::size_t y = 0; y < height; ++y) {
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
    for (std::size_t x = 0; x < width; ++x) {
      colours.emplace(reinterpret_cast<const char*>(&row[x * bytesPerPixel]), bytesPerPixel);
      if (colours.size() >= enough) return colours.size();
    }
    previous = row;
  }
  return colours.size();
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

  ChildProcess RunExport(const std::string& format, const std::string& period = "1995") {
    return RunChildProcess(HORALIS_EXPORT_PROGRAM, {"--format", format, period},
                           std::string(kDefaultPassword) + "\n");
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
  const std::optional<std::size_t> colours = PngColours(ReadFile(shot), 16);
  ASSERT_TRUE(colours.has_value()) << "not a PNG this test reads: " << shot;
  // White paper alone would be one colour; the calendar brings a dozen.
  EXPECT_GE(*colours, 16u);
}

}  // namespace
}  // namespace horalis::testing

int main(int argc, char** argv) {
  if (!horalis::testing::FindChromium()) {
    std::cout << "chromium is not installed (Debian package chromium): skipped\n";
    return 77;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
