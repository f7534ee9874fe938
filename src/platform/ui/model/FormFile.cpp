/*
 * Turns JSON into a tree of components below a root, and such a tree back into JSON. Reading goes
 * through the tree depth first, creating components and applying plain values, and puts references
 * off until every name is known. It then fills the root's member pointers and ends the loading
 * state, or frees what it created if anything failed before that. Writing walks the children from
 * the root and compares each value with its declared default and with a newly built component of
 * the same class. Both directions go by the property tables of TClassInfo and leave single values
 * to ValueFromJson and ValueToJson.
 */
#include "platform/ui/model/FormFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/Exception.h"
#include "platform/core/Text.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/ui/Form.h"
#include "platform/ui/model/JsonValues.h"

class TFormReader {
 public:
  TFormReader(TComponent& root, std::string_view fileName) : FRoot(root), FFileName(fileName) {}

  // Meant for one call on each reader, since the lists of created, finished and waiting items are
  // not cleared.
  void Read(std::string_view text) {
    try {
      ReadRoot(Parse(text));
      for (const Reference& reference : FReferences) {
        Apply(*reference.Holder, *reference.Property, reference.Json);
      }
      // Comes last because a member is looked up by its component's name, which the file has
      // supplied by now.
      AssignMembers();
    } catch (...) {
      Abandon();
      throw;
    }
    Finish();
  }

 private:
  // Waits for the end of the file, since it may name a component that comes later.
  struct Reference {
    TComponent* Holder;
    const TProperty* Property;
    QJsonValue Json;
  };

  // Builds messages such as "forms/Main.json: Timer1.Interval: expected a whole number from 0 to
  // 10".
  [[noreturn]] void Fail(const AnsiString& where, const AnsiString& what) const {
    throw Exception(SpellNuls(FFileName + ": " + where + ": " + what));
  }

  static AnsiString Describe(const TComponent& component) {
    return component.GetName().empty() ? component.GetClass().Name : component.GetName();
  }

  QJsonObject Parse(std::string_view text) const {
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(QByteArray(text.data(), text.size()), &error);
    if (!document.isObject()) {
      const auto line = 1 + std::ranges::count(text.substr(0, error.offset), '\n');
      Fail("line " + std::to_string(line),
           document.isNull() ? FromQt(error.errorString()) : "expected an object");
    }
    return document.object();
  }

  void CheckShape(const QJsonObject& json, const AnsiString& where) const {
    static const QJsonObject shape{
        {"class", ""}, {"name", ""}, {"properties", QJsonObject()}, {"children", QJsonArray()}};
    for (const QString& key : json.keys()) {
      // One comparison finds two faults. A number under "name" has a type other than the sample's
      // text, and an unknown key is undefined in the sample, which no value present in the file
      // can be.
      if (shape[key].type() != json[key].type()) Fail(where, "unexpected \"" + FromQt(key) + '"');
    }
  }

  void ReadRoot(const QJsonObject& json) {
    const AnsiString className = FromQt(json["class"].toString());
    // Checked before anything is changed, so a file for another class leaves the root's name and
    // values alone.
    if (className != FRoot.GetClass().Name) {
      Fail(Describe(FRoot), "the file is for the class \"" + className + '"');
    }
    ReadComponent(FRoot, json);
  }

  void ReadComponent(TComponent& component, const QJsonObject& json) {
    component.FState.Include(csLoading);
    component.BeginLoading();
    // Renamed ahead of the checks so that their messages can use the name from the file. A name
    // that isn't a text reads as empty here, and CheckShape then rejects it.
    if (json.contains("name")) Rename(component, FromQt(json["name"].toString()));
    CheckShape(json, Describe(component));
    ReadProperties(component, json["properties"].toObject());
    const QJsonArray children = json["children"].toArray();
    // Only the root is asked for parts. For other components the list is empty, and the index test
    // below also allows an answer shorter than the children.
    const std::vector<bool> parts =
        &component == &FRoot ? FindOwnParts(children) : std::vector<bool>();
    for (qsizetype index = 0; index < children.size(); ++index) {
      // Leaves out the whole branch: neither the part nor anything below it is created.
      if (index < std::ssize(parts) && parts[index]) continue;
      ReadComponent(CreateChild(component, children[index].toObject()), children[index].toObject());
    }
    // Added after the recursion, which is what puts children ahead of their parents for Finish.
    FFinished.emplace_back(&component);
  }

