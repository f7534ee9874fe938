/*
 * Paints bars, band outlines and scales for upright and lying strips. Values become pixels through
 * the strip, and Between turns a pair of pixels into a rectangle for either orientation. The scale
 * functions first select their tools, then let PickLabels thin the labels by the room that their
 * glyphs take, and last draw ticks and labels together. The bands rely on thresholds that rise
 * with their index, since each is painted over, or framed up to, its neighbour.
 */
#include "gauges/bar/BarDrawing.h"

#include <algorithm>

#include "gauges/banded/LabelStride.h"

namespace {

// The part of the strip between two pixels, given in the order of their values.
TRect Between(const TValueStrip& strip, int low, int high) {
  const TRect& area = strip.Area;
  // Rows count downwards, so the higher value gives the top edge.
  return strip.Orientation == boVertical ? TRect{area.Left, high, area.Right, low}
                                         : TRect{low, area.Top, high, area.Bottom};
}

void Fill(TCanvas* canvas, const TRect& rect, TColor color) {
  canvas->Brush.SetColor(color);
  canvas->FillRect(rect);
}

// Goes before any measuring on the canvas, whose TextHeight and TextWidth depend on the selected
// font.
void SelectScaleTools(TCanvas* canvas, const TBandedLook& look) {
  canvas->Brush = TBrush(look.ColorInside);
  canvas->Pen = {.Color = look.ColorTickMarks};
  canvas->Font = look.LabelValueFont;
}

}  // namespace

void DrawBandedBar(TCanvas* canvas, const TValueStrip& strip, double value,
                   const TBandedLook& look) {
  // NaN ends here too.
  if (!(value > strip.Low)) return;
  value = std::min(value, strip.High);
  const bool upright = strip.Orientation == boVertical;
  const int end = strip.PixelOf(value);

  // The first colour covers the whole bar, and each threshold passed paints over the rest up to
  // the end. With a low end of 0, thresholds 30 and 60 and a value of 80, the fills 0 to 80, 30 to
  // 80 and 60 to 80 leave three bands.
  Fill(canvas, Between(strip, upright ? strip.Area.Bottom : strip.Area.Left, end),
       look.BandColors[0]);
  for (std::size_t i = 0; i < look.Thresholds.size(); ++i) {
    const double threshold = look.Thresholds[i];
    // A threshold at or below the low end counts as switched off.
    if (threshold > strip.Low && value > threshold) {
      Fill(canvas, Between(strip, strip.PixelOf(threshold), end), look.BandColors[i + 1]);
    }
  }

  // The value line begins on the value's own pixel and grows back into the bar.
  const int thickness = ClampPixel(look.NeedleSize);
  if (thickness <= 0) return;
  // With a thickness of 3 and the value on pixel 50, the line takes rows 50 to 52 upright, or
  // columns 48 to 50 lying.
  Fill(
      canvas,
      upright ? Between(strip, end + thickness, end) : Between(strip, end + 1 - thickness, end + 1),
      look.ColorNeedle);
}

// The strip must be horizontal, as the outlines are given in columns. They are drawn from right to
// left, each ending where the one before it began.
void DrawHRangeOutline(TCanvas* canvas, const TValueStrip& strip, const TBandedLook& look) {
  int right = strip.Area.Right;
  const auto outline = [&](int left, TColor color) {
    canvas->Brush.SetColor(color);
    canvas->FrameRect(Between(strip, left, right));
    right = left;
  };

  bool anyBand = false;
  for (std::size_t i = look.Thresholds.size(); i-- > 0;) {
    if (!(look.Thresholds[i] > strip.Low)) continue;
    // A threshold beyond the high end is held to the strip's right edge.
    outline(std::min(strip.Area.Right, strip.PixelOf(look.Thresholds[i])), look.BandColors[i + 1]);
    anyBand = true;
  }
  // The first band has no threshold of its own, so it is framed only when another band is.
  if (anyBand) outline(strip.Area.Left + 1, look.BandColors[0]);
}

