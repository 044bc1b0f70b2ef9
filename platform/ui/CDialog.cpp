/*
 * Builds a Qt dialog from a template in dialog units and gives it a control-ID interface. DoModal
 * and Create both go through Build, which creates the window, places it, runs OnInitDialog and
 * sets the first focus. BuildControls fills m_controls, through which the item functions find
 * their widgets, and wires Qt signals to OnControlNotify. That tries the notify map first and then
 * OnOK or OnCancel, which lead to EndDialog. UpdateData moves data either way through
 * DoDataExchange.
 */
#include "platform/ui/CDialog.h"

#include "platform/ui/CDialogWidget.h"
#include "platform/ui/CGroupBoxWidget.h"
#include "platform/ui/CIconStore.h"
#include "platform/ui/CModalHost.h"
#include "platform/ui/CQtText.h"
#include "platform/ui/CWindows1252Validator.h"
#include "platform/ui/FrameworkIds.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace {

// BuildControls uses this for focus policies and access-key targets, and Build for the first
// focus, so a new kind of control that takes input must be listed here.
bool TakesFocus(EControlKind kind)
{
    return kind == EControlKind::edit || kind == EControlKind::pushButton || kind == EControlKind::defaultButton
           || kind == EControlKind::radioButton || kind == EControlKind::autoRadioButton
           || kind == EControlKind::autoCheckBox || kind == EControlKind::dropDownList;
}

bool IsRadio(EControlKind kind)
{
    return kind == EControlKind::radioButton || kind == EControlKind::autoRadioButton;
}

