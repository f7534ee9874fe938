/*
 * Owns both boxes and passes the graph's calls on to them. Create makes them together, so a test
 * of one pointer answers for both.
 */
#include "rungraph/boxes/FloatingBoxes.h"

#include "rungraph/OVGraph.h"

std::vector<TFloatingBox*> TFloatingBoxes::GetBoth() const {
  if (!FMagBox) return {};
  return {FMagBox.get(), FQuickMoveBox.get()};
}

void TFloatingBoxes::Create() {
  FQuickMoveBox = std::make_unique<TQMBox>(&FGraph);
  FMagBox = std::make_unique<TMagBox>(&FGraph);
  for (TFloatingBox* box : GetBoth()) {
    box->MarkAsPart();
    // Hidden before it gets its parent, so that a box does not show until its first Draw.
    box->Hide();
    box->SetParent(&FGraph);
  }
  FMagBox->SetPopupMenu(FGraph.magBoxPopup);
  Retitle();
}

void TFloatingBoxes::Retitle() {
  if (FQuickMoveBox) FQuickMoveBox->SetTitleBarTitle(FGraph.GetGraphString(gtQuickMove));
  if (FMagBox) FMagBox->SetTitleBarTitle(FGraph.GetGraphString(gtMagnifier));
}

void TFloatingBoxes::RunsChanged() {
  for (TFloatingBox* box : GetBoth()) box->RunsChanged();
}

void TFloatingBoxes::DrawQuickMove() {
  if (FQuickMoveBox) FQuickMoveBox->Draw();
}

void TFloatingBoxes::Follow(TCanvas* picture, bool cursorShown) {
  if (!FMagBox) return;
  cursorShown ? FMagBox->Draw() : FMagBox->Hide();
  // Draw can hide the box itself, so visibility is asked afterwards; the frame also needs the
  // windows that Draw has just worked out.
  if (FMagBox->GetVisible()) FMagBox->FrameSource(picture);
  FQuickMoveBox->Refresh();
}

void TFloatingBoxes::PaintTo(TCanvas* picture) {
  // The quick-move box is painted second and so covers the magnifier where they overlap.
  for (TFloatingBox* box : GetBoth()) {
    if (box->GetVisible()) box->PaintTo(picture, box->GetBoundsRect().TopLeft());
  }
}
