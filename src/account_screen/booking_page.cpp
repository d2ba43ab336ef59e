// The bookings page: the lines of horalis.kto in file order, a booking added with F2 and
// the one under the bar deleted with F7 after J.
#include <algorithm>
#include <span>
#include <string_view>

#include "account/account_file_fault.h"
#include "account/booking_file.h"
#include "account_screen/account_pages.h"
#include "account_screen/key_bar.h"
#include "common/cp437.h"
#include "common/numbers.h"
#include "screen/attributes.h"
#include "screen/screen_text.h"
#include "widgets/fixed_cell_prompt.h"
#include "widgets/page_loop.h"
#include "widgets/yes_no_question.h"

namespace horalis {
namespace {

constexpr int kListColumn = 4;
constexpr int kListWidth = 75;
constexpr int kHeadingRow = 5;
constexpr int kFirstListRow = 6;
constexpr int kListRows = 11;
constexpr int kFormTitleRow = 18;
constexpr int kFormRow1 = 19;
constexpr int kFormRow2 = 20;
// The form's cells stand right behind their labels.
constexpr std::string_view kDateLabel = "Datum: ";
constexpr std::string_view kKindLabel = "      Art: ";
constexpr std::string_view kHoursLabel = "Stunden: ";
constexpr std::string_view kTextLabel = " Text: ";
constexpr int kDateWidth = 10;
constexpr int kHoursWidth = 9;
constexpr int kDateCells = kListColumn + static_cast<int>(kDateLabel.size());
constexpr int kKindCell = kDateCells + kDateWidth + static_cast<int>(kKindLabel.size());
constexpr int kHoursCells = kListColumn + static_cast<int>(kHoursLabel.size());
constexpr int kTextCells = kHoursCells + kHoursWidth + static_cast<int>(kTextLabel.size());

// A line of the list: a booking, or a damaged line of the file shown as such.
struct ListLine {
  std::optional<Booking> booking;
  DamagedLine damaged;
};

std::vector<ListLine> ListOf(const BookingFile& file) {
  std::vector<ListLine> lines;
  for (const Booking& booking : file.Bookings())
    lines.push_back({booking, {}});
  for (const DamagedLine& damaged : file.Damaged())
    lines.push_back({std::nullopt, damaged});
  std::sort(lines.begin(), lines.end(), [](const ListLine& a, const ListLine& b) {
    const int lineA = a.booking ? a.booking->line : a.damaged.number;
    const int lineB = b.booking ? b.booking->line : b.damaged.number;
    return lineA < lineB;
  });
  return lines;
}

// The ten cells of the hours: a payout shows what it takes off; a cap is a limit, not hours
// booked, and says so, its figure where the others stand ("  ≤ 20.000").
std::string HoursColumn(const Booking& booking) {
  constexpr std::size_t kWidth = 10;
  if (booking.kind == BookingKind::kCap) {
    // "\xF3" is "≤" in code page 437 (the literal operator of "≤ " crashes clang-tidy 14).
    const std::string limit =
        std::string("\xF3 ") + std::string(Trimmed(Hours(booking.hours, kWidth), " "));
    return std::string(kWidth - std::min(kWidth, limit.size()), ' ') + limit;
  }
  return Hours(booking.kind == BookingKind::kPayout ? -booking.hours : booking.hours, kWidth);
}

std::string LineText(const ListLine& line) {
  if (!line.booking) {
    return Padded("Zeile " + FormatInteger(line.damaged.number) +
                      " nicht lesbar: " + Utf8ToCp437(line.damaged.text),
                  kListWidth);
  }
  const Booking& booking = *line.booking;
  return Padded(GermanText(booking.date) + "  " + Padded(std::string(KindName(booking.kind)), 10) +
                    HoursColumn(booking) + "  " + Utf8ToCp437(booking.text),
                kListWidth);
}

struct BookingList {
  std::vector<ListLine> lines;
  ScrolledList scroll{kListRows};

