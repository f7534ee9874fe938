// Twelve sets of line colours and styles, one for each run. A run's pens carry the number of its
// slot in place of a colour. Side 0 is the left axis of a graph, and side 1 the right.
#pragma once

#include <array>

#include "rundata/GphData.h"

class TRegistry;

constexpr int kMaxRuns = 12;

constexpr int SlotOf(const TPen& runPen) { return static_cast<int>(runPen.Color); }

class TColorSlots {
 public:
  TColorSlots();

  // For a slot or a side that doesn't exist: black, or false.
  TColor GetLineColor(int slot, int side) const;
  TColor GetDefaultColor(int slot, int side) const;
  bool IsFree(int slot) const { return HasIndex(FSlots, slot) && FSlots[slot].Free; }
  // Gives the pen the slot's colour and style, or the slot the pen's.
  bool DipPen(int slot, int side, TPen& pen) const;
  void TakeFromPen(int slot, int side, const TPen& pen);

  // Gives the run the first free slot, if there is one.
  void Assign(TRunData& run);
  void Release(int slot);
  void ReleaseAll();

  // These two reach the lines at the next ResetColors.
  void setDefaultColors();
  void setBWColors();

  // What the registry lacks, or holds damaged, takes its default.
  void Load(const TRegistry& registry);
  // Both also reset the values that the registry has. ResetColors moves run n to slot n.
  void ResetColors(TGphData& data, int runCount, TRegistry& registry);
  void ResetStyles(TGphData& data, int runCount, TRegistry& registry);

 private:
  struct TSide {
    TColor DefaultColor = clBlack;
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
  };
  struct RunPenSlot {
    bool Free = true;
    std::array<TSide, 2> Sides;
  };

  bool Has(int slot, int side) const;
  // Calls visit(side, slot number, side number).
  void ForEachSide(auto visit);

  std::array<RunPenSlot, kMaxRuns> FSlots;
};
