#include "controls/resizer/ResizerPanel.h"

#include <cmath>

#include "common/Rounding.h"
#include "platform/ui/model/Publish.h"

namespace {

// Along a side that was designed with no length, nothing is scaled.
float RatioOf(int current, int design) {
  return design > 0 ? static_cast<float>(static_cast<double>(current) / design) : 1;
}

int Scale(double design, float ratio) {
  return Truncate(TResizerPanel::RoundNumber(design * ratio, 1));
}

void Reconcile(double& design, int current, int panelDesign, int panelCurrent) {
  const double length = std::max(panelCurrent, 1);
  const double designLength = panelDesign > 0 ? panelDesign : length;
  if (std::abs(design / designLength - current / length) > 0.01) {
    design = designLength * current / length;
  }
}

// Ends also when a handler throws.
class TRedrawPause {
 public:
  explicit TRedrawPause(TWinControl* window) : FWindow(window) { window->SetRedraw(false); }
  ~TRedrawPause() {
    if (FWindow) FWindow->SetRedraw(true);
  }

 private:
  TWeak<TWinControl> FWindow;
};

bool IsStillIn(const TWinControl* container, const CONTROLDATA& entry) {
  return entry.Control && entry.Control->GetParent() == container;
}

TWinControl* AsContainer(TControl* control) { return dynamic_cast<TWinControl*>(control); }

}  // namespace

TResizerPanel::TResizerPanel(TComponent* owner) : TPanel(owner) { SetParentFont(false); }

const TClassInfo& TResizerPanel::Class() {
  using T = TResizerPanel;
  static const TClassInfo info = Publish<T>("TResizerPanel", TPanel::Class())
                                     .Property("Active", &T::GetActive, &T::SetActive, true)
                                     .Field("AllowChanges", &T::AllowChanges, false)
                                     .Field("OnManualResize", &T::OnManualResize)
                                     .Field("OnCanChildResize", &T::OnCanChildResize);
  return info;
}

double TResizerPanel::RoundNumber(double value, double precision) {
  const double quotient = value / precision;
  const double below = std::floor(quotient);
  return precision * below + (quotient - below <= 0.5 ? 0 : precision);
}

// A form that says nothing of Active leaves it set, as Initialize does.
void TResizerPanel::Loaded() {
  const TWeak<TControl> alive(this);
  TPanel::Loaded();
  if (!alive) return;
  const std::optional<bool> read = std::exchange(FActiveRead, std::nullopt);
  Initialize();
  if (read) Active = *read;
}

void TResizerPanel::SetActive(bool active) {
  Active = active;
  if (IsLoading()) FActiveRead = active;
}

void TResizerPanel::Initialize() {
  FDesignSize = GetClientSize();
  FWidthRatio = FHeightRatio = 1;
  Active = true;
  FDesign = std::make_shared<Entries>();
  LoadChildren(this, *FDesign);
}

void TResizerPanel::LoadChildren(TWinControl* container, Entries& entries) {
  Clear(entries);
  for (TControl* control : container->GetControls()) LoadChild(control, entries.emplace_back());
}

void TResizerPanel::LoadChild(TControl* control, CONTROLDATA& entry) {
  entry = MakeControlData(control);
  entry.Top = control->GetTop();
  entry.Left = control->GetLeft();
  entry.Height = control->GetHeight();
  entry.Width = control->GetWidth();
  for (const auto& measure : GetDesignMeasures(control, entry, true)) {
    measure.Design = measure.Current;
  }
  if (TWinControl* container = AsContainer(control)) LoadChildren(container, entry.Children);
}

// The panel's own font is not scaled, so its children cannot simply follow it.
bool TResizerPanel::HasOwnFont(const TControl* control) const {
  return control->GetParent() == this || !control->GetParentFont();
}

