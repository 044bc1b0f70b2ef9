#include "platform/ui/dialog/CDialog.h"

#include "platform/ui/dialog/CDialogWidget.h"
#include "platform/ui/qt/CGroupBoxWidget.h"
#include "platform/ui/desktop/CIconStore.h"
#include "platform/ui/dialog/CModalHost.h"
#include "platform/ui/dialog/CModalSeam.h"
#include "platform/ui/dialog/ReactivateOwner.h"
#include "platform/ui/gfx/MulDiv.h"
#include "platform/ui/qt/CQtText.h"
#include "platform/ui/qt/CWindows1252Validator.h"
#include "platform/ui/window/FrameworkIds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace {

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
    switch (style & 0x3) {
    case SS_CENTER:
        return Qt::AlignHCenter | Qt::AlignTop;
    case SS_RIGHT:
        return Qt::AlignRight | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

// What building the controls of one dialog carries from one to the next.
struct CControlBuild {
    CDialog& m_dialog;
    CDialogWidget* m_pOwner;
    // The group the radio buttons being built join; a new one starts at
    // WS_GROUP.
    QButtonGroup* m_pRadioGroup = nullptr;
};

QWidget* BuildText(CControlBuild& build, const CDialogItemTemplate& item)
{
    auto* label = new QLabel(CQtText::ToQString(item.m_strText), build.m_pOwner);
    label->setAlignment(TextAlignment(item.m_dwStyle));
    label->setWordWrap(true);
    return label;
}

QWidget* BuildIcon(CControlBuild& build, const CDialogItemTemplate& item)
{
    auto* label = new QLabel(build.m_pOwner);
    if (const char* const* xpm = CIconStore::Find(item.m_strText.empty() ? 0 : std::stoul(item.m_strText)))
        label->setPixmap(QPixmap(xpm));
    return label;
}

QWidget* BuildEdit(CControlBuild& build, const CDialogItemTemplate& item)
{
    auto* edit = new QLineEdit(build.m_pOwner);
    edit->setValidator(new CWindows1252Validator(edit));
    QObject::connect(edit, &QLineEdit::textChanged,
                     [dialog = &build.m_dialog, id = item.m_nID] { dialog->OnControlNotify(id, EN_CHANGE); });
    build.m_pOwner->WatchEdit(edit, item.m_nID);
    return edit;
}

QWidget* BuildButton(CControlBuild& build, const CDialogItemTemplate& item)
{
    auto* button = new QPushButton(CQtText::ToQString(item.m_strText), build.m_pOwner);
    // A push button with the focus is the default one: Enter there presses
    // it, not the template's default button.
    button->setAutoDefault(true);
    button->setDefault(item.m_kind == EControlKind::defaultButton);
    QObject::connect(button, &QPushButton::clicked,
                     [dialog = &build.m_dialog, id = item.m_nID] { dialog->OnControlNotify(id, BN_CLICKED); });
    build.m_pOwner->WatchAccessKey(button);
    return button;
}

QWidget* BuildGroupBox(CControlBuild& build, const CDialogItemTemplate& item)
{
    return new CGroupBoxWidget(CQtText::ToQString(item.m_strText), build.m_pOwner);
}

QWidget* BuildRadioButton(CControlBuild& build, const CDialogItemTemplate& item)
{
    auto* radio = new QRadioButton(CQtText::ToQString(item.m_strText), build.m_pOwner);
    if (!build.m_pRadioGroup) {
        build.m_pRadioGroup = new QButtonGroup(build.m_pOwner);
        build.m_pRadioGroup->setExclusive(false);
    }
    build.m_pRadioGroup->addButton(radio);
    // Checking one button of the group clears the others, as
    // CheckRadioButton does.
    QObject::connect(radio, &QRadioButton::clicked,
                     [dialog = &build.m_dialog, radio, group = build.m_pRadioGroup, id = item.m_nID] {
                         for (QAbstractButton* other : group->buttons())
                             other->setChecked(other == radio);
                         dialog->OnControlNotify(id, BN_CLICKED);
                     });
    build.m_pOwner->WatchAccessKey(radio);
    return radio;
}

QWidget* BuildCheckBox(CControlBuild& build, const CDialogItemTemplate& item)
{
    auto* box = new QCheckBox(CQtText::ToQString(item.m_strText), build.m_pOwner);
    QObject::connect(box, &QCheckBox::clicked,
                     [dialog = &build.m_dialog, id = item.m_nID] { dialog->OnControlNotify(id, BN_CLICKED); });
    build.m_pOwner->WatchAccessKey(box);
    return box;
}

QWidget* BuildDropDownList(CControlBuild& build, const CDialogItemTemplate&)
{
    auto* list = new QComboBox(build.m_pOwner);
    build.m_pOwner->WatchControl(list);
    return list;
}

using ControlBuilder = QWidget* (*)(CControlBuild& build, const CDialogItemTemplate& item);

ControlBuilder BuilderFor(EControlKind kind)
{
    switch (kind) {
    case EControlKind::text:
        return BuildText;
    case EControlKind::icon:
        return BuildIcon;
    case EControlKind::edit:
        return BuildEdit;
    case EControlKind::pushButton:
    case EControlKind::defaultButton:
        return BuildButton;
    case EControlKind::groupBox:
        return BuildGroupBox;
    case EControlKind::radioButton:
    case EControlKind::autoRadioButton:
        return BuildRadioButton;
    case EControlKind::autoCheckBox:
        return BuildCheckBox;
    case EControlKind::dropDownList:
        break;
    }
    return BuildDropDownList;
}

// A label's or group box's access key moves to the next control that takes
// the focus.
void LinkAccessKeys(const std::vector<CDialogItemTemplate>& items, const std::vector<QWidget*>& widgets)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].m_kind != EControlKind::text && items[i].m_kind != EControlKind::groupBox)
            continue;
        std::size_t next = i + 1;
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

} // namespace

