// A panel that scales everything inside it with its own size. Each size is computed afresh from the
// design geometry, so rounding never accumulates.
#pragma once

#include <memory>
#include <optional>

#include "controls/resizer/ControlData.h"
#include "platform/widgets/Panel.h"

class TResizerPanel : public TPanel {
 public:
  using Entries = std::vector<CONTROLDATA>;
  using TManualResizeEvent = std::function<void(float heightMult, float widthMult)>;
  using TCanChildResizeEvent = std::function<void(TObject* child, bool& move, bool& resize)>;

  explicit TResizerPanel(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // Takes the present geometry as the design, and sets Active. Loading a form does this, but keeps
  // an Active that the form gives. Controls that come later, or move to another parent, are left
  // alone until the next time.
  void Initialize();
  void ClearAll() { FDesign.reset(); }
  // Takes a descendant's present geometry as its design; given the panel, that of all.
  void RefreshSizes(TControl* control);

  // The steps of recording, scaling and recording anew.
  static void LoadChildren(TWinControl* container, Entries& entries);
  static void LoadChild(TControl* control, CONTROLDATA& entry);
  static void Clear(Entries& entries) { entries.clear(); }
  void AdjustChildren(TWinControl* container, Entries& entries);
  void RefreshComponent(TWinControl* container, Entries& entries, TControl* control);
  void UpdateChildren(TWinControl* container, Entries& entries);
  void UpdateChild(TControl* control, CONTROLDATA& entry);

  // Each replaces a design value that is off from the current one by over 1 % of the panel.
  void CheckWidth(double& design, int current) const;
  void CheckHeight(double& design, int current) const;
  void CheckBoth(double& design, int current) const;

  // The nearest multiple of the precision; an exact half goes down.
  static double RoundNumber(double value, double precision);

  bool GetActive() const { return Active; }
  void SetActive(bool active);

  bool Active = false;
  bool AllowChanges = false;  // stored and streamed only

  TManualResizeEvent OnManualResize;
  TCanChildResizeEvent OnCanChildResize;

 protected:
  void Loaded() override;
  // Takes the place of a panel's own handling: nothing is realigned, and OnResize is not fired.
  void WMSize() override;

 private:
  // A read that failed may have left its Active noted.
  void BeginLoading() override { FActiveRead.reset(); }
  bool HasOwnFont(const TControl* control) const;
  void AdjustChild(CONTROLDATA& entry);
  void AdjustInside(CONTROLDATA& entry);

  // Shared, so that a handler may call Initialize while the old entries are being walked.
  std::shared_ptr<Entries> FDesign;
  std::optional<bool> FActiveRead;  // what the form being read gives
  TSize FDesignSize;
  float FWidthRatio = 1;
  float FHeightRatio = 1;
};