void DrawUprightScale(TCanvas* canvas, const TBarScale& scale, const TBarTicks& ticks,
                      const TTickReach& reach, int labelLeft, const TBandedLook& look) {
  SelectScaleTools(canvas, look);
  const int divisions = scale.Divisions();
  const TRect ink = MeasureLabelInk(scale, look.LabelValueFont);
  const int cellHeight = canvas->TextHeight("8");
  const std::vector<bool> shown = PickLabels(divisions, [&](int lower, int upper) {
    // All labels share the same rows, so distance alone decides. Ink 9 high needs 12 pixels with
    // its space, which at a pitch of 5 means 3 ticks.
    return (upper - lower) * static_cast<double>(ticks.Pitch()) >= ink.Height() + kLabelSpace;
  });
  for (int tick = 0; tick <= divisions; ++tick) {
    const int y = ticks.Major(tick);
    canvas->Line({reach.Major, y}, {reach.Edge, y});

    // Ticks run from the top down, while labels and `shown` count from the bottom.
    const int fromBottom = divisions - tick;
    const AnsiString label = scale.Label(fromBottom);
    const int x = reach.Major - canvas->TextWidth(label) - kBarLabelGap;
    if (shown[fromBottom] && x >= labelLeft) {
      DrawLabel(canvas, {x, y - cellHeight / 2}, label, ink);
    }

    // No minor ticks follow the last major one.
    for (int minor = 1; tick < divisions && minor <= scale.MinorCount; ++minor) {
      const int minorY = ticks.Minor(tick, minor);
      canvas->Line({reach.Minor, minorY}, {reach.Edge, minorY});
    }
  }
}

std::vector<TRect> PlaceLyingLabels(const TBarScale& scale, const TBarTicks& ticks,
                                    const TFont& font) {
  const TRect rows = MeasureLabelInk(scale, font);
  std::vector<TRect> labels;
  for (int tick = 0; tick <= scale.Divisions(); ++tick) {
    const AnsiString label = scale.Label(tick);
    // Centred on its tick, the odd pixel on the right.
    const TPoint cell{ticks.Major(tick) - MeasureText(font, label).Width / 2, kBarLabelGap};
    labels.push_back(LabelInk(font, label, rows).Offset(cell));
  }
  return labels;
}

bool FitsRoom(const TRect& label, const TLabelRoom& room) {
  // The clearance applies to the areas kept clear, not to the bottom limit.
  const TRect cleared = label.Inflated(kLabelClearance, kLabelClearance);
  return label.Bottom <= room.Bottom &&
         std::ranges::none_of(room.KeepClear,
                              [&](const TRect& kept) { return kept.Intersects(cleared); });
}

void DrawLyingScale(TCanvas* canvas, const TBarScale& scale, const TBarTicks& ticks,
                    const TTickReach& reach, const TLabelRoom& room, TPenStyle minorStyle,
                    const TBandedLook& look) {
  SelectScaleTools(canvas, look);
  const int divisions = scale.Divisions();
  const TRect ink = MeasureLabelInk(scale, look.LabelValueFont);
  std::vector<TRect> labels = PlaceLyingLabels(scale, ticks, look.LabelValueFont);
  // Moves the labels from row 0 to the ticks' ends. The offset must match the position given to
  // DrawLabel below, or the room would be judged for another place.
  for (TRect& label : labels) label = label.Offset({0, reach.Major - reach.LabelLift});
  const std::vector<bool> shown = PickLabels(divisions, [&](int lower, int upper) {
    // Labels differ in width, so the gap is measured between their actual columns.
    return labels[upper].Left - labels[lower].Right >= kLabelSpace;
  });
  for (int tick = 0; tick <= divisions; ++tick) {
    const int x = ticks.Major(tick);
    // Reset for each major tick, because the minor ticks before it may have changed the style.
    canvas->Pen.Style = psSolid;
    canvas->Line({x, reach.Edge}, {x, reach.Major});

    // Room is judged after the thinning, so a label left out here does not bring back a neighbour.
    if (shown[tick] && FitsRoom(labels[tick], room)) {
      const AnsiString label = scale.Label(tick);
      DrawLabel(canvas,
                {x - canvas->TextWidth(label) / 2, reach.Major + kBarLabelGap - reach.LabelLift},
                label, ink);
    }

    canvas->Pen.Style = minorStyle;
    for (int minor = 1; tick < divisions && minor <= scale.MinorCount; ++minor) {
      const int minorX = ticks.Minor(tick, minor);
      canvas->Line({minorX, reach.Edge}, {minorX, reach.Minor});
    }
  }
}
