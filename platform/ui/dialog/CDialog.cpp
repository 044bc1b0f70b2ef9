#include "platform/ui/dialog/CDialog.h"

#include "platform/ui/dialog/CDialogBuilder.h"
#include "platform/ui/dialog/CDialogWidget.h"
#include "platform/ui/dialog/CModalHost.h"
#include "platform/ui/dialog/CModalSeam.h"
#include "platform/ui/dialog/ReactivateOwner.h"
#include "platform/ui/qt/CQtText.h"
#include "platform/ui/window/FrameworkIds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace {

// The controls with a text of their own, read and written alike: an edit's
// contents, a static text, a button's label and a group box's caption. A
// drop-down list has none; its items are its own.
enum class ETextHolder { none, edit, label, button, groupBox };

ETextHolder TextHolderOf(const QWidget* widget)
{
    if (qobject_cast<const QLineEdit*>(widget))
        return ETextHolder::edit;
    if (qobject_cast<const QLabel*>(widget))
        return ETextHolder::label;
    if (qobject_cast<const QAbstractButton*>(widget))
        return ETextHolder::button;
    if (qobject_cast<const QGroupBox*>(widget))
        return ETextHolder::groupBox;
    return ETextHolder::none;
}

} // namespace

// The template is kept by reference and must outlive the dialog.
CDialog::CDialog(const CDialogTemplate& dialogTemplate, CWnd* pParentWnd)
    : m_template(dialogTemplate)
    , m_pParentWnd(pParentWnd)
{
}

QWidget* CDialog::CreateWidget(QWidget* parent, unsigned long)
{
    CDialogBuilder builder(m_template, [this](unsigned nID, unsigned nCode) { OnControlNotify(nID, nCode); });
    CDialogWidget* dialog = builder.Build(parent);
    m_controls = builder.GetControls();
    m_cxChar = builder.GetCharWidth();
    m_cyChar = builder.GetCharHeight();
    return dialog;
}

CRect CDialog::MapDialogRect(const CRect& units) const
{
    return CDialogBuilder::MapDialogRect(units, m_cxChar, m_cyChar);
}

// Shared start of DoModal and Create. It resets the state of an earlier run, so one object can be
// opened again, and leaves showing the window to the caller.
bool CDialog::Build(CWnd* pParentWnd)
{
    m_bEnded = false;
    m_nModalResult = -1;
    // The pointers belong to the previous window, which may be gone.
    m_controls.clear();
    // WS_VISIBLE is held back so that the window does not appear before it is placed and filled.
    if (!CWnd::Create(m_template.m_dwStyle & ~WS_VISIBLE, {}, pParentWnd, m_template.m_nID))
        return false;
    QWidget* dialog = GetWidget();
    const CRect place = MapDialogRect({m_template.x, m_template.y, m_template.x, m_template.y});
    QPoint origin(place.left, place.top);
    // The template's position counts from the owner's client area; without an owner it is taken as
    // a screen position.
    if (pParentWnd && pParentWnd->GetClientWidget())
        origin = pParentWnd->GetClientWidget()->mapToGlobal(origin);
    dialog->move(origin);
    // True asks for the default focus, the first visible tab stop. An override that sets the focus
    // itself returns false to keep it.
    if (OnInitDialog()) {
        for (const CDialogItemTemplate& item : m_template.m_items) {
            QWidget* widget = GetDlgItemWidget(item.m_nID);
            if (widget && (item.m_dwStyle & WS_TABSTOP) && TakesFocus(item.m_kind) && item.m_bVisible) {
                GotoDlgCtrl(item.m_nID);
                break;
            }
        }
    }
    return true;
}

int CDialog::DoModal()
{
    m_bModal = true;
    if (!Build(m_pParentWnd)) {
        m_bModal = false;
        return -1;
    }
    auto* dialog = static_cast<QDialog*>(GetWidget());
    dialog->setWindowModality(Qt::ApplicationModal);
    if (!m_bEnded)
        dialog->show();
    const std::optional<int> answered = CModalSeam::Current().RunModalDialog(*this);
    const int result = answered ? *answered : RunModalLoop();
    m_bModal = false;
    DestroyWindow();
    return result;
}

