/*
 * Exercises the recent file list in memory, in its menu text and on its way through an ini
 * profile. Add puts a path at the front, while ReadList and WriteList exchange the entries with
 * the numbered File keys of one section. The profile tests work in a temporary home folder, write
 * the ini file by hand, load it and compare what is listed or written back.
 */
#include "platform/ui/docview/CRecentFileList.h"
#include "platform/core/CProfile.h"
#include "tests/support/CTempHome.h"

#include <gtest/gtest.h>

namespace {

using Paths = std::vector<std::filesystem::path>;

TEST(RecentFileListTest, NewestFirstWithoutTwinsAndAtMostFour)
{
    CRecentFileList list;
    // The second /a.fvn moves to the front instead of appearing twice. After /d.fvn the list is d,
    // c, a, b; /A.fvn differs in case, so it counts as a new file and pushes /b.fvn off the end.
    for (const char* path : {"/a.fvn", "/b.fvn", "/a.fvn", "/c.fvn", "/d.fvn", "/A.fvn"})
        list.Add(path);
    EXPECT_EQ(list.GetEntries(), (Paths{"/A.fvn", "/d.fvn", "/c.fvn", "/a.fvn"}));
    list.Add("/e.fvn");
    EXPECT_EQ(list.GetEntries(), (Paths{"/e.fvn", "/A.fvn", "/d.fvn", "/c.fvn"}));
}

TEST(RecentFileListTest, MenuTextNumbersAndShortensPathsOfTheCurrentFolder)
{
    CRecentFileList list;
    list.Add("/home/ann/other/b&q.fvn");
    list.Add("/home/ann/ledgers/house.fvn");
    EXPECT_EQ(list.GetMenuText(0, "/home/ann/ledgers"), "&1 house.fvn");
    // The ampersand in the name is doubled, because a single one would mark the next letter as the
    // menu shortcut.
    EXPECT_EQ(list.GetMenuText(1, "/home/ann/ledgers"), "&2 /home/ann/other/b&&q.fvn");
    // A folder further up does not shorten the path; only a file directly in the given folder
    // loses its folder part.
    EXPECT_EQ(list.GetMenuText(0, "/home/ann"), "&1 /home/ann/ledgers/house.fvn");
    // Names beyond Windows-1252 show as they are spelt.
    list.Add("/home/ann/\xE5\xAE\xB6\xE8\xA8\x88.fvn");
    EXPECT_EQ(list.GetMenuText(0, "/home"), "&1 /home/ann/\xE5\xAE\xB6\xE8\xA8\x88.fvn");
}

TEST(RecentFileListTest, ProfileKeepsOnlyTheEntriesThereAre)
{
    CTempHome home;
    // File2 is missing here, yet File3 must still be read. Writing back then numbers the entries
    // without the gap, so third.fvn stays at File3 only because new.fvn was added in front.
    home.WriteFile("folvane.ini", "[Recent File List]\nFile1=/x/caf\xC3\xA9.fvn\nFile3=/x/third.fvn\n");
    CRecentFileList list;
    list.ReadList("folvane.ini");
    EXPECT_EQ(list.GetEntries(), (Paths{"/x/caf\xC3\xA9.fvn", "/x/third.fvn"}));
    list.Add("/x/new.fvn");
    list.WriteList("folvane.ini");
    EXPECT_EQ(CProfile::GetPrivateProfileNative("Recent File List", "File1", "folvane.ini"), "/x/new.fvn");
    EXPECT_EQ(CProfile::GetPrivateProfileNative("Recent File List", "File2", "folvane.ini"), "/x/caf\xC3\xA9.fvn");
    EXPECT_EQ(CProfile::GetPrivateProfileNative("Recent File List", "File3", "folvane.ini"), "/x/third.fvn");
    EXPECT_EQ(CProfile::GetPrivateProfileNative("Recent File List", "File4", "folvane.ini"), "");

    // A file named twice (a profile edited by hand) is listed once.
    home.WriteFile("folvane.ini", "[Recent File List]\nFile2=/x/a.fvn\nFile3=/x/b.fvn\nFile4=/x/a.fvn\n");
    list.ReadList("folvane.ini");
    EXPECT_EQ(list.GetEntries(), (Paths{"/x/a.fvn", "/x/b.fvn"}));
}

// A hand-edited profile: what is written at exit is exactly the list shown,
// whatever keys it held before.
TEST(RecentFileListTest, ProfileWrittenIsTheListShown)
{
    struct Case {
        const char* profile;
        Paths shown;
    };
    const Case cases[] = {
        {"[Recent File List]\nFile1=/x/a.fvn\nFile2=/x/b.fvn\nFile3=/x/b.fvn\nFile4=/x/c.fvn\n",
         {"/x/a.fvn", "/x/b.fvn", "/x/c.fvn"}},
        {"[Recent File List]\nFile2=/x/b.fvn\nFile4=/x/b.fvn\n", {"/x/b.fvn"}},
        {"[Recent File List]\nFile1=/x/a.fvn\nFile2=\nFile3=/x/a.fvn\nFile4=/x/d.fvn\n", {"/x/a.fvn", "/x/d.fvn"}},
    };
    for (const Case& c : cases) {
        CTempHome home;
        home.WriteFile("folvane.ini", c.profile);
        CRecentFileList list;
        list.ReadList("folvane.ini");
        EXPECT_EQ(list.GetEntries(), c.shown) << c.profile;
        list.WriteList("folvane.ini");
        Paths written;
        for (int i = 1; i <= 4; ++i) {
            const std::string value =
                CProfile::GetPrivateProfileNative("Recent File List", "File" + std::to_string(i), "folvane.ini");
            if (!value.empty())
                written.emplace_back(value);
            else
                EXPECT_GT(i, static_cast<int>(c.shown.size())) << c.profile;
        }
        EXPECT_EQ(written, c.shown) << c.profile;
    }
}

// A name a profile line cannot hold stays out of the list, which keeps the
// entries it had.
TEST(RecentFileListTest, NameTheProfileCannotHoldIsLeftOut)
{
    // The first name would add a section and a key of its own if written as it is; the others
    // carry a carriage return, a tab and a delete character.
    for (const char* name : {"/x/other.fvn\n[Window]\nUseSplitColor=0", "/x/a\rb.fvn", "/x/tab\t.fvn", "/x/del\x7F.fvn"}) {
        CRecentFileList list;
        list.Add("/x/kept.fvn");
        list.Add(name);
        EXPECT_EQ(list.GetEntries(), (Paths{"/x/kept.fvn"})) << name;
    }
}

} // namespace
