#include "export/export_command.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "account/calendar_date.h"
#include "account/holidays.h"
#include "account/settings_file.h"
#include "common/command_line_parser.h"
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
#include "export/export_data.h"
#include "export/export_format.h"
#include "export/export_period.h"
#include "export/html_page.h"
#include "export/ics_format.h"
#include "export/json_format.h"
#include "export/page_data.h"

#ifndef HORALIS_VERSION
#error "HORALIS_VERSION must be set by the build"
#endif

namespace horalis {
namespace {

constexpr std::string_view kName = "horalis-export";

constexpr std::string_view kHelp =
    "Aufruf: horalis-export [-C VERZEICHNIS] [--format FORMAT] [--no-bom]\n"
    "                       [--decimal-point ZEICHEN] [--state LAND] ZEITRAUM\n"
    "        horalis-export --help | --version\n"
    "\n"
    "Gibt die gespeicherten Tage eines Monats (ZEITRAUM wie 1995.03) oder eines\n"
    "Jahres (ZEITRAUM wie 1995: die Monatsdateien 1995.01 bis 1995.12, fehlende\n"
    "Monate werden übersprungen) aus dem aktuellen Verzeichnis (oder dem mit -C\n"
    "genannten) auf der Standardausgabe aus, in UTF-8. Es wird keine Datei\n"
    "geschrieben.\n"
    "\n"
    "Zuerst wird das Passwort verlangt, wie beim Programmstart: 5 Tastendrücke\n"
    "ohne Anzeige, Abbruch mit ESC. Ist die Standardeingabe kein Terminal, gilt ihre\n"
    "erste Zeile als Eingabe (die ersten fünf Zeichen).\n"
    "\n"
    "Je gespeichertem Tag eine Zeile (Notizen und leere Tage fehlen): Datum, Kommt,\n"
    "Geht, Status, Statustext, Stunden (was der Tag zur Gesamtstundenzahl beiträgt),\n"
    "Überstunden, Hinweis (wie in der Monatsübersicht), Bemerkung 1 bis 5 und\n"
    "Fremdes Passwort. Tage unter einem anderen Passwort erscheinen wie in der\n"
    "Monatsübersicht nur mit Datum und dem Hinweis \"DAS PASSWORT FUER DIESEN TAG\n"
    "STIMMT NICHT !\", ohne Status, Zeiten, Stunden und Bemerkungen. Danach folgen\n"
    "die Summen des Zeitraums.\n"
    "\n"
    "Ein früher gespeicherter Tag, den sein Monat nicht hat (wie der 30.02.), zählt\n"
    "in den Summen, bekommt aber kein Datum: genannt wird er als \"Tag 30 in\n"
    "1995.02\" auf der Standardfehlerausgabe und in der Ausgabe (CSV: eine Zeile\n"
    "\"# Nicht im Kalender, ...\", JSON: \"impossibleDays\").\n"
    "\n"
    "  --format csv   (Vorgabe) für Tabellenkalkulationen: Trennzeichen \";\",\n"
    "                 Dezimalkomma (oder Punkt, siehe --decimal-point), Kopfzeile,\n"
    "                 Zeilenende CR LF. Vorne steht die\n"
    "                 Byte-Order-Mark (BOM, die Bytes EF BB BF), an der\n"
    "                 Tabellenkalkulationen UTF-8 erkennen. Nach den Tagen folgen\n"
    "                 eine Leerzeile und die Summen als Zeilen\n"
    "                 \"Bezeichnung;Wert\": Zeitraum, Gesamtstundenzahl,\n"
    "                 Überstunden, Arbeitstage, Urlaubstage, Krankheitstage,\n"
    "                 Samstage, Sonntage.\n"
    "  --format json  ein Objekt für Skripte: zuerst \"format\": 2 (die Version der\n"
    "                 Schlüssel), dann \"period\", \"from\" und \"to\" (erster und\n"
    "                 letzter Tag), \"parameters\" (die Parameter der Auswertung,\n"
    "                 je mit Wert und Text, ohne Passwort), \"days\" (je Tag ein\n"
    "                 Objekt) und \"totals\"; bei einem Jahr \"months\" (die Summen\n"
    "                 jedes gelesenen Monats) und \"unreadableMonths\". Daten als\n"
    "                 JJJJ-MM-TT, Zahlen mit Dezimalpunkt; was ein Tag nicht zeigt,\n"
    "                 ist null: die Zeiten bei Urlaub, Krankheit usw., Status,\n"
    "                 Zeiten und Stunden eines Tages unter anderem Passwort.\n"
    "                 Liegt im Verzeichnis horalis.hst, horalis.kto oder\n"
    "                 horalis.cfg, folgt \"account\": das Arbeitszeitkonto des\n"
    "                 Zeitraums. Ist ein Bundesland gesetzt, folgt \"holidays\":\n"
    "                 die Feiertage des Zeitraums; mit dem Konto zuletzt\n"
    "                 \"findings\": die Befunde der Prüfung nach dem\n"
    "                 Arbeitszeitgesetz (Regel und Text je Tag). Das JSON-Schema\n"
    "                 wird als share/horalis/horalis-export.schema.json\n"
    "                 installiert.\n"
    "  --format html  eine HTML-Seite für jeden Browser, ohne Skript und ohne\n"
    "                 Verweise nach außen (offline lesbar, als eine Datei zu\n"
    "                 versenden). Ein Jahr: Kalender aller Tage mit ihrem\n"
    "                 Statuskennzeichen (0-9, A-K) und Legende, darunter je Monat\n"
    "                 die Tage zum Aufklappen, Überstunden im Jahresverlauf, das\n"
    "                 Arbeitszeitkonto (wenn vorhanden) je Monatsende, Stunden je\n"
    "                 Monat gegen das Soll (wie das Konto es zählt: Stunden minus\n"
    "                 Überstunden je Tag), Urlaub und die Summen wie bei json.\n"
    "                 Ein Monat: die Tage mit Wochentag als Tabelle mit einem\n"
    "                 Balken je Tag, die Summen je Kalenderwoche und des Monats.\n"
    "                 Ist ein Bundesland gesetzt, sind im Kalender (beim Monat über\n"
    "                 der Tabelle) die Feiertage umrandet, ihr Name steht im Hinweis\n"
    "                 beim Zeigen auf den Tag. Mit dem Konto folgen die Befunde\n"
    "                 als \"Prüfung (Arbeitszeitgesetz)\", wenn es welche gibt.\n"
    "                 Stunden wahlweise als h:mm; unten die Parameter und das\n"
    "                 Datum. Auf dem Handy ohne seitliches Blättern, gedruckt ein\n"
    "                 Monat auf einer A4-Seite.\n"
    "  --format ics   die Abwesenheiten für Kalenderprogramme (iCalendar, RFC 5545,\n"
    "                 ohne Byte-Order-Mark): je Tag mit Urlaub, halbem Tag Urlaub,\n"
    "                 Krankheit oder Feiertag (Status 1, 2, C, D, E, 3, B) ein\n"
    "                 ganztägiger Termin, die Bemerkungen als Beschreibung. Wird\n"
    "                 die Datei erneut eingelesen, ersetzt jeder Termin den\n"
    "                 seines Tages, statt ihn zu verdoppeln.\n"
    "  --decimal-point ZEICHEN\n"
    "                 das Dezimalzeichen der Zahlen in CSV: \",\" (Vorgabe) für\n"
    "                 deutsche Tabellenkalkulationen, \".\" für englische und\n"
    "                 andere sowie für Skripte. JSON hat immer den Punkt; bei\n"
    "                 HTML und ics ändert die Option nichts.\n"
    "  --no-bom       CSV ohne die Byte-Order-Mark, für Skripte; JSON und HTML\n"
    "                 haben nie eine.\n"
    "  --state LAND   die Feiertage des Bundeslandes LAND (BW, BY, BE, BB, HB, HH,\n"
    "                 HE, MV, NI, NW, RP, SL, SN, ST, SH, TH) statt der Einstellung\n"
    "                 bundesland in horalis.cfg, --state \"\" für keine.\n"
    "  -C VERZEICHNIS\n"
    "                 die Dateien im VERZEICHNIS lesen, als wäre es das aktuelle\n"
    "  --help         diese Hilfe\n"
    "  --version      die Version\n"
    "\n"
    "Ende mit 0 nach der Ausgabe, mit 1 bei falschem Passwort, fehlender Datei oder\n"
    "Dateifehler, mit 2 bei falschem Aufruf (auch einem unbekannten Bundesland),\n"
    "ungültigem Zeitraum oder einem VERZEICHNIS, in das nicht gewechselt werden\n"
    "kann, mit 3, wenn in einem Jahr Monatsdateien nicht lesbar (oder zu kurz)\n"
    "waren: die übrigen Monate werden ausgegeben, die fehlenden auf der\n"
    "Standardfehlerausgabe und in der Ausgabe genannt (CSV: eine Zeile\n"
    "\"# Nicht lesbar, ...\", JSON: \"unreadableMonths\").\n"
    "Nicht lesbare Zeilen der Dateien des Kontos werden auf der\n"
    "Standardfehlerausgabe genannt und ändern den Ende-Status nicht.\n";

enum class Format { kCsv, kJson, kHtml, kIcs };

struct Options {
  Format format = Format::kCsv;
  bool withoutByteOrderMark = false;              // CSV only
  DecimalMark decimalMark = DecimalMark::kComma;  // CSV only
  std::string period;
  std::optional<std::string> directory;  // -C
  std::optional<std::string> state;      // --state: a state's code, "" for none
  bool help = false;
  bool version = false;
};

// "BW, BY, ..., TH": the codes --state takes, in the order of the states.
std::string StateCodes() {
  std::string codes;
  for (int state = 0; state <= static_cast<int>(State::TH); ++state)
    codes += (codes.empty() ? "" : ", ") + std::string(StateCode(static_cast<State>(state)));
  return codes;
}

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

// The value of --format, or nothing for an unknown one.
std::optional<Format> FormatNamed(const std::string& name) {
  if (name == "csv") return Format::kCsv;
  if (name == "json") return Format::kJson;
  if (name == "html") return Format::kHtml;
  if (name == "ics") return Format::kIcs;
  return std::nullopt;
}

// What is wrong with the arguments, or nothing once `options` holds them.
std::optional<std::string> ParseOptions(const std::vector<std::string>& arguments,
                                        Options& options) {
  bool periodSeen = false;
  CommandLineParser parser;
  parser.Flag({"--help", "-h"}, options.help).Flag({"--version"}, options.version);
  parser.Value(DirectoryOption(options.directory));
  parser.Value({.name = "--state",
                .missing = "das Bundesland, etwa BY",
                .take = [&options](const std::string& state) -> std::optional<std::string> {
                  if (!state.empty() && !StateOfCode(state)) {
                    return "Unbekanntes Bundesland \"" + state + "\"; möglich sind " +
                           StateCodes() + " oder \"\" für keines.";
                  }
                  options.state = state;
                  return std::nullopt;
                }});
  parser.Flag({"--no-bom"}, options.withoutByteOrderMark);
  parser.Value({.name = "--decimal-point",
                .missing = R"(das Zeichen, "," oder ".")",
                .take = [&options](const std::string& mark) -> std::optional<std::string> {
                  if (mark == ",") {
                    options.decimalMark = DecimalMark::kComma;
                  } else if (mark == ".") {
                    options.decimalMark = DecimalMark::kPoint;
                  } else {
                    return "Unbekanntes Dezimalzeichen \"" + mark +
                           "\"; möglich sind \",\" und \".\".";
                  }
                  return std::nullopt;
                }});
  parser.Value({.name = "--format",
                .missing = "csv, json, html oder ics",
                .take = [&options](const std::string& name) -> std::optional<std::string> {
                  const std::optional<Format> format = FormatNamed(name);
                  if (!format) {
                    return "Unbekanntes Format \"" + name +
                           "\"; möglich sind csv, json, html und ics.";
                  }
                  options.format = *format;
                  return std::nullopt;
                }});
  parser.PlainArguments([&](const std::string& period) -> std::optional<std::string> {
    if (periodSeen) return "Nur ein Zeitraum ist möglich, nicht auch \"" + period + "\".";
    options.period = period;
    periodSeen = true;
    return std::nullopt;
  });
  if (std::optional<std::string> wrong = parser.Parse(arguments)) return wrong;
  if (!options.help && !options.version && !periodSeen) {
    return "Es fehlt der Zeitraum, ein Monat wie 1995.03 oder ein Jahr wie 1995.";
  }
  return std::nullopt;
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

CheckInput ReadCheckInput(const Options& options, const ExportPeriod& period) {
  CheckInput input{ReadSettingsFile(), {}, std::nullopt};
  input.check = ChooseCheck(input.settings, options.state);
  if (input.check.region) {
    input.holidays = HolidaysBetween(*input.check.region, FirstDayOf(period), LastDayOf(period));
  }
  return input;
}

ExportRun Export(const Options& options, const PasswordAsker& askPassword,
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
  if (options.format == Format::kHtml) {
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
  if (options.format == Format::kJson) {
    const CheckInput input = ReadCheckInput(options, *period);
    data.account = AccountFor(*period, parameters, today, input.settings, input.check,
                              data.unreadableMonths, run.messages);
    data.holidays = input.holidays;
    run.output = FormatJson(data);
  } else if (options.format == Format::kIcs) {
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
  Options options;
  if (const std::optional<std::string> wrong = ParseOptions(arguments, options)) {
    return WrongCall(*wrong);
  }
  ExportRun run;
  if (options.help) {
    run.output = kHelp;
    return run;
  }
  if (options.version) {
    run.output = std::string(kName) + " " + HORALIS_VERSION + "\n";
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