CDialog::CDialog(const CDialogTemplate& dialogTemplate, CWnd* pParentWnd)
    : m_template(dialogTemplate)
    , m_pParentWnd(pParentWnd)
{
}

QWidget* CDialog::CreateWidget(QWidget* parent, unsigned long)
{
    auto* dialog = new CDialogWidget([this](unsigned nID, unsigned nCode) { OnControlNotify(nID, nCode); }, parent);
    QFont font(CQtText::ToQString(m_template.m_strFaceName), m_template.m_nPointSize);
    dialog->setFont(font);
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_cxChar = std::max(1, (letters / 26 + 1) / 2);
    m_cyChar = std::max(1, metrics.height());

    Qt::WindowFlags flags = Qt::Dialog;
    if (m_template.m_dwStyle & WS_CAPTION) {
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
        auto* frame = new QFrame(dialog);
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(2);
        frame->setGeometry(1, 1, size.Width() - 2, size.Height() - 2);
    }
    BuildControls(dialog);
    return dialog;
}

CRect CDialog::MapDialogRect(const CRect& units) const
{
    return {MulDiv(units.left, m_cxChar, 4), MulDiv(units.top, m_cyChar, 8), MulDiv(units.right, m_cxChar, 4),
            MulDiv(units.bottom, m_cyChar, 8)};
}

