/*
 * Checks how folders are shown: which mounts count as drives, which of them a path belongs to,
 * what a folder lists and how the hidden mark is kept. Hidden names stand in a file called .hidden
 * beside the entries, one to a line, and the tests on real files compare the whole sandbox before
 * and after a change. So an edit that also touched something else would be noticed.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/shell/FolderListing.h"
#include "platform/shell/HiddenFiles.h"
#include "platform/shell/Paths.h"
#include "support/Sandbox.h"

namespace {

using testing::ElementsAre;

TEST(Volumes, APathBelongsToTheLongestMountPointThatHoldsIt) {
  const std::vector<TVolume> volumes{{"/media/usb"}, {"/"}, {"/media/usb/inner"}};
  const std::pair<AnsiString, AnsiString> cases[] = {{"/media/usb", "/media/usb"},
                                                     {"/media/usb/a", "/media/usb"},
                                                     {"/media/usb2", "/"},
                                                     {"/media/usb/inner/", "/media/usb/inner"}};
  // The list is in no order, so the longest match must be sought. Whole names are compared:
  // /media/usb2 starts with /media/usb but lies on the root volume. A slash at the end changes
  // nothing.
  for (const auto& [path, drive] : cases) EXPECT_EQ(FindVolume(volumes, path)->MountPoint, drive);
  EXPECT_EQ(FindVolume(volumes, ""), nullptr);
  EXPECT_TRUE(IsVolumeRoot(volumes, "/"));
  EXPECT_TRUE(IsVolumeRoot(volumes, "/media/usb/"));
  // This folder lies on the root volume but is not a mount point itself.
  EXPECT_FALSE(IsVolumeRoot(volumes, "/media"));
}

TEST(Volumes, OnlyRealStorageIsADrive) {
  EXPECT_TRUE(IsBrowsableMount("/", "overlay", "overlay"));
  EXPECT_TRUE(IsBrowsableMount("/run/media/ann/STICK", "/dev/sdb1", "vfat"));
  EXPECT_TRUE(IsBrowsableMount("/mnt/runs", "//shop/runs", "cifs"));
  EXPECT_FALSE(IsBrowsableMount("/run/user/1000", "tmpfs", "tmpfs"));
  // The file system is the same as that of the stick above, so the type alone does not decide.
  EXPECT_FALSE(IsBrowsableMount("/boot/efi", "/dev/sda1", "vfat"));

  // These are the mounts of the machine that runs the test, so only what holds on any of them is
  // checked.
  const std::vector<TVolume> mounted = GetVolumes();
  ASSERT_FALSE(mounted.empty());
  EXPECT_EQ(mounted.front().MountPoint, "/");
  EXPECT_FALSE(IsVolumeRoot(mounted, "/proc"));
}

TEST(FolderListing, TellsFoldersAndHiddenEntriesApart) {
  const Sandbox disk;
  disk.Make({{".dot", ""},
             {".hidden", "listed\n"},
             {"listed/", ""},
             {"file", "abc"},
             {"shortcut", "-> listed"},
             {"broken", "-> nowhere"}});
  TStringList seen;
  for (const TFindData& entry : ListFolder(disk / "")) {
    // A line such as "listed/ hidden" joins name, kind and mark. The link to a folder counts as a
    // folder but isn't hidden with its target, for the list goes by name. The broken link is still
    // an entry.
    seen.push_back(entry.Name + (entry.IsDirectory ? "/" : "") + (entry.IsHidden ? " hidden" : ""));
  }
  EXPECT_THAT(seen, ElementsAre(".dot hidden", ".hidden hidden", "broken", "file", "listed/ hidden",
                                "shortcut/"));
  EXPECT_TRUE(ListFolder(disk / "missing").empty());
}

TEST(HiddenFiles, HidingEditsTheListAndKeepsItsOtherLines) {
  const Sandbox disk;
  disk.Make({{".hidden", "other"}, {"a b", "1"}, {".dot", ""}, {"two\nlines", ""}});
  Files expected = disk.List();

  EXPECT_TRUE(SetHidden(disk / "a b", true));
  // Hiding twice succeeds and must not add a second line.
  EXPECT_TRUE(SetHidden(disk / "a b", true));
  EXPECT_TRUE(IsHidden(disk / "a b"));
  // The list had no line break at its end. One has to be added first, or the new name would run
  // into "other".
  expected[".hidden"] = "other\na b\n";
  EXPECT_EQ(disk.List(), expected);

  EXPECT_TRUE(SetHidden(disk / "a b", false));
  // A leading dot hides by itself, so no edit of the list could show this entry.
  EXPECT_FALSE(SetHidden(disk / ".dot", false));
  // The list has one name to a line and cannot hold a name with a line break.
  EXPECT_FALSE(SetHidden(disk / "two\nlines", true));
  EXPECT_FALSE(SetHidden(disk / "missing", true));
  expected[".hidden"] = "other\n";
  EXPECT_EQ(disk.List(), expected);
}

TEST(HiddenFiles, AListThatCannotBeWrittenOrIsNoFileStaysAsItIs) {
  const Sandbox disk;
  disk.Make({{"full/.hidden", "other\n"},
             {"full/a", ""},
             {"linked/.hidden", "-> ../precious"},
             {"linked/a", ""},
             {"precious", "data"},
             {"piped/a", ""}});
  // Opening a pipe that has no writer would wait without end, so the list's kind has to be known
  // before it is read.
  ASSERT_EQ(mkfifo((disk / "piped/.hidden").c_str(), S_IRWXU), 0);
  const Files before = disk.List();
  {
    // The longer list would need eight bytes, "other" and "a" with their line breaks, and only
    // three may be written. The limit ends with the block.
    const FileSizeLimit limit(3);
    EXPECT_FALSE(SetHidden(disk / "full/a", true));
  }
  // Writing through this link would change the file "precious".
  EXPECT_FALSE(SetHidden(disk / "linked/a", true));
  EXPECT_FALSE(SetHidden(disk / "piped/a", true));
  EXPECT_EQ(disk.List(), before);
}

}  // namespace
