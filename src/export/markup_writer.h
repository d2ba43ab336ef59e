// Markup written element by element, for the HTML page and its SVG pictures: an element is
// opened, takes its attributes until its content begins, gets its content and is closed
// again. Attribute values and text are escaped here, so that no stored text can ever
// become markup, whoever writes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace horalis {

// Text for HTML and SVG, in element content and in quoted attributes alike: "&", "<", ">",
// '"' and "'" become character references; everything else stays as it is.
std::string Escaped(std::string_view text);

class MarkupWriter {
 public:
  // Begins the start tag of an element; its attributes may follow.
  MarkupWriter& Open(std::string_view name);
  // Begins the start tag of an element that has neither content nor an end tag (HTML's
  // <meta>); its attributes may follow.
  MarkupWriter& OpenVoid(std::string_view name);
  // An attribute of the start tag just begun, name="value". Throws std::logic_error when
  // no start tag is open for attributes any more.
  MarkupWriter& Attribute(std::string_view name, std::string_view value);
  // The class attribute, left out when the class is empty.
  MarkupWriter& Class(std::string_view cssClass);

  // Text in the content of the element open now.
  MarkupWriter& Text(std::string_view text);
  // A line break between elements, so that the markup reads well as source.
  MarkupWriter& NewLine();
  // What is markup already and is written as it is: a picture made by another writer, a
  // character reference, a document type, the rules of a style element.
  MarkupWriter& Markup(std::string_view markup);
  // An element that holds only text: Open, Class, Text, Close.
  MarkupWriter& Element(std::string_view name, std::string_view text,
                        std::string_view cssClass = {});

  // Ends the innermost open element with its end tag: "<td></td>" also when it is empty.
  MarkupWriter& Close();
  // Ends it as "<rect .../>" when it got no content, otherwise as Close does (SVG).
  MarkupWriter& CloseEmpty();

  // Closes the elements that are still open and hands the markup over; nothing is to be
  // written afterwards.
  std::string Finish();

 private:
  // Ends a start tag that is still open for attributes.
  void EndStartTag();

  std::string markup_;
  std::vector<std::string> open_;  // the names of the open elements, innermost last
  bool inStartTag_ = false;
  bool voidElement_ = false;
};

}  // namespace horalis
