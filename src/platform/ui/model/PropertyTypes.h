// How each C++ type travels as a property's value. An enumeration is stored by name when a
// function `EnumNames(TheEnum)` lists its members from 0 on, and as a number otherwise.
#pragma once

#include <limits>
#include <type_traits>

#include "platform/core/Exception.h"
#include "platform/core/Set.h"
#include "platform/core/Text.h"
#include "platform/ui/model/ClassInfo.h"
#include "platform/ui/model/Component.h"

// Declared without a body, so publishing a property of a type that has no specialization below
// stops the build. A specialization supplies Describe for the table entry, Pack for reading and
// Unpack for writing.
template <class T>
struct TPropertyType;

template <class T, class Carrier, TPropertyKind kKind>
struct TPlainPropertyType {
  static TProperty Describe() { return {.Kind = kKind}; }
  static TValue Pack(const T& value) {
    // Naming the alternative outright keeps a small integer or an enumeration from converting to a
    // different one.
    return TValue(std::in_place_type<Carrier>, static_cast<Carrier>(value));
  }
  static T Unpack(const TValue& value) { return static_cast<T>(std::get<Carrier>(value)); }
};

template <>
struct TPropertyType<bool> : TPlainPropertyType<bool, bool, TPropertyKind::Bool> {};
template <std::floating_point T>
struct TPropertyType<T> : TPlainPropertyType<T, double, TPropertyKind::Real> {};
template <>
struct TPropertyType<AnsiString> : TPlainPropertyType<AnsiString, AnsiString, TPropertyKind::Text> {
};
template <>
struct TPropertyType<TStringList>
    : TPlainPropertyType<TStringList, TStringList, TPropertyKind::TextList> {};
template <>
struct TPropertyType<TBitmap> : TPlainPropertyType<TBitmap, TBitmap, TPropertyKind::Bitmap> {};
template <>
struct TPropertyType<TColor> : TPlainPropertyType<TColor, std::int64_t, TPropertyKind::Color> {};

template <std::integral T>
struct TPropertyType<T> : TPlainPropertyType<T, std::int64_t, TPropertyKind::Integer> {
  static TProperty Describe() {
    // Unpack merely casts, so the limits are what has to be checked before a value is set: 300 for
    // a std::uint8_t would arrive as 44.
    return {.Kind = TPropertyKind::Integer,
            .Lowest = std::numeric_limits<T>::min(),
            .Highest = std::numeric_limits<T>::max()};
  }
};

template <class Enum>
TStringList MembersOf() {
  const auto names = EnumNames(Enum{});
  return TStringList(names.begin(), names.end());
}

template <class T>
requires std::is_enum_v<T>
struct TPropertyType<T> : TPlainPropertyType<T, std::int64_t, TPropertyKind::Enum> {
  static TProperty Describe() {
    // Without names the property is described as a plain integer with the limits of the underlying
    // type, though Pack and Unpack are still the ones inherited here.
    if constexpr (requires { EnumNames(T{}); }) {
      return {.Kind = TPropertyKind::Enum, .Members = MembersOf<T>()};
    } else {
      return TPropertyType<std::underlying_type_t<T>>::Describe();
    }
  }
};

template <class Enum>
struct TPropertyType<TSet<Enum>> {
  static constexpr int kCount = static_cast<int>(EnumNames(Enum{}).size());

  static TProperty Describe() { return {.Kind = TPropertyKind::Set, .Members = MembersOf<Enum>()}; }
  static TValue Pack(TSet<Enum> set) {
    std::int64_t bits = 0;
    // Bit i stands for member i, widened to 64 bits before the shift: members 0 and 2 give 1 | 4 =
    // 5.
    for (int i = 0; i < kCount; ++i) bits |= std::int64_t{set.Contains(static_cast<Enum>(i))} << i;
    return bits;
  }
  static TSet<Enum> Unpack(const TValue& value) {
    TSet<Enum> set;
    const std::int64_t bits = std::get<std::int64_t>(value);
    // Reads 5 back as members 0 and 2; bits from kCount up are ignored.
    for (int i = 0; i < kCount; ++i) set.Set(static_cast<Enum>(i), (bits >> i & 1) != 0);
    return set;
  }
};

template <class T>
struct TPropertyType<T*> {
  static TProperty Describe() { return {.Kind = TPropertyKind::Reference}; }
  static TValue Pack(T* component) { return static_cast<TComponent*>(component); }
  static T* Unpack(const TValue& value) {
    TComponent* component = std::get<TComponent*>(value);
    T* typed = dynamic_cast<T*>(component);
    // A null component is a valid value and clears the reference; only a component that fails the
    // cast is refused.
    if (component && !typed) {
      throw Exception(SpellNuls(component->GetName()) + " is of the wrong class");
    }
    return typed;
  }
};

// TWeak converts to and from T*, so a reference whose object is gone is packed as null.
template <class T>
struct TPropertyType<TWeak<T>> : TPropertyType<T*> {};

template <class... Args>
struct TPropertyType<std::function<void(Args...)>> {
  using Event = std::function<void(Args...)>;

  // Keeps the handler's name, so that the form can be written again.
  struct Named {
    AnsiString Name;
    Event Call;
    void operator()(Args... args) const { Call(std::forward<Args>(args)...); }
  };

  static TProperty Describe() { return {.Kind = TPropertyKind::Event}; }
  static TValue Pack(const Event& event) {
    // Finds only what Unpack wrapped in Named. A lambda or other callable set in code has no name
    // here and packs as an empty handler.
    const Named* named = event.template target<Named>();
    return named ? TBoundHandler{named->Name, named->Call} : TBoundHandler{};
  }
  static Event Unpack(const TValue& value) {
    const auto& handler = std::get<TBoundHandler>(value);
    if (handler.Name.empty()) return {};
    // The stored std::function must have exactly this event's type, since any_cast does no
    // conversions: a handler taking int doesn't fit an event that gives a long.
    const auto* call = std::any_cast<Event>(&handler.Function);
    if (!call) throw Exception(handler.Name + " takes other arguments than this event gives");
    return Named{handler.Name, *call};
  }
};