  // The file read again after a change.
  void Read() {
    lines = ListOf(ReadBookingFile());
    scroll.SetCount(static_cast<int>(lines.size()));
  }
};

void DrawList(ScreenState& state, const BookingList& list) {
  Console& console = state.console;
  for (int row = 0; row < kListRows; ++row) {
    const int index = list.scroll.Top() + row;
    const int screenRow = kFirstListRow + row;
    const bool there = index < static_cast<int>(list.lines.size());
    console.WriteAt(kListColumn, screenRow,
                    there ? LineText(list.lines[static_cast<std::size_t>(index)])
                          : std::string(kListWidth, ' '));
    std::uint8_t attribute = kAttrNormal;
    if (there && !list.lines[static_cast<std::size_t>(index)].booking) attribute = kAttrNotice;
    if (there && list.scroll.IsSelected(index)) attribute = kAttrHighlight;
    SetAttributeRun(state, kListColumn, screenRow, kListWidth, attribute);
  }
}

void DrawPage(AccountView& view, const BookingList& list) {
  ScreenState& state = view.program.screen;
  DrawPageFrame(state, "BUCHUNGEN (horalis.kto)");
  state.console.WriteAt(kListColumn, kHeadingRow,
                        Padded("DATUM       ART          STUNDEN  TEXT", kListWidth));
  SetAttributeRun(state, kListColumn, kHeadingRow, kListWidth, kAttrHighlight);
  if (list.lines.empty())
    state.console.WriteAt(kListColumn, kFirstListRow, "Keine Buchungen.");
  else
    DrawList(state, list);
  ShowPageHelp(state,
               std::string("Auswahl mit <\x18><\x19>, neue Buchung mit F2, löschen mit F7"_cp));
  DrawKeyBar(state, {{"F2", "NEU"}, {"F3", "HILFE"}, {"F7", "LÖSCHEN"_cp}, {"ESC", "ZURÜCK"_cp}});
}

// The cells of the new booking, typed one after the other; Esc on any of them gives up.
struct BookingForm {
  std::string date;
  std::string kind;
  std::string hours;
  std::string text;
};

void DrawForm(ScreenState& state, const BookingForm& form) {
  Console& console = state.console;
  console.WriteAt(kListColumn, kFormTitleRow, "NEUE BUCHUNG");
  console.WriteAt(kListColumn, kFormRow1,
                  std::string(kDateLabel) + form.date + std::string(kKindLabel) + form.kind);
  console.WriteAt(kKindCell + 2, kFormRow1, "1=Übertrag 2=Korrektur 3=Auszahlung 4=Kappung"_cp);
  console.WriteAt(kListColumn, kFormRow2,
                  std::string(kHoursLabel) + form.hours + std::string(kTextLabel) + form.text);
}

std::optional<BookingKind> KindOfDigit(std::string_view digit) {
  if (digit == "1") return BookingKind::kCarryIn;
  if (digit == "2") return BookingKind::kCorrection;
  if (digit == "3") return BookingKind::kPayout;
  if (digit == "4") return BookingKind::kCap;
  return std::nullopt;
}

struct FormCell {
  int column;
  int row;
  int cells;
  std::span<const CellSeparator> separators;
};
constexpr FormCell kFormCells[] = {{kDateCells, kFormRow1, kDateWidth, kDateSeparators},
                                   {kKindCell, kFormRow1, 1, {}},
                                   {kHoursCells, kFormRow2, kHoursWidth, {}},
                                   {kTextCells, kFormRow2, static_cast<int>(kBookingTextMax), {}}};

// The first cell of the form whose value does not read, with its message.
struct FormError {
  int cell;
  std::string message;
};

std::optional<FormError> CheckForm(const BookingForm& form, Booking& booking) {
  const std::optional<CalendarDate> date = ParseGermanDate(form.date);
  if (!date) return FormError{0, "Das Datum ist falsch (TT.MM.JJJJ) !"};
  const std::optional<BookingKind> kind = KindOfDigit(form.kind);
  if (!kind) return FormError{1, "Die Art ist 1, 2, 3 oder 4 !"};
  const std::optional<double> hours = ParseBookingHours(Trimmed(form.hours, " "));
  if (!hours) return FormError{2, "Die Stunden sind falsch (z.B. 12,5 oder -3.25) !"};
  if (!IsWithinBookingLimit(*hours))
    return FormError{2, "Die Stunden liegen zwischen -9999,99 und 9999,99 !"};
  if ((*kind == BookingKind::kPayout || *kind == BookingKind::kCap) && *hours < 0)
    return FormError{2, std::string("Auszahlung und Kappung sind nicht negativ !")};
  if (!HasAtMostThreePlaces(*hours))
    return FormError{2, std::string("Die Stunden haben höchstens drei Nachkommastellen !"_cp)};
  booking = Booking{*date, *kind, *hours, Cp437ToUtf8(TrimmedEnd(form.text, " ")), 0};
  if (!BookingLine(booking))
    return FormError{3, std::string("Der Text enthält ein ; oder ein Steuerzeichen !"_cp)};
  return std::nullopt;
}

// Runs the form; the booking typed, or nothing after Esc.
std::optional<Booking> TypeBooking(AccountView& view) {
  ScreenState& state = view.program.screen;
  BookingForm form{GermanText(view.today), "2", std::string(kHoursWidth, ' '),
                   std::string(kBookingTextMax, ' ')};
  std::string* const values[] = {&form.date, &form.kind, &form.hours, &form.text};
  SetCursorVisible(state, true);
  DrawForm(state, form);
  int cell = 0;
  std::optional<Booking> result;
  for (;;) {
    const FormCell& at = kFormCells[cell];
    ShowPageHelp(state, "Eingabe mit <ENTER> bestätigen, Abbruch mit <ESC>"_cp);
    const PromptResult entry = EditFixedCells(state, at.column, at.row, at.cells, at.separators);
    SetAttributeRun(state, at.column, at.row, at.cells, kAttrNormal);
    if (entry.end == PromptEnd::kCancelled) break;
    *values[cell] = ReadScreenText(state, at.row, at.column, at.column + at.cells - 1);
    if (cell < 3) {
      ++cell;
      continue;
    }
    Booking booking;
    if (const std::optional<FormError> error = CheckForm(form, booking)) {
      ShowPageMessage(state, error->message);
      cell = error->cell;
      continue;
    }
    result = booking;
    break;
  }
  SetCursorVisible(state, false);
  return result;
}

int IndexOfLine(const BookingList& list, const Booking& booking) {
  for (std::size_t n = 0; n < list.lines.size(); ++n) {
    const std::optional<Booking>& listed = list.lines[n].booking;
    if (listed && listed->date == booking.date && listed->kind == booking.kind &&
        listed->hours == booking.hours && listed->text == booking.text)
      return static_cast<int>(n);
  }
  return 0;
}

// F2: a new booking typed and added, the bar on it; the message to show.
std::string AddTypedBooking(AccountView& view, BookingList& list) {
  const std::optional<Booking> booking = TypeBooking(view);
  if (!booking) return {};
  bool added = false;
  if (const std::optional<std::string> refused = RefusalOf([&] { added = AddBooking(*booking); }))
    return *refused;
  view.Reload();
  list.Read();
  list.scroll.Select(IndexOfLine(list, *booking));
  if (!added) return std::string("Die Buchung ist nicht möglich !"_cp);
  return {};
}

// F7: the booking under the bar deleted after J; the message to show.
std::string DeleteSelected(AccountView& view, BookingList& list) {
  if (list.lines.empty()) return {};
  const ListLine& line = list.lines[static_cast<std::size_t>(list.scroll.Selected())];
  if (!line.booking)
    return std::string("Eine nicht lesbare Zeile wird nicht gelöscht: bitte von Hand ändern."_cp);
  const Answer answer = AskYesNo(view.program.screen, 55, kFormTitleRow, "Löschen ?  J/N   "_cp);
  if (answer != Answer::kYes) return {};
  bool removed = false;
  if (const std::optional<std::string> refused =
          RefusalOf([&] { removed = RemoveBooking(*line.booking); }))
    return *refused;
  view.Reload();
  list.Read();
  if (!removed) return std::string("horalis.kto wurde inzwischen geändert: nichts gelöscht !"_cp);
  return {};
}

}  // namespace

void BookingPage(AccountView& view) {
  ScreenState& state = view.program.screen;
  BookingList list;
  list.Read();
  std::string message;
  RunPage(state, {.draw =
                      [&] {
                        DrawPage(view, list);
                        ShowPageMessage(state, message);
                        message.clear();
                      },
                  .help = [&] { ShowAccountHelp(state); },
                  .keys = {{scan::kF2, [&] { message = AddTypedBooking(view, list); }},
                           {scan::kF7, [&] { message = DeleteSelected(view, list); }}},
                  .list = &list.scroll});
}

}  // namespace horalis
