#include "rungraph/MultiLabel.h"

#include "common/Rounding.h"
#include "platform/ui/model/Publish.h"

namespace {

constexpr int kGap = 2;  // around and between the parts of a row, and between rows

}  // namespace

const TClassInfo& TMultiLabel::Class() {
  static const TClassInfo info = Publish<TMultiLabel>("TMultiLabel", TPanelButton::Class());
  return info;
}

void TMultiLabel::SetNumLabels(int count) {
  while (GetNumLabels() > std::max(count, 0)) FRows.pop_back();
  while (GetNumLabels() < count) FRows.push_back({CreateLabel(), CreateLabel()});
}

std::unique_ptr<TLabel> TMultiLabel::CreateLabel() {
  auto label = std::make_unique<TLabel>(this);
  label->MarkAsPart();
  label->SetParent(this);
  label->OnMouseMove = [this](TObject*, TShiftState, TPoint) { TransferCapture(); };
  return label;
}

TLabel* TMultiLabel::GetNameLabel(int row) const {
  return HasRow(row) ? FRows[row].Name.get() : nullptr;
}

TLabel* TMultiLabel::GetValueLabel(int row) const {
  return HasRow(row) ? FRows[row].Value.get() : nullptr;
}

const TBitmap* TMultiLabel::GetIconImage(int row) const {
  if (!HasRow(row)) return nullptr;
  const std::optional<TBitmap>& icon = FRows[row].Icon;
  return icon ? &*icon : nullptr;
}

void TMultiLabel::SetIconImage(const TBitmap* bitmap, int row) {
  if (HasRow(row) && Change(FRows[row].Icon, bitmap ? std::optional(*bitmap) : std::nullopt)) {
    Invalidate();
  }
}

void TMultiLabel::CheckLabels() {
  TSize size{0, kGap};
  for (const Row& row : FRows) {
    const int left = row.Icon ? row.Icon->GetWidth() + 2 * kGap : kGap;
    const TRect name = TRect::At({left, size.Height}, row.Name->GetClientSize());
    const TRect value = TRect::At({name.Right, size.Height}, row.Value->GetClientSize());
    row.Name->SetBoundsRect(name);
    row.Value->SetBoundsRect(value);

    size.Width = std::max(size.Width, ClampedSum(value.Right, kGap));
    const int bottom = std::max(name.Bottom, value.Bottom);
    if (bottom > size.Height) size.Height = ClampedSum(bottom, kGap);
  }
  if (!FRows.empty()) size.Height = ClampedSum(size.Height, 1);
  SetSize(size);
  Invalidate();
}

// A place that lies outside the parent, whether it was stored so or the parent has shrunk since, is
// kept in the percentages, and the box comes back to it when there is room.
void TMultiLabel::SetRect(const TRect& rect) {
  FGraphRect = rect;
  const TPoint place = WithinParent({TruncateToPixel(XPercent * 0.01 * rect.Width() + rect.Left),
                                     TruncateToPixel(YPercent * 0.01 * rect.Height() + rect.Top)});
  if (place != GetBoundsRect().TopLeft()) SetBoundsRect(TRect::At(place, GetClientSize()));
}

// A rectangle without width or height leaves that percentage alone.
void TMultiLabel::KeepPlaceIn(const TRect& rect) {
  FGraphRect = rect;
  const TPoint offset = GetBoundsRect().TopLeft() - rect.TopLeft();
  if (rect.Width() != 0) XPercent = static_cast<float>(offset.X * 100.0 / rect.Width());
  if (rect.Height() != 0) YPercent = static_cast<float>(offset.Y * 100.0 / rect.Height());
}

void TMultiLabel::WMLButtonDown(const TWMMouse& message) {
  const TWeak alive(this);
  TPanelButton::WMLButtonDown(message);
  if (!alive || Style != pbsDrag) return;
  KeepPlaceIn(FGraphRect == TRect{} && GetParent() ? GetParent()->GetClientRect() : FGraphRect);
}

// The drag is told of a box dropped outside the parent only once it is back, so that the graph that
// the box goes to is one that it lies in, and its percentages are a place within reach.
void TMultiLabel::WMExitSizeMove() { KeepInsideParent(); }

void TMultiLabel::Paint() {
  if (!GetVisible()) return;
  TPanelButton::Paint();
  for (const Row& row : FRows) {
    if (row.Icon) GetCanvas()->Draw({kGap, row.Name->GetTop()}, *row.Icon);
  }
}

void TMultiLabel::PaintTo(TCanvas* canvas, TPoint at) {
  if (GetVisible()) TPanelButton::PaintTo(canvas, at);
}
