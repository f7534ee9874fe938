// A movable box of text rows that lies over the run graph. It sizes itself to its rows, and keeps
// its place as percentages of a rectangle, so that the place survives a resize.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/widgets/Label.h"
#include "rungraph/PanelButton.h"

class TMultiLabel : public TPanelButton {
 public:
  using TPanelButton::TPanelButton;

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // New rows are empty. Call CheckLabels once they are filled.
  int GetNumLabels() const { return static_cast<int>(FRows.size()); }
  void SetNumLabels(int count);

  // A row is an icon, a name and a value, side by side. Null when there is no such thing.
  TLabel* GetNameLabel(int row) const;
  TLabel* GetValueLabel(int row) const;
  const TBitmap* GetIconImage(int row) const;
  // Keeps a copy; null removes the icon.
  void SetIconImage(const TBitmap* bitmap, int row);

  // Lays the rows out and sizes the box to them.
  void CheckLabels();

  // Moves the box to where the percentages put it in this rectangle of the parent, but never out of
  // the parent's reach.
  void SetRect(const TRect& rect);
  const TRect& GetGraphRect() const { return FGraphRect; }
  // The reverse: leaves the box where it is, and takes the percentages from that.
  void KeepPlaceIn(const TRect& rect);

  // What a move over a row does: the box takes the mouse, so that hovering and dragging act on all
  // of it.
  void TransferCapture() { BeginHover(); }

  // Paint the box with its rows on another canvas, unless it is hidden.
  void PaintTo(TCanvas* canvas, TPoint at);
  void PaintToCanvas(TCanvas* canvas) { PaintTo(canvas, GetBoundsRect().TopLeft()); }

  int GraphIndex = 0;  // the stacked graph that the box belongs to; negative for none
  float XPercent = 5;
  float YPercent = 5;

 protected:
  void WMLButtonDown(const TWMMouse& message) override;
  void WMExitSizeMove() override;
  void Paint() override;

 private:
  struct Row {
    std::unique_ptr<TLabel> Name;
    std::unique_ptr<TLabel> Value;
    std::optional<TBitmap> Icon;
  };

  bool HasRow(int row) const { return row >= 0 && row < GetNumLabels(); }
  std::unique_ptr<TLabel> CreateLabel();

  std::vector<Row> FRows;
  TRect FGraphRect{0, 0, 5, 5};
};
