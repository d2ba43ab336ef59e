#include "export/svg_writer.h"

#include "common/numbers.h"

namespace horalis {
namespace {

std::string TitleElement(std::string_view title) {
  if (title.empty()) return {};
  return "<title>" + Escaped(title) + "</title>";
}

}  // namespace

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

std::string Coordinate(double value) {
  std::string text = FormatFixed(value, 0, 1);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

SvgPicture::SvgPicture(double width, double height, std::string_view cssClass,
                       std::string_view label) {
  markup_ = "<svg viewBox=\"0 0 " + Coordinate(width) + " " + Coordinate(height) +
            "\" role=\"img\" aria-label=\"" + Escaped(label) + "\"";
  if (!cssClass.empty()) markup_ += " class=\"" + Escaped(cssClass) + "\"";
  markup_ += ">";
}

void SvgPicture::OpenElement(std::string_view name, std::string_view cssClass) {
  markup_ += "<";
  markup_ += name;
  if (!cssClass.empty()) markup_ += " class=\"" + Escaped(cssClass) + "\"";
}

void SvgPicture::OpenGroup(std::string_view cssClass, std::string_view title) {
  OpenElement("g", cssClass);
  markup_ += ">" + TitleElement(title);
  ++openGroups_;
}

void SvgPicture::CloseGroup() {
  if (openGroups_ == 0) return;
  markup_ += "</g>";
  --openGroups_;
}

void SvgPicture::Rect(double x, double y, double width, double height, std::string_view cssClass,
                      std::string_view title) {
  OpenElement("rect", cssClass);
  markup_ += " x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y) + "\" width=\"" +
             Coordinate(width) + "\" height=\"" + Coordinate(height) + "\"";
  markup_ += title.empty() ? "/>" : ">" + TitleElement(title) + "</rect>";
}

void SvgPicture::Line(double x1, double y1, double x2, double y2, std::string_view cssClass) {
  OpenElement("line", cssClass);
  markup_ += " x1=\"" + Coordinate(x1) + "\" y1=\"" + Coordinate(y1) + "\" x2=\"" + Coordinate(x2) +
             "\" y2=\"" + Coordinate(y2) + "\"/>";
}

void SvgPicture::Polyline(const std::vector<std::pair<double, double>>& points,
                          std::string_view cssClass) {
  OpenElement("polyline", cssClass);
  markup_ += " points=\"";
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) markup_ += ' ';
    markup_ += Coordinate(points[i].first) + "," + Coordinate(points[i].second);
  }
  markup_ += "\"/>";
}

void SvgPicture::Text(double x, double y, std::string_view text, std::string_view cssClass,
                      TextAnchor anchor) {
  OpenElement("text", cssClass);
  markup_ += " x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y) + "\"";
  if (anchor == TextAnchor::kMiddle) markup_ += " text-anchor=\"middle\"";
  if (anchor == TextAnchor::kEnd) markup_ += " text-anchor=\"end\"";
  markup_ += ">" + Escaped(text) + "</text>";
}

std::string SvgPicture::Finish() {
  while (openGroups_ > 0)
    CloseGroup();
  return std::move(markup_) + "</svg>";
}

}  // namespace horalis
