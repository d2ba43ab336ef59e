/*
 * Turns the argument list into ExportOptions and supplies the help and version texts.
 * ParseExportOptions first registers the options with a CommandLineParser, each with the place or
 * function that takes its value, and then has the parser run over the arguments. Unknown values
 * are turned down in those functions with a message that names the choices. The result is that
 * message, or nothing when the call can go ahead. No file is read and no directory entered here;
 * the caller acts on the filled options afterwards.
 */
#include "export/export_command_line.h"

#include <string_view>

#include "account/holidays.h"
#include "common/command_line_parser.h"

#ifndef HORALIS_VERSION
#error "HORALIS_VERSION must be set by the build"
#endif

namespace horalis {
namespace {

// This text is fixed and does not follow the code. The state codes, format names, defaults and
// exit statuses 0 to 3 are typed out in it, while the error for an unknown --state builds its list
// from the State values. Whoever changes an option, a default or one of the kExport... exit codes
// has to change the wording here too.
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

// "BW, BY, ..., TH": the codes --state takes, in the order of the states.
std::string StateCodes() {
  std::string codes;
  // The loop relies on the states being numbered from 0 without gaps and on TH being the last one.
  // A state added behind TH would be left out of the message until the bound is moved.
  for (int state = 0; state <= static_cast<int>(State::TH); ++state)
    codes += (codes.empty() ? "" : ", ") + std::string(StateCode(static_cast<State>(state)));
  return codes;
}

// The value of --format, or nothing for an unknown one.
std::optional<ExportFormat> FormatNamed(const std::string& name) {
  // The comparison is exact, so "CSV" in capitals is as unknown as "xml"; the --format option
  // turns the empty result into its error message.
  if (name == "csv") return ExportFormat::kCsv;
  if (name == "json") return ExportFormat::kJson;
  if (name == "html") return ExportFormat::kHtml;
  if (name == "ics") return ExportFormat::kIcs;
  return std::nullopt;
}

}  // namespace

// Fills `options` in place and returns the error message, or nothing on success. After an error
// `options` may hold the values taken up to then, so a caller should use it only when nothing came
// back. The functions given to the parser capture `options` and `periodSeen` by reference, which
// holds because both outlive the parser.
std::optional<std::string> ParseExportOptions(const std::vector<std::string>& arguments,
                                              ExportOptions& options) {
  // Kept apart from options.period, because an empty text there would not tell a missing period
  // from one given as "".
  bool periodSeen = false;
  CommandLineParser parser;
  parser.Flag({"--help", "-h"}, options.help).Flag({"--version"}, options.version);
  // Only the directory's name is taken here. RunExport changes into it later, after help and
  // version have been answered and before any file is read.
  parser.Value(DirectoryOption(options.directory));
  parser.Value({.name = "--state",
                .missing = "das Bundesland, etwa BY",
                .take = [&options](const std::string& state) -> std::optional<std::string> {
                  // An empty value skips the lookup, since "" is a valid choice meaning no state.
                  // It is stored like a code, and that differs from leaving the option out:
                  // ChooseCheck replaces the file's bundesland when options.state holds a value,
                  // even an empty one.
                  if (!state.empty() && !StateOfCode(state)) {
                    return "Unbekanntes Bundesland \"" + state + "\"; möglich sind " +
                           StateCodes() + " oder \"\" für keines.";
                  }
                  options.state = state;
                  return std::nullopt;
                }});
  // Accepted with every format, but only the CSV output looks at it.
  parser.Flag({"--no-bom"}, options.withoutByteOrderMark);
  parser.Value({.name = "--decimal-point",
                .missing = R"(das Zeichen, "," oder ".")",
                .take = [&options](const std::string& mark) -> std::optional<std::string> {
                  // The whole value must be the one character: ",5" or an empty text ends in the
                  // error below. The mark is handed to FormatCsv alone, so with another format it
                  // is checked but has no effect.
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
                  // The name is resolved before anything is stored, so an unknown one leaves
                  // options.format as it was.
                  const std::optional<ExportFormat> format = FormatNamed(name);
                  if (!format) {
                    return "Unbekanntes Format \"" + name +
                           "\"; möglich sind csv, json, html und ics.";
                  }
                  options.format = *format;
                  return std::nullopt;
                }});
  parser.PlainArguments([&](const std::string& period) -> std::optional<std::string> {
    // With the arguments "1995.03 1996.01" the first is stored and the second is refused by name,
    // so a later period never silently replaces an earlier one. The text itself is not judged
    // here: Export gives it to ParsePeriod, so a malformed period is reported only after the
    // directory change.
    if (periodSeen) return "Nur ein Zeitraum ist möglich, nicht auch \"" + period + "\".";
    options.period = period;
    periodSeen = true;
    return std::nullopt;
  });
  // All registrations must stand before this call. Its message is returned first, so a wrong
  // option is reported ahead of a missing period, even when options.help is already set.
  if (std::optional<std::string> wrong = parser.Parse(arguments)) return wrong;
  // Help and version need no period, so "--help" alone is a complete call. Otherwise a missing
  // period is caught here, before the password is asked for.
  if (!options.help && !options.version && !periodSeen) {
    return "Es fehlt der Zeitraum, ein Monat wie 1995.03 oder ein Jahr wie 1995.";
  }
  return std::nullopt;
}

std::string ExportHelp() {
  // RunExport returns this text as standard output with exit code 0, without reading the data
  // directory.
  return std::string(kHelp);
}

std::string ExportVersion() {
  // The first literal is made a std::string because two string literals cannot be joined with +.
  // HORALIS_VERSION comes from the build, and the check at the top stops compilation when it is
  // not defined.
  return std::string("horalis-export ") + HORALIS_VERSION + "\n";
}

}  // namespace horalis