void TResizerPanel::WMSize() {
  if (!Active || IsDesigning()) return;
  const float widthRatio = FWidthRatio = RatioOf(GetWidth(), FDesignSize.Width);
  const float heightRatio = FHeightRatio = RatioOf(GetHeight(), FDesignSize.Height);
  const TWeak<TControl> alive(this);
  if (const std::shared_ptr design = FDesign) {
    const TRedrawPause pause(this);
    AdjustChildren(this, *design);
  }
  if (alive) RedrawAll();
  if (alive) Fire(OnManualResize, heightRatio, widthRatio);
}

// Each step can run the host's code, which may destroy the panel or anything in it.
void TResizerPanel::AdjustChildren(TWinControl* container, Entries& entries) {
  const TWeak<TControl> alive(this);
  const TWeak<TWinControl> parent(container);
  for (CONTROLDATA& entry : entries) {
    if (alive && parent && IsStillIn(parent, entry)) AdjustChild(entry);
  }
}

void TResizerPanel::AdjustChild(CONTROLDATA& entry) {
  bool move = true;
  bool resize = true;
  if (!Fire(OnCanChildResize, entry.Control.Get(), move, resize) || !entry.Control) return;

  TPoint position = entry.Control->GetBoundsRect().TopLeft();
  TSize size = entry.Control->GetClientSize();
  if (move) position = {Scale(entry.Left, FWidthRatio), Scale(entry.Top, FHeightRatio)};
  if (resize) {
    size = {Scale(entry.Width, FWidthRatio), Scale(entry.Height, FHeightRatio)};
    AdjustInside(entry);
  }
  if (entry.Control) entry.Control->SetBounds(position.X, position.Y, size.Width, size.Height);
}

void TResizerPanel::AdjustInside(CONTROLDATA& entry) {
  const TWeak<TControl> alive(this);
  for (const auto& measure : GetDesignMeasures(entry.Control, entry, HasOwnFont(entry.Control))) {
    const bool byWidth = measure.Follows == TDesignMeasure::kWidth;
    measure.Set(Scale(measure.Design, byWidth ? FWidthRatio : std::min(FWidthRatio, FHeightRatio)));
    if (!alive || !entry.Control) return;
  }
  AdjustChildren(AsContainer(entry.Control), entry.Children);
}

void TResizerPanel::RefreshSizes(TControl* control) {
  if (!FDesign || !control) return;
  if (control == this) {
    UpdateChildren(this, *FDesign);
  } else {
    RefreshComponent(this, *FDesign, control);
  }
}

void TResizerPanel::RefreshComponent(TWinControl* container, Entries& entries, TControl* control) {
  for (CONTROLDATA& entry : entries) {
    if (!IsStillIn(container, entry)) continue;
    if (entry.Control == control) return UpdateChild(control, entry);
    RefreshComponent(AsContainer(entry.Control), entry.Children, control);
  }
}

void TResizerPanel::UpdateChildren(TWinControl* container, Entries& entries) {
  for (CONTROLDATA& entry : entries) {
    if (IsStillIn(container, entry)) UpdateChild(entry.Control, entry);
  }
}

void TResizerPanel::UpdateChild(TControl* control, CONTROLDATA& entry) {
  for (const auto& measure : GetDesignMeasures(control, entry, HasOwnFont(control))) {
    if (measure.Follows == TDesignMeasure::kWidth) {
      CheckWidth(measure.Design, measure.Current);
    } else {
      CheckBoth(measure.Design, measure.Current);
    }
  }
  UpdateChildren(AsContainer(control), entry.Children);
  CheckHeight(entry.Height, control->GetHeight());
  CheckHeight(entry.Top, control->GetTop());
  CheckWidth(entry.Width, control->GetWidth());
  CheckWidth(entry.Left, control->GetLeft());
}

void TResizerPanel::CheckWidth(double& design, int current) const {
  Reconcile(design, current, FDesignSize.Width, GetWidth());
}

void TResizerPanel::CheckHeight(double& design, int current) const {
  Reconcile(design, current, FDesignSize.Height, GetHeight());
}

void TResizerPanel::CheckBoth(double& design, int current) const {
  Reconcile(design, current, std::min(FDesignSize.Width, FDesignSize.Height),
            std::min(GetWidth(), GetHeight()));
}
