// Shows the layer under the components: canvas shapes, aligned panels, labels and a popup menu.
#pragma once

#include "platform/ui/Form.h"
#include "platform/widgets/Label.h"

class TPlatformPage : public TForm {
 public:
  explicit TPlatformPage(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

 private:
  void FormPaint(TObject* sender);
  void FormMouseMove(TObject* sender, TShiftState shift, TPoint position);
  void PenWidthClick(TObject* sender);

  TLabel* LabelPointer = nullptr;
  int FPenWidth = 1;
};
