/*
 * Runs the application around its one form; an Exception from creating or running it is shown here
 * instead of leaving RunUtility.
 */
#include "switch_utility/Utility.h"

#include "platform/core/Exception.h"
#include "platform/ui/Application.h"
#include "switch_utility/MainForm.h"

void RunUtility(THidBus& bus) {
  TApplication application;
  try {
    application.SetTitle("Surgefeed Utility");
    FormMainForm = application.CreateForm<TFormMainForm>(bus);
    application.Run();
  } catch (const Exception& exception) {
    application.ShowException(exception);
  }
}
