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
    "        horalis [-C VERZEICHNIS] kommt|geht [HH:MM] [OPTIONEN]\n"
    "        horalis [-C VERZEICHNIS] status [--json] [OPTIONEN]\n"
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
    "Stempeln ohne die Maske, auch ohne Terminal (siehe horalis(1)):\n"
    "  kommt [HH:MM]  die Kommtzeit des Tages, jetzt oder um HH:MM; sie bleibt in\n"
    "                 horalis.stm, bis geht den Tag speichert\n"
    "  geht [HH:MM]   die Gehtzeit: der Tag wird gespeichert wie mit F2\n"
    "  status         der Tag bisher: Kommtzeit, gearbeitete Zeit, wann das Soll\n"
    "                 erreicht ist, und das Konto\n"
    "Das Passwort wird wie beim Programmstart verlangt; ist die Standardeingabe\n"
    "kein Terminal, gilt ihre erste Zeile.\n"
    "\n"
    "  -C VERZEICHNIS\n"
    "                 im VERZEICHNIS arbeiten, als wäre es das aktuelle\n"
    "  --tag TAG      ein anderer Tag als heute, TT.MM.JJJJ oder JJJJ-MM-TT, etwa\n"
    "                 für eine vergessene Gehtzeit\n"
    "  --status X     (geht) der Status des Tages, 0-9 oder A-K außer 8; sonst 0,\n"
    "                 am Samstag 7, am Sonntag 9\n"
    "  --bemerkung TEXT\n"
    "                 (geht) die erste Zeile der Bemerkung\n"
    "  --ersetzen     (geht) die Gehtzeit eines gespeicherten Tages ohne Frage\n"
    "                 ersetzen\n"
    "  --json         (status) ein JSON-Objekt statt des Absatzes\n"
    "  --passwort-datei DATEI\n"
    "                 das Passwort aus der ersten Zeile der DATEI; sie muss eine\n"
    "                 eigene Datei mit Modus 0600 oder strenger sein\n"
    "  --help         diese Hilfe\n"
    "  --version      die Version\n"
    "\n"
    "Ende mit 0 nach F10 und nach einem falschen Passwort, mit 1 ohne Terminal,\n"
    "wenn HORALIS im Verzeichnis schon läuft, bei einem Dateifehler oder wenn das\n"
    "Terminal verschwindet, mit 2 bei falschem Aufruf oder einem VERZEICHNIS, in\n"
    "das nicht gewechselt werden kann, mit 128 + Nummer nach einem Signal.\n"
    "kommt, geht und status enden mit 0, wenn es getan ist, mit 1, wenn es\n"
    "abgelehnt wird (falsches Passwort, eine Regel des Stempelns, HORALIS läuft im\n"
    "Verzeichnis) und bei einem Dateifehler, mit 2 bei falschem Aufruf.\n";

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
