#include "support/scenario.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/run_program.h"
#include "common/cp437.h"
#include "common/io_error.h"
#include "common/utf8.h"
#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "entry/mask_layout.h"
#include "params/parameter_screen.h"
#include "screen/attributes.h"
#include "support/screen_dump.h"

namespace horalis::testing {

std::vector<std::uint8_t> KeyBytes(Key key) {
  const auto extended = [](std::uint8_t scanCode) {
    return std::vector<std::uint8_t>{0, scanCode};
  };
  switch (key) {
    case Key::kEnter:
      return {13};
    case Key::kEsc:
      return {27};
    case Key::kTab:
      return {9};
    case Key::kBackspace:
      return {8};
    case Key::kF1:
      return extended(scan::kF1);
    case Key::kF2:
      return extended(scan::kF2);
    case Key::kF3:
      return extended(scan::kF3);
    case Key::kF4:
      return extended(scan::kF4);
    case Key::kF5:
      return extended(scan::kF5);
    case Key::kF6:
      return extended(scan::kF6);
    case Key::kF7:
      return extended(scan::kF7);
    case Key::kF8:
      return extended(scan::kF8);
    case Key::kF9:
      return extended(scan::kF9);
    case Key::kF10:
      return extended(scan::kF10);
    case Key::kUp:
      return extended(scan::kUp);
    case Key::kDown:
      return extended(scan::kDown);
    case Key::kLeft:
      return extended(scan::kLeft);
    case Key::kRight:
      return extended(scan::kRight);
    case Key::kPgUp:
      return extended(scan::kPgUp);
    case Key::kPgDn:
      return extended(scan::kPgDn);
    case Key::kHome:
      return extended(scan::kHome);
    case Key::kEnd:
      return extended(scan::kEnd);
    case Key::kInsert:
      return extended(scan::kInsert);
    case Key::kDelete:
      return extended(scan::kDelete);
    case Key::kWithoutMeaning:
      return extended(scan::kWithoutMeaning);
  }
  throw std::logic_error("unknown key");
}

Scenario::Scenario(CalendarDate date, TimeOfDay time)
    : platform_(date, time), program_(platform_) {}

Scenario& Scenario::Type(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t codePoint = utf8::TakeCodePoint(text, pos);
    const std::optional<std::uint8_t> byte = Cp437FromCodePoint(codePoint);
    if (!byte) continue;  // the terminal drops what code page 437 lacks
    // A glyph such as "•" or "♪" comes as its byte, marked as typed; "\r" is the Enter key.
    platform_.AddKey(*byte, codePoint >= 0x80 && (*byte < 0x20 || *byte == 0x7F));
  }
  return *this;
}

Scenario& Scenario::Press(Key key) {
  for (const std::uint8_t byte : KeyBytes(key))
    platform_.AddKey(byte);
  return *this;
}

Scenario& Scenario::Play(const std::vector<KeyStep>& steps) {
  for (const KeyStep& step : steps) {
    if (const auto* text = std::get_if<std::string>(&step)) {
      Type(*text);
    } else {
      Press(std::get<Key>(step));
    }
  }
  return *this;
}

Scenario& Scenario::Idle(double seconds) {
  platform_.AddIdle(static_cast<long>(seconds * 1000));
  return *this;
}

Scenario& Scenario::AfterPolls(int polls) {
  platform_.AddBusyPolls(polls);
  return *this;
}

Scenario& Scenario::Snapshot() {
  platform_.AddAction([this] { snapshots_.push_back(Dump()); });
  return *this;
}

Scenario& Scenario::Then(std::function<void()> action) {
  platform_.AddAction(std::move(action));
  return *this;
}

Scenario& Scenario::StartFirstTime() {
  return Press(Key::kEnter).Type(kDefaultPassword);
}

Scenario& Scenario::StartWith(std::string_view password) {
  return Type(password);
}

Scenario& Scenario::StartInMask(std::string_view lastArrival, std::string_view lastLeave) {
  WriteParameterFile(DefaultParameters());
  WriteLastTimesFile({std::string(lastArrival), std::string(lastLeave)});
  return StartWith(kDefaultPassword);
}

std::optional<int> Scenario::Run() {
  try {
    return RunProgram(program_);
  } catch (const ScriptEnded&) {
    return std::nullopt;
  }
}

namespace {

// The field of `count` that holds the cursor and is highlighted; 0 when none does.
template <typename PlaceOf>
int HighlightedFieldWithCursor(const Scenario& s, int count, PlaceOf placeOf) {
  for (int number = 1; number <= count; ++number) {
    const auto [column, row, width] = placeOf(number);
    const bool holdsCursor =
        s.CursorRow() == row && s.CursorColumn() >= column && s.CursorColumn() <= column + width;
    if (holdsCursor && s.Attribute(column, row) == kAttrHighlight &&
        s.Attribute(column + width - 1, row) == kAttrHighlight) {
      return number;
    }
  }
  return 0;
}

struct FieldPlace {
  int column;
  int row;
  int width;
};

}  // namespace

int Scenario::ActiveField() const {
  return HighlightedFieldWithCursor(*this, kMainFieldCount, [](int number) {
    const MainField& field = MainFieldAt(number);
    return FieldPlace{field.column, field.row, field.width};
  });
}

int Scenario::ActiveParameterField() const {
  return HighlightedFieldWithCursor(*this, kParameterFieldCount, [](int number) {
    const ParameterField& field = kParameterFieldTable[static_cast<std::size_t>(number)];
    return FieldPlace{kParameterValueColumn, field.row, field.width};
  });
}

bool Scenario::InMask() const {
  return Text(9, 6, 14) == "KOMMTZEIT" && Text(12, 6, 11) == "STATUS";
}

std::string Scenario::Text(int row, int firstColumn, int lastColumn) const {
  return ScreenText(platform_.Screen(), row, firstColumn, lastColumn);
}

std::uint8_t Scenario::Attribute(int column, int row) const {
  return platform_.Screen().Attribute(column, row);
}

std::string Scenario::Dump() const {
  return DumpScreen(platform_);
}

bool Scenario::FileExists(std::string_view name) const {
  return std::filesystem::exists(directory_.Path() / name);
}

std::string Scenario::FileBytes(std::string_view name) const {
  std::ifstream file(directory_.Path() / name, std::ios::binary);
  if (!file) throw std::runtime_error("no file " + std::string(name));
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Scenario::WriteFile(std::string_view name, std::string_view bytes) const {
  std::ofstream file(directory_.Path() / name, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> Scenario::FileNames() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory_.Path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<int> IoErrorOfRun(Scenario& s) {
  try {
    s.Run();
  } catch (const IoError& error) {
    return error.ErrorNumber();
  }
  return std::nullopt;
}

RunError RunErrorOf(Scenario& s) {
  try {
    s.Run();
  } catch (const IoError& error) {
    return {error.ErrorNumber(), error.FileName()};
  }
  return {};
}

std::vector<std::string> MaskRows(const Scenario& s) {
  constexpr int kHelpRow = 22;
  std::vector<std::string> rows;
  for (int row = 1; row <= kScreenRows; ++row) {
    if (row != kHelpRow) rows.push_back(s.Text(row, 1, kScreenColumns));
  }
  return rows;
}

}  // namespace horalis::testing
