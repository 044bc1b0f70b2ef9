#include "platform/ui/dialog/CFileDialogRequest.h"
#include "platform/ui/dialog/CInteractiveModalHost.h"
#include "platform/ui/window/FrameworkIds.h"
#include "tests/support/CQtTestApp.h"
#include "tests/support/CTempHome.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The Open dialog's details show each file's size, type and date whole; a
// long name is what gives way in a narrow dialog.
TEST(FileDialogColumns, SizeTypeAndDateModifiedAreNotCut)
{
    CQtTestApp::Ensure();
    CTempHome home;
    // Qt keeps the columns' widths for its next file dialog: this one starts
    // from none.
    ::setenv("XDG_CONFIG_HOME", (home.Path() / "config").c_str(), 1);
    const auto folder = home.Path() / "ledgers";
    std::filesystem::create_directories(folder);
    for (const auto& [name, size] : {std::pair{"household budget for the year.fvn", 1540}, std::pair{"b.fvn", 12}})
        std::ofstream(folder / name) << std::string(size, 'x');

    CFileDialogRequest request;
    request.m_bOpen = true;
    request.m_strTitle = "File Open";
    request.m_dwFlags = OFN_FILEMUSTEXIST;
    request.m_proposed = folder / "b.fvn";
    std::vector<std::string> cut;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        auto* view = dialog->findChild<QTreeView*>("treeView");
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_TRUE(view && model);
        // Both files listed with their details, which arrive after them.
        seen = QTest::qWaitFor([&] {
            if (model->rowCount(view->rootIndex()) != 2)
                return false;
            for (int column = 1; column < model->columnCount(); ++column)
                for (int row = 0; row < 2; ++row)
                    if (model->index(row, column, view->rootIndex()).data().toString().isEmpty())
                        return false;
            return true;
        });
        // The texts that do not fit their columns, once the view is laid out.
        const auto cutTexts = [&] {
            std::vector<std::string> texts;
            for (int column = 1; column < model->columnCount(); ++column) {
                for (int row = 0; row < 2; ++row) {
                    const QModelIndex index = model->index(row, column, view->rootIndex());
                    if (view->header()->sectionSize(column) < view->sizeHintForIndex(index).width())
                        texts.push_back(index.data().toString().toStdString() + " in "
                                        + std::to_string(view->header()->sectionSize(column)) + " of "
                                        + std::to_string(view->sizeHintForIndex(index).width()));
                }
            }
            return texts;
        };
        // Waits for the layout; what is still cut after it is the fault.
        (void)QTest::qWaitFor([&] { return cutTexts().empty(); }, 2000);
        cut = cutTexts();
        dialog->reject();
    });
    CInteractiveModalHost host;
    EXPECT_FALSE(host.ChooseFile(request));
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(seen);
    EXPECT_EQ(cut, std::vector<std::string>{});
}

// Qt's file dialog opens on the filter asked for and reports the one the
// user leaves chosen, which a saved name's type hangs on.
TEST(FileDialogFilter, StartsOnTheFilterAskedForAndReportsTheOneChosen)
{
    CQtTestApp::Ensure();
    CTempHome home;
    CFileDialogRequest request;
    request.m_bOpen = false;
    request.m_strTitle = "Export";
    request.m_filters = {{"QIF Files (*.qif)", "*.qif"}, {"CSV Files (*.csv)", "*.csv"}};
    request.m_nFilter = 1;
    request.m_proposed = home.Path() / "march";
    QString startedOn;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        startedOn = dialog->selectedNameFilter();
        dialog->selectNameFilter(dialog->nameFilters().front());
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_TRUE(name);
        name->setText("april");
        QTest::keyClick(name, Qt::Key_Return);
    });
    CInteractiveModalHost host;
    const std::optional<CFileChoice> choice = host.ChooseFileAndFilter(request);
    EXPECT_TRUE(startedOn.startsWith("CSV Files")) << startedOn.toStdString();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->m_path, home.Path() / "april");
    EXPECT_EQ(choice->m_nFilter, 0u);
}

} // namespace
