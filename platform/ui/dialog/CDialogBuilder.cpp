#include "platform/ui/dialog/CDialogBuilder.h"

#include "platform/ui/desktop/CIconStore.h"
#include "platform/ui/dialog/DialogNotifications.h"
#include "platform/ui/gfx/MulDiv.h"
#include "platform/ui/qt/CGroupBoxWidget.h"
#include "platform/ui/qt/CQtText.h"
#include "platform/ui/qt/CWindows1252Validator.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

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
    const CDialogWidget::Notify& m_notify;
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
                     [notify = build.m_notify, id = item.m_nID] { notify(id, EN_CHANGE); });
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
                     [notify = build.m_notify, id = item.m_nID] { notify(id, BN_CLICKED); });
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
                     [notify = build.m_notify, radio, group = build.m_pRadioGroup, id = item.m_nID] {
                         for (QAbstractButton* other : group->buttons())
                             other->setChecked(other == radio);
                         notify(id, BN_CLICKED);
                     });
    build.m_pOwner->WatchAccessKey(radio);
    return radio;
}

QWidget* BuildCheckBox(CControlBuild& build, const CDialogItemTemplate& item)
{
    auto* box = new QCheckBox(CQtText::ToQString(item.m_strText), build.m_pOwner);
    QObject::connect(box, &QCheckBox::clicked,
                     [notify = build.m_notify, id = item.m_nID] { notify(id, BN_CLICKED); });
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
// the focus. A label without a key still names an edit or list right after
// it, which has no text of its own, for screen readers.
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
            const EControlKind kind = items[next].m_kind;
            const bool untitled = next == i + 1 && (kind == EControlKind::edit || kind == EControlKind::dropDownList);
            if (label->text().contains('&') || untitled)
                label->setBuddy(target);
        } else {
            static_cast<CGroupBoxWidget*>(widgets[i])->SetBuddy(target);
        }
    }
}

} // namespace

CDialogBuilder::CDialogBuilder(const CDialogTemplate& dialogTemplate, CDialogWidget::Notify notify)
    : m_template(dialogTemplate)
    , m_notify(std::move(notify))
{
}

CDialogWidget* CDialogBuilder::Build(QWidget* parent)
{
    auto* dialog = new CDialogWidget(m_notify, parent);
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
    const CRect size = MapDialogRect({0, 0, m_template.cx, m_template.cy}, m_cxChar, m_cyChar);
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

CRect CDialogBuilder::MapDialogRect(const CRect& units, int cxChar, int cyChar)
{
    return {MulDiv(units.left, cxChar, 4), MulDiv(units.top, cyChar, 8), MulDiv(units.right, cxChar, 4),
            MulDiv(units.bottom, cyChar, 8)};
}

void CDialogBuilder::BuildControls(CDialogWidget* dialog)
{
    CControlBuild build{m_notify, dialog};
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
        const CRect r = MapDialogRect({item.x, item.y, item.x + item.cx, item.y + item.cy}, m_cxChar, m_cyChar);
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
