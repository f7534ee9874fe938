/*
 * Creates the window on demand and embeds a parentless control once, letting it show.
 */
#include "platform/ui/QtBridge.h"

#include "platform/ui/native/NativeWindow.h"

QWidget* WidgetOf(TWinControl& control) {
  control.HandleNeeded();
  if (!control.GetParent() && !control.StandsAlone()) {
    control.FWindow->Embed();
    control.UpdateShowing();
  }
  return control.FWindow->GetWidget();
}
