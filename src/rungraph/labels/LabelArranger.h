// Fills the label boxes for the kind of label that is chosen, and puts each in its graph. A box
// that belongs to none of the graphs shown is placed in the whole control.
#pragma once

#include "rungraph/GraphModel.h"
#include "rungraph/labels/LabelBoxes.h"
#include "rungraph/labels/LabelTexts.h"

// The values of the graph's LabelType.
enum TLabelKind : int { lkNone, lkMaxima, lkConditions, lkRunNames, lkHost, lkAreas };

class TLabelArranger {
 public:
  // From now on, one of the graph's own boxes that is dropped on another graph belongs to that.
  TLabelArranger(TLabelBoxes& boxes, const TGraphModel& model);

  // The host's boxes are placed for lkHost, left alone for lkNone and hidden for any other kind.
  void Arrange(TLabelKind kind);

 private:
  // The boxes that are to show.
  std::vector<int> Fill(TLabelKind kind);
  void FillBox(int index, bool withSwatches, const std::function<TRunLabel(int run)>& labelOf);
  void Show(TLabel& label, const TLabelText& text) const;
  void Place(TMultiLabel& box) const;
  void LabelMoved(TMultiLabel& box) const;

  TLabelBoxes& FBoxes;
  const TGraphModel& FModel;
};
