// Builds a class's table of published properties:
//
//   const TClassInfo& TDial::Class() {
//     static const TClassInfo info =
//         Publish<TDial>("TDial", TCustomControl::Class())
//             .Property("Ticks", &TDial::GetTicks, &TDial::SetTicks, 10)
//             .Property("Font", &TDial::GetFont, &TDial::SetFont)
//             .Object("Needle", &TDial::GetNeedle)
//             .Field("OnAlarm", &TDial::OnAlarm)
//             .Republish({"Align", "OnClick"});
//     return info;
//   }
//
// A getter or setter is a member pointer or any callable that takes the object first. The last
// argument is the declared default; a property without one is always stored.
#pragma once

#include <initializer_list>
#include <type_traits>

#include "platform/ui/model/PropertyTypes.h"

// The parts of a value that is published part by part.
void ForEachPart(const TFont&, auto visit) {
  visit("Name", &TFont::Name);
  visit("Height", &TFont::Height);
  visit("Style", &TFont::Style);
  visit("Color", &TFont::Color);
}

void ForEachPart(const TPen&, auto visit) {
  visit("Color", &TPen::Color);
  visit("Style", &TPen::Style);
  visit("Width", &TPen::Width);
}

template <class T>
class Publish {
  template <class Getter>
  using ValueOf = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;

 public:
  explicit Publish(AnsiString name, TClassInfo base = {}) : FInfo(std::move(base)) {
    FInfo.Name = std::move(name);
    FInfo.Construct = nullptr;
    if constexpr (std::is_base_of_v<TComponent, T> && std::is_constructible_v<T, TComponent*>) {
      FInfo.Construct = [](TComponent* owner) { return std::make_unique<T>(owner); };
    }
  }

  operator TClassInfo() {
    while (FInfo.Properties.size() > FPublishedCount) {
      FInfo.Withdraw(AnsiString(FInfo.Properties[FPublishedCount].Name));
    }
    return std::move(FInfo);
  }

  template <class Getter, class Setter>
  Publish& Property(const AnsiString& name, Getter get, Setter set) {
    using Value = ValueOf<Getter>;
    if constexpr (requires(Value value) { ForEachPart(value, [](auto, auto) {}); }) {
      ForEachPart(Value{}, [&](const char* partName, auto part) {
        AddPart(name + '.' + partName, get, set, part);
      });
    } else {
      FInfo.Add(Describe(name, get, set));
    }
    return *this;
  }

  template <class Getter, class Setter>
  Publish& Property(const AnsiString& name, Getter get, Setter set,
                    const ValueOf<Getter>& declaredDefault) {
    return Property(name, get, set).Default(name, declaredDefault);
  }

  // A property or an event that is read and written directly.
  template <class Value, class Holder>
  Publish& Field(const AnsiString& name, Value Holder::*field) {
    return Property(name, field, [field](T& object, Value value) { object.*field = value; });
  }

  template <class Value, class Holder>
  Publish& Field(const AnsiString& name, Value Holder::*field,
                 const std::type_identity_t<Value>& declaredDefault) {
    return Field(name, field).Default(name, declaredDefault);
  }

  template <class Getter>
  Publish& ReadOnly(const AnsiString& name, Getter get) {
    FInfo.Add(Describe(name, get));
    return *this;
  }

  // The published properties of a persistent sub-object; `get` answers a pointer to it.
  template <class Getter>
  Publish& Object(const AnsiString& name, Getter get) {
    using Inner = std::remove_pointer_t<std::invoke_result_t<Getter, T&>>;
    const auto inner = [get](const TPersistent& object) -> TPersistent& {
      return *std::invoke(get, const_cast<T&>(static_cast<const T&>(object)));
    };
    for (const TProperty& part : Inner::Class().Properties) FInfo.Add(Nest(name, part, inner));
    return *this;
  }

  // Publishes properties that a base class offers.
  Publish& Republish(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) FInfo.Republish(name);
    return *this;
  }

  // What follows is not published by this class, but left for descendants to republish.
  Publish& OfferTheRest() {
    FPublishedCount = FInfo.Properties.size();
    return *this;
  }

  // Declares another default for a property that is already published.
  template <class Value>
  Publish& Default(std::string_view name, const Value& value) {
    FInfo.Amend(name, [&](TProperty& part) { part.Default = TPropertyType<Value>::Pack(value); });
    return *this;
  }

  template <class Predicate>
  Publish& StoredIf(std::string_view name, Predicate stored) {
    FInfo.Amend(name, [&](TProperty& part) {
      part.IsStored = [stored](const TPersistent& object) {
        return std::invoke(stored, static_cast<const T&>(object));
      };
    });
    return *this;
  }

  // A form's event handler.
  template <class... Args>
  Publish& Handler(AnsiString name, void (T::*method)(Args...)) {
    const auto bind = [method](TPersistent& form) -> std::any {
      return std::function<void(Args...)>([method, self = &static_cast<T&>(form)](Args... args) {
        (self->*method)(std::forward<Args>(args)...);
      });
    };
    FInfo.Handlers.push_back({std::move(name), bind});
    return *this;
  }

  // A form's pointer to one of the components that its form file creates.
  template <class Component>
  Publish& Member(AnsiString name, Component* T::*member) {
    RegisterClass(Component::Class());
    const auto assign = [member](TPersistent& form, TComponent* component) {
      return (static_cast<T&>(form).*member = dynamic_cast<Component*>(component)) != nullptr;
    };
    FInfo.Members.push_back({std::move(name), assign});
    return *this;
  }

 private:
  template <class Getter>
  static TProperty Describe(const AnsiString& name, Getter get) {
    using Type = TPropertyType<ValueOf<Getter>>;
    TProperty property = Type::Describe();
    property.Name = name;
    property.Get = [get](const TPersistent& object) {
      return Type::Pack(std::invoke(get, static_cast<const T&>(object)));
    };
    return property;
  }

  template <class Getter, class Setter>
  static TProperty Describe(const AnsiString& name, Getter get, Setter set) {
    TProperty property = Describe(name, get);
    property.Set = [set](TPersistent& object, const TValue& value) {
      std::invoke(set, static_cast<T&>(object), TPropertyType<ValueOf<Getter>>::Unpack(value));
    };
    return property;
  }

  template <class Getter, class Setter, class Part, class Whole>
  void AddPart(const AnsiString& name, Getter get, Setter set, Part Whole::*part) {
    const auto getPart = [=](const T& object) { return Part(std::invoke(get, object).*part); };
    const auto setPart = [=](T& object, Part value) {
      Whole whole = std::invoke(get, std::as_const(object));
      whole.*part = std::move(value);
      std::invoke(set, object, whole);
    };
    FInfo.Add(Describe(name, getPart, setPart));
  }

  TClassInfo FInfo;
  std::size_t FPublishedCount = SIZE_MAX;
};
