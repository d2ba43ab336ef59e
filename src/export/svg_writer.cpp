#include "export/svg_writer.h"

#include "common/numbers.h"

namespace horalis {

std::string Coordinate(double value) {
  std::string text = FormatFixed(value, 0, 1);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

SvgPicture::SvgPicture(double width, double height, std::string_view cssClass,
                       std::string_view label) {
  markup_.Open("svg")
      .Attribute("viewBox", "0 0 " + Coordinate(width) + " " + Coordinate(height))
      .Attribute("role", "img")
      .Attribute("aria-label", label)
      .Class(cssClass);
}

void SvgPicture::Title(std::string_view title) {
  if (!title.empty()) markup_.Element("title", title);
}

void SvgPicture::OpenGroup(std::string_view cssClass, std::string_view title) {
  markup_.Open("g").Class(cssClass);
  Title(title);
  ++openGroups_;
}

void SvgPicture::CloseGroup() {
  if (openGroups_ == 0) return;
  markup_.Close();
  --openGroups_;
}

void SvgPicture::Rect(double x, double y, double width, double height, std::string_view cssClass,
                      std::string_view title) {
  markup_.Open("rect")
      .Class(cssClass)
      .Attribute("x", Coordinate(x))
      .Attribute("y", Coordinate(y))
      .Attribute("width", Coordinate(width))
      .Attribute("height", Coordinate(height));
  Title(title);
  markup_.CloseEmpty();
}

void SvgPicture::Line(double x1, double y1, double x2, double y2, std::string_view cssClass) {
  markup_.Open("line")
      .Class(cssClass)
      .Attribute("x1", Coordinate(x1))
      .Attribute("y1", Coordinate(y1))
      .Attribute("x2", Coordinate(x2))
      .Attribute("y2", Coordinate(y2))
      .CloseEmpty();
}

void SvgPicture::Circle(double x, double y, double radius, std::string_view cssClass,
                        std::string_view title) {
  markup_.Open("circle")
      .Class(cssClass)
      .Attribute("cx", Coordinate(x))
      .Attribute("cy", Coordinate(y))
      .Attribute("r", Coordinate(radius));
  Title(title);
  markup_.CloseEmpty();
}

void SvgPicture::Polyline(const std::vector<std::pair<double, double>>& points,
                          std::string_view cssClass) {
  std::string list;
  for (const auto& [x, y] : points) {
    if (!list.empty()) list += ' ';
    list += Coordinate(x) + "," + Coordinate(y);
  }
  markup_.Open("polyline").Class(cssClass).Attribute("points", list).CloseEmpty();
}

void SvgPicture::Text(double x, double y, std::string_view text, std::string_view cssClass,
                      TextAnchor anchor) {
  markup_.Open("text").Class(cssClass).Attribute("x", Coordinate(x)).Attribute("y", Coordinate(y));
  if (anchor == TextAnchor::kMiddle) markup_.Attribute("text-anchor", "middle");
  if (anchor == TextAnchor::kEnd) markup_.Attribute("text-anchor", "end");
  markup_.Text(text).Close();
}

std::string SvgPicture::Finish() {
  return markup_.Finish();
}

}  // namespace horalis
