/*
 * Exercises the Windows-style clipboard calls against the real Qt clipboard, going in through one
 * side and checking on the other. Writing takes a fixed order: open, empty, set one or more
 * formats, close; after the close the data is looked up in Qt's mime data under the registered
 * name. The tests share one process-wide clipboard, so each puts it into the state it needs
 * instead of relying on a fresh one.
 */
#include "platform/ui/desktop/CClipboard.h"
#include "tests/support/CQtTestApp.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override { CQtTestApp::Ensure(); }
};

TEST_F(ClipboardTest, ANameGetsOneNumberAndIsItsMimeType)
{
    const unsigned entry = CClipboard::RegisterClipboardFormat("FolvaneEntry");
    EXPECT_GE(entry, 0xC000u);
    EXPECT_EQ(CClipboard::RegisterClipboardFormat("FolvaneEntry"), entry);
    EXPECT_NE(CClipboard::RegisterClipboardFormat("Other"), entry);
    EXPECT_EQ(CClipboard::RegisterClipboardFormat(""), 0u);

    // The leading zero byte shows that the record travels by its length and is not cut at the
    // first NUL.
    std::vector<std::uint8_t> record(1066, 0xAB);
    record[0] = 0;
    ASSERT_TRUE(CClipboard::OpenClipboard(nullptr));
    // An open clipboard refuses a second open, even from the same null owner.
    EXPECT_FALSE(CClipboard::OpenClipboard(nullptr));
    ASSERT_TRUE(CClipboard::EmptyClipboard());
    ASSERT_TRUE(CClipboard::SetClipboardData(entry, record));
    const std::string line = "AB123\t3/1/94\tCaf\xE9\t$12.50";
    ASSERT_TRUE(CClipboard::SetClipboardData(CClipboard::CF_TEXT, {line.begin(), line.end() + 1}));
    ASSERT_TRUE(CClipboard::CloseClipboard());

    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->data("FolvaneEntry").size(), 1066);
    // The code page byte 0xE9 reaches Qt as U+00E9, and the terminating NUL is not part of the
    // text seen there.
    EXPECT_EQ(offered->text(), QString::fromUtf8("AB123\t3/1/94\tCaf\u00e9\t$12.50"));

    EXPECT_TRUE(CClipboard::IsClipboardFormatAvailable(entry));
    ASSERT_TRUE(CClipboard::OpenClipboard(nullptr));
    EXPECT_EQ(CClipboard::GetClipboardData(entry), record);
    auto text = CClipboard::GetClipboardData(CClipboard::CF_TEXT);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(std::string(text->begin(), text->end()), line + '\0');
    EXPECT_TRUE(CClipboard::CloseClipboard());
}

TEST_F(ClipboardTest, EmptyingWithNothingPlacedLeavesTheClipboardEmpty)
{
    const unsigned entry = CClipboard::RegisterClipboardFormat("FolvaneEntry");
    // The clipboard takes ownership in setMimeData, so the object must not be deleted here.
    auto* data = new QMimeData;
    data->setData("FolvaneEntry", QByteArray(1066, 'x'));
    QGuiApplication::clipboard()->setMimeData(data);
    ASSERT_TRUE(CClipboard::IsClipboardFormatAvailable(entry));

    ASSERT_TRUE(CClipboard::OpenClipboard(nullptr));
    // Nothing is set between emptying and closing, so the foreign data from above must be gone
    // afterwards rather than survive for lack of a replacement.
    CClipboard::EmptyClipboard();
    CClipboard::CloseClipboard();
    EXPECT_FALSE(CClipboard::IsClipboardFormatAvailable(entry));
    EXPECT_FALSE(CClipboard::IsClipboardFormatAvailable(CClipboard::CF_TEXT));
}

TEST_F(ClipboardTest, NothingIsPlacedOrReadWhileTheClipboardIsClosed)
{
    const unsigned entry = CClipboard::RegisterClipboardFormat("FolvaneEntry");
    EXPECT_FALSE(CClipboard::SetClipboardData(entry, {1, 2, 3}));
    EXPECT_FALSE(CClipboard::GetClipboardData(entry).has_value());
    ASSERT_TRUE(CClipboard::OpenClipboard(nullptr));
    // Data goes only onto a clipboard that was emptied first.
    EXPECT_FALSE(CClipboard::SetClipboardData(entry, {1, 2, 3}));
    EXPECT_FALSE(CClipboard::SetClipboardData(0x7777, {1}));
    CClipboard::CloseClipboard();
    // The close just before ended the session, so a second one has nothing to close and reports
    // failure.
    EXPECT_FALSE(CClipboard::CloseClipboard());
}

} // namespace
