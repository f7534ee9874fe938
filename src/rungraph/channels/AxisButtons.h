// The seven buttons that name the channel of each axis and open its menu. A button's Tag is the
// catalogue entry that its axis shows. Every `axis` is one from 0 to 6.
#pragma once

#include <array>
#include <memory>

#include "rundata/GphData.h"
#include "rungraph/PanelButton.h"

// " - 2" for the second channel of a kind, and nothing for the first.
AnsiString InstanceSuffix(const TDllData& data, int entry);

// A Y axis's title, or its shorter form when that would not fit beside a graph of this height.
AnsiString YAxisTitle(const TDllData& data, int axis, int entry, const TFont& font, int height);

class TAxisButtons {
 public:
  explicit TAxisButtons(TWinControl& graph);

  TPanelButton& operator[](int axis) const { return *FButtons[axis]; }
  int GetEntry(int axis) const { return FButtons[axis]->GetTag(); }
  void SetEntry(int axis, int entry) { FButtons[axis]->SetTag(entry); }
  // Finds the entries of the channel ids that the container has on the axes.
  void SetEntriesFrom(const TDllData& data);

  void SetEnabled(bool enabled);
  void HideFrom(int axis);

  // These two caption, place and show a button in a control of that width, and answer the edge of
  // the space that it leaves to the graphs.
  int DrawHorzAxisLabel(const TDllData& data, const TFont& font, int width, int bottom);
  int DrawVertAxisLabel(int axis, const TDllData& data, const TFont& font, int width,
                        const TRect& graph);

 private:
  std::array<std::unique_ptr<TPanelButton>, kNumAxes> FButtons;
};
