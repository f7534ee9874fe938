// A named object that can own others. A component made with Create lives until it is freed or its
// owner dies; one that is held as a member or in a smart pointer only joins its owner's list.
//
// A part is a component that another component's class makes and keeps in its own members, as a
// graph keeps its axis buttons. Form files leave parts out, since what made one makes it again;
// everything else that a root owns is written, whoever holds it. So any class that makes components
// of its own, a host's form class too, marks them: else a file holds them, and reading it into a
// new instance makes them a second time, or fails on a name that is used twice.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/AnsiString.h"
#include "platform/core/Set.h"
#include "platform/ui/model/Object.h"

enum TComponentStateFlag { csLoading, csDesigning, csDestroying };
using TComponentState = TSet<TComponentStateFlag>;

class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  template <class T, class... Args>
  T* Create(Args&&... args) {
    return static_cast<T*>(Adopt(std::make_unique<T>(this, std::forward<Args>(args)...)));
  }
  // Takes over a component that was constructed with this one as its owner.
  TComponent* Adopt(std::unique_ptr<TComponent> component);
  // Destroys a component that its owner holds. Answers false for one that somebody else holds.
  bool Free();

  TComponent* GetOwner() const { return FOwner; }
  const std::vector<TComponent*>& GetComponents() const { return FComponents; }
  TComponent* FindComponent(std::string_view name) const;

  const AnsiString& GetName() const { return FName; }
  void SetName(AnsiString name) { FName = std::move(name); }
  int GetTag() const { return FTag; }
  void SetTag(int tag) { FTag = tag; }

  bool IsLoading() const { return FState.Contains(csLoading); }
  bool IsDesigning() const { return FState.Contains(csDesigning); }
  // Also true while an owner is being destroyed: the host's handlers may be gone by then.
  bool IsDestroying() const;
  // Also holds for what this component owns, now and later.
  void SetDesigning(bool designing);

  // Has the observer's Notification called when this component is destroyed.
  void FreeNotification(TComponent* observer);

  bool IsPart() const { return FPart; }
  void MarkAsPart() { FPart = true; }

 protected:
  // Runs once a form file has been read whole, children before their parents.
  virtual void Loaded() {}
  // Nothing of `destroyed` is left to use but its address.
  virtual void Notification([[maybe_unused]] TComponent* destroyed) {}

  // How form files nest: a control holds controls, a menu holds items. Answers false for a child
  // that this component cannot hold.
  virtual bool InsertChild([[maybe_unused]] TComponent* child) { return false; }
  virtual std::vector<TComponent*> GetChildren() const { return {}; }

  // What a form file says of a component below the root, before it is made.
  struct TFileEntry {
    AnsiString ClassName;
    AnsiString Name;
    bool HasChildren = false;
  };
  // Files written by earlier versions held the parts of their root too. Answers, for the entries
  // below this component as the root, which of them are its parts: reading leaves them out.
  virtual std::vector<bool> FindOwnParts(
      [[maybe_unused]] const std::vector<TFileEntry>& entries) const {
    return {};
  }

  // For a destructor whose owned components still need the whole object while they die.
  void DestroyComponents();
  void BeginDestruction();

 private:
  friend class TFormReader;
  friend class TFormWriter;

  // Runs as a form file begins to be read into this component, before any of its values.
  virtual void BeginLoading() {}
  // Catches up with what was put off while loading. Runs before any Loaded.
  virtual void Settle() {}

  TComponent* FOwner;
  AnsiString FName;
  int FTag = 0;
  TComponentState FState;
  bool FPart = false;
  std::vector<TComponent*> FComponents;
  std::vector<std::unique_ptr<TComponent>> FHeld;
  std::vector<TWeak<TComponent>> FObservers;
};
