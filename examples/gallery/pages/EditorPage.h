// Shows the layout editor: live gauges to rearrange, and a rubber band that places a new one.
#pragma once

#include "gauges/editor/EditorPanel.h"
#include "platform/ui/Form.h"
#include "platform/widgets/RadioGroup.h"

class TEditorPage : public TForm {
 public:
  explicit TEditorPage(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

 private:
  void EditorMouseUp(TObject* sender, TMouseButton button, TShiftState shift, TPoint position);
  void FeedTimer(TObject* sender);

  TEditorPanel* Editor = nullptr;
  TRadioGroup* NewKind = nullptr;
  int FTicks = 0;
};
