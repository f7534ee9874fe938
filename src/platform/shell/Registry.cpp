/*
 * Keeps typed values as tagged text in an INI file, through QSettings. TRegistry holds at most one
 * TOpenKey, which has the file open at one group, and the read and write methods pass through it
 * with the tag of their type. Opening another key, closing or destroying the registry syncs the
 * file. Only a direct CloseKey tells whether that worked, so a caller who must know calls it
 * before opening the next key.
 */
#include "platform/shell/Registry.h"

#include <fmt/format.h>

#include <QSettings>
#include <QStandardPaths>

#include <charconv>
#include <string_view>

namespace {

// The file holds only text, so each value is stored behind the name of its type.
constexpr std::string_view kInteger = "integer:";
constexpr std::string_view kFloat = "float:";
constexpr std::string_view kString = "string:";

// The whole text must be a number that fits: "12" parses, while "12x", an empty text or an integer
// out of range gives none.
template <class Number>
std::optional<Number> Parse(const std::optional<AnsiString>& text) {
  if (!text) return std::nullopt;
  Number number{};
  const char* const end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

class TRegistry::TOpenKey {
 public:
  explicit TOpenKey(const AnsiString& key)
      : FSettings(QString::fromStdString(GetFileName()), QSettings::IniFormat) {
    // QSettings nests groups by slashes, so "Software\Maker" becomes the group "Software/Maker".
    // The group stays begun for the object's life, which makes the names in the other methods
    // relative to it.
    FSettings.beginGroup(QString::fromStdString(key).replace('\\', '/'));
  }

  bool Contains(const AnsiString& name) const {
    return FSettings.contains(QString::fromStdString(name));
  }

  TStringList GetNames() const {
    TStringList names;
    for (const QString& name : FSettings.childKeys()) names.push_back(name.toStdString());
    return names;
  }

  std::optional<AnsiString> Read(const AnsiString& name, std::string_view type) const {
    // A missing value converts to empty bytes and fails the tag test. A stored empty string still
    // has its tag, so it reads back as empty and not as none.
    const AnsiString stored =
        FSettings.value(QString::fromStdString(name)).toByteArray().toStdString();
    if (!stored.starts_with(type)) return std::nullopt;
    return stored.substr(type.size());
  }

  // A file name need not be valid UTF-8; such a text is kept as bytes.
  void Write(const AnsiString& name, std::string_view type, const AnsiString& value) {
    const QByteArray bytes = QByteArray::fromStdString(AnsiString(type) + value);
    FSettings.setValue(QString::fromStdString(name),
                       bytes.isValidUtf8() ? QVariant(QString::fromUtf8(bytes)) : QVariant(bytes));
  }

  bool Store() {
    // The status is meaningful only after the sync, which does the writing.
    FSettings.sync();
    return FSettings.status() == QSettings::NoError;
  }

 private:
  QSettings FSettings;
};

TRegistry::TRegistry() = default;
TRegistry::~TRegistry() { CloseKey(); }

AnsiString TRegistry::GetFileName() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
         "/surgefeed/registry.ini";
}

bool TRegistry::OpenKey(const AnsiString& key) {
  CloseKey();
  if (!key.empty()) FKey = std::make_unique<TOpenKey>(key);
  return FKey != nullptr;
}

bool TRegistry::CloseKey() {
  // Moving the key out first leaves the registry closed even when storing fails. With no key open
  // the answer is false.
  const std::unique_ptr<TOpenKey> key = std::move(FKey);
  return key && key->Store();
}

bool TRegistry::ValueExists(const AnsiString& name) const { return FKey && FKey->Contains(name); }

TStringList TRegistry::GetValueNames() const { return FKey ? FKey->GetNames() : TStringList(); }

std::optional<int> TRegistry::ReadInteger(const AnsiString& name) const {
  return FKey ? Parse<int>(FKey->Read(name, kInteger)) : std::nullopt;
}

std::optional<bool> TRegistry::ReadBool(const AnsiString& name) const {
  // Going through the integer keeps a missing value apart from false: "integer:0" is false, no
  // value is none.
  const std::optional<int> value = ReadInteger(name);
  return value ? std::optional(*value != 0) : std::nullopt;
}

std::optional<double> TRegistry::ReadFloat(const AnsiString& name) const {
  return FKey ? Parse<double>(FKey->Read(name, kFloat)) : std::nullopt;
}

std::optional<AnsiString> TRegistry::ReadString(const AnsiString& name) const {
  return FKey ? FKey->Read(name, kString) : std::nullopt;
}

void TRegistry::WriteInteger(const AnsiString& name, int value) {
  if (FKey) FKey->Write(name, kInteger, fmt::to_string(value));
}

void TRegistry::WriteFloat(const AnsiString& name, double value) {
  // fmt writes the shortest digits that parse back to the same double, so 0.1 is stored as
  // "float:0.1".
  if (FKey) FKey->Write(name, kFloat, fmt::to_string(value));
}

void TRegistry::WriteString(const AnsiString& name, const AnsiString& value) {
  if (FKey) FKey->Write(name, kString, value);
}
