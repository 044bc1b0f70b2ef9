#include "platform/ui/desktop/CHelpViewer.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>

namespace {

QPointer<QTextBrowser> g_viewer;

constexpr const char* kUsingHelp =
    "<h1>Using Help</h1>"
    "<p>Help opens in this window beside the program. Links in blue lead to other topics; "
    "<b>Alt+Left</b> goes back to the topic before, <b>Alt+Right</b> forward again.</p>"
    "<p>To get help on a command, press <b>Shift+F1</b> and then choose the command from the menu, "
    "or click the part of the window you want to know about. <b>F1</b> shows the topic for what you "
    "are doing, or the contents.</p>"
    "<p>Press <b>Escape</b> or close this window when you are done; it also closes with the program.</p>";

QTextBrowser& Viewer()
{
    if (!g_viewer) {
        g_viewer = new QTextBrowser;
        g_viewer->setAttribute(Qt::WA_DeleteOnClose);
        g_viewer->setOpenExternalLinks(false);
        g_viewer->resize(640, 560);
        // Escape closes help, as it closes a dialog.
        auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), g_viewer);
        QObject::connect(close, &QShortcut::activated, g_viewer.data(), &QWidget::close);
    }
    return *g_viewer;
}

void Present(QTextBrowser& viewer)
{
    // Needs the page loaded first, since the title comes from the document.
    viewer.setWindowTitle(viewer.documentTitle().isEmpty() ? QStringLiteral("Help") : viewer.documentTitle());
    // Help asked for from a modal dialog takes the user's input while the
    // dialog waits: a modal window blocks every window but those it stands
    // for.
    QWidget* modal = QApplication::activeModalWidget();
    // Called for its effect: it creates the native window, and windowHandle would be null without
    // one.
    viewer.winId();
    // With no dialog open, null clears the link left from an earlier one.
    viewer.windowHandle()->setTransientParent(modal && modal != &viewer ? modal->windowHandle() : nullptr);
    viewer.show();
    viewer.raise();
    viewer.activateWindow();
}

} // namespace

QTextBrowser* CHelpViewer::GetViewer()
{
    return g_viewer.data();
}

bool CHelpViewer::WinHelp(const std::filesystem::path& helpFile, unsigned nCmd, unsigned long dwData)
{
    // Comes before the file check, so closing help needs no help file. Deleting null is harmless
    // when no window is open.
    if (nCmd == HELP_QUIT) {
        delete g_viewer.data();
        return true;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(helpFile, ec))
        return false;
    QTextBrowser& viewer = Viewer();
    if (nCmd == HELP_HELPONHELP) {
        viewer.setHtml(kUsingHelp);
        Present(viewer);
        return true;
    }
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(helpFile.string()));
    // Loading by URL lets relative links in the page resolve against the help file's folder.
    viewer.setSource(url);
    if (nCmd == HELP_CONTEXT) {
        const QString anchor = QStringLiteral("context-%1").arg(dwData);
        QFile file(url.toLocalFile());
        // For 42 it looks for context-42 within its double quotes; the quotes keep context-4 from
        // matching it. Without such an anchor the file stays open at its start.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(("\"" + anchor + "\"").toUtf8())) {
            url.setFragment(anchor);
            viewer.setSource(url);
        }
    }
    Present(viewer);
    return true;
}
