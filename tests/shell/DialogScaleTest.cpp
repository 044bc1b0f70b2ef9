#include "dialogs/CEntryDialog.h"
#include "dialogs/CFindDialog.h"
#include "dialogs/CImportAccountDialog.h"
#include "dialogs/CImportDatesDialog.h"
#include "dialogs/CImportDialog.h"
#include "platform/ui/dialog/CDialog.h"
#include "platform/ui/docview/CWinApp.h"
#include "printing/CLedgerPrintDialog.h"
#include "printing/CPrintStatusDialog.h"
#include "shell/CAboutDialog.h"
#include "tests/support/CPrivateCupsServer.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CScriptedModalHost.h"
#include "tests/support/CTempHome.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every text of every dialog fits its control at the scale the test runs at
// (QT_SCALE_FACTOR: ctest runs this at 1, 1.5 and 2), measured by the
// control's own font.
class DialogScaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CQtTestApp::Ensure();
        CPrivateCupsServer::Get().Start();
    }
    void TearDown() override { CPrivateCupsServer::Get().Stop(); }

    // The pairs are parked as \x01 while the single marks are removed, or they would be lost too:
    // "A && &B" becomes "A \x01 &B", then "A \x01 B", then "A & B".
    static QString Shown(QString text)
    {
        // An access key's "&" is not drawn; "&&" is one "&".
        return text.replace("&&", "\x01").remove('&').replace('\x01', '&');
    }

    // The controls whose text does not fit, with the widths that were needed.
    static std::vector<std::string> Overflows(QWidget* dialog)
    {
        std::vector<std::string> overflows;
        // needed and room are both widths for one-line texts and both heights for wrapped labels.
        // A control lower than one line of its font is reported even when the width is enough.
        auto check = [&](QWidget* control, const QString& text, int needed, int room) {
            if (needed > room || QFontMetrics(control->font()).height() > control->height())
                overflows.push_back(text.toStdString() + ": " + std::to_string(needed) + " in " + std::to_string(room) +
                                    ", height " + std::to_string(control->height()));
        };
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            // Asks whether the control would show along with the dialog, so controls hidden on
            // purpose are passed over.
            if (!control->isVisibleTo(dialog))
                continue;
            const QFontMetrics fm(control->font());
            QStyle* style = control->style();
            // Radio buttons and check boxes are QAbstractButtons as well, so they must be tried
            // before the general button branch, or their indicators would not be counted.
            if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
                const QString text = Shown(label->text());
                const int room = label->contentsRect().width();
                if (label->wordWrap())
                    check(control, text, label->heightForWidth(room), label->contentsRect().height());
                else
                    check(control, text, fm.horizontalAdvance(text), room);
            } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
                const QString text = Shown(radio->text());
                // With an indicator of 16, a spacing of 6 and a text of 80 pixels, the radio
                // button must be at least 102 wide.
                check(control, text,
                      style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
                          style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio) +
                          fm.horizontalAdvance(text),
                      radio->width());
            } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
                const QString text = Shown(box->text());
                check(control, text,
                      style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                          style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) +
                          fm.horizontalAdvance(text),
                      box->width());
            } else if (auto* button = qobject_cast<QAbstractButton*>(control); button && !button->text().isEmpty()) {
                const QString text = Shown(button->text());
                // The button's frame takes a few pixels at each side.
                check(control, text, fm.horizontalAdvance(text) + 4, button->width());
            } else if (auto* group = qobject_cast<QGroupBox*>(control); group && !group->title().isEmpty()) {
                const QString text = Shown(group->title());
                check(control, text, fm.horizontalAdvance(text), group->width());
            }
        }
        return overflows;
    }

    // Runs a modal dialog and checks it while it is open.
    void CheckModal(const char* name, const std::function<void()>& run)
    {
        // The check happens inside run, while the modal loop is waiting for the Escape. If no
        // dialog opens, the callback is not called, and the flag turns that into a failure.
        bool opened = false;
        m_host.OnDialog([&](CDialog& d) {
            opened = true;
            EXPECT_EQ(Overflows(d.GetWidget()), std::vector<std::string>{}) << name;
            CScriptedModalHost::Key(d, Qt::Key_Escape);
        });
        run();
        EXPECT_TRUE(opened) << name;
    }

    // Fixture members are built before SetUp and destroyed after TearDown, so the temporary home
    // is there for the server's whole run.
    CTempHome m_home;
    CScriptedModalHost m_host;
    CWinApp m_app{"Folvane"};
};

TEST_F(DialogScaleTest, EveryDialogsTextsFitTheirControls)
{
    CheckModal("entry", [] {
        CEntryDialog dialog(nullptr);
        dialog.DoModal();
    });
    CheckModal("about", [] {
        CAboutDialog dialog(nullptr);
        dialog.DoModal();
    });
    CheckModal("print", [this] {
        CLedgerPrintDialog dialog(nullptr);
        m_app.m_printDialogRunner.DoPrintDialog(dialog);
    });
    CheckModal("print setup", [this] { m_app.OnFilePrintSetup(); });

    // The owner is declared first, so it outlives the status dialog that is given its address.
    CWnd owner;
    ASSERT_TRUE(owner.Create(WS_VISIBLE, {0, 0, 400, 300}, nullptr, 0));
    CPrintStatusDialog status(&owner);
    ASSERT_TRUE(status.Create(&owner));
    status.ShowWindow(SW_SHOW);
    EXPECT_EQ(Overflows(status.GetWidget()), std::vector<std::string>{}) << "print status";
    status.DestroyWindow();
}

TEST_F(DialogScaleTest, FindAndImportDialogsTextsFitTheirControls)
{
    CheckModal("find", [] {
        CFindDialog dialog(nullptr);
        dialog.DoModal();
    });
    CheckModal("import", [] {
        CImportDialog dialog(nullptr);
        dialog.DoModal();
    });
    CheckModal("import account", [] {
        CImportAccountDialog dialog(nullptr, {"Checking", "Savings"});
        dialog.DoModal();
    });
    CheckModal("import dates", [] {
        CImportDatesDialog dialog(nullptr);
        dialog.DoModal();
    });
}

} // namespace
