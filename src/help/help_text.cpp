#include "help/help_text.h"

#include <string_view>
#include <utility>

#include "common/cp437.h"
#include "core/default_password.h"
#include "core/parameter_record.h"

namespace horalis {
namespace {

constexpr char kDownArrow = '\x19';
constexpr char kUpArrow = '\x18';
constexpr char kRightArrow = '\x1A';
constexpr char kLeftArrow = '\x1B';

std::array<std::string, kHelpTextLines + 1> BuildHelpText() {
  std::array<std::string, kHelpTextLines + 1> text{};
  const std::pair<int, std::string_view> lines[] = {
      {4, "Dieses Programm dient der Stunden-Erfassung,"},
      {5, "-Übersicht,-Berechnung einer Urlaubstageerfassung"_cp},
      {6, "einer Krankentageerfassung einer ca. Gehalts-"},
      {7, "berechnung."},
      {8, "Die Daten, die für diese Berechnungen"_cp},
      {9, "erforderlich sind, müssen unter dem Menüpunkt"_cp},
      {10, "F6 \"PARAMETER\" eingegeben werden."},
      {11, "Wenn das Passwort geändert wird, können die Daten"_cp},
      {12, "die unter dem vorgehenden Passwort abgespeichert"},
      {13, "wurden, nicht mehr ausgewertet werden."},
      {14, "Ein Passwortschutz ist somit auch für fremde"_cp},
      {16, "Beachten Sie auch das vorgegebene Eingabeformat."},
      {18, "Tastenbeschreibungen :"},
      {20, "ESC   : Bewirkt einen Abbruch"},
      {26, "F1    : Aufruf der voreingestellten Maske"},
      {27, "F2    : Sichert die eingegebenen Daten"},
      {28, "F3    : Dieses Hilfe-Fenster"},
      {29, "F4    : Notizbuchfunktion"},
      {30, "F5    : Abbruch ohne sichern (bei Parameter-"},
      {31, "        eingabe),"},
      {32, "        Ausgabe von Daten auf Bildschirm oder"},
      {33, "        Drucker (im Hauptmenü)"_cp},
      {34, "F6    : Parametereingabe"},
      {35, "F7    : Löschen der eingegebenen Daten"_cp},
      {36, "F8    : Arbeitszeitkonto"},
      {37, "F9    : Noch nicht belegt"},
      {38, "F10   : Ende des Programms"},
      {39, "Die Statuseingabe im Hauptmenü muß bei Eingabe"_cp},
      {40, "der Gehtzeit mit angegeben werden."},
      {42, "Bei einer direkten Überstundeneingabe muß das"_cp},
      {43, "angegebene Datenformat eingehalten und mit"},
      {44, "<ENTER> bestätigt werden. Dabei wird die"_cp},
      {45, "Kommt- und Gehtzeit auf 00:00 gesetzt."},
      {47, "Das Gehalt errechnet sich wie folgt :"},
      {48, "   ((Freiw. Zulage + Gehalt) * Faktor-Gehalt)"},
      {49, "+(Stundenlohn * Überstunden * Faktor-Überstunden)"_cp},
      {51, "Die Faktoren sind die Prozentsätze der Gehälter."_cp},
      {52, "Die Faktoren sollen immer <1 sein.(ca.Berechnung)"},
      {54, "Bei der Eingabe eines Urlaubstages werden die"},
      {55, "Urlaubstage in der Parameterdatei nicht verändert"_cp},
      {56, "Sie müssen bei der Jahreswende neu eingegeben"_cp},
      {57, "werden."},
      {59, "Berechnungen irgendwelcher Daten beziehen sich"},
      {60, "immer auf die momentan eingestellten Parameter."},
      {62, "Funktionstastenbeschreibung :"},
      {65, "F1 : Diese Taste baut den Bildschirm mit den"},
      {66, "     Standarddaten auf."},
      {67, "F2 : Diese Taste sichert die eingegebenen Daten."},
      {68, "     Sie muss nach jeder abgeschlossenen Tag-"},
      {69, "     eingabe gedrückt werden."_cp},
      {70, "F3 : Dieses Hilfe-Fenster."},
      {71, "F4 : Mit dieser Taste kann man eine Bemerkung"},
      {72, "     zu einem bestimmten Tag speichern."},
      {73, "     Wenn Daten zu einem Tag mit dieser Taste"},
      {74, "     abgespeichert wurden, wird bei Eingabe des"},
      {75, "     Datums eine Notiz-Meldung blinken bis die"},
      {76, "     Taste F2 gedrückt wird."_cp},
      {77, "F5 : Diese Taste öffnet ein Fenster, in dem die"_cp},
      {78, "     eingegebenen Daten auf Bildschirm oder"},
      {79, "     Drucker ausgegeben werden können."_cp},
      {80, "     Mit dieser Taste kann man im Parametermenü"_cp},
      {81, "     die Eingabe ohne sichern abbrechen."},
      {82, "F6 : Diese Taste öffnet ein Fenster, in dem die"_cp},
      {83, "     Parameter die zur Berechnung der Endwerte"},
      {84, "     notwendig sind eingegeben werden können."_cp},
      {85, "F7 : Löschen des angewählten Tag aus der Datei."_cp},
      {86, "F10: Abbruch des gesammten Programmes mit einer"},
      {87, "     Sicherungsrückfrage."_cp},
      {89, "Für die errechneten Daten wird keine Haftung"_cp},
      {90, "übenommen."_cp},
  };
  for (const auto& [number, line] : lines)
    text[static_cast<std::size_t>(number)] = line;
  text[15] = "Daten gegeben.    STANDARDPASSWORT = " + std::string(kDefaultPassword);
  text[21] = kRightArrow + std::string("     : Bewegt den Cursor um 1 nach rechts");
  text[22] = kLeftArrow + std::string("     : Bewegt den Cursor um 1 nach links");
  text[23] = kUpArrow + std::string("     : Bewegt den Cursor um 1 Spalte nach oben");
  text[24] = kDownArrow + std::string("     : Bewegt den Cursor um 1 Spalte nach unten");
  text[63] = std::string(29, '\xC4');
  return text;
}

}  // namespace

const std::array<std::string, kHelpTextLines + 1>& HelpText() {
  static const std::array<std::string, kHelpTextLines + 1> text = BuildHelpText();
  return text;
}

}  // namespace horalis
