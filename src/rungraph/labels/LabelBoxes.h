// The run graph's label boxes: eight of its own, whose places are remembered between sessions, and
// after them any that the host has added. There are none in the designer.
#pragma once

#include <memory>
#include <vector>

#include "rungraph/MultiLabel.h"

class TRegistry;

class TLabelBoxes {
 public:
  static constexpr int kBuiltIn = 8;

  // `onMouseEnter` is every box's.
  TLabelBoxes(TWinControl& graph, TNotifyEvent onMouseEnter);

  int GetCount() const { return static_cast<int>(FBoxes.size()); }
  TMultiLabel& operator[](int index) const { return *FBoxes[index]; }
  // The new box is hidden and has no rows.
  TMultiLabel* Add();

  // A value that is missing or damaged leaves the box as it is.
  void Load(const TRegistry& registry);
  void Save(TRegistry& registry) const;

 private:
  TWinControl& FGraph;
  TNotifyEvent FOnMouseEnter;
  std::vector<std::unique_ptr<TMultiLabel>> FBoxes;
};
