#include "dialogs/CFindDialog.h"
#include "dialogs/CImportAccountDialog.h"
#include "dialogs/CImportDatesDialog.h"
#include "dialogs/CImportDialog.h"
#include "platform/ui/window/FrameworkIds.h"
#include "resources/ResourceIds.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CScriptedModalHost.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct Field {
    unsigned m_nID;
    QString m_strName;
};

// The text of the label that names the control, empty without one.
QString LabelOf(QAccessibleInterface* control)
{
    const auto labels = control->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
}

// A screen reader names each control of the Find and import dialogs by its
// own text or by the label before it, with its access key taken out; a
// drop-down list is named by its choice and labelled by the label.
TEST(FindImportDialogsTest, EveryControlIsNamedForScreenReaders)
{
    CQtTestApp::Ensure();
    CFindDialog find(nullptr);
    CImportDialog import(nullptr);
    CImportAccountDialog account(nullptr, {"Checking", "Caf\xE9"});
    CImportDatesDialog dates(nullptr);
    const std::vector<std::pair<CDialog*, std::vector<Field>>> dialogs{
        {&find, {{IDC_FIND_WHAT, "Find what:"}, {IDOK, "OK"}, {IDCANCEL, "Cancel"}}},
        {&import, {{IDC_IMPORT_TYPE, "File type:"}, {IDC_SKIP_DUPLICATES, "Skip entries already in the ledger"}}},
        {&account, {{IDC_IMPORT_ACCOUNT, "Import the entries of:"}}},
        {&dates,
         {{IDC_DATES_MDY, "Month first (MM/DD/YYYY)"},
          {IDC_DATES_DMY, "Day first (DD/MM/YYYY)"},
          {IDC_DATES_YMD, "Year first (YYYY/MM/DD)"}}},
    };
    CScriptedModalHost host;
    for (const auto& [dialog, fields] : dialogs) {
        host.OnDialog([&fields = fields](CDialog& d) {
            EXPECT_FALSE(d.GetWidget()->windowTitle().isEmpty());
            for (const Field& field : fields) {
                QAccessibleInterface* control = QAccessible::queryAccessibleInterface(d.GetDlgItemWidget(field.m_nID));
                ASSERT_TRUE(control) << field.m_nID;
                const QAccessible::Role role = control->role();
                if (role == QAccessible::ComboBox || role == QAccessible::EditableText) {
                    EXPECT_EQ(LabelOf(control), field.m_strName) << field.m_nID;
                }
                if (role != QAccessible::ComboBox) {
                    EXPECT_EQ(control->text(QAccessible::Name), field.m_strName) << field.m_nID;
                }
            }
            QTest::keyClick(d.GetWidget(), Qt::Key_Escape);
        });
        EXPECT_EQ(dialog->DoModal(), IDCANCEL);
    }
    EXPECT_EQ(host.GetUnexpected(), 0);
}

} // namespace
