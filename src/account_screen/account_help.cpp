#include <array>
#include <iterator>

#include "account_screen/account_pages.h"
#include "common/cp437.h"
#include "help/help_window.h"
#include "screen/screen_text.h"

namespace horalis {
namespace {

// At most 50 characters a line.
constexpr std::string_view kLines[] = {
    "Arbeitszeitkonto"_cp,
    ""_cp,
    "Das Konto zählt die Überstunden jedes Tages unter"_cp,
    "den Parametern, die an diesem Tag galten, dazu"_cp,
    "die Buchungen: ein laufender Saldo über die Jahre."_cp,
    "Ein Tag zählt unter dem Passwort seines Tages und"_cp,
    "unter dem heutigen Passwort."_cp,
    "Die Übersichten unter F5 rechnen weiter alle Tage"_cp,
    "mit den heutigen Parametern."_cp,
    ""_cp,
    "Tastenbeschreibungen :"_cp,
    ""_cp,
    "\x18 \x19   : Monat wählen, ENTER zeigt seine Tage"_cp,
    "PgUp  : Vorjahr"_cp,
    "PgDn  : Folgejahr"_cp,
    "F2    : Buchungen (F2 neu, F7 löschen)"_cp,
    "F3    : Dieses Hilfe-Fenster"_cp,
    "F4    : Urlaub des Jahres, Jahresabschluß"_cp,
    "F5    : Druck des Jahres"_cp,
    "F6    : Einstellungen und Parameter-Historie"_cp,
    "F7    : Feiertage des Jahres, Status B setzen"_cp,
    "F8    : Prüfung nach dem Arbeitszeitgesetz"_cp,
    "ESC   : Zurück zur Maske"_cp,
    ""_cp,
    "Monat: jeder Tag mit Status, Kommt, Geht, Ist,"_cp,
    "Soll, Differenz und dem Saldo am Ende des Tages;"_cp,
    "ein Arbeitstag ohne Eintrag (hellrot) fehlt mit"_cp,
    "seinem Soll. Ein Tag unter einem anderen Pass-"_cp,
    "wort zeigt nur das. Unter einem Tag stehen seine"_cp,
    "Buchungen, unter jedem Sonntag und dem letzten"_cp,
    "Tag des Monats die Summe der Woche (KW)."_cp,
    "PgUp/PgDn: Monat zurück/vor; F2: der Tag unter"_cp,
    "dem Balken in der Maske, zum Ändern; F5: Druck"_cp,
    "des Monats; ESC: zurück zum Jahr."_cp,
    ""_cp,
    "Buchungen (Datei horalis.kto) :"_cp,
    "1 Übertrag   Anfangssaldo aus einem anderen"_cp,
    "             System, mit Vorzeichen"_cp,
    "2 Korrektur  mit Vorzeichen"_cp,
    "3 Auszahlung ausgezahlte Stunden, abgezogen"_cp,
    "4 Kappung    Grenze: was der Saldo am Ende des"_cp,
    "             Tages darüber hat, verfällt"_cp,
    "Eine Buchung zählt am Ende ihres Tages, nach den"_cp,
    "Überstunden des Tages."_cp,
    ""_cp,
    "Heute: zeigt die Maske den heutigen Tag mit einer"_cp,
    "Kommtzeit, nennt das Konto die Gehtzeit, zu der"_cp,
    "das Soll des Tages erreicht ist, und bei einem"_cp,
    "negativen Saldo die, zu der es ausgeglichen ist."_cp,
    ""_cp,
    "Urlaub: der Rest des Vorjahres wird übertragen"_cp,
    "und zuerst verbraucht; was davon am Stichtag"_cp,
    "(resturlaub_verfall in horalis.cfg, sonst 31.03.)"_cp,
    "nicht genommen ist, verfällt. Der Jahres-"_cp,
    "abschluß trägt den Rest des Vorjahres als"_cp,
    "\"Alter Urlaub\" in die Parameter ein."_cp,
    ""_cp,
    "Parameter-Historie (horalis.hst): jedes Sichern"_cp,
    "der Parameter gilt ab dem Tag des Sicherns; der"_cp,
    "Tag der letzten Änderung läßt sich zurücklegen."_cp,
    ""_cp,
    "Feiertage: mit bundesland= (BW, BY, ... TH) in"_cp,
    "horalis.cfg oder unter F6. Ein Feiertag von Mo"_cp,
    "bis Fr ohne Eintrag fehlt dem Konto mit seinem"_cp,
    "Soll; F2 in der Feiertagsliste speichert dort"_cp,
    "nach J den Status B, bis heute. Gespeicherte"_cp,
    "Tage bleiben, künftige Feiertage bleiben leer."_cp,
    ""_cp,
    "Prüfung: Arbeitszeit über 10 Std. (§3), über 48"_cp,
    "Std. im Schnitt von 24 Wochen oder, mit aus-"_cp,
    "gleichszeitraum=6monate, vom Halbjahr (§3-48h),"_cp,
    "Pausen, unter 15 Min. keine Ruhepause (§4), die"_cp,
    "Ruhezeit (§5; mindestruhezeit=10: Ausgleich mit"_cp,
    "12 Std., §5-ausgleich), Nachtarbeit mit nacht-"_cp,
    "arbeit=ja (§6), Sonn- und Feiertagsarbeit (§9),"_cp,
    "Ersatzruhetag (§11-ersatz, auch als Urlaubstag:"_cp,
    "§11-ersatz-urlaub), 15 freie Sonntage (§11-"_cp,
    "sonntage), Feiertage und Arbeitstage ohne Ein-"_cp,
    "trag, die Gleitzeitgrenzen. Bis 23:59 und ab"_cp,
    "00:00 am Folgetag ist eine Schicht über Mitter-"_cp,
    "nacht. Geprüft werden die Zeiten und die"_cp,
    "abgezogenen Pausen; genommene Pausen kennt das"_cp,
    "Programm nicht. Die Prüfung ändert keinen Tag."_cp,
};

}  // namespace

std::span<const std::string> AccountHelpText() {
  // Entry 0 unused, the text, and 4 blank lines after it: the window's last page ends
  // with the text's last line and a blank one.
  constexpr std::size_t kSize = std::size(kLines) + 1 + 4;
  static const std::array<std::string, kSize> kText = [] {
    std::array<std::string, kSize> text{};
    std::size_t n = 1;
    for (const std::string_view line : kLines)
      text[n++] = std::string(line);
    return text;
  }();
  return kText;
}

void ShowAccountHelp(ScreenState& state) {
  HelpWindow(state, AccountHelpText());
  SetCursorVisible(state, false);
}

}  // namespace horalis
