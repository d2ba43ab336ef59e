#include "app/command_line.h"

#include <string_view>

#include "common/command_line_parser.h"

#ifndef HORALIS_VERSION
#error "HORALIS_VERSION must be set by the build"
#endif

namespace horalis {
namespace {

constexpr std::string_view kUsage = "Aufruf: horalis [-C VERZEICHNIS] [--help | --version]";

constexpr std::string_view kHelp =
    "Aufruf: horalis [-C VERZEICHNIS]\n"
    "        horalis --help | --version\n"
    "\n"
    "Erfasst die Arbeitszeit Tag für Tag und wertet sie aus: Stunden, Überstunden,\n"
    "Urlaubs- und Krankheitstage, Monats- und Jahresübersichten auf dem Bildschirm\n"
    "und dem Drucker. Braucht ein Terminal von mindestens 80 x 25 Zeichen als\n"
    "Standardeingabe und Standardausgabe.\n"
    "\n"
    "Die Dateien liegen im aktuellen Verzeichnis: horalis.par (Parameter und\n"
    "Passwort), horalis1.dat (die Zeiten des zuletzt gesicherten Tages) und eine\n"
    "Datei je Monat wie 1995.03. In einem Verzeichnis läuft HORALIS nur einmal.\n"
    "\n"
    "  -C VERZEICHNIS\n"
    "                 im VERZEICHNIS arbeiten, als wäre es das aktuelle\n"
    "  --help         diese Hilfe\n"
    "  --version      die Version\n"
    "\n"
    "Ende mit 0 nach F10 und nach einem falschen Passwort, mit 1 ohne Terminal,\n"
    "wenn HORALIS im Verzeichnis schon läuft, bei einem Dateifehler oder wenn das\n"
    "Terminal verschwindet, mit 2 bei falschem Aufruf oder einem VERZEICHNIS, in\n"
    "das nicht gewechselt werden kann, mit 128 + Nummer nach einem Signal.\n";

CommandLine Wrong(const std::string& what) {
  CommandLine wrong;
  wrong.wrong = what + " " + std::string(kUsage);
  return wrong;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool help = false;
  bool version = false;
  CommandLineParser parser;
  parser.Flag({"--help", "-h"}, help).Flag({"--version"}, version);
  parser.Value(DirectoryOption(line.directory));
  if (const std::optional<std::string> wrong = parser.Parse(arguments)) return Wrong(*wrong);
  if (help) {
    line.answer = CommandLineHelp();
  } else if (version) {
    line.answer = CommandLineVersion();
  }
  return line;
}

std::string CommandLineHelp() {
  return std::string(kHelp);
}

std::string CommandLineVersion() {
  return std::string("horalis ") + HORALIS_VERSION + "\n";
}

}  // namespace horalis
