// The status as one short German line, for a terminal or a status bar (UTF-8):
// "Heute, 05.01.2027: gekommen um 07:30, bisher 3:30, Soll erreicht um 15:42. Saldo bis
// gestern -3.200, Konto ausgeglichen um 16:10."
#pragma once

#include <string>

#include "stamp/status_facts.h"

namespace horalis {

std::string StatusParagraph(const StatusFacts& facts);

}  // namespace horalis
