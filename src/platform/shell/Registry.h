// The current user's settings: typed values under keys such as "Software\Maker\Product". They live
// in one file of the user's configuration folder.
#pragma once

#include <memory>
#include <optional>

#include "platform/core/AnsiString.h"

class TRegistry {
 public:
  TRegistry();
  ~TRegistry();  // closes the key

  // Closes the open key first. A key need not exist yet. False for an empty one, and while no key
  // is open nothing is read or written.
  bool OpenKey(const AnsiString& key);
  // Stores what was written since the key was opened, all of it or nothing, and answers which.
  bool CloseKey();

  bool ValueExists(const AnsiString& name) const;
  TStringList GetValueNames() const;

  // None for a value that is missing, damaged or of another type.
  std::optional<int> ReadInteger(const AnsiString& name) const;
  std::optional<bool> ReadBool(const AnsiString& name) const;  // any integer but 0 is true
  std::optional<double> ReadFloat(const AnsiString& name) const;
  std::optional<AnsiString> ReadString(const AnsiString& name) const;

  void WriteInteger(const AnsiString& name, int value);
  void WriteBool(const AnsiString& name, bool value) { WriteInteger(name, value ? 1 : 0); }
  void WriteFloat(const AnsiString& name, double value);  // reads back exactly
  void WriteString(const AnsiString& name, const AnsiString& value);

  // Where all keys are kept.
  static AnsiString GetFileName();

 private:
  class TOpenKey;

  std::unique_ptr<TOpenKey> FKey;
};
