/*
 * Keeps the place, title and picture of a box that floats over a run graph. SetParent reads the
 * stored place once the parent is known, and StartPicture later gives the box its size and moves
 * it inside the graph if needed. Without a graph as parent, nothing is read or stored.
 */
#include "rungraph/boxes/FloatingBox.h"

#include <algorithm>
#include <cmath>

#include "platform/shell/Registry.h"
#include "platform/ui/Application.h"
#include "rungraph/OVGraph.h"

namespace {

// The first sample is never drawn.
bool HasNaN(const TSegment& line) {
  for (int i = line.Start + 1; i < line.End; ++i) {
    // True if either value is NaN; an infinite one does not count.
    if (std::isunordered(line.X[i], line.Y[i])) return true;
  }
  return false;
}

}  // namespace

TFloatingBox::TFloatingBox(TComponent* owner, const char* settingsName, int titlePadding)
    : TPanelButton(owner),
      FSettingsName(settingsName),
      FTitleHeight(std::abs(GetFont().Height) + titlePadding) {
  // FTitleHeight has by now been taken from the font the button started with, so the small font
  // set below does not change it.
  Style = pbsDrag;
  TFont font{.Name = "Small Fonts", .Color = clWhite};
  font.SetSize(7);
  SetFont(font);
}

TOVGraph* TFloatingBox::GetGraph() const { return dynamic_cast<TOVGraph*>(GetParent()); }

bool TFloatingBox::HasRuns() const {
  return GetGraph() && GetGraph()->GetModel().GetDrawnRuns() > 0;
}

void TFloatingBox::SetParent(TWinControl* parent) {
  // The base class goes first, because GetGraph looks at the parent that it sets.
  TPanelButton::SetParent(parent);
  TRegistry registry;
  if (GetGraph() && registry.OpenKey(GetGraph()->RegistryKey)) ReadSettings(registry);
}

void TFloatingBox::SaveSettings() const {
  TRegistry registry;
  if (GetGraph() && registry.OpenKey(GetGraph()->RegistryKey)) WriteSettings(registry);
}

// Both the left and the top are kept as fractions of the graph's width.
void TFloatingBox::ReadSettings(const TRegistry& registry) {
  const auto read = [&](const char* edge, int fallback) {
    // An edge that is absent or not a valid number keeps its present value. In a graph 800 wide a
    // share of 0.25 gives 200.
    const std::optional<double> share = registry.ReadFloat(FSettingsName + AnsiString(edge));
    return share && ValidFloat(*share) ? TruncateToPixel(*share * GetParent()->GetWidth())
                                       : fallback;
  };
  SetBounds(read("Left", GetLeft()), read("Top", GetTop()), GetWidth(), GetHeight());
  KeepInsideParent();
}

void TFloatingBox::WriteSettings(TRegistry& registry) const {
  const double width = GetParent()->GetWidth();
  // A graph without width would turn the shares into infinities or NaN.
  if (width == 0) return;
  registry.WriteFloat(FSettingsName + AnsiString("Left"), GetLeft() / width);
  registry.WriteFloat(FSettingsName + AnsiString("Top"), GetTop() / width);
}

// The press on the title bar returns when the drag is over.
void TFloatingBox::WMLButtonDown(const TWMMouse& message) {
  // Handlers that run during the drag may destroy the box.
  const TWeak alive(this);
  TPanelButton::WMLButtonDown(message);
  if (alive) KeepInsideParent();
}

void TFloatingBox::SetTitleBarTitle(const AnsiString& title) {
  if (Change(FTitle, title)) Invalidate();
}

void TFloatingBox::RunsChanged() {
  FPicture.SetSize({});
  FNaNReported = false;
}

void TFloatingBox::StartPicture(int panes, TColor color) {
  // The parent must be a graph here. One 1000 wide gives a width of 200; two panes are 200 * 2 * 2
  // / 3 = 266 high, and dividing last loses less than a pixel in all.
  const int width = ClampPixel(GetParent()->GetWidth() / 5);
  const TSize size{width, width * panes * 2 / 3};
  SetSize({size.Width, size.Height + FTitleHeight});
  KeepInsideParent();  // the box's place was kept before its size was known
  SetColor(GetGraph()->GetLook().ColorBackground);
  FPicture.Reset(size);
  FPicture.GetCanvas()->Brush = TBrush(color);
  FPicture.GetCanvas()->FillRect(FPicture.GetRect());
  Invalidate();
}

void TFloatingBox::ReportNaN(const TSegment& line) {
  if (FNaNReported || !HasNaN(line)) return;
  // Set before the message is posted, so that further drawing does not queue a second one.
  FNaNReported = true;
  // The box may be gone by the time the posted call runs, hence the weak pointer.
  Application().Post([box = TWeak(this)] {
    if (box) Application().MessageBox("-NAN", "Error");
  });
}

void TFloatingBox::FocusGraph() const {
  if (TOVGraph* graph = GetGraph()) graph->SetFocus();
}
