// The writer of the page's markup: elements as they are opened and closed, attribute
// values and text escaped, void and empty elements, and what is already markup.
#include "export/markup_writer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace horalis::testing {
namespace {

// Element opens, fills and closes in one call, so both cells stay inside the row that the last
// Close ends. Empty text still gives a start and an end tag.
TEST(MarkupWriter, WritesElementsWithTheirAttributesAndText) {
  MarkupWriter html;
  html.Open("p").Class("key").Attribute("id", "a").Text("x").Close().NewLine();
  html.Open("tr").Element("td", "1", "n").Element("td", "").Close();
  EXPECT_EQ(html.Finish(),
            "<p class=\"key\" id=\"a\">x</p>\n<tr><td class=\"n\">1</td><td></td></tr>");
}

TEST(MarkupWriter, EscapesAttributeValuesAndTextButNotMarkup) {
  MarkupWriter html;
  // Attributes come out in the order of the calls, here title before class, and a class is escaped
  // like other values.
  html.Open("span").Attribute("title", "\"<a>\" & 'b'").Class("c&d").Text("<script>&\"'");
  // The writer does not track elements inside ready markup: Close ends the span, and Finish adds
  // no end tag for the b.
  html.Markup("&#160;<b>").Close();
  EXPECT_EQ(html.Finish(),
            "<span title=\"&quot;&lt;a&gt;&quot; &amp; &#39;b&#39;\" class=\"c&amp;d\">"
            "&lt;script&gt;&amp;&quot;&#39;&#160;<b></span>");
}

TEST(MarkupWriter, AnEmptyClassIsLeftOut) {
  MarkupWriter html;
  html.Element("td", "x", "");
  EXPECT_EQ(html.Finish(), "<td>x</td>");
}

TEST(MarkupWriter, AVoidElementHasNoEndTag) {
  MarkupWriter html;
  // The charset still reaches the meta because its start tag is open until NewLine; the head stays
  // open for Finish to end.
  html.Open("head").OpenVoid("meta").Attribute("charset", "utf-8").NewLine();
  html.OpenVoid("meta").Attribute("name", "x").Close();  // ends the meta, not the head
  html.Element("title", "T");
  EXPECT_EQ(html.Finish(),
            "<head><meta charset=\"utf-8\">\n<meta name=\"x\"><title>T</title></head>");
}

TEST(MarkupWriter, CloseEmptyShortensOnlyAnElementWithoutContent) {
  MarkupWriter svg;
  svg.Open("svg").Open("rect").Attribute("x", "1").CloseEmpty();
  // The title is content, so CloseEmpty writes a full end tag here, as Close would.
  svg.Open("rect").Element("title", "t").CloseEmpty();
  svg.Open("g").CloseEmpty();
  EXPECT_EQ(svg.Finish(), "<svg><rect x=\"1\"/><rect><title>t</title></rect><g/></svg>");
}

TEST(MarkupWriter, FinishClosesWhatIsStillOpen) {
  MarkupWriter html;
  html.Open("html").Open("body").Open("p").Text("x");
  EXPECT_EQ(html.Finish(), "<html><body><p>x</p></body></html>");
  MarkupWriter unopened;
  // Close with nothing open writes nothing and does not throw, and text may stand outside an
  // element.
  unopened.Close().Text("a");
  EXPECT_EQ(unopened.Finish(), "a");
}

TEST(MarkupWriter, AnAttributeOnlyInAStartTag) {
  MarkupWriter afterText;
  afterText.Open("p").Text("x");
  EXPECT_THROW(afterText.Attribute("id", "a"), std::logic_error);
  MarkupWriter afterClose;
  // Element has already closed the p, so no start tag is left to take the class.
  afterClose.Element("p", "x");
  EXPECT_THROW(afterClose.Class("key"), std::logic_error);
  MarkupWriter first;
  EXPECT_THROW(first.Attribute("id", "a"), std::logic_error);
}

}  // namespace
}  // namespace horalis::testing
