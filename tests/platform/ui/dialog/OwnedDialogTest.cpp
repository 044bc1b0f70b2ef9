/*
 * Checks that a dialog created for a child window still takes input while the top-level window
 * above that child is disabled, as a progress dialog with a Cancel button needs.
 */
#include "platform/ui/dialog/COwnedDialog.h"
#include "platform/ui/window/FrameworkIds.h"
#include "resources/PrintStatusTemplate.h"
#include "tests/support/CQtTestApp.h"

#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

TEST(OwnedDialogTest, StaysUsableWhileItsOwnerIsDisabled)
{
    CQtTestApp::Ensure();
    CWnd owner;
    ASSERT_TRUE(owner.Create(WS_VISIBLE, {0, 0, 400, 300}, nullptr, 0));
    CWnd child;
    ASSERT_TRUE(child.Create(WS_CHILD | WS_VISIBLE, {0, 0, 200, 100}, &owner, 1));

    COwnedDialog dialog(PrintStatusTemplate(), &child);
    ASSERT_TRUE(dialog.Create(&child));
    dialog.ShowWindow(SW_SHOW);
    owner.EnableWindow(false);
    EXPECT_FALSE(owner.IsWindowEnabled());
    EXPECT_TRUE(dialog.GetWidget()->isEnabled());
    EXPECT_TRUE(dialog.GetDlgItemWidget(IDCANCEL)->isEnabled());
    ASSERT_TRUE(dialog.GetWidget()->windowHandle());
    // The dialog was given the child, yet its window is tied to the child's top-level window,
    // which keeps it in front of that window without sharing its disabled state.
    EXPECT_EQ(dialog.GetWidget()->windowHandle()->transientParent(), owner.GetWidget()->windowHandle());
    dialog.DestroyWindow();
}

} // namespace