int CDialog::RunModalLoop()
{
    if (!m_bEnded) {
        auto* widget = static_cast<QDialog*>(GetWidget());
        const QPointer<QWidget> owner = widget->parentWidget();
        widget->exec();
        ReactivateOwner(owner);
    }
    return m_nModalResult;
}

bool CDialog::Create(CWnd* pParentWnd)
{
    // Also replaces the owner given to the constructor, so CenterWindow uses the new one.
    m_pParentWnd = pParentWnd;
    m_bModal = false;
    if (!Build(pParentWnd))
        return false;
    if (m_template.m_dwStyle & WS_VISIBLE)
        GetWidget()->show();
    return true;
}

// For a modeless dialog this only records the result; its window stays until DestroyWindow.
void CDialog::EndDialog(int nResult)
{
    // Recorded before done(), so whatever done() triggers already sees the dialog as ended.
    m_bEnded = true;
    m_nModalResult = nResult;
    if (auto* dialog = static_cast<QDialog*>(GetWidget()); dialog && m_bModal)
        dialog->done(nResult);
}

// An override that does not call this one must fill the controls itself.
bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    // A refused exchange leaves the dialog open for the user to correct the entry.
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

// Runs DoDataExchange in either direction: false fills the controls, true reads them back into the
// members.
bool CDialog::UpdateData(bool bSaveAndValidate)
{
    if (!IsWindow())
        return false;
    CDataExchange dx{bSaveAndValidate, this};
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

bool CDialog::OnControlNotify(unsigned nID, unsigned nCode)
{
    // The table comes first and the first match wins. An entry for IDOK therefore replaces OnOK,
    // and its handler must call OnOK itself if the dialog is to close.
    for (const NotifyEntry& entry : GetNotifyMap()) {
        if (entry.m_nCode == nCode && entry.m_nID == nID) {
            entry.m_pfn(*this);
            return true;
        }
    }
    if (nCode != BN_CLICKED)
        return false;
    if (nID == IDOK)
        OnOK();
    else if (nID == IDCANCEL)
        OnCancel();
    else
        return false;
    return true;
}

QWidget* CDialog::GetDlgItemWidget(unsigned nID) const
{
    auto it = m_controls.find(nID);
    // m_controls keeps its pointers after the window is destroyed, so the window test is what
    // stops them from being used.
    return it == m_controls.end() || !IsWindow() ? nullptr : it->second;
}

void CDialog::SetDlgItemText(unsigned nID, const std::string& text)
{
    QWidget* widget = GetDlgItemWidget(nID);
    const QString qtext = CQtText::ToQString(text);
    switch (TextHolderOf(widget)) {
    case ETextHolder::edit: {
        auto* edit = static_cast<QLineEdit*>(widget);
        edit->setText(qtext);
        // A text longer than the field shows its start.
        edit->setCursorPosition(0);
        break;
    }
    case ETextHolder::label:
        static_cast<QLabel*>(widget)->setText(qtext);
        break;
    case ETextHolder::button:
        static_cast<QAbstractButton*>(widget)->setText(qtext);
        break;
    case ETextHolder::groupBox:
        static_cast<QGroupBox*>(widget)->setTitle(qtext);
        break;
    case ETextHolder::none:
        break;
    }
}

std::string CDialog::GetDlgItemText(unsigned nID, std::size_t maxChars) const
{
    QWidget* widget = GetDlgItemWidget(nID);
    QString text;
    switch (TextHolderOf(widget)) {
    case ETextHolder::edit:
        text = static_cast<QLineEdit*>(widget)->text();
        break;
    case ETextHolder::label:
        text = static_cast<QLabel*>(widget)->text();
        break;
    case ETextHolder::button:
        text = static_cast<QAbstractButton*>(widget)->text();
        break;
    case ETextHolder::groupBox:
        text = static_cast<QGroupBox*>(widget)->title();
        break;
    case ETextHolder::none:
        break;
    }
    std::string out = CQtText::FromQString(text);
    if (out.size() > maxChars)
        out.resize(maxChars);
    return out;
}

void CDialog::CheckDlgButton(unsigned nID, bool bCheck)
{
    if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItemWidget(nID)))
        button->setChecked(bCheck);
}

