// The skinned look: gradient faces, 3-D frames and bevels, and the region that shapes a window.
//
// The controls name their colours by role. Face starts a gradient and fills a solid face, and Grad
// ends the gradient; Dark and Light are the shadowed and the lit 3-D edges; Border is a one-pixel
// outline, and Text the caption.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "common/Gradient.h"
#include "platform/graphics/Bitmap.h"

enum class GradKind : std::uint8_t { gVertical, gHorizontal, gSolid };
enum class GradDir : std::uint8_t { gVertical, gHorizontal };
enum class BorderKind : std::uint8_t { bBevel, bSolid, bNone };
using BoarderKind = BorderKind;

constexpr auto EnumNames(GradKind) { return std::array{"gVertical", "gHorizontal", "gSolid"}; }
constexpr auto EnumNames(GradDir) { return std::array{"gVertical", "gHorizontal"}; }
constexpr auto EnumNames(BorderKind) { return std::array{"bBevel", "bSolid", "bNone"}; }

constexpr GradKind ToGradKind(GradDir direction) {
  return direction == GradDir::gHorizontal ? GradKind::gHorizontal : GradKind::gVertical;
}

// A negative amount shrinks.
constexpr TRect ExpandRect(TRect rect, int amount) { return rect.Inflated(amount, amount); }

constexpr bool PointInRect(int x, int y, TRect rect) { return rect.Contains({x, y}); }

// A gradient between equal colours draws nothing.
void FillFace(TCanvas* canvas, const TRect& rect, GradKind kind, TColor face, TColor grad);

// The bottom and right edges in the first colour; the top and left ones, with the two corners where
// the colours meet, in the second.
void DrawFrame3D(TCanvas* canvas, TRect rect, TColor first, TColor second);

// `width` such frames, from the edge inwards: Dark then Light is raised, Light then Dark lowered.
// Answers the area inside them.
TRect DrawBevel(TCanvas* canvas, const TRect& rect, int width, TColor first, TColor second);

// All pixels but those whose every channel lies between the key's and that plus the tolerance's.
// No bitmap gives no region.
std::optional<TRegion> BitmapToRegion(const TBitmap* bitmap, TColor key, TColor tolerance);
