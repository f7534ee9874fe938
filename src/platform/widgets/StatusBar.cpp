/*
 * Shows the panels as a row of labels in a QStatusBar. The setters store their value, and
 * FillWidget then brings the labels in line with the stored state; without a widget it does
 * nothing, and CreateWnd catches up later. The simple text is treated as a list of one panel, so
 * both modes share one path.
 */
#include "platform/widgets/StatusBar.h"

#include <QLabel>
#include <QStatusBar>

#include "platform/graphics/QtGraphics.h"
#include "platform/ui/model/Publish.h"
#include "platform/ui/native/NativeWindow.h"

namespace {

// Reuses the labels that are there and adds or deletes only at the end, so label i belongs to
// panel i.
QList<QLabel*> ProvideLabels(QStatusBar& bar, qsizetype count) {
  QList<QLabel*> labels = bar.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  while (labels.size() > count) delete labels.takeLast();
  while (labels.size() < count) {
    auto* label = labels.emplace_back(new QLabel);
    // By default QLabel would take text that looks like HTML for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Keeps a long text from claiming room of its own: the widths set in FillWidget decide.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    bar.addWidget(label, 1);
  }
  return labels;
}

}  // namespace

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
  SetSize({200, 22});
  SetAlign(alBottom);
}

const TClassInfo& TStatusBar::Class() {
  using T = TStatusBar;
  static const TClassInfo info =
      Publish<T>("TStatusBar", TWinControl::Class())
          .Republish({"Align", "Anchors", "Font", "ParentFont", "Visible"})
          .Default("Align", alBottom)
          .Property("SimplePanel", &T::GetSimplePanel, &T::SetSimplePanel, false)
          .Property("SimpleText", &T::GetSimpleText, &T::SetSimpleText, "");
  return info;
}

void TStatusBar::SetPanels(std::vector<TStatusPanel> panels) {
  FPanels = std::move(panels);
  FillWidget();
}

void TStatusBar::SetPanelText(int index, const AnsiString& text) {
  if (HasPanel(index) && Change(FPanels[index].Text, text)) FillWidget();
}

void TStatusBar::SetPanelWidth(int index, int width) {
  if (HasPanel(index) && Change(FPanels[index].Width, width)) FillWidget();
}

void TStatusBar::SetSimplePanel(bool simple) {
  if (Change(FSimplePanel, simple)) FillWidget();
}

void TStatusBar::SetSimpleText(const AnsiString& text) {
  if (Change(FSimpleText, text)) FillWidget();
}

std::unique_ptr<TNativeWindow> TStatusBar::CreateNativeWindow() {
  auto bar = std::make_unique<QStatusBar>();
  bar->setSizeGripEnabled(false);
  bar->setAutoFillBackground(true);
  return std::make_unique<TNativeWindow>(*this, std::move(bar));
}

void TStatusBar::FillWidget() {
  if (!HandleAllocated()) return;
  auto* bar = static_cast<QStatusBar*>(GetNativeWindow()->GetWidget());
  bar->setFont(ToQt(GetFont()));
  const auto panels = FSimplePanel ? std::vector<TStatusPanel>{{FSimpleText}} : FPanels;
  const QList<QLabel*> labels = ProvideLabels(*bar, std::ssize(panels));
  for (qsizetype i = 0; i < labels.size(); ++i) {
    const bool last = i == labels.size() - 1;
    const int width = std::clamp(panels[i].Width, 0, QWIDGETSIZE_MAX);
    labels[i]->setText(ToQt(panels[i].Text));
    // An equal minimum and maximum fix a panel's width. The last one is free between 0 and Qt's
    // limit: with widths 50, 80 and 50 in a bar 300 wide it gets about 170, less the spacing.
    labels[i]->setMinimumWidth(last ? 0 : width);
    labels[i]->setMaximumWidth(last ? QWIDGETSIZE_MAX : width);
  }
}
