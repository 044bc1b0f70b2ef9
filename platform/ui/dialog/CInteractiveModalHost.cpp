/*
 * Answers the modal host's questions with Qt's own message box and file dialog. Each is built on
 * the stack above the owner's top-level window, run with exec, and read once ReactivateOwner has
 * been called. Type bits, filters and paths are translated for Qt on the way in; the button
 * pressed and the filter chosen are turned back into an id and an index on the way out.
 */
#include "platform/ui/dialog/CInteractiveModalHost.h"

#include "platform/ui/dialog/CHelpKeyFilter.h"
#include "platform/ui/dialog/ReactivateOwner.h"
#include "platform/ui/qt/CQtText.h"
#include "platform/ui/window/CHelpRequest.h"
#include "platform/ui/window/CWnd.h"
#include "platform/ui/window/FrameworkIds.h"
#include "platform/ui/window/CQtPath.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace {

// The owner may be a child control, so window() climbs to its top-level window; no owner, or one
// without a widget, gives a dialog without a parent.
QWidget* OwnerWidget(CWnd* owner)
{
    return owner && owner->GetWidget() ? owner->GetWidget()->window() : nullptr;
}

QMessageBox::Icon IconFor(unsigned type)
{
    // The icon field holds one value, not separate flags: 0x30 contains the bits of 0x10 and 0x20,
    // so the masked value is compared whole.
    switch (type & MB_ICONMASK) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Qt takes a filter's patterns from the parenthesised part at its end; the
// program's names carry their own, so the Qt pattern is appended and hidden.
// "*.*" means every file, also those without a dot.
QString QtFilter(const CFileDialogRequest::Filter& filter)
{
    QString pattern = CQtText::ToQString(filter.m_strPattern);
    if (pattern == "*.*")
        pattern = "*";
    // "Folvane Files (*.fvn)" with "*.fvn" becomes "Folvane Files (*.fvn) (*.fvn)", of which Qt
    // hides the last part.
    return CQtText::ToQString(filter.m_strName) + " (" + pattern + ")";
}

} // namespace

int CInteractiveModalHost::MessageBox(const CMessageBoxRequest& request)
{
    QMessageBox box(IconFor(request.m_nType), QString::fromUtf8(request.m_strCaption),
                    QString::fromUtf8(request.m_strText), QMessageBox::NoButton, OwnerWidget(request.m_pOwner));
    struct Button {
        const char* text;
        QMessageBox::ButtonRole role;
        int id;
    };
    // The order of each set counts: the second entry is the one MB_DEFBUTTON2 means, and the last
    // is the answer when no button was clicked.
    std::vector<Button> buttons;
    switch (request.m_nType & MB_TYPEMASK) {
    case MB_OKCANCEL:
        buttons = {{"OK", QMessageBox::AcceptRole, IDOK}, {"Cancel", QMessageBox::RejectRole, IDCANCEL}};
        break;
    case MB_YESNOCANCEL:
        buttons = {{"&Yes", QMessageBox::YesRole, IDYES},
                   {"&No", QMessageBox::NoRole, IDNO},
                   {"Cancel", QMessageBox::RejectRole, IDCANCEL}};
        break;
    case MB_YESNO:
        buttons = {{"&Yes", QMessageBox::YesRole, IDYES}, {"&No", QMessageBox::NoRole, IDNO}};
        break;
    default:
        buttons = {{"OK", QMessageBox::AcceptRole, IDOK}};
        break;
    }
    std::vector<std::pair<QAbstractButton*, int>> ids;
    for (const Button& b : buttons)
        ids.emplace_back(box.addButton(b.text, b.role), b.id);
    // MB_DEFBUTTON2 on a box with a single button falls back to that button.
    const std::size_t byDefault = (request.m_nType & MB_DEFBUTTON2) && ids.size() > 1 ? 1 : 0;
    box.setDefaultButton(static_cast<QPushButton*>(ids[byDefault].first));
    // Escape answers Cancel where there is one, else the only button.
    box.setEscapeButton(ids.back().first);
    if ((request.m_nType & MB_TYPEMASK) == MB_YESNO)
        box.setEscapeButton(nullptr);
    box.exec();
    ReactivateOwner(box.parentWidget());
    // The buttons are matched by pointer, which needs the box still alive; an unmatched result
    // gives the last id, such as IDCANCEL for OK and Cancel.
    for (const auto& [button, id] : ids)
        if (box.clickedButton() == button)
            return id;
    return ids.back().second;
}

