/*
 * Keeps the property tables that describe classes, and a global map from class names to those
 * tables. The dot in a name ties a part to its property, so Republish, Withdraw and Amend act on a
 * whole family at once, and throw std::logic_error when the name leads to nothing published.
 * Withdraw and Republish carry families between the Properties and Offered lists.
 */
#include "platform/ui/model/ClassInfo.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/ui/model/Component.h"

namespace {

// "Font" covers "Font" and "Font.Height".
auto CoveredBy(std::string_view name) {
  return [name](const TProperty& property) {
    const std::string_view own = property.Name;
    // With the name "Font", a property "FontSize" is not covered: the character at index 4 is 'S',
    // not a dot.
    return own.starts_with(name) && (own.size() == name.size() || own[name.size()] == '.');
  };
}

// Replacing in place keeps the table's order, which is the order in which values are applied.
void AddOrReplace(std::vector<TProperty>& table, TProperty property) {
  const auto found = std::ranges::find(table, property.Name, &TProperty::Name);
  if (found == table.end()) {
    table.push_back(std::move(property));
  } else {
    *found = std::move(property);
  }
}

void Require(const TClassInfo& info, std::string_view name) {
  if (std::ranges::none_of(info.Properties, CoveredBy(name))) {
    throw std::logic_error(info.Name + " has no property " + AnsiString(name));
  }
}

// Built on first use, so classes can register during static initialisation.
std::map<AnsiString, const TClassInfo*, std::less<>>& RegisteredClasses() {
  static std::map<AnsiString, const TClassInfo*, std::less<>> classes;
  return classes;
}

}  // namespace

const TProperty* TClassInfo::FindProperty(std::string_view name) const {
  const auto found = std::ranges::find(Properties, name, &TProperty::Name);
  return found == Properties.end() ? nullptr : &*found;
}

void TClassInfo::Add(TProperty property) { AddOrReplace(Properties, std::move(property)); }

void TClassInfo::Republish(std::string_view name) {
  // A family that is already published stays as it is, amendments included; copying it again would
  // duplicate names.
  if (std::ranges::any_of(Properties, CoveredBy(name))) return;
  std::ranges::copy_if(Offered, std::back_inserter(Properties), CoveredBy(name));
  Require(*this, name);
}

void TClassInfo::Withdraw(std::string_view name) {
  // Copied before the erasure, so that a later Republish brings the properties back as last
  // amended.
  Amend(name, [this](TProperty& property) { AddOrReplace(Offered, property); });
  std::erase_if(Properties, CoveredBy(name));
}

void TClassInfo::Amend(std::string_view name, const std::function<void(TProperty&)>& change) {
  Require(*this, name);
  for (TProperty& property : Properties) {
    if (CoveredBy(name)(property)) change(property);
  }
}

TProperty Nest(const AnsiString& holderName, const TProperty& part,
               const std::function<TPersistent&(const TPersistent& holder)>& getSubObject) {
  TProperty nested = part;
  nested.Name = holderName + '.' + part.Name;
  nested.Get = [getSubObject, get = part.Get](const TPersistent& holder) {
    return get(getSubObject(holder));
  };
  // An empty Set must stay empty, since form files take that as read-only; a wrapper around it
  // would look callable.
  if (part.Set) {
    nested.Set = [getSubObject, set = part.Set](TPersistent& holder, const TValue& value) {
      set(getSubObject(holder), value);
    };
  }
  if (part.IsStored) {
    nested.IsStored = [getSubObject, isStored = part.IsStored](const TPersistent& holder) {
      return isStored(getSubObject(holder));
    };
  }
  return nested;
}

// Only the address is stored, so the info must outlive every lookup. A later class of the same
// name replaces the earlier one.
void RegisterClass(const TClassInfo& info) { RegisteredClasses()[info.Name] = &info; }

const TClassInfo* FindClass(std::string_view name) {
  const auto found = RegisteredClasses().find(name);
  return found == RegisteredClasses().end() ? nullptr : found->second;
}