  std::vector<bool> FindOwnParts(const QJsonArray& children) const {
    std::vector<TComponent::TFileEntry> entries;
    for (const QJsonValue child : children) {
      entries.push_back({.ClassName = FromQt(child["class"].toString()),
                         .Name = FromQt(child["name"].toString()),
                         .HasChildren = !child["children"].toArray().isEmpty()});
    }
    return FRoot.FindOwnParts(entries);
  }

  void Rename(TComponent& component, const AnsiString& name) const {
    // Names are unique across the whole root, not just among siblings, because references and
    // members look them up there. An empty name never counts as used.
    if (FRoot.FindComponent(name)) Fail(name, "the name is used twice");
    component.SetName(name);
  }

  TComponent& CreateChild(TComponent& parent, const QJsonObject& json) {
    const AnsiString className = FromQt(json["class"].toString());
    const TClassInfo* info = FindClass(className);
    if (!info || !info->Construct) Fail(Describe(parent), "unknown class \"" + className + '"');

    // The root owns and holds every created component, however deep it nests; InsertChild only
    // settles the nesting.
    TComponent* child = FRoot.Adopt(info->Construct(&FRoot));
    FCreated.emplace_back(child);
    // Set before InsertChild, so the parent already receives a child that is loading.
    child->FState.Include(csLoading);
    // The root may refuse a child, as a timer has no place among controls and still belongs to the
    // form. Any other parent must accept it.
    if (!parent.InsertChild(child) && &parent != &FRoot) {
      Fail(Describe(parent), "cannot hold a " + className);
    }
    return *child;
  }

  void ReadProperties(TComponent& component, const QJsonObject& json) {
    const TClassInfo& info = component.GetClass();
    // Checks all keys before applying any value. The loop over the table below looks up only names
    // that it knows, so a misspelt key would otherwise pass unnoticed.
    for (const QString& key : json.keys()) {
      const TProperty* property = info.FindProperty(FromQt(key));
      if (property && property->Set) continue;
      Fail(Describe(component) + '.' + FromQt(key), property ? "read-only" : "unknown property");
    }
    for (const TProperty& property : info.Properties) {
      const QJsonValue value = json[ToQt(property.Name)];
      // An absent property keeps the value that the constructor gave it. A JSON null is not absent
      // and goes on to be converted.
      if (value.isUndefined()) continue;
      if (property.Kind == TPropertyKind::Reference) {
        FReferences.push_back({&component, &property, value});
      } else {
        Apply(component, property, value);
      }
    }
  }

  void Apply(TComponent& component, const TProperty& property, const QJsonValue& json) {
    try {
      // Conversion and setter share this try block, so a bad value and a component that the setter
      // refuses are both reported with the property's full name.
      property.Set(component, ValueFromJson(property, json, FRoot));
    } catch (const Exception& fault) {
      Fail(Describe(component) + '.' + property.Name, fault.what());
    }
  }

  void AssignMembers() {
    for (const TClassInfo::Member& member : FRoot.GetClass().Members) {
      if (!member.Assign(FRoot, FRoot.FindComponent(member.Name))) {
        Fail(member.Name, "missing, or of the wrong class");
      }
    }
  }

  void Abandon() {
    // Clears the form's pointers before the components go, so that none is left pointing at a
    // freed one. The answers don't matter here.
    for (const TClassInfo::Member& member : FRoot.GetClass().Members) member.Assign(FRoot, nullptr);
    for (const TWeak<TComponent>& component : FCreated) {
      // Freeing one component may take others with it; the weak pointers skip those.
      if (component) component->Free();
    }
    FRoot.FState.Exclude(csLoading);
  }

  void Finish() {
    // Each step tests the weak pointer anew, since an earlier step may have destroyed the
    // component.
    const auto forEach = [this](auto step) {
      for (const TWeak<TComponent>& component : FFinished) {
        if (component) step(*component);
      }
    };
    // Three full passes, not one: no component settles while another still counts as loading, and
    // none sees Loaded before all have settled.
    forEach([](TComponent& component) { component.FState.Exclude(csLoading); });
    forEach([](TComponent& component) { component.Settle(); });
    forEach([](TComponent& component) { component.Loaded(); });
  }

  TComponent& FRoot;
  AnsiString FFileName;
  std::vector<TWeak<TComponent>> FCreated;
  std::vector<TWeak<TComponent>> FFinished;  // children before their parents
  std::vector<Reference> FReferences;
};