void CDialog::BuildControls(QWidget* dialog)
{
    CControlBuild build{*this, static_cast<CDialogWidget*>(dialog)};
    const auto& items = m_template.m_items;
    std::vector<QWidget*> widgets(items.size(), nullptr);
    QWidget* previousTabStop = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CDialogItemTemplate& item = items[i];
        // A group runs from a control marked WS_GROUP to the next one so
        // marked; the radio buttons inside it clear each other.
        if (item.m_dwStyle & WS_GROUP)
            build.m_pRadioGroup = nullptr;
        QWidget* widget = BuilderFor(item.m_kind)(build, item);
        const CRect r = MapDialogRect({item.x, item.y, item.x + item.cx, item.y + item.cy});
        const int height = item.m_kind == EControlKind::dropDownList ? widget->sizeHint().height() : r.Height();
        // The template's width was measured in another font: a button's mark
        // and label keep the room they need, so the label is never cut.
        int width = r.Width();
        if (IsRadio(item.m_kind) || item.m_kind == EControlKind::autoCheckBox)
            width = std::max(width, widget->sizeHint().width());
        widget->setGeometry(r.left, r.top, width, height);
        widget->setVisible(item.m_bVisible);
        if (TakesFocus(item.m_kind)) {
            if (item.m_dwStyle & WS_TABSTOP) {
                widget->setFocusPolicy(Qt::StrongFocus);
                if (previousTabStop)
                    QWidget::setTabOrder(previousTabStop, widget);
                previousTabStop = widget;
            } else {
                widget->setFocusPolicy(Qt::ClickFocus);
            }
        } else {
            widget->setFocusPolicy(Qt::NoFocus);
        }
        widgets[i] = widget;
        if (item.m_nID != 0)
            m_controls[item.m_nID] = widget;
    }
    LinkAccessKeys(items, widgets);
}

bool CDialog::Build(CWnd* pParentWnd)
{
    m_bEnded = false;
    m_nModalResult = -1;
    m_controls.clear();
    if (!CWnd::Create(m_template.m_dwStyle & ~WS_VISIBLE, {}, pParentWnd, m_template.m_nID))
        return false;
    QWidget* dialog = GetWidget();
    const CRect place = MapDialogRect({m_template.x, m_template.y, m_template.x, m_template.y});
    QPoint origin(place.left, place.top);
    if (pParentWnd && pParentWnd->GetClientWidget())
        origin = pParentWnd->GetClientWidget()->mapToGlobal(origin);
    dialog->move(origin);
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
    m_pParentWnd = pParentWnd;
    m_bModal = false;
    if (!Build(pParentWnd))
        return false;
    if (m_template.m_dwStyle & WS_VISIBLE)
        GetWidget()->show();
    return true;
}

void CDialog::EndDialog(int nResult)
{
    m_bEnded = true;
    m_nModalResult = nResult;
    if (auto* dialog = static_cast<QDialog*>(GetWidget()); dialog && m_bModal)
        dialog->done(nResult);
}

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

void CDialog::DoDataExchange(CDataExchange*) {}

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
    return it == m_controls.end() || !IsWindow() ? nullptr : it->second;
}

void CDialog::SetDlgItemText(unsigned nID, const std::string& text)
{
    QWidget* widget = GetDlgItemWidget(nID);
    const QString qtext = CQtText::ToQString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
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
    for (unsigned id = nIDFirst; id <= nIDLast; ++id)
        CheckDlgButton(id, id == nIDCheck);
}

std::vector<unsigned> CDialog::GetRadioGroup(unsigned nIDFirst) const
{
    std::vector<unsigned> group;
    const auto& items = m_template.m_items;
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.m_nID == nIDFirst; });
    for (; it != items.end(); ++it) {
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
    for (const auto& [nID, widget] : m_controls)
        if (widget == focus)
            return nID;
    return 0;
}

void CDialog::SetEditSel(unsigned nID, int nStart, int nEnd)
{
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItemWidget(nID))) {
        const int length = static_cast<int>(edit->text().size());
        const int end = nEnd < 0 || nEnd > length ? length : nEnd;
        edit->setSelection(nStart, end - nStart);
    }
}

void CDialog::LimitDlgItemText(unsigned nID, std::size_t nMaxChars)
{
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
    QWidget* owner = m_pParentWnd && m_pParentWnd->GetWidget() ? m_pParentWnd->GetWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    const QRect over = owner ? owner->frameGeometry() : area;
    QRect placed(QPoint(0, 0), dialog->frameGeometry().size());
    placed.moveCenter(over.center());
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