Qt::Alignment TextAlignment(unsigned long style)
{
    // The low two bits are one value, not separate flags, so they are compared together; a value
    // with no case aligns left.
    switch (style & 0x3) {
    case SS_CENTER:
        return Qt::AlignHCenter | Qt::AlignTop;
    case SS_RIGHT:
        return Qt::AlignRight | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

int MulDiv(int a, int b, int c)
{
    // Half the divisor is added to round to nearest: 10 * 7 / 4 is 17.5 and gives (70 + 2) / 4 =
    // 18. The product is widened first so that it cannot overflow an int.
    return static_cast<int>((static_cast<long long>(a) * b + c / 2) / c);
}

} // namespace

CDialog::CDialog(const CDialogTemplate& dialogTemplate, CWnd* pParentWnd)
    : m_template(dialogTemplate)
    , m_pParentWnd(pParentWnd)
{
}

QWidget* CDialog::CreateWidget(QWidget* parent, unsigned long)
{
    auto* dialog = new CDialogWidget(*this, parent);
    QFont font(CQtText::ToQString(m_template.m_strFaceName), m_template.m_nPointSize);
    dialog->setFont(font);
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The average width of the 52 letters, rounded: 338 pixels give 338 / 26 = 13, then (13 + 1) /
    // 2 = 7. Both units are at least 1 so that no size collapses to zero, and both must be set
    // before the first MapDialogRect.
    m_cxChar = std::max(1, (letters / 26 + 1) / 2);
    m_cyChar = std::max(1, metrics.height());

    Qt::WindowFlags flags = Qt::Dialog;
    if (m_template.m_dwStyle & WS_CAPTION) {
        // CustomizeWindowHint turns off Qt's default title bar buttons, so the close button
        // appears only with WS_SYSMENU.
        flags |= Qt::WindowTitleHint | Qt::CustomizeWindowHint;
        if (m_template.m_dwStyle & WS_SYSMENU)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    } else {
        flags |= Qt::FramelessWindowHint;
    }
    dialog->setWindowFlags(flags);
    dialog->setWindowTitle(CQtText::ToQString(m_template.m_strCaption));
    const CRect size = MapDialogRect({0, 0, m_template.cx, m_template.cy});
    dialog->setFixedSize(size.Width(), size.Height());
    if (!(m_template.m_dwStyle & WS_CAPTION) && (m_template.m_dwStyle & DS_MODALFRAME)) {
        // A dark outline first: on the white dialog background the raised
        // panel's light edges alone would not show.
        auto* outline = new QFrame(dialog);
        outline->setFrameStyle(QFrame::Box | QFrame::Plain);
        outline->setLineWidth(1);
        outline->setGeometry(0, 0, size.Width(), size.Height());
        // Made after the outline and before the controls, since later siblings are stacked on top:
        // the panel covers the outline's inside and the controls lie over both.
        auto* frame = new QFrame(dialog);
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(2);
        frame->setGeometry(1, 1, size.Width() - 2, size.Height() - 2);
    }
    BuildControls(dialog);
    return dialog;
}

// Four horizontal units make one average character width and eight vertical units one character
// height. With m_cxChar 7 and m_cyChar 16, a 200 by 100 template becomes 350 by 200 pixels.
CRect CDialog::MapDialogRect(const CRect& units) const
{
    return {MulDiv(units.left, m_cxChar, 4), MulDiv(units.top, m_cyChar, 8), MulDiv(units.right, m_cxChar, 4),
            MulDiv(units.bottom, m_cyChar, 8)};
}

void CDialog::BuildControls(QWidget* dialog)
{
    auto* owner = static_cast<CDialogWidget*>(dialog);
    const auto& items = m_template.m_items;
    // Kept by item position, because the second pass needs labels and group boxes too, and those
    // may have ID 0 and so be absent from m_controls.
    std::vector<QWidget*> widgets(items.size(), nullptr);
    QButtonGroup* radioGroup = nullptr;
    QWidget* previousTabStop = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CDialogItemTemplate& item = items[i];
        const QString text = CQtText::ToQString(item.m_strText);
        const unsigned id = item.m_nID;
        QWidget* widget = nullptr;
        // A group runs from a control marked WS_GROUP to the next one so
        // marked; the radio buttons inside it clear each other.
        if (item.m_dwStyle & WS_GROUP)
            radioGroup = nullptr;
        switch (item.m_kind) {
        case EControlKind::text: {
            auto* label = new QLabel(text, dialog);
            label->setAlignment(TextAlignment(item.m_dwStyle));
            label->setWordWrap(true);
            widget = label;
            break;
        }
        case EControlKind::icon: {
            auto* label = new QLabel(dialog);
            if (const char* const* xpm = CIconStore::Find(item.m_strText.empty() ? 0 : std::stoul(item.m_strText)))
                label->setPixmap(QPixmap(xpm));
            widget = label;
            break;
        }
        case EControlKind::edit: {
            auto* edit = new QLineEdit(dialog);
            edit->setValidator(new CWindows1252Validator(edit));
            QObject::connect(edit, &QLineEdit::textChanged, [this, id] { OnControlNotify(id, EN_CHANGE); });
            owner->WatchEdit(edit, id);
            widget = edit;
            break;
        }
        case EControlKind::pushButton:
        case EControlKind::defaultButton: {
            auto* button = new QPushButton(text, dialog);
            // A push button with the focus is the default one: Enter there
            // presses it, not the template's default button.
            button->setAutoDefault(true);
            button->setDefault(item.m_kind == EControlKind::defaultButton);
            QObject::connect(button, &QPushButton::clicked, [this, id] { OnControlNotify(id, BN_CLICKED); });
            owner->WatchAccessKey(button);
            widget = button;
            break;
        }
        case EControlKind::groupBox:
            widget = new CGroupBoxWidget(text, dialog);
            break;
        case EControlKind::radioButton:
        case EControlKind::autoRadioButton: {
            auto* radio = new QRadioButton(text, dialog);
            if (!radioGroup) {
                radioGroup = new QButtonGroup(dialog);
                // An exclusive Qt group refuses to uncheck its checked button, which would stop
                // CheckDlgButton from clearing one. Belonging to a group at all also keeps Qt from
                // treating every radio button of the dialog as one set.
                radioGroup->setExclusive(false);
            }
            radioGroup->addButton(radio);
            // Checking one button of the group clears the others, as
            // CheckRadioButton does.
            QObject::connect(radio, &QRadioButton::clicked, [this, radio, group = radioGroup, id] {
                for (QAbstractButton* other : group->buttons())
                    other->setChecked(other == radio);
                // Sent last, so that a handler calling IsDlgButtonChecked sees the group already
                // settled.
                OnControlNotify(id, BN_CLICKED);
            });
            owner->WatchAccessKey(radio);
            widget = radio;
            break;
        }
        case EControlKind::autoCheckBox: {
            auto* box = new QCheckBox(text, dialog);
            QObject::connect(box, &QCheckBox::clicked, [this, id] { OnControlNotify(id, BN_CLICKED); });
            owner->WatchAccessKey(box);
            widget = box;
            break;
        }
        case EControlKind::dropDownList:
            widget = new QComboBox(dialog);
            owner->WatchControl(widget);
            break;
        }
        // The edges are scaled, not the width, so that controls that touch in the template touch
        // on screen. With m_cxChar 6, x 3 and cx 5 give edges 5 and 12, a width of 7, where
        // scaling 5 alone would give 8.
        const CRect r = MapDialogRect({item.x, item.y, item.x + item.cx, item.y + item.cy});
        const int height = item.m_kind == EControlKind::dropDownList ? widget->sizeHint().height() : r.Height();
        widget->setGeometry(r.left, r.top, r.Width(), height);
        // A child hidden explicitly stays hidden when the dialog is shown later.
        widget->setVisible(item.m_bVisible);
        if (TakesFocus(item.m_kind)) {
            if (item.m_dwStyle & WS_TABSTOP) {
                widget->setFocusPolicy(Qt::StrongFocus);
                if (previousTabStop)
                    QWidget::setTabOrder(previousTabStop, widget);
                // Chains the tab stops in template order, whatever lies between them; a control
                // without WS_TABSTOP can still get the focus by a click.
                previousTabStop = widget;
            } else {
                widget->setFocusPolicy(Qt::ClickFocus);
            }
        } else {
            widget->setFocusPolicy(Qt::NoFocus);
        }
        widgets[i] = widget;
        // Items with ID 0 cannot be looked up later, and of several items sharing an ID the last
        // one is found.
        if (id != 0)
            m_controls[id] = widget;
    }
    // A label's or group box's access key moves to the next control that
    // takes the focus.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].m_kind != EControlKind::text && items[i].m_kind != EControlKind::groupBox)
            continue;
        std::size_t next = i + 1;
        // Skips items that cannot take the focus, such as an icon between a label and its edit. A
        // label with nothing suitable after it gets no target.
        while (next < items.size() && !TakesFocus(items[next].m_kind))
            ++next;
        if (next == items.size())
            continue;
        QWidget* target = widgets[next];
        if (auto* label = qobject_cast<QLabel*>(widgets[i])) {
            if (label->text().contains('&'))
                label->setBuddy(target);
        } else {
            static_cast<CGroupBoxWidget*>(widgets[i])->SetBuddy(target);
        }
    }
}

