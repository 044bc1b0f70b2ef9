/*
 * Checks how a document template splits its newline-separated string into parts that callers fetch
 * by index.
 */
#include "platform/ui/docview/CFrameWnd.h"
#include "platform/ui/docview/CSingleDocTemplate.h"
#include "platform/core/CDocument.h"

#include <gtest/gtest.h>

namespace {

TEST(DocTemplateTest, DocStringsAreTheLinesOfTheString)
{
    CSingleDocTemplate docTemplate(2, "Folvane\n\nFolvane Document\nFolvane Files (*.fvn)\n.fvn\nfolvanefile",
                                   nullptr, nullptr, nullptr);
    EXPECT_EQ(docTemplate.GetDocString(CDocTemplate::windowTitle), "Folvane");
    // The second line is empty and the string ends after its sixth, so both lookups give no value
    // instead of an empty string.
    EXPECT_FALSE(docTemplate.GetDocString(CDocTemplate::docName).has_value());
    EXPECT_EQ(docTemplate.GetDocString(CDocTemplate::filterName), "Folvane Files (*.fvn)");
    EXPECT_EQ(docTemplate.GetDocString(CDocTemplate::filterExt), ".fvn");
    EXPECT_EQ(docTemplate.GetDocString(CDocTemplate::regFileTypeId), "folvanefile");
    EXPECT_FALSE(docTemplate.GetDocString(CDocTemplate::regFileTypeName).has_value());
}

} // namespace
