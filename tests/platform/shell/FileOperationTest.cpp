/*
 * Carries out copies, moves, renames and deletions on real files and compares what is then on
 * disk, what was asked and which failure was shown. The fixture is itself the user that an
 * operation calls back: it answers questions from a queue, can step in while a file is being
 * copied and gathers the failure text. Tests that need a second file system, the superuser or a
 * FUSE drive skip themselves where it is lacking. Those that give up rights or mount folders do so
 * in a forked child, whose exit code carries the result.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <deque>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/shell/FileOperation.h"
#include "platform/shell/Paths.h"
#include "support/Sandbox.h"

namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;
using testing::StartsWith;

const AnsiString kLarge(700'000, 'x');

// Lets this process mount, unseen by all others.
bool EnterPrivateMounts() {
  // The numbers must be read before unshare: in the new user namespace they are unknown until the
  // maps below are written.
  const uid_t user = geteuid();
  const gid_t group = getegid();
  // The order is fixed: without privileges, Linux accepts the group map only after setgroups has
  // been denied. Each write is flushed so that a refusal shows in the stream and ends the chain
  // with false. Inside, the caller is user 0.
  return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
         std::ofstream("/proc/self/setgroups") << "deny" << std::flush &&
         std::ofstream("/proc/self/uid_map") << "0 " << user << " 1" << std::flush &&
         std::ofstream("/proc/self/gid_map") << "0 " << group << " 1" << std::flush;
}

// Questions and Failure start afresh with each Run, but Answers does not: what one run leaves in
// the queue is used by the next.
class FileOperationTest : public testing::Test, public TFileOperationUser {
 protected:
  bool Run(TFileOperationKind kind, TStringList from, const AnsiString& to = {}) {
    Questions.clear();
    Failure.clear();
    // Relative paths are taken from the sandbox, so an empty target means its root. Absolute ones
    // stay as they are, which lets a test name another file system.
    const auto absolute = [this](const AnsiString& path) {
      return path.starts_with('/') ? path : Disk / path;
    };
    for (AnsiString& path : from) path = absolute(path);
    return RunFileOperation({kind, from, absolute(to)}, *this);
  }

  TModalResult Ask(const AnsiString&, const AnsiString& caption) override {
    Questions.push_back(caption);
    // An empty queue means yes, so a test lists answers only up to the last one that matters.
    if (Answers.empty()) return mrYes;
    const TModalResult answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  bool ShowProgress(const AnsiString&, std::int64_t done, std::int64_t) override {
    // MidFile is called only once some bytes are done, when the copy is under way. Its false
    // cancels the operation.
    return done == 0 || !MidFile || MidFile();
  }
  // Texts are joined without a separator, so a comparison with one whole message also proves that
  // there was no second.
  void ShowFailure(const AnsiString& text) override { Failure += text; }

  Sandbox Disk;
  std::deque<TModalResult> Answers;  // and then yes to everything
  std::function<bool()> MidFile;
  TStringList Questions;
  AnsiString Failure;
};

TEST_F(FileOperationTest, ACopyKeepsNamesLinksPermissionsAndDates) {
  // The links must arrive as links: following "up" would lead back to the folder above, and
  // "broken" leads nowhere. A name with the byte FF is not UTF-8 and must keep that byte.
  const Files content{{"Größe 1/日本語.run", kLarge},
                      {"Größe 1/empty/", ""},
                      {"bad \xFF", "b"},
                      {"up", "-> .."},
                      {"broken", "-> nowhere"}};
  MakeFiles(Disk / "from", content);
  Disk.Make({{"to/", ""}});
  // A date 1000 hours back can't be mistaken for the time of the copy.
  const auto date = fs::last_write_time(Disk / "from") - std::chrono::hours(1000);
  fs::last_write_time(Disk / "from/bad \xFF", date);
  fs::permissions(Disk / "from/bad \xFF", fs::perms(0751));

  EXPECT_TRUE(Run(FO_COPY, {"from"}, "to"));

  EXPECT_EQ(FilesIn(Disk / "from"), content);
  EXPECT_EQ(FilesIn(Disk / "to/from"), content);
  EXPECT_EQ(fs::last_write_time(Disk / "to/from/bad \xFF"), date);
  EXPECT_EQ(fs::status(Disk / "to/from/bad \xFF").permissions(), fs::perms(0751));
  EXPECT_THAT(Questions, IsEmpty());
}

TEST_F(FileOperationTest, EachConflictIsAskedAboutAndOnlyYesReplaces) {
  Disk.Make({{"d/a", "new"},
             {"d/b", "new"},
             {"d/c", "new"},
             {"d/e", "new"},
             {"d/f", "new"},
             {"to/d/a", "old"},
             {"to/d/b", "old"},
             {"to/d/e", "old"},
             {"to/d/kept", "old"}});
  // The answers go to the folder d and then to a, b and e. c has no namesake and moves without a
  // question. The cancel at e ends the run before f, which therefore stays although nothing stands
  // in its way.
  Answers = {mrYes, mrYes, mrNo, mrCancel};

  EXPECT_FALSE(Run(FO_MOVE, {"d"}, "to"));

  EXPECT_THAT(Questions,
              ElementsAre("Merge Folders", "Replace File", "Replace File", "Replace File"));
  EXPECT_EQ(Disk.List(), (Files{{"d/b", "new"},
                                {"d/e", "new"},
                                {"d/f", "new"},
                                {"to/d/a", "new"},
                                {"to/d/b", "old"},
                                {"to/d/c", "new"},
                                {"to/d/e", "old"},
                                {"to/d/kept", "old"}}));

  // Of what was left, b is declined, e gets the default yes and f has no conflict. So only b
  // remains, and the next run, with yes to everything, can empty and remove d.
  Answers = {mrYes, mrNo};
  EXPECT_FALSE(Run(FO_MOVE, {"d"}, "to")) << "one was left out";
  EXPECT_TRUE(Run(FO_MOVE, {"d"}, "to"));
  EXPECT_FALSE(fs::exists(Disk / "d"));
}

TEST_F(FileOperationTest, WhatWouldLoseDataIsRefusedWhateverTheUserAnswers) {
  Disk.Make({{"d/sub/f", "1"},
             {"into", "-> d/sub"},
             {"x/x/f", "2"},
             {"real/f", "3"},
             {"links/f", "-> ../real/f"},
             {"clash/d", "a file"},
             {"clash/f/g", "4"},
             {"twin/", ""},
             {"mnt/usb/f", "5"}});
  // Two names for one file: replacing one by the other would gain nothing, and a move would then
  // remove the source.
  fs::create_hard_link(Disk / "real/f", Disk / "twin/f");
  // With this entry mnt/usb counts as a drive. Neither it nor mnt, the folder that holds it, may
  // be moved, renamed or deleted.
  Disk.Drives.push_back({Disk / "mnt/usb"});
  const Files before = Disk.List();
  // Each row is run for every kind it lists, and the reason must be part of the failure text. An
  // empty target is the sandbox itself: moving x/x there would replace x, the folder that holds
  // it.
  const struct {
    std::vector<TFileOperationKind> Kinds;
    AnsiString From, To, Reason;
  } cases[] = {
      {{FO_COPY, FO_MOVE}, "d", "d", "into itself"},
      {{FO_COPY, FO_MOVE}, "d", "d/sub", "into itself"},
      {{FO_COPY, FO_MOVE}, "d", "into", "into itself"},
      {{FO_COPY, FO_MOVE}, "x/x", "", "one that holds it"},
      {{FO_COPY, FO_MOVE}, "d/sub/f", "into", "are the same"},
      {{FO_COPY, FO_MOVE}, "links/f", "real", "are the same"},
      {{FO_COPY, FO_MOVE}, "twin/f", "real", "are the same"},
      {{FO_COPY, FO_MOVE}, "d", "clash", "cannot replace each other"},
      {{FO_COPY, FO_MOVE}, "real/f", "clash", "cannot replace each other"},
      {{FO_COPY, FO_MOVE}, "real/f", "missing", "missing"},
      {{FO_COPY, FO_MOVE}, "real/f", "clash/d", "clash/d"},
      {{FO_RENAME}, "d", "x", "already exists"},
      {{FO_MOVE, FO_RENAME, FO_DELETE}, "mnt/usb/", "x", "drive"},
      {{FO_MOVE, FO_RENAME, FO_DELETE}, "mnt", "x", "drive"},
      {{FO_COPY, FO_MOVE, FO_DELETE}, "d/sub/..", "x", "names no file"},
  };
  for (const auto& [kinds, from, to, reason] : cases) {
    for (const TFileOperationKind kind : kinds) {
      SCOPED_TRACE(testing::Message() << kind << ": " << from << " to " << to);
      EXPECT_FALSE(Run(kind, {from}, to));
      EXPECT_THAT(Failure, HasSubstr(reason));
      // An assertion, because the following cases rely on the same files and would mislead after a
      // change.
      ASSERT_EQ(Disk.List(), before);
    }
  }
}

TEST_F(FileOperationTest, ACopyThatStopsHalfWayLeavesNothingAndReplacesNothing) {
  Disk.Make({{"f", kLarge}, {"d/a", "small"}, {"d/b", kLarge}, {"to/f", "old"}, {"piped/a", "1"}});
  // A pipe can't be copied like a file, since reading it would wait for a writer. Its neighbour
  // "a" could be, but must not be left behind in the target.
  ASSERT_EQ(mkfifo((Disk / "piped/pipe").c_str(), S_IRWXU), 0);
  const Files before = Disk.List();

  for (const char* source : {"f", "d", "piped"}) {
    // The limit is 350,000 bytes. "f" breaks off in its middle, while in "d" the small file fits
    // and the large one does not, so a finished part has to be taken back too.
    const FileSizeLimit limit(kLarge.size() / 2);
    EXPECT_FALSE(Run(FO_COPY, {source}, "to"));
    EXPECT_THAT(Failure, HasSubstr(source));
  }
  MidFile = [&] {
    // While the new data is still being written, the old file must be whole under its name. The
    // copy can take its place only at the end.
    EXPECT_EQ(Disk.List().at("to/f"), "old");
    return false;
  };
  EXPECT_FALSE(Run(FO_COPY, {"f", "d"}, "to"));
  EXPECT_EQ(Failure, "") << "cancelling is no failure";
  // Compared inside EXPECT_TRUE, so a failure does not print the 700,000 characters of the large
  // files.
  EXPECT_TRUE(Disk.List() == before);
}

TEST_F(FileOperationTest, AFileThatAppearsDuringTheCopyIsNotReplacedUnasked) {
  Disk.Make({{"f", "mine"}, {"to/", ""}});
  MidFile = [&] {
    // The file appears after the search for conflicts, so no question was asked about it. The copy
    // must notice it when it takes its name and give way.
    Disk.Make({{"to/f", "theirs"}});
    return true;
  };
  EXPECT_FALSE(Run(FO_COPY, {"f"}, "to"));
  EXPECT_EQ(Disk.List(), (Files{{"f", "mine"}, {"to/f", "theirs"}}));
}

TEST_F(FileOperationTest, AVanishedSourceFailsButTheOthersGoOn) {
  for (const TFileOperationKind kind : {FO_COPY, FO_MOVE, FO_DELETE}) {
    fs::remove_all(Disk / "to");
    Disk.Make({{"here", "1"}, {"to/", ""}});
    // The missing source comes first, so the second is handled only if the operation goes on after
    // a failure.
    EXPECT_FALSE(Run(kind, {"gone", "here"}, "to"));
    EXPECT_THAT(Failure, HasSubstr("gone"));
    EXPECT_EQ(fs::exists(Disk / "here"), kind == FO_COPY);
    EXPECT_EQ(fs::exists(Disk / "to/here"), kind != FO_DELETE);
  }
}

TEST_F(FileOperationTest, AMoveBetweenFileSystemsRemovesOnlyWhatHasArrived) {
  const AnsiString other = Disk.GetOtherFileSystem();
  Disk.Make({{"d/a", kLarge}, {"d/link", "-> ../kept"}, {"kept/f", "1"}, {"log", "one"}});
  if (other.empty()) GTEST_SKIP() << "needs two file systems";
  {
    // The link would fit, the large file does not. Nothing may stay on the other side, and the
    // source must still be complete, as the second run shows.
    const FileSizeLimit limit(1000);
    EXPECT_FALSE(Run(FO_MOVE, {"d"}, other));
  }
  EXPECT_THAT(FilesIn(other), IsEmpty());

  EXPECT_TRUE(Run(FO_MOVE, {"d"}, other));
  EXPECT_TRUE(FilesIn(other) == (Files{{"d/a", kLarge}, {"d/link", "-> ../kept"}}));

  MidFile = [&] {
    // The source changes after part of it was read. The copy is then out of date, so the source
    // must not be removed.
    std::ofstream(Disk / "log") << "two";
    return true;
  };
  // "two" is as long as "one", so only the date can betray the change. An hour's distance makes it
  // differ even where the clock of the file system is coarse.
  fs::last_write_time(Disk / "log", fs::last_write_time(Disk / "log") - std::chrono::hours(1));
  EXPECT_FALSE(Run(FO_MOVE, {"log"}, other));
  EXPECT_EQ(Disk.List(), (Files{{"kept/f", "1"}, {"log", "two"}}));
}

// Each extended attribute, the access lists among them, by name.
std::map<AnsiString, AnsiString> AttributesOf(const AnsiString& path) {
  std::array<char, 4096> names;
  std::array<char, 4096> value;
  std::map<AnsiString, AnsiString> attributes;
  // Both calls with a leading l look at a link itself, not at its target. If the list can't be
  // read the size is -1, the loop does not run and the result is empty.
  const ssize_t size = llistxattr(path.c_str(), names.data(), names.size());
  // The names lie one after another, each ended by a zero byte. For "user.a" and "user.b" the
  // starts are 0 and 7.
  for (ssize_t start = 0; start < size; start += std::strlen(names.data() + start) + 1) {
    const char* name = names.data() + start;
    const ssize_t length = lgetxattr(path.c_str(), name, value.data(), value.size());
    attributes[name] = length < 0 ? "(unreadable)" : AnsiString(value.data(), length);
  }
  return attributes;
}

TEST_F(FileOperationTest, AMoveBetweenFileSystemsKeepsExtendedAttributesAndAccessLists) {
  const AnsiString other = Disk.GetOtherFileSystem();
  if (other.empty()) GTEST_SKIP() << "needs two file systems";
  if (!Sandbox::KeepsUserAttributes(Disk.Outer("C")) || !Sandbox::KeepsUserAttributes(other)) {
    GTEST_SKIP() << "needs user attributes on both file systems";
  }
  Disk.Make({{"d/f", "1"}, {"d/plain", "2"}, {"d/sub/g", "3"}, {"d/link", "-> f"}});
  // The value is stored with its length of 7, without a closing zero. The empty value on "sub"
  // below checks that an attribute counts even when it holds nothing.
  ASSERT_EQ(setxattr((Disk / "d/f").c_str(), "user.origin", "scanner", 7, 0), 0);
  ASSERT_EQ(setxattr((Disk / "d/sub").c_str(), "user.note", "", 0, 0), 0);
  // The last command gives the target a default list, which new entries there inherit. The move
  // has to remove it again from "plain", which had none.
  const AnsiString lists = "setfacl -m u:nobody:rw '" + Disk / "d/f" +
                           "' && setfacl -m u:nobody:rwx,d:u:nobody:rx '" + Disk / "d/sub" +
                           "' && setfacl -d -m u:nobody:rwx '" + other + "'";
  ASSERT_EQ(std::system(lists.c_str()), 0) << "setfacl is in the package acl";
  // Read beforehand, as the move takes the sources away. The empty name stands for the folder d
  // itself.
  std::map<AnsiString, std::map<AnsiString, AnsiString>> before;
  for (const char* name : {"", "f", "plain", "sub", "sub/g", "link"}) {
    before[name] = AttributesOf(Disk / "d/" + name);
  }

  EXPECT_TRUE(Run(FO_MOVE, {"d"}, other));

  for (const auto& [name, attributes] : before) {
    EXPECT_EQ(AttributesOf(other + "/d/" + name), attributes) << name;
  }
  EXPECT_THAT(before["f"], ElementsAre(Key("system.posix_acl_access"), Key("user.origin")));
  // The three are the access list, the default list and the note.
  EXPECT_THAT(before["sub"], SizeIs(3));
  EXPECT_THAT(before["plain"], IsEmpty()) << "nothing came from the folder it went into";
}

// Owner and group by number, and the mode in octal with the sticky and set-ID bits.
AnsiString OwnershipOf(const AnsiString& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return "(missing)";
  // An example is "4242:4243 6755": ALLPERMS keeps the twelve permission bits and drops the file
  // type.
  return fmt::format("{}:{} {:o}", status.st_uid, status.st_gid, status.st_mode & ALLPERMS);
}

TEST_F(FileOperationTest, CopiesKeepOwnerGroupAndModeAsFarAsTheCopierMay) {
  if (geteuid() != 0) GTEST_SKIP() << "needs the superuser, to give entries to others";
  const AnsiString other = Disk.GetOtherFileSystem();
  constexpr uid_t kUser = 4242;
  constexpr gid_t kOwnGroup = 4242;
  constexpr gid_t kTeam = 4243;  // the user belongs to it
  constexpr gid_t kForeign = 4244;
  constexpr uid_t kSomeoneElse = 4245;
  // A user can't give files away, and may give them only to a group of his own. So "team/theirs"
  // gets a new owner but keeps its group, and "grouped" gets the user's own group. Such a file
  // loses its set-ID bits, which would lend out the rights of the wrong account: 06755 becomes
  // 755. On "their folder" the bits stay, as they only rule how entries inherit and who may remove
  // them. Rows without a last value must arrive unchanged.
  const struct {
    AnsiString Path;
    uid_t Owner;
    gid_t Group;
    mode_t Mode;
    AnsiString ForUser;  // what the user's copy is, where it differs from the original
  } entries[] = {
      {"", kUser, kOwnGroup, 0755},
      {"shared/", kUser, kOwnGroup, 01777},
      {"team/", kUser, kTeam, 02775},
      {"team/tool", kUser, kTeam, 06755},
      {"team/theirs", kSomeoneElse, kTeam, 06755, "4242:4243 755"},
      {"grouped", kUser, kForeign, 02751, "4242:4242 751"},
      {"their folder/", kSomeoneElse, kForeign, 03775, "4242:4242 3775"},
      {"link", kSomeoneElse, kTeam, 0777, "4242:4243 777"},
  };
  for (const bool asUser : {false, true}) {
    for (const auto& [kind, to] : {std::pair{FO_COPY, Disk / "to"}, {FO_MOVE, other}}) {
      if (to.empty()) continue;  // no second file system
      SCOPED_TRACE(testing::Message() << (asUser ? "as the user, " : "as the superuser, ") << kind);
      fs::remove_all(Disk / "");
      fs::remove_all(to + "/d");
      Disk.Make({{"to/", ""}, {"d/link", "-> grouped"}});
      ASSERT_EQ(chmod(Disk.Outer("").c_str(), 0755), 0);
      // The result is not checked, since the path of the other file system may be empty. Open to
      // all, the folders let the user create and remove entries.
      for (const AnsiString& folder : {Disk / "", Disk / "to", other}) chmod(folder.c_str(), 0777);
      std::map<AnsiString, AnsiString> expected;
      for (const auto& entry : entries) {
        const AnsiString path = Disk / "d/" + entry.Path;
        // The folder d and its link exist already, because Make has just created both.
        if (!entry.Path.empty() && entry.Path != "link") {
          Disk.Make({{"d/" + entry.Path, entry.Path.ends_with('/') ? "" : "1"}});
        }
        ASSERT_EQ(lchown(path.c_str(), entry.Owner, entry.Group), 0);
        if (entry.Path != "link") {
          // The mode is set after the owner, because Linux clears a file's set-ID bits when its
          // owner changes. A link is left out: chmod would change its target.
          ASSERT_EQ(chmod(path.c_str(), entry.Mode), 0);
        }
        expected[DelSlash(entry.Path)] =
            asUser && !entry.ForUser.empty() ? entry.ForUser : OwnershipOf(path);
      }

      const pid_t child = fork();
      if (child == 0) {
        const gid_t groups[] = {kTeam};
        // The groups go first: after setuid the process would no longer be allowed to change them.
        if (asUser && (setgroups(1, groups) != 0 || setgid(kOwnGroup) != 0 || setuid(kUser) != 0)) {
          _exit(2);
        }
        // _exit ends the child without running the destructors and exit handlers it shares with
        // the parent.
        _exit(Run(kind, {"d"}, to) ? 0 : 1);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      // Zero means that the child ended by itself with code 0. Code 1 would be a failed run and
      // code 2 a failed change of user.
      EXPECT_EQ(status, 0);

      for (const auto& [name, ownership] : expected) {
        EXPECT_EQ(OwnershipOf(to + "/d/" + name), ownership) << name;
      }
    }
  }
}

TEST_F(FileOperationTest, ACopyWithoutAccessListsTakesThoseOfTheFolderItGoesInto) {
  Disk.Make({{"d/plain", "1"}, {"d/sub/", ""}, {"to/", ""}});
  // New entries in "to" inherit this list, while the sources have none to bring along.
  const AnsiString inherited = "setfacl -d -m u:nobody:rwx '" + Disk / "to" + "'";
  ASSERT_EQ(std::system(inherited.c_str()), 0) << "setfacl is in the package acl";

  EXPECT_TRUE(Run(FO_COPY, {"d"}, "to"));

  // A file can have only an access list. The folders below also take over the default list, to
  // pass it on to what is created in them later.
  EXPECT_THAT(AttributesOf(Disk / "to/d/plain"), ElementsAre(Key("system.posix_acl_access")));
  for (const char* folder : {"", "sub"}) {
    EXPECT_THAT(AttributesOf(Disk / "to/d/" + folder),
                ElementsAre(Key("system.posix_acl_access"), Key("system.posix_acl_default")))
        << folder;
  }
}

TEST_F(FileOperationTest, AHiddenFileStaysHiddenUnderItsNewName) {
  Disk.Make({{".hidden", "a\n"}, {"a", "1"}, {"to/", ""}});
  EXPECT_TRUE(Run(FO_RENAME, {"a"}, "A"));
  EXPECT_TRUE(Run(FO_MOVE, {"A"}, "to"));
  // The line follows the file to its new name and then to its new folder. It was the only one in
  // the old list, so that file is gone and not left empty.
  EXPECT_EQ(Disk.List(), (Files{{"to/.hidden", "A\n"}, {"to/A", "1"}}));

  // Where the new folder's list cannot be written, the move says so and the old line stays.
  Disk.Make({{".hidden", "b\n"}, {"b", "2"}, {"jammed/.hidden/", ""}});
  EXPECT_FALSE(Run(FO_MOVE, {"b"}, "jammed"));
  EXPECT_THAT(Failure, HasSubstr("could not be hidden there"));
  EXPECT_EQ(Disk.List(), (Files{{".hidden", "b\n"},
                                {"jammed/.hidden/", ""},
                                {"jammed/b", "2"},
                                {"to/.hidden", "A\n"},
                                {"to/A", "1"}}));
}

TEST_F(FileOperationTest, MergedFoldersHideWhatEitherHidWithoutAQuestion) {
  for (const TFileOperationKind kind : {FO_COPY, FO_MOVE}) {
    fs::remove_all(Disk / "");
    const Files source{{"d/.hidden", "a\nboth\n"}, {"d/a", "1"}, {"d/both", "4"}, {"d/shown", "2"}};
    Disk.Make(source);
    Disk.Make({{"to/d/.hidden", "b\nboth\n"}, {"to/d/b", "3"}});

    EXPECT_TRUE(Run(kind, {"d"}, "to"));

    // Both folders have a .hidden, but it raises no question of replacement: the two lists are
    // joined.
    EXPECT_THAT(Questions, ElementsAre("Merge Folders"));
    // The target's lines stay first and in their order, and the source adds only what is missing.
    // "both" stands in both lists and appears once.
    Files expected{{"to/d/.hidden", "b\nboth\na\n"},
                   {"to/d/a", "1"},
                   {"to/d/b", "3"},
                   {"to/d/both", "4"},
                   {"to/d/shown", "2"}};
    // A copy leaves the source as it was, so its files are expected as well.
    if (kind == FO_COPY) expected.insert(source.begin(), source.end());
    EXPECT_EQ(Disk.List(), expected);
  }
}

TEST_F(FileOperationTest, AfterAMergeEachListHidesTheHiddenEntriesThatItsFolderHolds) {
  // The target shows "keep", "ghost", "z" and "sub"; the source hides them, and "ghost" only in
  // name.
  const Files source{{"d/.hidden", "a\nkeep\nghost\nz\nsub\n"},
                     {"d/a", "1"},
                     {"d/keep", "2"},
                     {"d/shown", "3"},
                     {"d/sub/c", "4"},
                     {"d/z", "5"}};
  const Files target{{"to/d/.hidden", "b\n"}, {"to/d/b", "6"},     {"to/d/keep", "7"},
                     {"to/d/ghost", "8"},     {"to/d/sub/e", "9"}, {"to/d/z", "10"}};
  // The questions come for d, keep, sub and z. "ghost" raises none, since the source has no such
  // file, and its line stays with the source as long as the folder does. In "ynyy" keep is
  // declined and z replaced: z's line goes over, keep's stays. "sub" is merged into a folder that
  // was visible, so it stays visible and its line is never added to the target's list.
  const struct {
    const char* Answers;  // y, n and c for the questions in turn, then yes
    bool Complete;
    AnsiString TargetList, SourceList;  // after a move
  } cases[] = {
      {"yyyy", true, "b\na\nkeep\nz\n", ""},
      {"ynyy", false, "b\na\nz\n", "keep\nghost\n"},
      {"ynyn", false, "b\na\n", "keep\nghost\nz\n"},
      {"ynyc", false, "b\na\n", "keep\nghost\nz\n"},
      {"ync", false, "b\na\n", "keep\nghost\nz\nsub\n"},
      {"yc", false, "b\na\n", "keep\nghost\nz\nsub\n"},
  };
  for (const TFileOperationKind kind : {FO_COPY, FO_MOVE}) {
    for (const auto& each : cases) {
      SCOPED_TRACE(testing::Message() << kind << ", answers " << each.Answers);
      fs::remove_all(Disk / "");
      Disk.Make(source);
      Disk.Make(target);
      Answers.clear();
      for (const char answer : std::string_view(each.Answers)) {
        Answers.push_back(answer == 'y' ? mrYes : answer == 'n' ? mrNo : mrCancel);
      }

      EXPECT_EQ(Run(kind, {"d"}, "to"), each.Complete);

      Files found = Disk.List();
      // Looking up a missing name gives an empty text, so a list that is gone compares equal to
      // "".
      EXPECT_EQ(found["to/d/.hidden"], each.TargetList);
      EXPECT_EQ(found["d/.hidden"], kind == FO_COPY ? source.at("d/.hidden") : each.SourceList);
      EXPECT_EQ(found["to/d/keep"], AnsiString(each.Answers).starts_with("yy") ? "2" : "7");
      EXPECT_EQ(found["to/d/ghost"], "8");
    }
  }
}

// The lists there name "f", which isn't there, and hide "g", "hid" and "declined"; the sources
// show them all.
TEST_F(FileOperationTest, WhatArrivesIsShownAsItWasWhateverLineOfItsNameTheTargetListHeld) {
  for (const TFileOperationKind kind : {FO_COPY, FO_MOVE}) {
    SCOPED_TRACE(kind);
    fs::remove_all(Disk / "");
    Disk.Make({{"f", "1"}, {"g", "2"}, {"d/declined", "3"}, {"d/hid", "4"}, {"d/shown", "5"}});
    Disk.Make({{"to/.hidden", "f\ng\nkept\n"}, {"to/g", "old"}, {"to/kept", "6"}});
    Disk.Make({{"to/d/.hidden", "shown\nhid\ndeclined\nown\n"},
               {"to/d/declined", "old"},
               {"to/d/hid", "old"},
               {"to/d/own", "7"}});
    // "f" meets no file and raises no question. The answers go to g, the folder d, declined and
    // hid, in this order.
    Answers = {mrYes, mrYes, mrNo, mrYes};

    EXPECT_FALSE(Run(kind, {"f", "g", "d"}, "to")) << "one was left out";

    EXPECT_THAT(Questions,
                ElementsAre("Replace File", "Merge Folders", "Replace File", "Replace File"));
    EXPECT_EQ(Failure, "");
    Files found = Disk.List();
    // "f" and "g" arrived from a folder that showed them, so their old lines go, and with them the
    // stale one for "f". "kept" was not touched and stays hidden.
    EXPECT_EQ(found["to/.hidden"], "kept\n");
    // "shown" and "hid" have arrived and lose their lines. The declined file is still the target's
    // own and stays hidden with "own".
    EXPECT_EQ(found["to/d/.hidden"], "declined\nown\n");
    EXPECT_EQ(found["to/d/declined"], "old");
    EXPECT_EQ(found["to/d/hid"], "4");
  }

  fs::remove_all(Disk / "");
  // The list names an "s" that doesn't exist yet. The renamed file must not vanish under that old
  // line, and without it the list is empty and goes.
  Disk.Make({{".hidden", "s\n"}, {"r", "8"}});
  EXPECT_TRUE(Run(FO_RENAME, {"r"}, "s"));
  EXPECT_EQ(Disk.List(), (Files{{"s", "8"}}));
}

TEST_F(FileOperationTest, AHiddenListThatIsChangedKeepsItsOwnerGroupAndMode) {
  const bool asSuperuser = geteuid() == 0;
  // Under this mask a newly created file has at most the mode 0644, so 0664 can survive only if it
  // is set again.
  const mode_t previous = umask(022);
  Disk.Make({{"d/.hidden", "a\n"}, {"d/a", "1"}, {"to/d/.hidden", "b\n"}, {"to/d/b", "2"}});
  const AnsiString list = Disk / "to/d/.hidden";
  ASSERT_EQ(chmod(list.c_str(), 0664), 0);
  if (asSuperuser) {
    // Another owner and group can be given only by the superuser. For others the test still checks
    // the mode.
    ASSERT_EQ(lchown(list.c_str(), 4242, 4243), 0);
  }
  const AnsiString before = OwnershipOf(list);

  EXPECT_TRUE(Run(FO_COPY, {"d"}, "to"));
  umask(previous);

  EXPECT_EQ(Disk.List()["to/d/.hidden"], "b\na\n");
  EXPECT_EQ(OwnershipOf(list), before) << "the team may still hide and show";
}

TEST_F(FileOperationTest, AMergeWhoseHiddenListsCannotBeJoinedLeavesTheFolderAsItWas) {
  // The joined list "b" and "a" takes four bytes with its line breaks, one more than the limit of
  // 3. The files hold one byte each and would fit, so only the list can fail.
  const struct {
    const char* Why;
    Files Lists;
    rlim_t Limit = 0;  // for files that are written, in bytes
  } cases[] = {
      {"the target's is a folder", {{"d/.hidden", "a\n"}, {"to/d/.hidden/", ""}}},
      {"the target's can't be written", {{"d/.hidden", "a\n"}, {"to/d/.hidden", "b\n"}}, 3},
  };
  for (const TFileOperationKind kind : {FO_COPY, FO_MOVE}) {
    for (const auto& each : cases) {
      fs::remove_all(Disk / "");
      Disk.Make(each.Lists);
      Disk.Make({{"d/a", "1"}, {"d/sub/c", "2"}, {"to/d/b", "3"}});
      const Files before = Disk.List();
      {
        // A limit exists only for rows that name one. It ends with the block, before the files are
        // compared.
        std::optional<FileSizeLimit> limit;
        if (each.Limit > 0) limit.emplace(each.Limit);
        EXPECT_FALSE(Run(kind, {"d"}, "to")) << each.Why;
      }
      EXPECT_EQ(Disk.List(), before) << each.Why;
      // The slash binds more tightly than the plus, so the text after the name is joined to the
      // path first and the quotation mark is put in front.
      EXPECT_THAT(Failure, HasSubstr('"' + Disk / "d\": Nothing in it was ")) << each.Why;
    }
  }
}

TEST_F(FileOperationTest, ASourceListThatIsALinkOrAFolderHidesNothingAndGoesLikeAnyEntry) {
  for (const TFileOperationKind kind : {FO_COPY, FO_MOVE}) {
    fs::remove_all(Disk / "");
    // The link leads to a list that names "a". It is not obeyed: "a" arrives visible and the link
    // itself arrives as a link.
    Disk.Make({{"d/.hidden", "-> ../list"}, {"list", "a\n"}, {"d/a", "1"}, {"to/d/b", "2"}});
    // Here .hidden is a folder in the source and a file in the target, which can't replace each
    // other. That is the one failure expected; "a" goes over all the same.
    Disk.Make({{"e/.hidden/x", "3"}, {"e/a", "4"}, {"to/e/.hidden", "b\n"}, {"to/e/b", "5"}});

    EXPECT_FALSE(Run(kind, {"d", "e"}, "to"));

    EXPECT_EQ(Failure,
              '"' + Disk / "to/e/.hidden\": A file and a folder cannot replace each other.");
    Files found = Disk.List();
    EXPECT_EQ(found["to/d/.hidden"], "-> ../list");
    EXPECT_EQ(found["to/d/a"], "1");
    EXPECT_EQ(found["to/e/.hidden"], "b\n");
    EXPECT_EQ(found["to/e/a"], "4");
    EXPECT_EQ(found.contains("d/a"), kind == FO_COPY);
    EXPECT_EQ(found["e/.hidden/x"], "3") << "what can't go stays";
  }
}

TEST_F(FileOperationTest, WhatTheTargetDriveRefusesIsNamedWithTheReason) {
  const AnsiString fat = Disk.GetFatDrive();
  if (fat.empty()) GTEST_SKIP() << "needs an exFAT drive through FUSE";
  // The failure names the place on the drive that could not be made, not the source. "ok" could be
  // stored, but a folder that is new there arrives whole or not at all.
  const struct {
    AnsiString Path;
    Files Content;
    AnsiString Failure;
  } cases[] = {
      {"d", {{"d/ok", "1"}, {"d/sub/a:b", "2"}}, "d/sub/a:b\": The drive does not take this name."},
      {"d", {{"d/ok", "1"}, {"d/what?/", ""}}, "d/what?\": The drive does not take this name."},
      {"d", {{"d/ok", "1"}, {"d/sub/link", "-> ../ok"}}, "d/sub/link\": The drive holds no links."},
      {"a:b", {{"a:b", "1"}}, "a:b\": The drive does not take this name."},
  };
  for (const TFileOperationKind kind : {FO_COPY, FO_MOVE}) {
    for (const auto& each : cases) {
      fs::remove_all(Disk / "");
      Disk.Make(each.Content);

      EXPECT_FALSE(Run(kind, {each.Path}, fat));

      EXPECT_EQ(Failure, '"' + fat + '/' + each.Failure);
      EXPECT_EQ(Disk.List(), each.Content);
      EXPECT_THAT(FilesIn(fat), IsEmpty());
    }
  }
  Disk.Make({{"d/ok", "1"}});
  EXPECT_TRUE(Run(FO_MOVE, {"d"}, fat)) << "what the drive takes arrives";
  EXPECT_EQ(FilesIn(fat), (Files{{"d/ok", "1"}}));

  // In a merge, each list names the hidden entries that its folder holds.
  fs::remove_all(Disk / "");
  // The drive still holds d from the move above, so this is a merge, which goes entry by entry:
  // "hid" moves with its line while "a:b" stays with its own.
  Disk.Make({{"d/.hidden", "a:b\nhid\n"}, {"d/a:b", "2"}, {"d/hid", "3"}});
  EXPECT_FALSE(Run(FO_MOVE, {"d"}, fat));
  EXPECT_EQ(Disk.List(), (Files{{"d/.hidden", "a:b\n"}, {"d/a:b", "2"}}));
  EXPECT_EQ(FilesIn(fat), (Files{{"d/.hidden", "hid\n"}, {"d/hid", "3"}, {"d/ok", "1"}}));
}

TEST_F(FileOperationTest, OnExFatTheClashOfNamesThatDifferOnlyInCaseIsNamed) {
  const AnsiString fat = Disk.GetFatDrive();
  if (fat.empty()) GTEST_SKIP() << "needs an exFAT drive through FUSE";
  // The sandbox tells the two names apart; exFAT looks names up without regard to case, so the
  // second would land on the first.
  Disk.Make({{"d/sub/Readme", "1"}, {"d/sub/README", "2"}});

  EXPECT_FALSE(Run(FO_COPY, {"d"}, fat));

  EXPECT_EQ(Failure, '"' + fat + "/d/sub/Readme\": The drive takes this name for that of \"" + fat +
                         "/d/sub/README\", which differs from it only in case.");
  EXPECT_THAT(FilesIn(fat), IsEmpty());

  // A new name that differs only in case is no other entry's.
  MakeFiles(fat, {{"a", "3"}, {"f/g", "4"}});
  // Looking up "A" on the drive finds "a", which is the very entry being renamed. It must not
  // count as a name that already exists.
  EXPECT_TRUE(Run(FO_RENAME, {fat + "/a"}, fat + "/A"));
  EXPECT_TRUE(Run(FO_RENAME, {fat + "/f"}, fat + "/F"));
  EXPECT_THAT(Questions, IsEmpty());
  EXPECT_EQ(FilesIn(fat), (Files{{"A", "3"}, {"F/g", "4"}}));
}

TEST_F(FileOperationTest, OnAFatDriveThatLosesAFoldersEntriesNothingIsRemovedThatDidNotArrive) {
  const AnsiString fat = Disk.GetFuseFatDrive();
  if (fat.empty()) GTEST_SKIP() << "needs a FAT drive through FUSE";
  const Files content{{"d/f", "1"}, {"d/sub/g", "2"}};
  const AnsiString refused =
      "\": The drive would empty the folder as it took its name there, so it was left out.";
  for (const TFileOperationKind kind : {FO_MOVE, FO_COPY}) {
    Disk.Make(content);
    EXPECT_FALSE(Run(kind, {"d"}, fat));
    EXPECT_EQ(Failure, '"' + fat + "/d" + refused);
    EXPECT_EQ(Disk.List(), content);
    EXPECT_THAT(FilesIn(fat), IsEmpty()) << "no copy, whole or not, is left there";
  }

  Disk.Make({{"a:b", "3"}, {"f", "4"}});
  // Only folders are left out on this drive. A file fails just for its name, and the next one
  // still arrives.
  EXPECT_FALSE(Run(FO_MOVE, {"a:b", "f"}, fat));
  EXPECT_EQ(Failure, '"' + fat + "/a:b\": The drive does not take this name.");
  EXPECT_EQ(FilesIn(fat), (Files{{"f", "4"}})) << "a file arrives";

  // Nor within the drive, where a folder would go by a rename: into another folder, under a new
  // name, or into the drive's trash.
  fs::remove_all(fat + "/f");
  MakeFiles(fat, {{"d/f", "1"}, {"d/sub/g", "2"}, {"to/", ""}, {"empty/", ""}});
  Disk.Drives.push_back({fat, "Stick", true});
  // Yes to the deletion, but the folder can't be put into the trash without loss. So a second
  // question offers to delete it for good, and the no keeps it.
  Answers = {mrYes, mrNo};
  EXPECT_FALSE(Run(FO_DELETE, {fat + "/d"}));
  EXPECT_THAT(Questions, ElementsAre("Delete", "Delete for Good"));
  EXPECT_FALSE(Run(FO_RENAME, {fat + "/d"}, fat + "/e"));
  EXPECT_EQ(Failure, '"' + fat + "/d" + refused);
  EXPECT_FALSE(Run(FO_MOVE, {fat + "/d"}, fat + "/to"));
  EXPECT_FALSE(Run(FO_MOVE, {fat + "/d/sub"}, fat + "/to"));
  EXPECT_TRUE(Run(FO_RENAME, {fat + "/empty"}, fat + "/blank")) << "an empty folder loses nothing";
  EXPECT_TRUE(Run(FO_MOVE, {fat + "/d/f"}, fat + "/to")) << "a file keeps what it holds";
  // remove_all accepts a missing folder, so the listing below is the same whether or not the
  // refused deletion left a trash there.
  fs::remove_all(fat + "/.Trash-0");
  EXPECT_EQ(FilesIn(fat), (Files{{"blank/", ""}, {"d/sub/g", "2"}, {"to/f", "1"}}));
}

TEST_F(FileOperationTest, WhatASharedFolderGuardsIsNotCalledANameThatTheDriveRefuses) {
  if (geteuid() != 0) GTEST_SKIP() << "needs the superuser, to give entries to others";
  constexpr uid_t kUser = 4242;
  Disk.Make({{"mine/f", "1"}, {"shared/f", "theirs"}});
  ASSERT_EQ(chmod(Disk.Outer("").c_str(), 0755), 0);
  ASSERT_EQ(chmod((Disk / "").c_str(), 0755), 0);
  // With the sticky bit anybody may add entries here, but only the owner of an entry or of the
  // folder may replace or remove it. "f" belongs to another user, so the yes to the replacement
  // can't be carried out.
  ASSERT_EQ(chmod((Disk / "shared").c_str(), 01777), 0);
  ASSERT_EQ(lchown((Disk / "shared/f").c_str(), kUser + 1, kUser + 1), 0);
  for (const AnsiString& path : {Disk / "mine", Disk / "mine/f"}) {
    ASSERT_EQ(lchown(path.c_str(), kUser, kUser), 0);
  }

  const pid_t child = fork();
  if (child == 0) {
    // The superuser's additional groups are dropped too, while the process still has the right to
    // do so.
    if (setgroups(0, nullptr) != 0 || setgid(kUser) != 0 || setuid(kUser) != 0) _exit(2);
    const bool refused = !Run(FO_MOVE, {"mine/f"}, "shared");
    // The failure text exists only in the child's memory, so it is compared here and reported as
    // an exit code.
    _exit(refused && Failure == '"' + Disk / "shared/f\": Operation not permitted." ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Disk.List(), (Files{{"mine/f", "1"}, {"shared/f", "theirs"}}));
}

TEST_F(FileOperationTest, DeletingAsksAndThenGoesToTheTrash) {
  Disk.Make({{"50%25 größer", "1"},
             {"d/f", "2"},
             {"link", "-> kept"},
             {"broken", "-> nowhere"},
             {"kept/f", "3"}});
  Answers = {mrNo};
  EXPECT_FALSE(Run(FO_DELETE, {"d"}));
  EXPECT_TRUE(fs::exists(Disk / "d/f"));

  // One question covers all four. The links go into the trash themselves, and "kept", to which one
  // of them leads, stays.
  EXPECT_TRUE(Run(FO_DELETE, {"50%25 größer", "d", "link", "broken"}));

  EXPECT_THAT(Questions, ElementsAre("Delete"));
  EXPECT_EQ(Disk.List(), (Files{{"kept/f", "3"}}));
  EXPECT_EQ(
      FilesIn(Disk.GetTrash() + "/files"),
      (Files{{"50%25 größer", "1"}, {"d/f", "2"}, {"link", "-> kept"}, {"broken", "-> nowhere"}}));
  // The record holds the path in percent encoding. The percent sign of the name is encoded too, so
  // "50%25" becomes "50%2525" and decodes to the same name again; ö and ß take two bytes each.
  EXPECT_THAT(FilesIn(Disk.GetTrash() + "/info")["50%25 größer.trashinfo"],
              HasSubstr("\nPath=" + Disk / "50%2525%20gr%C3%B6%C3%9Fer\n"));
}

TEST_F(FileOperationTest, TheTrashKeepsNamesakesApartAndTakesTheLongestNames) {
  // 255 bytes is the longest name that common Linux file systems take. The record's ending
  // ".trashinfo" adds ten, so this entry needs a shorter name in the trash.
  const AnsiString longest(255, 'n');
  // This file has no record, so looking only at the records would make "f" seem free and overwrite
  // it.
  MakeFiles(Disk.GetTrash(), {{"files/f", "one whose record is lost"}});
  Disk.Make({{"a/f", "1"}, {"b/f", "2"}, {longest, "3"}});

  EXPECT_TRUE(Run(FO_DELETE, {"a/f", "b/f", longest}));

  Files records = FilesIn(Disk.GetTrash() + "/info");
  // The names in the trash are not known beforehand, so each file is recognized by its content and
  // leads to its record.
  std::map<AnsiString, AnsiString> recordByContent;
  for (const auto& [name, content] : FilesIn(Disk.GetTrash() + "/files")) {
    recordByContent[content] = records[name + ".trashinfo"];
  }
  // Three deleted files and the one that was there before: none has replaced another.
  EXPECT_EQ(recordByContent.size(), 4U);
  for (const auto& [content, path] : Files{{"1", "a/f"}, {"2", "b/f"}, {"3", longest}}) {
    EXPECT_THAT(recordByContent[content], StartsWith("[Trash Info]\nPath=" + Disk / path + '\n'));
    EXPECT_THAT(recordByContent[content], ContainsRegex("\nDeletionDate=[0-9-]{10}T[0-9:]{8}\n$"));
  }
}

TEST_F(FileOperationTest, NothingLiesInTheTrashWithoutItsRecordOrTheReverse) {
  Disk.Make({{"f", "1"}});
  {
    // Five bytes are too few for a record, whose first line alone is longer. So the file can't go
    // to the trash, and the second answer refuses to delete it for good.
    const FileSizeLimit limit(5);
    Answers = {mrYes, mrNo};
    EXPECT_FALSE(Run(FO_DELETE, {"f"}));
  }
  EXPECT_EQ(Disk.List(), (Files{{"f", "1"}}));

  Answers = {mrYes, mrNo};
  EXPECT_FALSE(Run(FO_DELETE, {Disk.GetTrash()})) << "it cannot go into itself";
  // Both folders are empty, so the first attempt has left neither a file nor a part of a record.
  EXPECT_EQ(FilesIn(Disk.GetTrash()), (Files{{"files/", ""}, {"info/", ""}}));
}

TEST_F(FileOperationTest, AnotherDriveHasATrashOfItsOwnWhichMustNotBeALink) {
  const fs::path top = Disk.GetOtherFileSystem();
  if (top.empty()) GTEST_SKIP() << "needs two file systems";
  Disk.Drives.push_back({top});
  const AnsiString user = std::to_string(geteuid());
  // The user's trash is a link into another folder and must not be followed. The deletion then
  // asks whether to delete for good and is refused.
  MakeFiles(top, {{"d/a", "1"}, {"d/b", "2"}, {"theirs/", ""}, {".Trash-" + user, "-> theirs"}});
  Answers = {mrYes, mrNo};
  EXPECT_FALSE(Run(FO_DELETE, {top / "d/a"}));

  fs::remove(top / (".Trash-" + user));
  // A shared .Trash without the sticky bit is passed over, so "a" goes to the user's own trash,
  // which can now be created as a real folder.
  MakeFiles(top, {{".Trash/", ""}});
  EXPECT_TRUE(Run(FO_DELETE, {top / "d/a"}));
  fs::permissions(top / ".Trash", fs::perms::sticky_bit, fs::perm_options::add);
  EXPECT_TRUE(Run(FO_DELETE, {top / "d/b"}));

  Files found = FilesIn(top);
  EXPECT_EQ(found[".Trash-" + user + "/files/a"], "1");
  // On another drive the path in the record is relative to the top of that drive, so it holds
  // wherever the drive is mounted.
  EXPECT_THAT(found[".Trash-" + user + "/info/a.trashinfo"], HasSubstr("\nPath=d/a\n"));
  EXPECT_EQ(found[".Trash/" + user + "/files/b"], "2") << "the shared one counts once it is sticky";
}

TEST_F(FileOperationTest, WithoutATrashEachDeletionHasAQuestionOfItsOwn) {
  Disk.BlockTrash();
  Disk.Make({{"a", "1"}, {"d/link", "-> ../kept"}, {"d/sub/f", "2"}, {"kept/f", "3"}});
  const fs::path current = fs::current_path();
  // The current folder holds an "f" of its own. If d/sub/f were removed by its bare name from
  // here, kept/f would be lost instead.
  fs::current_path(Disk / "kept");
  // Yes to the deletion as a whole, no for "a" and yes for "d". The link in "d" goes without what
  // it leads to.
  Answers = {mrYes, mrNo, mrYes};

  EXPECT_FALSE(Run(FO_DELETE, {"a", "d"}));

  fs::current_path(current);
  EXPECT_THAT(Questions, ElementsAre("Delete", "Delete for Good", "Delete for Good"));
  EXPECT_EQ(Disk.List(), (Files{{"a", "1"}, {"kept/f", "3"}}));
}

TEST_F(FileOperationTest, AFolderMountedInsideAnotherIsNotEmptiedWithIt) {
  const AnsiString other = Disk.GetOtherFileSystem();
  if (other.empty()) GTEST_SKIP() << "needs two file systems";
  Disk.BlockTrash();
  Disk.Make({{"d/mounted/", ""}, {"kept/f", "1"}, {"to/d/mounted/", ""}});
  constexpr int kCannotMount = 77;

  const pid_t child = fork();  // which has mounts of its own
  if (child == 0) {
    // Inside the child, d/mounted shows the content of "kept". Emptying d would therefore delete
    // files that live elsewhere.
    if (!EnterPrivateMounts() ||
        mount((Disk / "kept").c_str(), (Disk / "d/mounted").c_str(), "", MS_BIND, nullptr) != 0) {
      _exit(kCannotMount);
    }
    // Each operation runs only if the one before was refused, and the code is 0 only if all three
    // were. The last one meets a folder of the same name and so has to merge.
    _exit(Run(FO_DELETE, {"d"}) || Run(FO_MOVE, {"d"}, other) || Run(FO_MOVE, {"d"}, "to"));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // 77 tells a machine that allows no such mounts apart from a run that wrongly succeeded, which
  // gives 1.
  if (WEXITSTATUS(status) == kCannotMount) GTEST_SKIP() << "needs a mount namespace";

  EXPECT_EQ(status, 0);
  EXPECT_EQ(FilesIn(Disk / "kept"), (Files{{"f", "1"}}));
}

TEST_F(FileOperationTest, ANameThatIsNotUtf8NeverStandsForAnotherFile) {
  // The second name is what the first becomes when its invalid byte is shown as the replacement
  // character U+FFFD. A path that went through such a conversion would delete the wrong file.
  Disk.Make({{"a\xFF", "1"}, {"a\uFFFD", "2"}});
  EXPECT_TRUE(Run(FO_DELETE, {"a\xFF"}));
  EXPECT_EQ(Disk.List(), (Files{{"a\uFFFD", "2"}}));
  EXPECT_EQ(FilesIn(Disk.GetTrash() + "/files"), (Files{{"a\xFF", "1"}}));
}

}  // namespace