bool CDialog::Build(CWnd* pParentWnd)
{
    // State from an earlier run is cleared first, as the same object can be shown again. This must
    // come before OnInitDialog, which may already call EndDialog.
    m_bEnded = false;
    m_nModalResult = -1;
    m_controls.clear();
    // WS_VISIBLE is held back so that the window does not appear before it is placed and filled;
    // DoModal and Create show it afterwards.
    if (!CWnd::Create(m_template.m_dwStyle & ~WS_VISIBLE, {}, pParentWnd, m_template.m_nID))
        return false;
    QWidget* dialog = GetWidget();
    // Only the corner is wanted, so it is passed twice. It counts from the parent's client area if
    // there is one, otherwise from the screen's origin.
    const CRect place = MapDialogRect({m_template.x, m_template.y, m_template.x, m_template.y});
    QPoint origin(place.left, place.top);
    if (pParentWnd && pParentWnd->GetClientWidget())
        origin = pParentWnd->GetClientWidget()->mapToGlobal(origin);
    dialog->move(origin);
    // True asks for the first visible tab stop to get the focus; an override that has set the
    // focus itself returns false to keep it.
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
    // Set before Build, so that an EndDialog from within OnInitDialog already counts as modal.
    m_bModal = true;
    if (!Build(m_pParentWnd)) {
        m_bModal = false;
        return -1;
    }
    auto* dialog = static_cast<QDialog*>(GetWidget());
    dialog->setWindowModality(Qt::ApplicationModal);
    // A dialog that OnInitDialog has ended is not shown.
    if (!m_bEnded)
        dialog->show();
    const int result = CModalHost::Current().RunModalDialog(*this);
    m_bModal = false;
    // The controls go here, so whatever the caller needs from them must have been copied out
    // before, as OnOK does through UpdateData.
    DestroyWindow();
    return result;
}

bool CDialog::Create(CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
    m_bModal = false;
    if (!Build(pParentWnd))
        return false;
    if (m_template.m_dwStyle & WS_VISIBLE)
        GetWidget()->show();
    return true;
}

// For a modeless dialog this only records the result; the window stays until its owner hides or
// destroys it.
void CDialog::EndDialog(int nResult)
{
    m_bEnded = true;
    m_nModalResult = nResult;
    if (auto* dialog = static_cast<QDialog*>(GetWidget()); dialog && m_bModal)
        dialog->done(nResult);
}

