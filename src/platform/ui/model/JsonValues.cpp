/*
 * Converts single property values between JSON and TValue. The property's kind picks a pair of
 * helpers, and its member names and range say what is accepted. Reading throws an Exception that
 * tells what was expected or unknown; the form reader adds the place. Writing answers an undefined
 * value where there is nothing to store, which keeps the key out of the file. References and
 * handlers are looked up by name in the root.
 */
#include "platform/ui/model/JsonValues.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Exception.h"
#include "platform/core/Text.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/ui/model/Component.h"

namespace {

void Expect(bool fits, const AnsiString& what) {
  if (!fits) throw Exception("expected " + what);
}

AnsiString ReadText(const QJsonValue& json, const char* what = "a text") {
  Expect(json.isString(), what);
  return FromQt(json.toString());
}

TStringList ReadTexts(const QJsonValue& json) {
  Expect(json.isArray(), "a list of texts");
  TStringList texts;
  for (const QJsonValue item : json.toArray()) texts.push_back(ReadText(item, "a list of texts"));
  return texts;
}

std::int64_t ReadInteger(const QJsonValue& json, std::int64_t lowest, std::int64_t highest) {
  // Anything but a number becomes NaN, which fails every comparison below and so gives the same
  // message as a number out of range.
  const double number = json.toDouble(std::numeric_limits<double>::quiet_NaN());
  // For a range of 0 to 255, 12.0 passes, 12.5 fails the truncation test and 256 the upper bound.
  // A property whose range was left at its initial 0 and 0 accepts only 0.
  Expect(number == std::trunc(number) && number >= lowest && number <= highest,
         "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest));
  return json.toInteger();
}

// JSON has no spelling for NaN and the infinities, so they are the texts "nan", "inf" and "-inf".
double ReadReal(const QJsonValue& json) {
  if (json.isDouble()) return json.toDouble();
  const double special = json.toString().toDouble();
  // Text that isn't a number converts to 0, which is finite, so "abc" is refused just as "1.5" is.
  Expect(!std::isfinite(special), "a number");
  return special;
}

QJsonValue WriteReal(double number) {
  return std::isfinite(number) ? QJsonValue(number) : QJsonValue(QString::number(number));
}

std::int64_t ReadColor(const QJsonValue& json) {
  if (json.isDouble()) return ReadInteger(json, 0, std::numeric_limits<std::uint32_t>::max());
  // Names are tried before the hexadecimal form, and a value that is neither text nor number fails
  // in ReadText.
  if (const auto named = NameToColor(ReadText(json, "a colour"))) return *named;

  static const QRegularExpression hexadecimal("^#[0-9A-Fa-f]{6}$");
  // The pattern is needed because QColor also takes its own colour names and shorter forms such as
  // "#F80".
  Expect(hexadecimal.match(json.toString()).hasMatch(), "a colour");
  const QColor color(json.toString());
  return RGB(color.red(), color.green(), color.blue());
}

QJsonValue WriteColor(TColor color) {
  if (const auto name = ColorToName(color)) return ToQt(*name);
  // The hexadecimal form is used only if ColorToRGB leaves the colour unchanged. Any other value
  // is written as its number, so that reading gives back exactly that value.
  if (color == ColorToRGB(color)) return ToQt(color).name().toUpper();
  return qint64{color};
}

std::int64_t ReadMember(const TProperty& property, const AnsiString& name) {
  const auto found = std::ranges::find(property.Members, name);
  if (found == property.Members.end()) throw Exception("unknown value " + SpellNuls(name));
  // The value is the position in Members, so the order of that list must match the enumeration's
  // values, counted from 0.
  return found - property.Members.begin();
}

std::int64_t ReadSet(const TProperty& property, const QJsonValue& json) {
  std::int64_t bits = 0;
  // With the members A, B and C, the list ["A", "C"] gives 1 | 4 = 5. A name that is repeated
  // changes nothing.
  for (const AnsiString& name : ReadTexts(json)) bits |= 1LL << ReadMember(property, name);
  return bits;
}

QJsonArray WriteSet(const TProperty& property, std::int64_t bits) {
  QJsonArray names;
  for (std::size_t i = 0; i < property.Members.size(); ++i) {
    // The shift binds tighter than the mask: for 5, positions 0 and 2 give 1, so the first and
    // third names are written. Bits beyond the member list are not looked at.
    if (bits >> i & 1) names.append(ToQt(property.Members[i]));
  }
  return names;
}

QJsonArray WriteTexts(const TStringList& texts) {
  QJsonArray array;
  for (const AnsiString& text : texts) array.append(ToQt(text));
  return array;
}

TBitmap ReadBitmap(const QJsonValue& json) {
  TBitmap bitmap;
  // A value that isn't an object has no "resource" and no "png", so it ends at the check below. A
  // null gives an empty bitmap.
  if (json["resource"].isString()) {
    bitmap.LoadFromResourceName(ReadText(json["resource"]));
  } else if (!json.isNull()) {
    Expect(json["png"].isString(), "a bitmap");
    bitmap.LoadFromPng(QByteArray::fromBase64(json["png"].toString().toLatin1()).toStdString());
  }
  return bitmap;
}

QJsonValue WriteBitmap(const TBitmap& bitmap) {
  if (bitmap.IsEmpty()) return QJsonValue::Undefined;
  // The image itself is stored, even if it was once loaded by a resource name.
  const QByteArray png = QByteArray::fromStdString(bitmap.SaveToPng());
  return QJsonObject{{"png", QString::fromLatin1(png.toBase64())}};
}

TComponent* ReadReference(const QJsonValue& json, TComponent& root) {
  const AnsiString name = ReadText(json, "a component's name");
  if (TComponent* component = root.FindComponent(name)) return component;
  // The root isn't in its own list of components, so its name is compared separately. A component
  // of the same name is found first.
  if (name != root.GetName()) throw Exception("unknown component " + SpellNuls(name));
  return &root;
}

QJsonValue WriteName(const AnsiString& name) {
  return name.empty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(ToQt(name));
}

QJsonValue WriteReference(const TComponent* component, const TComponent& root) {
  // Reading can find only the root and what it owns, so a reference to anything else is left out.
  const bool inForm = component && (component == &root || component->GetOwner() == &root);
  return WriteName(inForm ? component->GetName() : "");
}

TBoundHandler ReadHandler(const QJsonValue& json, TComponent& root) {
  const AnsiString name = ReadText(json, "a handler's name");
  const auto& handlers = root.GetClass().Handlers;
  const auto found = std::ranges::find(handlers, name, &TClassInfo::Handler::Name);
  if (found == handlers.end()) throw Exception("unknown handler " + SpellNuls(name));
  // Binds the handler to this root, so the event calls the form that is being read.
  return {name, found->Bind(root)};
}

}  // namespace

TValue ValueFromJson(const TProperty& property, const QJsonValue& json, TComponent& root) {
  using enum TPropertyKind;
  // Each kind must yield the alternative of TValue that ValueToJson and the property's setter
  // expect; colours, enumerations and sets all give a std::int64_t.
  switch (property.Kind) {
    case Bool: Expect(json.isBool(), "true or false"); return json.toBool();
    case Integer: return ReadInteger(json, property.Lowest, property.Highest);
    case Real: return ReadReal(json);
    case Text: return ReadText(json);
    case TextList: return ReadTexts(json);
    case Color: return ReadColor(json);
    case Enum: return ReadMember(property, ReadText(json, "a name"));
    case Set: return ReadSet(property, json);
    case Bitmap: return ReadBitmap(json);
    case Reference: return ReadReference(json, root);
    case Event: return ReadHandler(json, root);
  }
  return {};
}

QJsonValue ValueToJson(const TProperty& property, const TValue& value, const TComponent& root) {
  using enum TPropertyKind;
  // A getter must return the alternative that belongs to its kind, else std::get throws.
  switch (property.Kind) {
    case Bool: return std::get<bool>(value);
    case Integer: return qint64{std::get<std::int64_t>(value)};
    case Real: return WriteReal(std::get<double>(value));
    case Text: return ToQt(std::get<AnsiString>(value));
    case TextList: return WriteTexts(std::get<TStringList>(value));
    case Color: return WriteColor(static_cast<TColor>(std::get<std::int64_t>(value)));
    // The range check of at() makes a value without a member name throw.
    case Enum: return ToQt(property.Members.at(std::get<std::int64_t>(value)));
    case Set: return WriteSet(property, std::get<std::int64_t>(value));
    case Bitmap: return WriteBitmap(std::get<TBitmap>(value));
    case Reference: return WriteReference(std::get<TComponent*>(value), root);
    case Event: return WriteName(std::get<TBoundHandler>(value).Name);
  }
  return {};
}
