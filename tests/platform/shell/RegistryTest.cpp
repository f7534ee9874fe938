/*
 * Checks that the registry keeps typed values exactly, tells types and keys apart and reports
 * failed storage. The fixture opens a key in a temporary home. Tests write through it, and a
 * simulated restart closes the key, copies the file into a second home and opens the key again
 * before reading.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/shell/Registry.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

class RegistryTest : public testing::Test {
 protected:
  RegistryTest() { Registry.OpenKey("Software\\Test"); }

  // A copy of the file in another home is read afresh, as by the next run of a program.
  void Restart() {
    // The close must come before the copy, because its result tells whether the values were
    // stored. A failure here leaves only this helper, not the calling test.
    ASSERT_TRUE(Registry.CloseKey());
    const fs::path written = TRegistry::GetFileName();
    FNextHome.emplace();
    const fs::path copy = TRegistry::GetFileName();
    // The new home starts without the parent folder, and copy_file does not create it.
    fs::create_directories(copy.parent_path());
    fs::copy_file(written, copy);
    Registry.OpenKey("Software\\Test");
  }

 private:
  TemporaryHome FHome;
  std::optional<TemporaryHome> FNextHome;

 protected:
  // Declared after both homes, so it is constructed once FHome exists and destroyed before either
  // home goes.
  TRegistry Registry;
};

TEST_F(RegistryTest, ValuesComeBackExactlyAfterARestart) {
  const TStringList texts = {"", " a, b; \"c\" ", "@Rect(1 2 3 4)", "Größe\\日本\n", "bad \xFF"};
  // The sum is 0.30000000000000004, so storing fewer than 17 significant digits would fail the
  // exact comparison.
  const std::vector<double> floats = {0.1 + 0.2, -1e300, std::numeric_limits<double>::infinity()};
  for (size_t i = 0; i < texts.size(); ++i) Registry.WriteString("T" + std::to_string(i), texts[i]);
  for (size_t i = 0; i < floats.size(); ++i)
    Registry.WriteFloat("F" + std::to_string(i), floats[i]);
  Registry.WriteInteger("Count", std::numeric_limits<int>::min());
  Registry.WriteBool("Off", false);

  Restart();

  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(Registry.ReadString("T" + std::to_string(i)), texts[i]);
  }
  for (size_t i = 0; i < floats.size(); ++i) {
    EXPECT_EQ(Registry.ReadFloat("F" + std::to_string(i)), floats[i]);
  }
  EXPECT_EQ(Registry.ReadInteger("Count"), std::numeric_limits<int>::min());
  EXPECT_EQ(Registry.ReadBool("Count"), true);
  EXPECT_EQ(Registry.ReadBool("Off"), false);
}

TEST_F(RegistryTest, AValueOfAnotherTypeOrKeyIsNotRead) {
  Registry.WriteString("Number", "12");
  EXPECT_TRUE(Registry.ValueExists("Number"));
  EXPECT_EQ(Registry.ReadInteger("Number"), std::nullopt);
  EXPECT_EQ(Registry.ReadFloat("Number"), std::nullopt);

  Registry.OpenKey("Software\\Other");
  EXPECT_FALSE(Registry.ValueExists("Number"));
  EXPECT_EQ(Registry.ReadString("Number"), std::nullopt);
}

TEST_F(RegistryTest, AWriteThatCannotBeStoredIsReported) {
  const fs::path folder = fs::path(TRegistry::GetFileName()).parent_path();
  fs::create_directories(folder.parent_path());
  // The folder's parent has to exist first, or this stream would fail silently and block nothing.
  std::ofstream(folder) << "a file where the folder should be";
  Registry.WriteInteger("Count", 1);
  EXPECT_FALSE(Registry.CloseKey());

  EXPECT_FALSE(Registry.OpenKey(""));
  Registry.WriteInteger("Count", 1);
  EXPECT_FALSE(Registry.CloseKey());
}

}  // namespace
