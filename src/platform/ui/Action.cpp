/*
 * Keeps linked controls in step with an action. A setter that changes a value calls UpdateClients,
 * and each client still alive reads the values back through TControl::FollowAction.
 * TControl::SetAction is what enters a control in FClients or takes it out.
 */
#include "platform/ui/Action.h"

#include "platform/ui/Control.h"
#include "platform/ui/model/Publish.h"

const TClassInfo& TAction::Class() {
  static const TClassInfo info =
      Publish<TAction>("TAction", TComponent::Class())
          .Property("Caption", &TAction::GetCaption, &TAction::SetCaption, "")
          .Property("Enabled", &TAction::GetEnabled, &TAction::SetEnabled, true)
          .Property("Hint", &TAction::GetHint, &TAction::SetHint, "")
          .Property("Visible", &TAction::GetVisible, &TAction::SetVisible, true)
          .Field("OnExecute", &TAction::OnExecute);
  return info;
}

void TAction::SetCaption(const AnsiString& caption) {
  if (Change(FCaption, caption)) UpdateClients();
}

void TAction::SetHint(const AnsiString& hint) {
  if (Change(FHint, hint)) UpdateClients();
}

void TAction::SetEnabled(bool enabled) {
  if (Change(FEnabled, enabled)) UpdateClients();
}

void TAction::SetVisible(bool visible) {
  if (Change(FVisible, visible)) UpdateClients();
}

void TAction::Execute() {
  if (FEnabled) Fire(OnExecute, this);
}

void TAction::UpdateClients() {
  std::erase(FClients, nullptr);
  // Runs over a copy, since handlers fired by a following client may link or unlink controls and
  // so change FClients.
  for (const TWeak<TControl>& client : std::vector(FClients)) {
    if (client) client->FollowAction();
  }
}
