/*
 * Turns the argument list into ImportOptions and supplies what needs no data directory: the help,
 * the version and a guess at the input's format. ParseImportOptions first tells a
 * CommandLineParser where each option goes, with lambdas that write straight into the caller's
 * options, then runs it and checks last that an input was named. Mistakes come back as a sentence;
 * nothing is printed or opened here.
 */
#include "import/import_command_line.h"

#include <string_view>

#include "common/command_line_parser.h"

#ifndef HORALIS_VERSION
#error "HORALIS_VERSION must be set by the build"
#endif

namespace horalis {
namespace {

// The outcome words are those of OutcomeWord and the exit codes 0 to 4 those of the kImport
// constants, so a change there needs one here. ImportHelp hands the text out as it stands, with
// its own final newline.
constexpr std::string_view kHelp =
    "Aufruf: horalis-import [-C VERZEICHNIS] [--format FORMAT] [--apply] [--replace]\n"
    "                       [--tag-status TAG=X]... [--passwort-datei DATEI] DATEI|-\n"
    "        horalis-import --help | --version\n"
    "\n"
    "Liest Tage aus DATEI (oder mit - aus der Standardeingabe) und prüft jeden, wie\n"
    "F2 ihn prüft. Ohne --apply wird nichts geschrieben: eine Tabelle sagt je Tag,\n"
    "was geschähe (neu, gleich, anders, fehler), danach die Anzahlen und die Zeilen,\n"
    "die nicht gelesen werden konnten. Ein zweiter Import derselben Datei ändert\n"
    "nichts: jeder Tag ist dann gleich, keine Datei wird neu geschrieben.\n"
    "\n"
    "Zuerst wird das Passwort verlangt, wie bei horalis-export: 5 Tastendrücke ohne\n"
    "Anzeige, Abbruch mit ESC; ist die Standardeingabe kein Terminal (und nicht die\n"
    "Eingabe mit -), gilt ihre erste Zeile. Jeder Tag wird unter dem aktuellen\n"
    "Passwort gespeichert.\n"
    "\n"
    "  --format csv   die CSV von horalis-export oder eine Tabelle mit der\n"
    "                 Kopfzeile Datum;Kommt;Geht;Status;Bemerkung (Status und\n"
    "                 Bemerkung dürfen fehlen, Trennzeichen \";\" oder \",\")\n"
    "  --format timewarrior\n"
    "                 das JSON von \"timew export\"; ohne --format gilt ein\n"
    "                 JSON-Array als timewarrior, alles andere als csv\n"
    "  --apply        die Tage schreiben: neue Tage, mit --replace auch die\n"
    "                 abweichenden; genannt werden die geschriebenen Dateien\n"
    "  --replace      abweichende Tage (anders) ersetzen statt sie zu belassen;\n"
    "                 nie einen Tag unter einem anderen Passwort\n"
    "  --tag-status TAG=X\n"
    "                 ein Timewarrior-Tag als Status X, etwa urlaub=1\n"
    "                 (mehrmals möglich)\n"
    "  --passwort-datei DATEI\n"
    "                 das Passwort aus der ersten Zeile von DATEI (nur für ihren\n"
    "                 Besitzer lesbar, Modus 0600)\n"
    "  -C VERZEICHNIS\n"
    "                 die Dateien im VERZEICHNIS lesen und schreiben, als wäre es\n"
    "                 das aktuelle; DATEI und die Passwortdatei gelten vom\n"
    "                 Aufruf aus\n"
    "  --help         diese Hilfe\n"
    "  --version      die Version\n"
    "\n"
    "Ende mit 0, wenn alles getan ist (oder der Probelauf nichts beanstandet), mit 1,\n"
    "wenn ein Tag abgelehnt (fehler, eine nicht gelesene Zeile) oder belassen wurde\n"
    "(anders ohne --replace), bei falschem Passwort oder fehlender Parameterdatei,\n"
    "mit 2 bei falschem Aufruf, mit 3, wenn DATEI nicht lesbar ist, mit 4 bei einem\n"
    "Dateifehler im Datenverzeichnis (mit seiner Fehlernummer genannt).\n";

// Exact match: "CSV" in capitals or an empty name gives nothing. kGuess cannot be named; it is
// what stays when --format is absent.
std::optional<ImportFormat> FormatNamed(const std::string& name) {
  if (name == "csv") return ImportFormat::kCsv;
  if (name == "timewarrior") return ImportFormat::kTimewarrior;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ParseImportOptions(const std::vector<std::string>& arguments,
                                              ImportOptions& options) {
  // Kept apart from options.input, which is empty by default and could not tell a missing input
  // from an empty argument.
  bool inputSeen = false;
  CommandLineParser parser;
  parser.Flag({"--help", "-h"}, options.help).Flag({"--version"}, options.version);
  parser.Flag({"--apply"}, options.apply).Flag({"--replace"}, options.replace);
  parser.Value(DirectoryOption(options.directory));
  parser.Value({.name = "--format",
                .missing = "csv oder timewarrior",
                .take = [&options](const std::string& name) -> std::optional<std::string> {
                  const std::optional<ImportFormat> format = FormatNamed(name);
                  if (!format) {
                    return "Unbekanntes Format \"" + name + "\"; möglich sind csv und timewarrior.";
                  }
                  options.format = *format;
                  return std::nullopt;
                }});
  parser.Value({.name = "--tag-status",
                .missing = "TAG=X, etwa urlaub=1",
                .take = [&options](const std::string& pair) -> std::optional<std::string> {
                  const std::size_t equals = pair.find('=');
                  // Both sides of the first = must be non-empty. In urlaub=1 it stands at 6 of 8
                  // characters and passes; "=1" fails on position 0, "urlaub" on npos, and
                  // "urlaub=" because 6 + 1 is its size, 7.
                  if (equals == 0 || equals == std::string::npos || equals + 1 == pair.size()) {
                    return "--tag-status erwartet TAG=X, etwa urlaub=1, nicht \"" + pair + "\".";
                  }
                  // a=b=c gives tag a the status b=c, and a tag named again takes the later value.
                  // Whether the status is a valid code is not checked here.
                  options.tagStatus[pair.substr(0, equals)] = pair.substr(equals + 1);
                  return std::nullopt;
                }});
  parser.Value({.name = "--passwort-datei",
                .missing = "die Datei des Passworts",
                .take = [&options](const std::string& path) -> std::optional<std::string> {
                  options.passwordFile = path;
                  return std::nullopt;
                },
                .emptyIsMissing = true,
                .onlyOnce = true});
  parser.PlainArguments([&](const std::string& input) -> std::optional<std::string> {
    // A second plain argument is refused rather than replacing the first, so one run reads one
    // input.
    if (inputSeen) return "Nur eine Eingabe ist möglich, nicht auch \"" + input + "\".";
    options.input = input;
    inputSeen = true;
    return std::nullopt;
  });
  if (std::optional<std::string> wrong = parser.Parse(arguments)) return wrong;
  // Asked only after the arguments are parsed, since --help or --version may follow later and
  // lifts the need for an input.
  if (!options.help && !options.version && !inputSeen) {
    return "Es fehlt die Eingabe, eine Datei oder - für die Standardeingabe.";
  }
  return std::nullopt;
}

ImportFormat GuessImportFormat(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Shortens only this function's view; the reader that ReadInput chooses still gets the text with
  // its byte-order mark.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  // Empty or blank text has no first character, so npos is tested before the index. Such text
  // counts as CSV, as does a JSON object starting with {.
  if (first != std::string_view::npos && text[first] == '[') return ImportFormat::kTimewarrior;
  return ImportFormat::kCsv;
}

std::string ImportHelp() {
  return std::string(kHelp);
}

std::string ImportVersion() {
  // HORALIS_VERSION has to expand to a string, as a bare number could not be added to a
  // std::string.
  return std::string("horalis-import ") + HORALIS_VERSION + "\n";
}

}  // namespace horalis
