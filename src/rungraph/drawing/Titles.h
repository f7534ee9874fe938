// The texts round the graphs.
#pragma once

#include "rungraph/GraphModel.h"

// Centred between the area's left and right edges.
void DrawCenteredText(TCanvas* canvas, const TRect& area, int top, const TFont& font,
                      const AnsiString& text);

// Gives the canvas the font at that share of a height of 320, and measures the text in it.
TSize LabelSize(TCanvas* canvas, const AnsiString& text, double share, TFont font);

// The correction standard and the smoothing level, as far as each is wanted.
AnsiString InformationText(const TGraphModel& model, bool correctionFactor, bool smoothing);
// In the canvas's font, at the right of the area. Where it would reach a default title centred on
// `titleCenter` (or else on the area), it starts after such a title in the area's middle.
void DrawInformation(TCanvas* canvas, const TGraphModel& model, const TRect& area, int top,
                     const AnsiString& text, std::optional<int> titleCenter = {});

// As on the screen.
void DrawTitles(TCanvas* canvas, const TGraphModel& model);
void DrawBottomTitle(TCanvas* canvas, const TGraphModel& model);
