// The little the HTML page draws with: an inline SVG picture of rectangles, lines, circles,
// a polyline and text, each optionally with a title that a browser shows on hover.
// Coordinates are in the picture's own units (its viewBox).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "export/markup_writer.h"

namespace horalis {

// A coordinate or length with at most one place behind the point ("12.5", "40").
std::string Coordinate(double value);

enum class TextAnchor { kStart, kMiddle, kEnd };

class SvgPicture {
 public:
  // A picture `width` by `height` units wide that scales with the page; `label` names it
  // for readers that do not see it.
  SvgPicture(double width, double height, std::string_view cssClass, std::string_view label);

  // A group whose children share a CSS class and a hover title (empty: none).
  void OpenGroup(std::string_view cssClass, std::string_view title = {});
  void CloseGroup();

  void Rect(double x, double y, double width, double height, std::string_view cssClass = {},
            std::string_view title = {});
  void Line(double x1, double y1, double x2, double y2, std::string_view cssClass = {});
  void Circle(double x, double y, double radius, std::string_view cssClass = {},
              std::string_view title = {});
  void Polyline(const std::vector<std::pair<double, double>>& points,
                std::string_view cssClass = {});
  void Text(double x, double y, std::string_view text, std::string_view cssClass = {},
            TextAnchor anchor = TextAnchor::kStart);

  // The picture's markup, closed; the picture is not to be drawn on afterwards.
  std::string Finish();

 private:
  // The title of the element open now, when there is one.
  void Title(std::string_view title);

  MarkupWriter markup_;
  int openGroups_ = 0;
};

}  // namespace horalis