// The base class builds ChooseFileAndFilter on ChooseFile; here it is the other way round. Both
// overrides must stay, since without the one below the two would call each other endlessly.
std::optional<std::filesystem::path> CInteractiveModalHost::ChooseFile(const CFileDialogRequest& request)
{
    std::optional<CFileChoice> choice = ChooseFileAndFilter(request);
    if (!choice)
        return std::nullopt;
    return std::move(choice->m_path);
}

std::optional<CFileChoice> CInteractiveModalHost::ChooseFileAndFilter(const CFileDialogRequest& request)
{
    QFileDialog dialog(OwnerWidget(request.m_pOwner), CQtText::ToQString(request.m_strTitle));
    // Qt's own dialog is needed for the child views looked up below. Qt's overwrite question is
    // off because CFileDialog asks it, after completing the extension.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite
                      | QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(request.m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Only opening with OFN_FILEMUSTEXIST insists on an existing file; saving must accept a new
    // name.
    dialog.setFileMode(request.m_bOpen && (request.m_dwFlags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                                 : QFileDialog::AnyFile);
    const unsigned help = request.m_nHelpContext != 0 ? request.m_nHelpContext
                          : HID_BASE_RESOURCE + (request.m_bOpen ? IDD_FILE_OPEN : IDD_FILE_SAVE);
    dialog.setProperty(CHelpRequest::kHelpContextProperty, help);
    // The filter is a child of the dialog and is deleted with it.
    dialog.installEventFilter(new CHelpKeyFilter(&dialog));
    // Qt's details view gives Size, Type and Date Modified fixed widths that
    // cut their texts ("154…tes"): each folder shown sizes them to their
    // texts and leaves the name the rest. The user can still drag them, and
    // Qt keeps the widths for its next file dialog as it keeps dragged ones.
    auto* details = dialog.findChild<QTreeView*>("treeView");
    auto* files = dialog.findChild<QFileSystemModel*>();
    // If either child is not found, the columns simply keep Qt's widths.
    if (details && files) {
        // The texts can be measured only once the folder is read, hence the signal. With the view
        // as context the connection ends with it, so the captured pointer stays valid while the
        // lambda can run.
        QObject::connect(files, &QFileSystemModel::directoryLoaded, details, [details] {
            QHeaderView* header = details->header();
            int others = 0;
            for (int column = 1; column < header->count(); ++column) {
                details->resizeColumnToContents(column);
                others += header->sectionSize(column);
            }
            // With a viewport of 600 pixels and 260 taken by the others, the name gets 340; when
            // they leave too little or go past the edge, it gets the header's minimum.
            header->resizeSection(0, std::max(header->minimumSectionSize(), details->viewport()->width() - others));
        });
    }
    // This list runs parallel to request.m_filters, index for index; the search after exec relies
    // on that.
    QStringList filters;
    for (const auto& filter : request.m_filters)
        filters << QtFilter(filter);
    dialog.setNameFilters(filters);
    // An index past the list leaves the choice to Qt.
    if (request.m_nFilter < static_cast<std::size_t>(filters.size()))
        dialog.selectNameFilter(filters[static_cast<qsizetype>(request.m_nFilter)]);
    if (!request.m_proposed.empty()) {
        // A bare name such as "march.fvn" has no parent path and starts in the current directory.
        // The folder is set first, since the name is then selected without one.
        const auto folder = request.m_proposed.has_parent_path() ? request.m_proposed.parent_path()
                                                                 : std::filesystem::current_path();
        dialog.setDirectory(CQtPath::ToQString(folder));
        dialog.selectFile(CQtPath::ToQString(request.m_proposed.filename()));
    }
    const int result = dialog.exec();
    ReactivateOwner(dialog.parentWidget());
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // With the details hidden Qt reports the filter as shown: the name alone.
    const QString selected = dialog.selectedNameFilter();
    // The starting filter stands if nothing matches. Both spellings are compared, with and without
    // the appended pattern; where two filters share a name, the later one is reported.
    std::size_t filter = request.m_nFilter;
    for (std::size_t i = 0; i < request.m_filters.size(); ++i)
        if (selected == filters[static_cast<qsizetype>(i)]
            || selected == CQtText::ToQString(request.m_filters[i].m_strName))
            filter = i;
    return CFileChoice{CQtPath::FromQString(dialog.selectedFiles().front()), filter};
}

// Returning nothing leaves the dialog to run its own modal loop.
std::optional<int> CInteractiveModalHost::RunModalDialog(CDialog&)
{
    return std::nullopt;
}
