// A strip along the bottom of its parent that shows one text, or several panels side by side.
#pragma once

#include <vector>

#include "platform/core/Indexes.h"
#include "platform/ui/WinControl.h"

struct TStatusPanel {
  AnsiString Text;
  int Width = 50;  // the last panel takes what is left instead
};

class TStatusBar : public TWinControl {
 public:
  explicit TStatusBar(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  const std::vector<TStatusPanel>& GetPanels() const { return FPanels; }
  void SetPanels(std::vector<TStatusPanel> panels);
  // An index without a panel changes nothing.
  void SetPanelText(int index, const AnsiString& text);
  void SetPanelWidth(int index, int width);

  // Shows SimpleText in place of the panels.
  bool GetSimplePanel() const { return FSimplePanel; }
  void SetSimplePanel(bool simple);
  const AnsiString& GetSimpleText() const { return FSimpleText; }
  void SetSimpleText(const AnsiString& text);

 protected:
  std::unique_ptr<TNativeWindow> CreateNativeWindow() override;
  void CreateWnd() override { FillWidget(); }
  void CMFontChanged() override { FillWidget(); }

 private:
  bool HasPanel(int index) const { return HasIndex(FPanels, index); }
  void FillWidget();

  std::vector<TStatusPanel> FPanels;
  bool FSimplePanel = false;
  AnsiString FSimpleText;
};
