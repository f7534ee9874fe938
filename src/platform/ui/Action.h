// A command that controls share: they take its caption, hint and states, and a click executes it.
#pragma once

#include <vector>

#include "platform/ui/model/Component.h"

class TControl;

class TAction : public TComponent {
 public:
  using TComponent::TComponent;

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  const AnsiString& GetCaption() const { return FCaption; }
  void SetCaption(const AnsiString& caption);
  const AnsiString& GetHint() const { return FHint; }
  void SetHint(const AnsiString& hint);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool visible);

  // Does nothing while the action is disabled.
  void Execute();

  TNotifyEvent OnExecute;

 private:
  friend class TControl;

  void UpdateClients();

  AnsiString FCaption;
  AnsiString FHint;
  bool FEnabled = true;
  bool FVisible = true;
  std::vector<TWeak<TControl>> FClients;
};
