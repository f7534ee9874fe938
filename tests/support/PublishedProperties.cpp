/*
 * Puts the properties in a class's table through two checks: extreme values on a showing control,
 * and a round trip through a written form. The kind of a property decides which values it gets;
 * those without a setter are passed over, as are references and events, which have no values here.
 * Both checks place their component under the same fixed name, by which the round trip finds it
 * again after reading.
 */
#include "support/PublishedProperties.h"

#include <algorithm>
#include <limits>
#include <random>

#include "support/UiTest.h"

namespace {

using Limits = std::numeric_limits<double>;

std::vector<TValue> HostileIntegers(const TProperty& property) {
  // A size is tried up to what a screen can hold: a picture of more costs only time and memory.
  const bool size = property.Name == "Width" || property.Name == "Height" ||
                    property.Name.starts_with("Constraints.Min");
  std::vector<TValue> values;
  // Clamping keeps each value within the declared range and may repeat some: a range of 0 to 100
  // is tried with 0, 0, 1, 3, 0, 100 and 100.
  for (std::int64_t value : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{1}, std::int64_t{3},
                             property.Lowest, size ? 1500 : property.Highest, std::int64_t{300}}) {
    values.emplace_back(std::clamp(value, property.Lowest, property.Highest));
  }
  return values;
}

// An empty result tells the caller to skip the property.
std::vector<TValue> HostileValues(const TProperty& property) {
  using enum TPropertyKind;
  const auto members = static_cast<std::int64_t>(property.Members.size());
  std::vector<TValue> values;
  switch (property.Kind) {
    case Bool: return {true, false};
    case Integer: return HostileIntegers(property);
    case Real:
      return {Limits::quiet_NaN(),
              Limits::infinity(),
              -Limits::infinity(),
              1e300,
              -1e300,
              1e-300,
              3e9,
              0.0,
              -1.0};
    case Text:
      // The last text mixes printf directives, an ampersand, a line break and the byte 0xFF, which
      // never occurs in valid UTF-8.
      return {AnsiString(), AnsiString(" "), AnsiString(400, 'W'), AnsiString("%s%n&\n\xFF\u00E9")};
    case TextList: return {TStringList(), TStringList{""}, TStringList(60, "nan")};
    case Color: return {std::int64_t{clNone}, std::int64_t{0xFFFFFFFF}};
    // No members, then all of them: three members give (1 << 3) - 1 = 7.
    case Set: return {std::int64_t{0}, (std::int64_t{1} << members) - 1};
    case Bitmap: return {TBitmap(), TBitmap({1, 1}), TBitmap({900, 2})};
    case Enum:
      for (std::int64_t member = 0; member < members; ++member) values.emplace_back(member);
      return values;
    case Reference:
    case Event: break;
  }
  return values;
}

// Derives a changed value from the current one where the kind allows it, and gives a fixed one
// otherwise. An Integer stops at Highest, an Enum wraps round (2 of three members becomes 0) and a
// Set flips its lowest bit (5 becomes 4). Nothing means that there is no round trip to make.
std::optional<TValue> OtherValue(const TProperty& property, const TValue& value) {
  using enum TPropertyKind;
  switch (property.Kind) {
    case Bool: return !std::get<bool>(value);
    case Integer: return std::min(std::get<std::int64_t>(value) + 1, property.Highest);
    case Real: return std::get<double>(value) + 0.5;
    case Text: return AnsiString("\"Gr\u00F6\u00DFe\"");
    case TextList: return TStringList{"1", "two"};
    case Color: return std::int64_t{0x123456};
    case Enum: return (std::get<std::int64_t>(value) + 1) % std::ssize(property.Members);
    case Set: return std::get<std::int64_t>(value) ^ 1;
    case Bitmap: return TBitmap({3, 2});
    case Reference:
    case Event: break;
  }
  return std::nullopt;
}

// The form owns the component in either case; only a control also gets it as parent.
TComponent& Place(const TClassInfo& info, TForm& form) {
  TComponent* component = form.Adopt(info.Construct(&form));
  component->SetName("Subject");
  if (auto* control = dynamic_cast<TControl*>(component)) control->SetParent(&form);
  return *component;
}

}  // namespace

