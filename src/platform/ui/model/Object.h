// The root of everything that fires events, and the weak reference that tells whether such an
// object has survived a call into the host's code.
#pragma once

#include <functional>
#include <memory>
#include <utility>

class TClassInfo;

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

 protected:
  // Calls the event's handler, if it has one. Answers false when the handler destroyed this object,
  // and the caller must then touch nothing of it.
  template <class Event, class... Args>
  bool Fire(const Event& event, Args&&... args) const {
    if (!event) return true;
    const std::weak_ptr<void> life = FLife;
    const Event handler = event;  // the member may be reassigned or destroyed while it runs
    handler(std::forward<Args>(args)...);
    return !life.expired();
  }

  // Turns the weak references null ahead of the last destructor.
  void Expire() { FLife.reset(); }

 private:
  template <class T>
  friend class TWeak;

  std::shared_ptr<void> FLife = std::make_shared<bool>();
};

using TNotifyEvent = std::function<void(TObject* sender)>;

// A pointer that turns null when its object is destroyed.
template <class T>
class TWeak {
 public:
  TWeak() = default;
  TWeak(T* object) : FObject(object) {
    if (object) FLife = static_cast<const TObject*>(object)->FLife;
  }

  T* Get() const { return FLife.expired() ? nullptr : FObject; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }

 private:
  T* FObject = nullptr;
  std::weak_ptr<void> FLife;
};

// An object with published properties; see Publish.h.
class TPersistent : public TObject {
 public:
  virtual const TClassInfo& GetClass() const = 0;
};

// Stores the value and answers whether it differs from the old one.
template <class Field, class Value>
bool Change(Field& field, Value&& value) {
  if (field == value) return false;
  field = std::forward<Value>(value);
  return true;
}
