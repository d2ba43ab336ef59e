/*
 * Copies what drawing needs out of the loaded terminal description into one plain structure, and
 * derives from the same description how many colours can be used. Both functions only query the
 * description, so it has to be loaded before either is called, and a result does not follow a
 * later change of it.
 */
#include "platform/terminal/terminal_strings.h"

#include "platform/terminal/terminal_description.h"

namespace horalis {

TerminalStrings ReadTerminalStrings() {
  TerminalStrings strings;
  // Strings that take parameters, such as cup or setaf, are stored unfilled.
  strings.cursorAddress = StringCapability("cup");
  strings.columnAddress = StringCapability("hpa");
  strings.rowAddress = StringCapability("vpa");
  strings.parmRight = StringCapability("cuf");
  strings.parmLeft = StringCapability("cub");
  strings.cursorRight = StringCapability("cuf1");
  strings.cursorLeft = StringCapability("cub1");
  strings.carriageReturn = StringCapability("cr");
  strings.eraseChars = StringCapability("ech");
  strings.repeatChar = StringCapability("rep");
  strings.exitAttributes = StringCapability("sgr0");
  strings.originalPair = StringCapability("op");
  strings.foreground = StringCapability("setaf");
  strings.background = StringCapability("setab");
  strings.bold = StringCapability("bold");
  strings.blink = StringCapability("blink");
  strings.reverse = StringCapability("rev");
  strings.clearScreen = StringCapability("clear");
  strings.exitAutoMargins = StringCapability("rmam");
  strings.enterAutoMargins = StringCapability("smam");
  strings.autoMargins = FlagCapability("am");
  strings.eatNewlineGlitch = FlagCapability("xenl");
  strings.backColourErase = FlagCapability("bce");
  return strings;
}

// The richest colour set the terminal can show with its ANSI colour strings.
ColourCapability DetectColours() {
  // Without a string for both foreground and background the number of colours does not matter.
  if (StringCapability("setaf").empty() || StringCapability("setab").empty())
    return ColourCapability::kMonochrome;
  const int colours = NumberCapability("colors");
  // The count is rounded down to a set the program knows: 256 gives sixteen colours, 8 gives
  // eight, and anything lower is monochrome.
  if (colours >= 16) return ColourCapability::kSixteenColours;
  if (colours >= 8) return ColourCapability::kEightColours;
  return ColourCapability::kMonochrome;
}

}  // namespace horalis
