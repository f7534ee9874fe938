/*
 * Builds and takes down trees of components. FComponents lists those that have this component as
 * their owner, while FHeld has only those that it must delete itself. A dying component sets its
 * flag, tells its observers, destroys what it holds, cuts the rest loose and then leaves its
 * owner's list.
 */
#include "platform/ui/model/Component.h"

#include <algorithm>

#include "platform/ui/model/Publish.h"

TComponent::TComponent(TComponent* owner) : FOwner(owner) {
  if (!owner) return;
  owner->FComponents.push_back(this);
  FState.Set(csDesigning, owner->IsDesigning());
}

TComponent::~TComponent() {
  BeginDestruction();
  // The list is moved out first, so an observer that calls FreeNotification meanwhile doesn't
  // disturb the loop.
  for (const TWeak<TComponent>& observer : std::exchange(FObservers, {})) {
    if (observer) observer->Notification(this);
  }
  DestroyComponents();
  // What was held has removed itself from FComponents by now. The rest is held elsewhere and must
  // not keep a pointer to a dead owner.
  for (TComponent* component : FComponents) component->FOwner = nullptr;
  if (FOwner) std::erase(FOwner->FComponents, this);
}

const TClassInfo& TComponent::Class() {
  static const TClassInfo info = Publish<TComponent>("TComponent")
                                     .Property("Tag", &TComponent::GetTag, &TComponent::SetTag, 0);
  return info;
}

void TComponent::BeginDestruction() {
  FState.Include(csDestroying);
  Expire();
}

bool TComponent::IsDestroying() const {
  return FState.Contains(csDestroying) || (FOwner && FOwner->IsDestroying());
}

TComponent* TComponent::Adopt(std::unique_ptr<TComponent> component) {
  return FHeld.emplace_back(std::move(component)).get();
}

bool TComponent::Free() {
  if (!FOwner) return false;
  auto& held = FOwner->FHeld;
  const auto found = std::ranges::find(held, this, &std::unique_ptr<TComponent>::get);
  if (found == held.end()) return false;

  FState.Include(csDestroying);
  const std::unique_ptr<TComponent> last = std::move(*found);
  held.erase(found);  // first, since the destructor may free others from the same list
  return true;
}

void TComponent::DestroyComponents() {
  while (!FHeld.empty()) {
    const std::unique_ptr<TComponent> last = std::move(FHeld.back());
    // Popped before it dies at the end of this pass, so its destructor may change FHeld. The last
    // adopted goes first.
    FHeld.pop_back();
    last->FState.Include(csDestroying);
  }
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  const auto found = std::ranges::find(FComponents, name, &TComponent::GetName);
  // An empty name finds nothing, though unnamed components would match it.
  return name.empty() || found == FComponents.end() ? nullptr : *found;
}

void TComponent::SetDesigning(bool designing) {
  FState.Set(csDesigning, designing);
  for (TComponent* component : FComponents) component->SetDesigning(designing);
}

void TComponent::FreeNotification(TComponent* observer) {
  // Drops expired observers and an earlier entry of the same one, so that it is notified once.
  std::erase_if(FObservers, [observer](TComponent* known) { return !known || known == observer; });
  FObservers.emplace_back(observer);
}