void ExpectSurvivesHostileValues(const TClassInfo& controlClass,
                                 const std::function<void(TComponent&)>& exercise) {
  const MessageBoxes none;
  TForm form(nullptr);
  form.SetSize({400, 400});
  form.Show();

  const auto attack = [&](TComponent& subject, const TProperty& property, const TValue& value) {
    property.Set(subject, value);
    if (exercise) exercise(subject);
    if (auto* control = dynamic_cast<TControl*>(&subject)) control->Repaint();
  };

  // The pointers lead into the class's own property table, which must outlive this list.
  std::vector<std::pair<const TProperty*, TValue>> attacks;
  for (const TProperty& property : controlClass.Properties) {
    const std::vector<TValue> values = HostileValues(property);
    if (!property.Set || values.empty()) continue;
    SCOPED_TRACE(controlClass.Name + '.' + property.Name);
    TComponent& subject = Place(controlClass, form);
    for (const TValue& value : values) {
      EXPECT_NO_THROW(attack(subject, property, value));
      // Visible stays out of the mixed round, since a control it had hidden would no longer show
      // the effect of later values.
      if (property.Name != "Visible") attacks.emplace_back(&property, value);
    }
    // The next property starts on a fresh component, so in this round values of different
    // properties don't mix.
    subject.Free();
  }

  // The fixed seed repeats the same order on each run with a given standard library, so a failure
  // can be reproduced.
  std::ranges::shuffle(attacks, std::mt19937(1));
  TComponent& subject = Place(controlClass, form);
  for (const auto& [property, value] : attacks) {
    EXPECT_NO_THROW(attack(subject, *property, value)) << property->Name << ", among others";
  }
  // Serves the events still queued while the subject and its form exist.
  Application().ProcessMessages();
}

void ExpectSurvivesFormFile(const TClassInfo& componentClass, const TStringList& overridden) {
  // Reading makes the component from the class name in the file, so the class has to be known by
  // then.
  RegisterClass(componentClass);
  using Choice = std::function<std::optional<TValue>(const TValue& placed)>;
  // `choose` is given the value that the property has once placed; when it answers nothing, the
  // property is skipped.
  const auto expectRoundTrip = [&](const TProperty& property, const Choice& choose) {
    TForm written(nullptr);
    TComponent& before = Place(componentClass, written);
    const std::optional<TValue> value = choose(property.Get(before));
    if (!value) return;
    property.Set(before, *value);

    TForm read(nullptr);
    ReadForm(read, WriteForm(written), "written.json");
    const TComponent* after = read.FindComponent("Subject");
    // On failure this leaves only the lambda, so the remaining properties are still tried.
    ASSERT_NE(after, nullptr);
    // Compared with what the property answers, not with the value set, because a setter may adjust
    // what it is given.
    EXPECT_TRUE(property.Get(*after) == property.Get(before))
        << componentClass.Name << '.' << property.Name << " changed in\n"
        << WriteForm(written);

    // The same component as the root of a file of its own, once it has been loaded as a form
    // loads it, and so has made what it makes then.
    const AnsiString plainText = R"({"class": ")" + componentClass.Name + "\"}";
    TComponent owner(nullptr);
    TComponent& root = *owner.Adopt(componentClass.Construct(&owner));
    ReadForm(root, plainText, "plain.json");
    property.Set(root, *value);
    // Not loaded from the plain text first, so that it shows what the root's own file alone brings
    // about.
    TComponent& rootRead = *owner.Adopt(componentClass.Construct(&owner));
    ReadForm(rootRead, WriteForm(root), "root.json");
    EXPECT_TRUE(property.Get(rootRead) == property.Get(root))
        << componentClass.Name << '.' << property.Name << " changed as the root of\n"
        << WriteForm(root);
    TComponent& plain = *owner.Adopt(componentClass.Construct(&owner));
    ReadForm(plain, plainText, "plain.json");
    // What a class makes on loading must not come from the file as well. If it makes two
    // components, a plain load owns two, and a file that also listed them would leave four.
    EXPECT_EQ(rootRead.GetComponents().size(), plain.GetComponents().size())
        << componentClass.Name << " made what it owns once more from\n"
        << WriteForm(root);
  };

  TComponent owner(nullptr);
  const TComponent& fresh = *owner.Adopt(componentClass.Construct(&owner));
  for (const TProperty& property : componentClass.Properties) {
    if (!property.Set || std::ranges::count(overridden, property.Name) > 0) continue;
    expectRoundTrip(property, [&](const TValue& placed) { return OtherValue(property, placed); });
    // The declared default, on a property that a new component gives another value.
    if (property.Default && *property.Default != property.Get(fresh)) {
      // If writing left out a value equal to the declared default, reading would keep the
      // constructor's: with a default of 0 and a constructor that sets 5, 0 would come back as 5.
      expectRoundTrip(property, [&](const TValue&) { return property.Default; });
    }
  }
}
