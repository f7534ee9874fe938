/*
 * Lends each run a slot of line colours and styles, and stores them in the registry. Run pens hold
 * the slot's number, so a new slot colour needs no change in the run, but styles are copied into
 * the pens and have to be reset there as well. DefaultColor is what Color falls back to in Load
 * and ResetColors, so the defaults must be chosen before either is called.
 */
#include "rungraph/runs/ColorSlots.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/shell/Registry.h"

namespace {

constexpr TColor kOrange = RGB(255, 128, 0);
constexpr std::array<TColor, kMaxRuns> kLeftAxisColors{clBlue,   clRed,   clGreen,   clNavy,
                                                       clMaroon, clOlive, clFuchsia, clPurple,
                                                       clLime,   clTeal,  kOrange,   clAqua};

// Each channel is averaged with 255, rounding down, so blue (0, 0, 255) becomes (127, 127, 255).
TColor HalfwayToWhite(TColor color) {
  return RGB((GetRValue(color) + 255) / 2, (GetGValue(color) + 255) / 2,
             (GetBValue(color) + 255) / 2);
}

// The names count slots from 0 and sides from 1: the right side of slot 0 is DColor0-2. Stored
// settings are found only while this stays so.
AnsiString ColorValueName(int slot, int side) { return Format("DColor%d-%d", slot, side + 1); }
AnsiString StyleValueName(int slot, int side) { return Format("DStyle%d-%d", slot, side + 1); }

// The number comes from the registry, so it is checked against the enum's range before the cast.
TPenStyle ToPenStyle(int stored) {
  return psSolid <= stored && stored <= psInsideFrame ? static_cast<TPenStyle>(stored) : psSolid;
}

}  // namespace

void TColorSlots::ForEachSide(auto visit) {
  for (int slot = 0; slot < kMaxRuns; ++slot) {
    for (int side : {0, 1}) visit(FSlots[slot].Sides[side], slot, side);
  }
}

TColorSlots::TColorSlots() {
  setDefaultColors();
  // setDefaultColors leaves Color alone, and without this copy every line would start black.
  ForEachSide([](TSide& each, int, int) { each.Color = each.DefaultColor; });
}

bool TColorSlots::Has(int slot, int side) const {
  return HasIndex(FSlots, slot) && HasIndex(FSlots[slot].Sides, side);
}

TColor TColorSlots::GetLineColor(int slot, int side) const {
  return Has(slot, side) ? FSlots[slot].Sides[side].Color : clBlack;
}

TColor TColorSlots::GetDefaultColor(int slot, int side) const {
  return Has(slot, side) ? FSlots[slot].Sides[side].DefaultColor : clBlack;
}

bool TColorSlots::DipPen(int slot, int side, TPen& pen) const {
  // The caller's pen is then unchanged. Its width is not set in either case.
  if (!Has(slot, side)) return false;
  pen.Color = FSlots[slot].Sides[side].Color;
  pen.Style = FSlots[slot].Sides[side].Style;
  return true;
}

void TColorSlots::TakeFromPen(int slot, int side, const TPen& pen) {
  if (!Has(slot, side)) return;
  FSlots[slot].Sides[side].Color = pen.Color;
  FSlots[slot].Sides[side].Style = pen.Style;
}

void TColorSlots::Assign(TRunData& run) {
  const auto slot = std::ranges::find_if(FSlots, &RunPenSlot::Free);
  // When all slots are taken, the run's pens stay as they were.
  if (slot == FSlots.end()) return;
  slot->Free = false;
  for (int pen = 0; pen < kNumYAxes; ++pen) {
    run.Pens[pen].Color = static_cast<TColor>(slot - FSlots.begin());
    // Even pens belong to left axes and odd ones to right axes, so pen 3 takes the style of side
    // 1.
    run.Pens[pen].Style = slot->Sides[pen % 2].Style;
  }
}

void TColorSlots::Release(int slot) {
  if (HasIndex(FSlots, slot)) FSlots[slot].Free = true;
}

void TColorSlots::ReleaseAll() {
  for (RunPenSlot& slot : FSlots) slot.Free = true;
}

void TColorSlots::setDefaultColors() {
  ForEachSide([](TSide& each, int slot, int side) {
    each.DefaultColor = side == 0 ? kLeftAxisColors[slot] : HalfwayToWhite(kLeftAxisColors[slot]);
  });
}

void TColorSlots::setBWColors() {
  ForEachSide([](TSide& each, int, int) { each.DefaultColor = clBlack; });
}

void TColorSlots::Load(const TRegistry& registry) {
  ForEachSide([&](TSide& each, int slot, int side) {
    const AnsiString color = registry.ReadString(ColorValueName(slot, side)).value_or("");
    each.Color = StringToColor(color).value_or(each.DefaultColor);
    each.Style = ToPenStyle(registry.ReadInteger(StyleValueName(slot, side)).value_or(psSolid));
  });
}

void TColorSlots::ResetColors(TGphData& data, int runCount, TRegistry& registry) {
  ForEachSide([&](TSide& each, int slot, int side) {
    each.Color = each.DefaultColor;
    const AnsiString name = ColorValueName(slot, side);
    // Only an existing entry is overwritten. A slot without one goes on taking the default at each
    // Load.
    if (registry.ValueExists(name)) registry.WriteString(name, ColorToString(each.Color));
  });
  // Goes through all slots and not just the runs, so that those past the last run become free
  // again. If run 1 held slot 4, it now holds slot 1, and slot 4 is free unless there is a run 4.
  for (int slot = 0; slot < kMaxRuns; ++slot) {
    TRunData* run = slot < runCount ? data.GetRun(slot) : nullptr;
    FSlots[slot].Free = run == nullptr;
    if (!run) continue;
    for (TPen& pen : run->Pens) pen.Color = static_cast<TColor>(slot);
  }
}

void TColorSlots::ResetStyles(TGphData& data, int runCount, TRegistry& registry) {
  ForEachSide([&](TSide& each, int slot, int side) {
    each.Style = psSolid;
    const AnsiString name = StyleValueName(slot, side);
    if (registry.ValueExists(name)) registry.WriteInteger(name, psSolid);
  });
  // Assign copied the styles into the pens, so resetting the slots alone would leave the runs with
  // their old ones.
  for (int index = 0; index < runCount; ++index) {
    TRunData* run = data.GetRun(index);
    if (!run) continue;
    for (TPen& pen : run->Pens) pen.Style = psSolid;
  }
}
