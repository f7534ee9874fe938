// The run graph's quick-move box and magnifier. Until Create there are none, and the other
// operations do nothing.
#pragma once

#include <memory>

#include "rungraph/boxes/MagBox.h"
#include "rungraph/boxes/QMBox.h"

class TFloatingBoxes {
 public:
  explicit TFloatingBoxes(TOVGraph& graph) : FGraph(graph) {}

  // Both start hidden.
  void Create();
  TQMBox* GetQuickMoveBox() const { return FQuickMoveBox.get(); }
  TMagBox* GetMagBox() const { return FMagBox.get(); }

  void Retitle();
  void RunsChanged();
  void DrawQuickMove();
  // Brings both into step with a new picture of the graph, and marks the magnifier's part in it.
  void Follow(TCanvas* picture, bool cursorShown);
  // On the screen the boxes show themselves; an exported picture needs them painted into it.
  void PaintTo(TCanvas* picture);

 private:
  std::vector<TFloatingBox*> GetBoth() const;

  TOVGraph& FGraph;
  std::unique_ptr<TQMBox> FQuickMoveBox;
  std::unique_ptr<TMagBox> FMagBox;
};
