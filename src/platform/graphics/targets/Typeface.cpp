/*
 * Lays out single lines of text, measures them and paints them. Each public function gets the
 * font's TTypeface from a table, and those that need text then get a line from that typeface's own
 * table, laid out on first use. Measuring and painting thus work from the same glyphs and widths.
 * Either table is emptied when it is full, which destroys what earlier references point to, so the
 * typeface has to be fetched before its line and neither may be held across another lookup.
 */
#include "platform/graphics/targets/Typeface.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <map>
#include <tuple>

#include "platform/core/Text.h"
#include "platform/graphics/QtGraphics.h"

namespace {

// Qt sets text in 26.6 fixed point; these keep every position inside it.
constexpr int kMaxFontHeight = 2048;
constexpr std::size_t kMaxTextBytes = 4096;
constexpr TRect kReach{-(1 << 20), -(1 << 20), 1 << 20, 1 << 20};

constexpr std::size_t kMaxKeptFonts = 128;
constexpr std::size_t kMaxKeptLines = 512;

// The stand-ins are used even where the named font is installed, so that layouts are the same
// everywhere.
QStringList FamiliesFor(const AnsiString& name) {
  static constexpr std::pair<const char*, const char*> kStandIns[] = {
      {"Arial", "Liberation Sans"},       {"MS Sans Serif", "Liberation Sans"},
      {"Small Fonts", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
      {"Verdana", "DejaVu Sans"},
  };
  for (const auto& [known, standIn] : kStandIns) {
    // Qt tries families in order, so the real font is only a fallback here. For a name not in the
    // table it is the other way round.
    if (SameText(name, known)) return {standIn, known};
  }
  return {ToQt(name), "Liberation Sans"};
}

class TTypeface {
 public:
  struct Line {
    int Width = 0;
    QList<QGlyphRun> Glyphs;   // with the baseline at y = 0
    std::optional<TRect> Ink;  // found when first asked for
  };

  explicit TTypeface(const TFont& font) {
    FFont.setFamilies(FamiliesFor(font.Name));
    FFont.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    FFont.setHintingPreference(QFont::PreferFullHinting);
    FFont.setKerning(false);
    FFont.setBold(font.Style.Contains(fsBold));
    FFont.setItalic(font.Style.Contains(fsItalic));

    // A positive height is that of the whole cell, a negative one that of the characters, and zero
    // stands for the default font's height. The clamp also makes the negation below free of
    // overflow.
    const int height = std::clamp(font.Height, -kMaxFontHeight, kMaxFontHeight);
    if (height > 0) {
      FitCell(height);
    } else {
      SetCharacterHeight(height == 0 ? -TFont().Height : -height);
    }
  }

  const QFont& GetFont() const { return FFont; }
  int GetAscent() const { return FAscent; }
  int GetCellHeight() const { return FCellHeight; }

  // Valid until the next call.
  Line& GetLine(std::string_view text) {
    text = text.substr(0, kMaxTextBytes);
    // The map's transparent comparison finds a string_view without building an AnsiString.
    if (const auto kept = FLines.find(text); kept != FLines.end()) return kept->second;
    // Emptied before the insertion, so that the line returned is in the table.
    if (FLines.size() >= kMaxKeptLines) FLines.clear();
    return FLines.emplace(text, SetLine(text)).first->second;
  }

 private:
  void SetCharacterHeight(int pixels) {
    FFont.setPixelSize(pixels);
    const QFontMetrics metrics(FFont);
    FAscent = metrics.ascent();
    FCellHeight = std::max(metrics.height(), 1);
  }

  void FitCell(int cellHeight) {
    SetCharacterHeight(cellHeight);
    // Scales the size by how far the first try missed, then starts one above that. If size 20
    // gives a cell of 23, then 400 / 23 = 17, and the search runs down from 18 until the cell fits
    // or size 1 has been tried.
    int pixels = std::max(cellHeight * cellHeight / FCellHeight, 1) + 1;
    do {
      SetCharacterHeight(pixels--);
    } while (FCellHeight > cellHeight && pixels > 0);
    // Half of the height left over goes above the text: a cell of 18 in a height of 20 moves the
    // baseline down by 1.
    FAscent += (cellHeight - FCellHeight) / 2;
    FCellHeight = cellHeight;
  }

  Line SetLine(std::string_view text) const {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    QTextLayout layout(ToQt(text), FFont);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return {};
    // Qt puts the top of a line at its position, so moving it up by the ascent brings the baseline
    // to y = 0.
    line.setPosition({0, -line.ascent()});
    return {qRound(line.horizontalAdvance()), line.glyphRuns()};
  }

  QFont FFont;
  int FAscent = 0;
  int FCellHeight = 0;
  std::map<AnsiString, Line, std::less<>> FLines;
};

// Valid until the next call.
TTypeface& TypefaceOf(const TFont& font) {
  using Key = std::tuple<int, bool, bool, AnsiString>;
  static std::map<Key, TTypeface> kept;

  // Colour, underline, strike-out and orientation are not part of the key, since they don't change
  // the glyphs and are applied when painting.
  Key key{font.Height, font.Style.Contains(fsBold), font.Style.Contains(fsItalic), font.Name};
  if (const auto found = kept.find(key); found != kept.end()) return found->second;
  // The table is empty only before its first font, as a full one is refilled at once, so the
  // routine isn't registered again for each font.
  if (kept.empty())
    qAddPostRoutine([] { kept.clear(); });  // fonts must not outlive the application
  if (kept.size() >= kMaxKeptFonts) kept.clear();
  return kept.try_emplace(std::move(key), font).first->second;
}

// Qt leaves these out when it draws glyph runs on an image.
void PaintRules(QPainter& painter, const TFont& font, const TTypeface& typeface, int width) {
  // The painter still has the text's transform, so the rules are scaled and turned along with the
  // glyphs. A cell 32 high gets rules 2 thick.
  const int thickness = std::max(typeface.GetCellHeight() / 16, 1);
  const auto paint = [&](int belowBaseline) {
    painter.fillRect(QRectF(0, typeface.GetAscent() + belowBaseline, width, thickness),
                     ToQt(font.Color));
  };
  if (font.Style.Contains(fsUnderline)) paint(thickness);
  if (font.Style.Contains(fsStrikeOut)) paint(-typeface.GetAscent() / 3);
}

// The pixels that the glyphs touch, as the painter sets them, anti-aliasing and all.
TRect FindInk(const TTypeface& typeface, const TTypeface::Line& line) {
  const int height = typeface.GetCellHeight();
  if (line.Width <= 0 || height > TBitmap::kMaxSide || line.Width > TBitmap::kMaxSide) return {};
  // Glyphs may reach past their advance, as italics do.
  const int overhang = height / 2;
  // The margin is on the left and right only; anything that reaches above or below the cell is cut
  // off and not counted.
  QImage image(line.Width + 2 * overhang, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setPen(Qt::black);
    for (const QGlyphRun& glyphs : line.Glyphs) {
      painter.drawGlyphRun(QPointF(overhang, typeface.GetAscent()), glyphs);
    }
  }
  // Starts inside out, so the first touched pixel sets all four sides, and a line without ink
  // stays empty.
  TRect ink{image.width(), image.height(), 0, 0};
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) == 0) continue;
      ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
             std::max(ink.Bottom, y + 1)};
    }
  }
  if (ink.IsEmpty()) return {};
  // Back to the text's own origin. With an overhang of 8, ink found at 6 starts at -2, left of
  // where the text begins.
  return {ink.Left - overhang, ink.Top, ink.Right - overhang, ink.Bottom};
}

}  // namespace

