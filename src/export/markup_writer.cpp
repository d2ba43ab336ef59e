#include "export/markup_writer.h"

#include <stdexcept>
#include <utility>

namespace horalis {

std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

void MarkupWriter::EndStartTag() {
  if (!inStartTag_) return;
  markup_ += '>';
  inStartTag_ = false;
  if (voidElement_) open_.pop_back();
  voidElement_ = false;
}

MarkupWriter& MarkupWriter::Open(std::string_view name) {
  EndStartTag();
  markup_ += '<';
  markup_ += name;
  open_.emplace_back(name);
  inStartTag_ = true;
  return *this;
}

MarkupWriter& MarkupWriter::OpenVoid(std::string_view name) {
  Open(name);
  voidElement_ = true;
  return *this;
}

MarkupWriter& MarkupWriter::Attribute(std::string_view name, std::string_view value) {
  if (!inStartTag_) throw std::logic_error("an attribute needs a start tag that is still open");
  markup_ += ' ';
  markup_ += name;
  markup_ += "=\"";
  markup_ += Escaped(value);
  markup_ += '"';
  return *this;
}

MarkupWriter& MarkupWriter::Class(std::string_view cssClass) {
  if (cssClass.empty()) return *this;
  return Attribute("class", cssClass);
}

MarkupWriter& MarkupWriter::Text(std::string_view text) {
  EndStartTag();
  markup_ += Escaped(text);
  return *this;
}

MarkupWriter& MarkupWriter::NewLine() {
  return Markup("\n");
}

MarkupWriter& MarkupWriter::Markup(std::string_view markup) {
  EndStartTag();
  markup_ += markup;
  return *this;
}

MarkupWriter& MarkupWriter::Element(std::string_view name, std::string_view text,
                                    std::string_view cssClass) {
  return Open(name).Class(cssClass).Text(text).Close();
}

MarkupWriter& MarkupWriter::Close() {
  if (inStartTag_ && voidElement_) {
    // A void element ends with its start tag.
    EndStartTag();
    return *this;
  }
  EndStartTag();
  if (open_.empty()) return *this;
  markup_ += "</";
  markup_ += open_.back();
  markup_ += '>';
  open_.pop_back();
  return *this;
}

MarkupWriter& MarkupWriter::CloseEmpty() {
  if (!inStartTag_ || voidElement_) return Close();
  markup_ += "/>";
  inStartTag_ = false;
  open_.pop_back();
  return *this;
}

std::string MarkupWriter::Finish() {
  EndStartTag();
  while (!open_.empty())
    Close();
  return std::move(markup_);
}

}  // namespace horalis
