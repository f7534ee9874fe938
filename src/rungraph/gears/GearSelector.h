// The dialog that asks which gear to show: one group of radio buttons for each run and gear set.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RadioGroup.h"
#include "rundata/GraphInfo.h"

using TRunSpan = std::span<const TRunList::value_type>;
// For each run, the gear of each of its gear sets.
using TGearChoices = std::vector<std::vector<int>>;

struct TGearTexts {
  AnsiString Title = "Select Gear Ratios";
  AnsiString Gear = "Gear";
  AnsiString GearRatio = "Gear Ratio";
  AnsiString Drum = "Drum";
  AnsiString OK = "OK";
};

class TGearSelector : public TForm {
 public:
  explicit TGearSelector(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // A gear set that had no gears to offer answers 0.
  TGearChoices GetChoices() const;

  // These two are read when the dialog is shown.
  TRunSpan Runs;
  TGearTexts Texts;

  TButton* OKBtn = nullptr;

 private:
  void FormShow(TObject* sender);
  std::unique_ptr<TRadioGroup> CreateGroup(const TRunData& run, int gearSet);
  void LayOut();

  std::vector<std::vector<std::unique_ptr<TRadioGroup>>> FGroups;  // by run and gear set
};