bool CDialog::IsDlgButtonChecked(unsigned nID) const
{
    auto* button = qobject_cast<QAbstractButton*>(GetDlgItemWidget(nID));
    return button && button->isChecked();
}

void CDialog::CheckRadioButton(unsigned nIDFirst, unsigned nIDLast, unsigned nIDCheck)
{
    // Goes by number, not by template order. Ids without a button are skipped, but a check box
    // inside the range would be cleared too.
    for (unsigned id = nIDFirst; id <= nIDLast; ++id)
        CheckDlgButton(id, id == nIDCheck);
}

// Reads the template and not the widgets, so it works without a window. An unknown id gives an
// empty list.
std::vector<unsigned> CDialog::GetRadioGroup(unsigned nIDFirst) const
{
    std::vector<unsigned> group;
    const auto& items = m_template.m_items;
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.m_nID == nIDFirst; });
    for (; it != items.end(); ++it) {
        // The first button usually carries WS_GROUP itself, so the mark ends the group only once a
        // button is in it. For radio buttons 10 (marked), 11 and 13 (marked), starting at 10 gives
        // 10 and 11.
        if (!group.empty() && (it->m_dwStyle & WS_GROUP))
            break;
        if (IsRadio(it->m_kind))
            group.push_back(it->m_nID);
    }
    return group;
}

void CDialog::GotoDlgCtrl(unsigned nID)
{
    QWidget* widget = GetDlgItemWidget(nID);
    if (!widget)
        return;
    widget->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        CDialogWidget::SelectAllFromStart(edit);
}

unsigned CDialog::GetFocusDlgItem() const
{
    const QWidget* focus = QApplication::focusWidget();
    // A null focus matches nothing, because the map holds no null widgets.
    for (const auto& [nID, widget] : m_controls)
        if (widget == focus)
            return nID;
    return 0;
}

void CDialog::SetEditSel(unsigned nID, int nStart, int nEnd)
{
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItemWidget(nID))) {
        const int length = static_cast<int>(edit->text().size());
        // A negative end or one past the text means the end of the text: with five characters, 0
        // and -1 select all five. Qt takes a length, hence the subtraction. nStart must lie within
        // the text.
        const int end = nEnd < 0 || nEnd > length ? length : nEnd;
        edit->setSelection(nStart, end - nStart);
    }
}

void CDialog::LimitDlgItemText(unsigned nID, std::size_t nMaxChars)
{
    // Capped first, because a larger count such as npos would not fit the int Qt takes. Text
    // already longer than the limit is cut.
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItemWidget(nID)))
        edit->setMaxLength(static_cast<int>(std::min<std::size_t>(nMaxChars, std::numeric_limits<int>::max())));
}

void CDialog::ShowDlgItem(unsigned nID, bool bShow)
{
    if (QWidget* widget = GetDlgItemWidget(nID))
        widget->setVisible(bShow);
}

// Template ids are shifted by HID_BASE_RESOURCE to form their help topics.
unsigned CDialog::GetHelpContext() const
{
    return m_template.m_nID != 0 ? HID_BASE_RESOURCE + m_template.m_nID : 0;
}

void CDialog::EnableDlgItem(unsigned nID, bool bEnable)
{
    if (QWidget* widget = GetDlgItemWidget(nID))
        widget->setEnabled(bEnable);
}

void CDialog::CenterWindow()
{
    QWidget* dialog = GetWidget();
    if (!dialog)
        return;
    // The owner may be a child window, so its top-level window is used for centring.
    QWidget* owner = m_pParentWnd && m_pParentWnd->GetWidget() ? m_pParentWnd->GetWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    const QRect over = owner ? owner->frameGeometry() : area;
    QRect placed(QPoint(0, 0), dialog->frameGeometry().size());
    placed.moveCenter(over.center());
    // Left and top are corrected last, so they win for a dialog larger than the screen. At 800
    // wide on a 640 screen, moving the right edge in puts the left at -160, and the left
    // correction brings it back to 0.
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    dialog->move(placed.topLeft());
}
