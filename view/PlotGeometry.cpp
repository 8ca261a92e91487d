#include "view/PlotGeometry.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view Ellipsis = "…";

// The text's words, split at spaces; with `grouped`, a part in parentheses is one word.
std::vector<std::string> Words(std::string_view text, bool grouped) {
  std::vector<std::string> words;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    const char c = at < text.size() ? text[at] : ' ';
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (c == ' ' && (!grouped || depth <= 0 || at == text.size())) {
      if (at > start) {
        words.emplace_back(text.substr(start, at - start));
      }
      start = at + 1;
    }
  }
  return words;
}

// The longest start of `text`, whole UTF-8 characters, that with "…" after it fits `width`.
std::string CutToFit(std::string_view text, int width,
                     const std::function<int(std::string_view)>& widthOf) {
  std::size_t length = text.size();
  while (length > 0) {
    std::string cut(text.substr(0, length));
    cut += Ellipsis;
    if (widthOf(cut) <= width) {
      return cut;
    }
    --length;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
      --length;  // not inside a character
    }
  }
  return std::string(Ellipsis);
}

}  // namespace

TPixelRect PlotHeaderLine(int line, int plotWidth) {
  return {PlotMargin, line * PlotTextLine, plotWidth - 2 * PlotMargin, PlotTextLine};
}

TPixelRect PlotFateArea(int plotWidth) {
  TPixelRect area = PlotHeaderLine(plFate, plotWidth);
  area.Height = PlotFateLines * PlotTextLine;
  return area;
}

TPixelRect PlotCurveArea(int plotWidth, int plotHeight) {
  // The header above, and a gap under the scale's line; the caption's line below.
  const int top = plHeaderLines * PlotTextLine + 6;
  return {PlotMargin, top, plotWidth - 2 * PlotMargin,
          plotHeight - (plHeaderLines + 1) * PlotTextLine - 12};
}

TPixelRect PlotCaption(int plotWidth, int plotHeight) {
  const TPixelRect area = PlotCurveArea(plotWidth, plotHeight);
  return {0, area.Top + area.Height - 1 + 4, plotWidth, PlotTextLine};
}

double PlotValueY(const TPixelRect& area, double value, int top) {
  const int bottom = area.Top + area.Height - 1;
  return bottom - (area.Height - 1) * value / top;
}

double PlotSampleX(const TPixelRect& area, int i, int size, int capacity) {
  const int right = area.Left + area.Width - 1;
  const double dx = double(area.Width - 1) / (capacity - 1);
  return right - dx * (size - 1 - i);
}

namespace {

TTextLines BreakWords(const std::vector<std::string>& words, int lineWidth, int maxLines,
                      const std::function<int(std::string_view)>& widthOf) {
  TTextLines result;
  std::string line;
  const auto lastLine = [&] { return static_cast<int>(result.Lines.size()) >= maxLines - 1; };
  for (const std::string& word : words) {
    if (maxLines < 1) {
      result.Shortened = true;
      return result;
    }
    std::string joined = line.empty() ? std::string(word) : line + ' ' + std::string(word);
    if (widthOf(joined) <= lineWidth) {
      line = std::move(joined);
      continue;
    }
    if (!line.empty() && !lastLine()) {
      result.Lines.push_back(std::move(line));
      line = std::string(word);
      if (widthOf(line) <= lineWidth) {
        continue;
      }
    }
    result.Shortened = true;
    if (line.empty() || line == word) {
      // A word too wide for a line of its own.
      line = CutToFit(word, lineWidth, widthOf);
      if (lastLine()) {
        break;
      }
      result.Lines.push_back(std::move(line));
      line.clear();
      continue;
    }
    // The last line is full: as many of its words as leave room for "…".
    for (std::size_t space = line.rfind(' ');
         widthOf(line + std::string(Ellipsis)) > lineWidth && space != std::string::npos;
         space = line.rfind(' ')) {
      line.resize(space);
    }
    if (widthOf(line + std::string(Ellipsis)) <= lineWidth) {
      line += Ellipsis;
    } else {
      line = CutToFit(line, lineWidth, widthOf);
    }
    break;
  }
  if (!line.empty()) {
    result.Lines.push_back(std::move(line));
  }
  return result;
}

}  // namespace

TTextLines BreakAtSpaces(std::string_view text, int lineWidth, int maxLines,
                         const std::function<int(std::string_view)>& widthOf) {
  // "(世代 465 から)" reads best on one line; where it does not fit there, any space will do.
  TTextLines grouped = BreakWords(Words(text, true), lineWidth, maxLines, widthOf);
  if (!grouped.Shortened) {
    return grouped;
  }
  return BreakWords(Words(text, false), lineWidth, maxLines, widthOf);
}
