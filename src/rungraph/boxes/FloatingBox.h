// What the quick-move box and the magnifier share: a picture of the runs under a title bar by which
// the user drags the box, at a place that is remembered between sessions. The parent is a run
// graph; on any other parent a box stays empty.
#pragma once

#include "rundata/GraphInfo.h"
#include "rungraph/PanelButton.h"

class TOVGraph;
class TRegistry;

class TFloatingBox : public TPanelButton {
 public:
  // Reads the box's settings under the graph's RegistryKey.
  void SetParent(TWinControl* parent) override;

  const AnsiString& GetTitleBarTitle() const { return FTitle; }
  void SetTitleBarTitle(const AnsiString& title);
  TRect GetTitleBar() const { return {0, 0, GetWidth(), FTitleHeight}; }

  // Rebuilds the picture and shows the box, or hides it when there is nothing to show.
  virtual void Draw() = 0;
  // The picture is out of date, and the new runs' NaN samples are worth a message again.
  void RunsChanged();

 protected:
  // The settings' names start with `settingsName`.
  TFloatingBox(TComponent* owner, const char* settingsName, int titlePadding);

  TOVGraph* GetGraph() const;
  // Whether some run has its colour slot, and so is drawn.
  bool HasRuns() const;

  // The box's place is kept inside the graph, as far as the box fits.
  virtual void ReadSettings(const TRegistry& registry);
  virtual void WriteSettings(TRegistry& registry) const;
  // For the destructor of the class that writes the last of the settings.
  void SaveSettings() const;

  // Sizes the box to a fifth of the graph's width, with room for so many 3:2 panes one above the
  // other, and starts their picture.
  void StartPicture(int panes, TColor color);
  // Tells the user, once the drawing is over and once for these runs, when a line has a NaN.
  void ReportNaN(const TSegment& line);
  void FocusGraph() const;

  // Drags the box by its title bar.
  void WMLButtonDown(const TWMMouse& message) override;

  TBitmap FPicture;  // all that is below the title bar

 private:
  const char* FSettingsName;
  int FTitleHeight;
  AnsiString FTitle;
  bool FNaNReported = false;
};
