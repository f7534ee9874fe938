// Asks the user which gear to show for every run and gear set, and keeps the answers.
#pragma once

#include "rungraph/gears/GearSelector.h"

class TGearCheck : public TComponent {
 public:
  explicit TGearCheck(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // Runs the dialog. True when the user confirmed it; the runs are not changed.
  bool Execute();
  // Empty unless the last Execute was confirmed.
  const TGearChoices& GetChoices() const { return FChoices; }

  TRunSpan Runs;
  // The title, the words for gear, ratio and drum, and the button's caption. With any other number
  // of texts the dialog keeps its own.
  TStringList Texts;

 private:
  TGearChoices FChoices;
};