QFont ToQt(const TFont& font) {
  // A copy, so the kept font stays free of rules, which PaintText draws itself.
  QFont result = TypefaceOf(font).GetFont();
  result.setUnderline(font.Style.Contains(fsUnderline));
  result.setStrikeOut(font.Style.Contains(fsStrikeOut));
  return result;
}

TSize MeasureText(const TFont& font, std::string_view text) {
  TTypeface& typeface = TypefaceOf(font);
  return {typeface.GetLine(text).Width, typeface.GetCellHeight()};
}

TRect MeasureInk(const TFont& font, std::string_view text) {
  TTypeface& typeface = TypefaceOf(font);
  TTypeface::Line& line = typeface.GetLine(text);
  // Finding ink means drawing the line and scanning each pixel, so the result is stored in the
  // kept line.
  if (!line.Ink) line.Ink = FindInk(typeface, line);
  return *line.Ink;
}

void PaintText(QPainter& painter, const TPlacedText& text) {
  TTypeface& typeface = TypefaceOf(text.Font);
  const double scaledHeight = typeface.GetCellHeight() * std::max(text.ScaleX, text.ScaleY);
  // Text placed too far out or scaled too large is not drawn at all.
  if (!kReach.Contains(text.At) || scaledHeight > TBitmap::kMaxSide) return;
  const TTypeface::Line& line = typeface.GetLine(text.Text);

  QTransform transform = QTransform::fromTranslate(text.At.X, text.At.Y);
  // Orientation counts tenths of a degree anticlockwise, while Qt turns clockwise, hence the
  // minus: 900 makes text run upwards. Points are turned first, then scaled, then moved to `At`.
  transform.scale(text.ScaleX, text.ScaleY).rotate(-(text.Font.Orientation % 3600) / 10.0);
  painter.setTransform(transform);
  if (text.Background) {
    painter.fillRect(QRectF(0, 0, line.Width, typeface.GetCellHeight()), ToQt(*text.Background));
  }
  painter.setPen(ToQt(text.Font.Color));
  for (const QGlyphRun& glyphs : line.Glyphs) {
    painter.drawGlyphRun(QPointF(0, typeface.GetAscent()), glyphs);
  }
  PaintRules(painter, text.Font, typeface, line.Width);
  // The painter is shared with other drawing, which expects no transform. One set by the caller is
  // lost.
  painter.setTransform({});
}
