#include "platform/ui/window/CQtPath.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CTempHome.h"

#include <QString>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// A path picked in a Qt dialog comes back as the bytes on disk, also where
// its names are not UTF-8 and Qt can only show them with replacement marks.
TEST(QtPathTest, APathShownByQtComesBackAsItsBytes)
{
    CQtTestApp::Ensure();
    CTempHome home;
    const std::filesystem::path root = home.Path();
    std::filesystem::create_directory(root / "d\xE9j\xE0");
    std::filesystem::create_directory(root / "\xD0\xBA\xD0\xBD");
    struct Case {
        std::filesystem::path path;
        const char* shownName; // UTF-8, as Qt shows the last part
    };
    const Case cases[] = {
        {root / "caf\xE9.fvn", "caf\xEF\xBF\xBD.fvn"},
        {root / "d\xE9j\xE0" / "x\xFF.fvn", "x\xEF\xBF\xBD.fvn"},
        {root / "\xD0\xBA\xD0\xBD" / "\xD0\xBA\xD0\xBD\xD0\xB8\xD0\xB3\xD0\xB0.fvn", "\xD0\xBA\xD0\xBD\xD0\xB8\xD0\xB3\xD0\xB0.fvn"},
        {root / "plain.fvn", "plain.fvn"},
    };
    for (const Case& c : cases) {
        std::ofstream(c.path) << "FOLV";
        const QString shown = CQtPath::ToQString(c.path);
        EXPECT_TRUE(shown.endsWith(QString::fromUtf8(c.shownName))) << c.path;
        EXPECT_EQ(CQtPath::FromQString(shown), c.path) << c.path;
    }
    // A new name (Save As) is taken as typed.
    EXPECT_EQ(CQtPath::FromQString(QString::fromUtf8((root / "new \xC3\xA9.fvn").c_str())), root / "new \xC3\xA9.fvn");
    EXPECT_EQ(CQtPath::DisplayTitle(root / "\xD0\xBA\xD0\xBD\xD0\xB8\xD0\xB3\xD0\xB0.fvn"),
              "\xD0\x9A\xD0\x9D\xD0\x98\xD0\x93\xD0\x90.FVN");
    EXPECT_EQ(CQtPath::DisplayTitle(root / "caf\xE9.fvn"), "CAF\xEF\xBF\xBD.FVN");
}

} // namespace
