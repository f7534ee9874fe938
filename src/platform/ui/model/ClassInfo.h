// What a class publishes. Reading forms, writing forms and the tests all walk these tables.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/AnsiString.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/model/Object.h"

class TComponent;

// A form's method, bound to that form, under the name by which form files know it.
struct TBoundHandler {
  AnsiString Name;
  std::any Function;

  bool operator==(const TBoundHandler& other) const { return Name == other.Name; }
};

// Integers, colours, enumerations and sets (one bit a member) all travel as std::int64_t.
using TValue = std::variant<bool, std::int64_t, double, AnsiString, TStringList, TBitmap,
                            TComponent*, TBoundHandler>;

enum class TPropertyKind {
  Bool,
  Integer,
  Real,
  Text,
  TextList,
  Color,
  Enum,
  Set,
  Bitmap,
  Reference,
  Event
};

// The parts of a font or of a sub-object are properties of their own: "Font.Height".
struct TProperty {
  AnsiString Name;
  TPropertyKind Kind = TPropertyKind::Bool;
  TStringList Members;      // of an enumeration or a set
  std::int64_t Lowest = 0;  // what an integer's type can hold
  std::int64_t Highest = 0;

  std::function<TValue(const TPersistent&)> Get;
  // Empty when read-only. Throws Exception for a component or handler that doesn't fit.
  std::function<void(TPersistent&, const TValue&)> Set;

  // These two decide what a form file stores, and nothing else.
  std::optional<TValue> Default;
  std::function<bool(const TPersistent&)> IsStored;
};

class TClassInfo {
 public:
  // A form's method that form files can give to an event.
  struct Handler {
    AnsiString Name;
    std::function<std::any(TPersistent& form)> Bind;
  };
  // A form's pointer to the component of that name. Assign answers false for the wrong class.
  struct Member {
    AnsiString Name;
    std::function<bool(TPersistent& form, TComponent* component)> Assign;
  };

  AnsiString Name;
  std::function<std::unique_ptr<TComponent>(TComponent* owner)> Construct;  // may be empty
  std::vector<TProperty> Properties;  // in the order in which they are applied
  std::vector<TProperty> Offered;     // described here, for descendants to publish
  std::vector<Handler> Handlers;
  std::vector<Member> Members;

  const TProperty* FindProperty(std::string_view name) const;

  // Adds the property, or replaces the one of that name where it stands.
  void Add(TProperty property);
  // Publishes the offered property of that name, with its parts.
  void Republish(std::string_view name);
  // The reverse: the property is from now on only offered.
  void Withdraw(std::string_view name);
  // Changes the published property of that name, with its parts.
  void Amend(std::string_view name, const std::function<void(TProperty&)>& change);
};

// A sub-object's property as a property of the object that holds it.
TProperty Nest(const AnsiString& holderName, const TProperty& part,
               const std::function<TPersistent&(const TPersistent& holder)>& getSubObject);

// Form files can name only the classes that have been registered.
void RegisterClass(const TClassInfo& info);
const TClassInfo* FindClass(std::string_view name);

template <class... Classes>
void RegisterClasses() {
  (RegisterClass(Classes::Class()), ...);
}
