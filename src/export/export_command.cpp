#include "export/export_command.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "account/holidays.h"
#include "account/settings_file.h"
#include "common/calendar_date.h"
#include "common/cp437.h"
#include "common/csv_dialect.h"
#include "common/directory_lock.h"
#include "common/enter_directory.h"
#include "common/file_journal.h"
#include "common/file_services.h"
#include "common/io_error.h"
#include "common/numbers.h"
#include "core/month_file.h"
#include "core/parameter_file.h"
#include "core/password.h"
#include "export/export_account.h"
#include "export/export_check.h"
#include "export/export_command_line.h"
#include "export/export_data.h"
#include "export/export_format.h"
#include "export/export_period.h"
#include "export/html_page.h"
#include "export/ics_format.h"
#include "export/json_format.h"
#include "export/page_data.h"

namespace horalis {
namespace {

constexpr std::string_view kName = "horalis-export";

ExportRun Failure(int exitCode, const std::string& message) {
  ExportRun run;
  run.exitCode = exitCode;
  run.messages = std::string(kName) + ": " + message + "\n";
  return run;
}

// A wrong argument, with the way to the help behind it.
ExportRun WrongCall(const std::string& message) {
  ExportRun run = Failure(kExportUsage, message);
  run.messages += "Hilfe mit: horalis-export --help\n";
  return run;
}

// The working-time account for the output: the lines it could not read and the month
// files it had to leave out (those of the period are named already) are said.
std::optional<ExportAccount> AccountFor(const ExportPeriod& period,
                                        const ParameterRecord& parameters,
                                        const CalendarDate& today, const SettingsFile& settings,
                                        const CheckChoice& check,
                                        const std::vector<std::string>& namedMonths,
                                        std::string& messages) {
  std::optional<ExportAccount> account = CollectAccount(period, parameters, today, settings, check);
  if (!account) return account;
  for (const AccountLineNotRead& line : account->damaged)
    messages += std::string(kName) + ": " + line.said + "\n";
  for (const std::string& month : account->unreadableMonths) {
    if (std::find(namedMonths.begin(), namedMonths.end(), month) != namedMonths.end()) continue;
    messages += std::string(kName) + ": Die Monatsdatei " + month +
                " ist nicht lesbar; sie fehlt im Arbeitszeitkonto.\n";
  }
  return account;
}

// The settings of the holidays and the check, for JSON and the page: horalis.cfg's, the
// state as --state gives it.
struct CheckInput {
  SettingsFile settings;
  CheckChoice check;
  std::optional<PeriodHolidays> holidays;  // where a state is set
};

CheckInput ReadCheckInput(const ExportOptions& options, const ExportPeriod& period) {
  CheckInput input{ReadSettingsFile(), {}, std::nullopt};
  input.check = ChooseCheck(input.settings, options.state);
  if (input.check.region) {
    input.holidays = HolidaysBetween(*input.check.region, FirstDayOf(period), LastDayOf(period));
  }
  return input;
}

ExportRun Export(const ExportOptions& options, const PasswordAsker& askPassword,
                 const CalendarDate& today, const UtcTime& now) {
  const std::optional<ExportPeriod> period = ParsePeriod(options.period);
  if (!period) {
    return WrongCall("Ungültiger Zeitraum \"" + options.period +
                     "\": erwartet ist ein Monat wie 1995.03 oder ein Jahr "
                     "wie 1995.");
  }
  // A change of the parameter file and its history that a crash interrupted is completed
  // first, under the directory's lock; while a running HORALIS holds the lock, its change
  // is under way and the files are not read.
  if (JournalIsThere()) {
    const std::optional<DirectoryLock> lock = DirectoryLock::Acquire();
    if (!lock) {
      return Failure(kExportFailed,
                     "HORALIS ändert in diesem Verzeichnis gerade die Parameter. Bitte gleich "
                     "noch einmal aufrufen.");
    }
    CompleteInterruptedChange();
  }
  if (ProbeFile(kParameterFileName) == ENOENT) {
    return Failure(kExportFailed,
                   "Die Parameterdatei horalis.par ist in diesem Verzeichnis nicht vorhanden. "
                   "Bitte im Verzeichnis der Daten aufrufen.");
  }
  const ParameterRecord parameters = ReadParameterFile();
  const std::optional<std::string> entry = askPassword();
  if (!entry) return Failure(kExportFailed, "Abbruch: kein Passwort eingegeben.");
  if (!PasswordMatches(*entry, parameters[ParameterSlot::currentPassword])) {
    return Failure(kExportFailed, "PASSWORTSCHUTZ AKTIV ! Das Passwort stimmt nicht.");
  }
  if (!period->IsYear() && !ReportFileExists(period->Name())) {
    return Failure(kExportFailed, "Die Monatsdatei " + period->Name() + " ist nicht vorhanden.");
  }
  ExportRun run;
  // What could not be read is said, and the exit code says the output is not complete.
  const auto leftOut = [&run](const std::vector<std::string>& months) {
    for (const std::string& month : months) {
      run.messages += std::string(kName) + ": Die Monatsdatei " + month +
                      " ist nicht lesbar; sie fehlt in der Ausgabe.\n";
    }
    if (!months.empty()) run.exitCode = kExportIncomplete;
  };
  // A day in a slot beyond its month's end is said too; the output names it without a
  // date, and it is in the totals, so the output is complete.
  const auto withoutDate = [&run](const ExportData& data) {
    for (const ImpossibleDay& day : data.impossibleDays) {
      run.messages += std::string(kName) + ": Die Monatsdatei " + day.monthFile +
                      " hält einen Tag " + FormatInteger(day.day) + ", den es im " +
                      Cp437ToUtf8(GermanMonthName(day.month)) + " " +
                      FormatInteger(data.first.year) + " nicht gibt.\n";
    }
  };
  if (options.format == ExportFormat::kHtml) {
    PageData page = CollectPage(*period, parameters);
    page.made = today;
    leftOut(page.data.unreadableMonths);
    withoutDate(page.data);
    const CheckInput input = ReadCheckInput(options, *period);
    if (period->IsYear()) {
      page.data.account = AccountFor(*period, parameters, today, input.settings, input.check,
                                     page.data.unreadableMonths, run.messages);
    } else {
      // A month's page draws no account, only the findings of its days: of the account's
      // files it names only the settings of the holidays and the check that did not read.
      page.data.account = CollectAccount(*period, parameters, today, input.settings, input.check);
      if (page.data.account) {
        for (const KeyedProblem& problem : input.check.problems)
          run.messages += std::string(kName) + ": " + SettingNotRead(problem).said + "\n";
      }
    }
    if (input.holidays) MarkHolidays(page, *input.holidays);
    run.output = FormatHtml(page);
    return run;
  }
  ExportData data = CollectPeriod(*period, parameters);
  leftOut(data.unreadableMonths);
  withoutDate(data);
  if (options.format == ExportFormat::kJson) {
    const CheckInput input = ReadCheckInput(options, *period);
    data.account = AccountFor(*period, parameters, today, input.settings, input.check,
                              data.unreadableMonths, run.messages);
    data.holidays = input.holidays;
    run.output = FormatJson(data);
  } else if (options.format == ExportFormat::kIcs) {
    run.output = FormatIcs(data, now);
  } else {
    if (!options.withoutByteOrderMark) run.output = kUtf8ByteOrderMark;
    run.output += FormatCsv(data, options.decimalMark);
  }
  return run;
}

}  // namespace

ExportRun RunExport(const std::vector<std::string>& arguments, const PasswordAsker& askPassword,
                    const CalendarDate& today, const std::optional<UtcTime>& now) {
  ExportOptions options;
  if (const std::optional<std::string> wrong = ParseExportOptions(arguments, options)) {
    return WrongCall(*wrong);
  }
  ExportRun run;
  if (options.help) {
    run.output = ExportHelp();
    return run;
  }
  if (options.version) {
    run.output = ExportVersion();
    return run;
  }
  // Before any file is read, as if the program had been started there. The call was right,
  // so, as with horalis, no help is offered.
  if (options.directory) {
    if (const std::optional<std::string> wrong = EnterDirectory(*options.directory)) {
      return Failure(kExportUsage, *wrong);
    }
  }
  try {
    return Export(options, askPassword, today, now.value_or(UtcTime{today}));
  } catch (const IoError& error) {
    run.exitCode = kExportFailed;
    run.messages = IoErrorReport(error, kName) + "\n";
    return run;
  }
}

}  // namespace horalis
