/*
 * Fills a dialog's combo box and copies its selected index to or from a variable, doing nothing
 * when the id names no combo box.
 */
#include "platform/ui/dialog/ListExchange.h"

#include "platform/ui/dialog/CDataExchange.h"
#include "platform/ui/dialog/CDialog.h"
#include "platform/ui/qt/CQtText.h"

#include <QComboBox>

namespace {

QComboBox* ListOf(const CDialog& dialog, unsigned nIDC)
{
    return qobject_cast<QComboBox*>(dialog.GetDlgItemWidget(nIDC));
}

} // namespace

void FillDlgList(CDialog& dialog, unsigned nIDC, const std::vector<std::string>& texts)
{
    QComboBox* list = ListOf(dialog, nIDC);
    if (!list)
        return;
    // Clearing drops the old selection too, so an index is loaded after the list is filled.
    list->clear();
    for (const std::string& text : texts)
        list->addItem(CQtText::ToQString(text));
}

void DDX_CBIndex(CDataExchange* pDX, unsigned nIDC, int& value)
{
    QComboBox* list = ListOf(*pDX->m_pDlgWnd, nIDC);
    if (!list)
        return;
    if (pDX->m_bSaveAndValidate)
        value = list->currentIndex();
    else
        list->setCurrentIndex(value);
}