class TFormWriter {
 public:
  explicit TFormWriter(const TComponent& root) : FRoot(root), FFresh(nullptr) {}

  QJsonObject Write(const TComponent& component) const {
    QJsonObject json{{"class", ToQt(component.GetClass().Name)}};
    if (!component.GetName().empty()) json["name"] = ToQt(component.GetName());
    json["properties"] = WriteProperties(component);

    QJsonArray children;
    for (const TComponent* child : ListChildren(component)) {
      if (IsWritten(*child)) children.append(Write(*child));
    }
    if (!children.isEmpty()) json["children"] = children;
    return json;
  }

 private:
  // A value is left out only where reading would give it back: where it is the declared default
  // and also the value that a new component starts with.
  QJsonObject WriteProperties(const TComponent& component) const {
    const TComponent* fresh = IsFormRoot(component) ? nullptr : GetFresh(component.GetClass());
    QJsonObject json;
    for (const TProperty& property : component.GetClass().Properties) {
      // Read-only properties are skipped because reading rejects them.
      if (!property.Set || (property.IsStored && !property.IsStored(component))) continue;
      const TValue value = property.Get(component);
      // With a declared default of 0 and a constructor that sets 5, both 0 and 5 are written: 5
      // differs from the default, and leaving out 0 would bring back 5. A property without a
      // default always differs from it, so it is written.
      if (value != property.Default || (fresh && value != property.Get(*fresh))) {
        // An undefined value, as for an empty bitmap or a reference to nothing, adds no key.
        json.insert(ToQt(property.Name), ValueToJson(property, value, FRoot));
      }
    }
    return json;
  }

  // A form may connect to the world as it is built, so none is built to compare it with. Any other
  // root is compared as a child is.
  bool IsFormRoot(const TComponent& component) const {
    return &component == &FRoot && dynamic_cast<const TForm*>(&component);
  }

  // Whoever holds it, a reader, a host or the root's own owner list. A part is left out: what
  // made it makes it again.
  bool IsWritten(const TComponent& component) const {
    return component.GetOwner() == &FRoot && !component.IsPart();
  }

  // One new component of each class that can be built alone.
  const TComponent* GetFresh(const TClassInfo& info) const {
    // Without a constructor function there is nothing to compare with, and the declared default
    // alone decides.
    if (!info.Construct) return nullptr;
    auto [entry, added] = FFreshOnes.try_emplace(&info, nullptr);
    // Built under FFresh instead of the root, so that writing adds nothing to the list of
    // components being written.
    if (added) entry->second = FFresh.Adopt(info.Construct(&FFresh));
    return entry->second;
  }

  // Components that nest nowhere, such as timers, stand directly below the root.
  std::vector<TComponent*> ListChildren(const TComponent& component) const {
    std::vector<TComponent*> children = component.GetChildren();
    if (&component != &FRoot) return children;

    // For a root that nests a panel, a button in that panel and a timer, the nested set is panel
    // and button. Only the timer is added, and the button is written once, below its panel.
    std::set<const TComponent*> nested(children.begin(), children.end());
    for (const TComponent* owned : FRoot.GetComponents()) {
      for (const TComponent* child : owned->GetChildren()) nested.insert(child);
    }
    std::ranges::copy_if(FRoot.GetComponents(), std::back_inserter(children),
                         [&](const TComponent* owned) { return !nested.contains(owned); });
    return children;
  }

  const TComponent& FRoot;
  mutable TComponent FFresh;  // owns the new components
  mutable std::map<const TClassInfo*, const TComponent*> FFreshOnes;
};

void ReadForm(TComponent& root, std::string_view text, std::string_view fileName) {
  TFormReader(root, fileName).Read(text);
}

void ReadFormResource(TComponent& root, std::string_view name) {
  const AnsiString fileName = "forms/" + AnsiString(name) + ".json";
  // The prefix ":/" selects Qt's resources: the name "Main" opens ":/forms/Main.json", while
  // messages show the path without the prefix.
  QFile file(ToQt(":/" + fileName));
  if (!file.open(QIODevice::ReadOnly)) throw Exception(fileName + ": no such resource");
  ReadForm(root, file.readAll().toStdString(), fileName);
}

AnsiString WriteForm(const TComponent& root) {
  return QJsonDocument(TFormWriter(root).Write(root)).toJson().toStdString();
}