// Fills the controls from the dialog's data. An override that does not call this skips that first
// transfer.
bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

// The default moves nothing. One override serves both directions, told apart by the flag
// UpdateData puts first in the CDataExchange.
void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::UpdateData(bool bSaveAndValidate)
{
    if (!IsWindow())
        return false;
    CDataExchange dx{bSaveAndValidate, this};
    DoDataExchange(&dx);
    return true;
}

bool CDialog::OnControlNotify(unsigned nID, unsigned nCode)
{
    // The first matching entry wins and its handler runs alone, so an entry for a click on IDOK
    // replaces the call to OnOK. The result tells whether anything handled the notification.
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
    // The map keeps its plain pointers after the window is destroyed, so the window is checked
    // before one is handed out. Callers take null as nothing to do, since qobject_cast passes null
    // through.
    return it == m_controls.end() || !IsWindow() ? nullptr : it->second;
}

void CDialog::SetDlgItemText(unsigned nID, const std::string& text)
{
    QWidget* widget = GetDlgItemWidget(nID);
    const QString qtext = CQtText::ToQString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // A changed text emits textChanged, so setting it from code reaches the EN_CHANGE handler
        // as typing does.
        edit->setText(qtext);
        // A text longer than the field shows its start.
        edit->setCursorPosition(0);
    } else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(qtext);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(qtext);
    else if (auto* box = qobject_cast<QGroupBox*>(widget))
        box->setTitle(qtext);
}

std::string CDialog::GetDlgItemText(unsigned nID, std::size_t maxChars) const
{
    QWidget* widget = GetDlgItemWidget(nID);
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        text = edit->text();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        text = combo->currentText();
    std::string out = CQtText::FromQString(text);
    // Cut after the conversion, so maxChars counts the chars of the result and not Qt's UTF-16
    // units. An unknown ID gives an empty string.
    if (out.size() > maxChars)
        out.resize(maxChars);
    return out;
}

// setChecked does not emit clicked, so no BN_CLICKED handler runs, unlike for a click by the user.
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

// Both ends are included, and IDs in the range that are not buttons are passed over: 101 to 103
// with 102 checks 102 and clears the other two.
void CDialog::CheckRadioButton(unsigned nIDFirst, unsigned nIDLast, unsigned nIDCheck)
{
    for (unsigned id = nIDFirst; id <= nIDLast; ++id)
        CheckDlgButton(id, id == nIDCheck);
}

std::vector<unsigned> CDialog::GetRadioGroup(unsigned nIDFirst) const
{
    std::vector<unsigned> group;
    const auto& items = m_template.m_items;
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.m_nID == nIDFirst; });
    for (; it != items.end(); ++it) {
        // The first button usually carries WS_GROUP itself, so the mark ends the group only once a
        // button has been collected. An unknown ID yields an empty list.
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

void CDialog::SetEditSel(unsigned nID, int nStart, int nEnd)
{
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItemWidget(nID))) {
        const int length = static_cast<int>(edit->text().size());
        // A negative or too large end means the end of the text. In a text of 10, 0 and -1 select
        // all 10 characters, while 3 and 5 select two, as Qt wants a length and not an end.
        const int end = nEnd < 0 || nEnd > length ? length : nEnd;
        edit->setSelection(nStart, end - nStart);
    }
}

void CDialog::LimitDlgItemText(unsigned nID, std::size_t nMaxChars)
{
    // Capped before the cast, as a larger limit would not fit Qt's int.
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItemWidget(nID)))
        edit->setMaxLength(static_cast<int>(std::min<std::size_t>(nMaxChars, std::numeric_limits<int>::max())));
}

void CDialog::ShowDlgItem(unsigned nID, bool bShow)
{
    if (QWidget* widget = GetDlgItemWidget(nID))
        widget->setVisible(bShow);
}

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
    // The parent may be a child window, so its top-level window is what the dialog is centred on.
    QWidget* owner = m_pParentWnd && m_pParentWnd->GetWidget() ? m_pParentWnd->GetWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    const QRect over = owner ? owner->frameGeometry() : area;
    QRect placed(QPoint(0, 0), dialog->frameGeometry().size());
    placed.moveCenter(over.center());
    // Right and bottom are corrected before left and top, so a dialog too big for the screen keeps
    // its top left corner in view. At 800 wide on a 640 area, the left edge goes from -80 to -160
    // and then to 0.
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
