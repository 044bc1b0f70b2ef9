/*
 * Describes the three dialogs of an import as data: the choice of file type, of account and of
 * date order. The functions differ in id, height and controls, while Dialog supplies what they
 * share: the caption bar, the font, the width and the OK and Cancel buttons. Each template is
 * built on the first call and kept in a static, so the reference a caller gets stays good for
 * later calls.
 */
#include "resources/ImportTemplate.h"

#include "platform/ui/dialog/DialogItems.h"
#include "platform/ui/window/FrameworkIds.h"
#include "resources/ResourceIds.h"

namespace {

// The items come by value so that the buttons can be appended and the whole list moved into the
// result. The caller's controls stay ahead of OK and Cancel in the list.
CDialogTemplate Dialog(unsigned nID, std::string strCaption, int cy, std::vector<CDialogItemTemplate> items)
{
    using namespace DialogItems;
    // The buttons fill x 170 to 210 of the 216 units of width, so a control beside them has to end
    // before 170; the widest ones here end at 165.
    items.push_back(DefaultButton(IDOK, "OK", 170, 6, 40, 15));
    items.push_back(PushButton(IDCANCEL, "Cancel", 170, 24, 40, 15));
    return {.m_nID = nID, .m_strCaption = std::move(strCaption), .x = 0, .y = 0, .cx = 216, .cy = cy,
            .m_dwStyle = WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .m_nPointSize = 8, .m_strFaceName = "MS Sans Serif",
            .m_items = std::move(items)};
}

} // namespace

const CDialogTemplate& ImportTemplate()
{
    using namespace DialogItems;
    static const CDialogTemplate dialog = Dialog(IDD_IMPORT, "Import", 60,
                                                 {
                                                     Text(0, "File &type:", 10, 10, 60, 8),
                                                     DropDownList(IDC_IMPORT_TYPE, 10, 20, 100, 48),
                                                     AutoCheckBox(IDC_SKIP_DUPLICATES, "Skip entries already in the ledger",
                                                                  10, 40, 150, 12),
                                                 });
    return dialog;
}

const CDialogTemplate& ImportAccountTemplate()
{
    using namespace DialogItems;
    // The drop-down list runs past the dialog's height of 56 (30 + 80 = 110) because a drop-down's
    // height in a template counts its opened list.
    static const CDialogTemplate dialog = Dialog(IDD_IMPORT_ACCOUNT, "Import", 56,
                                                 {
                                                     Text(0, "The file holds the entries of several accounts.", 10, 6,
                                                          155, 8),
                                                     Text(0, "&Import the entries of:", 10, 20, 150, 8),
                                                     DropDownList(IDC_IMPORT_ACCOUNT, 10, 30, 150, 80),
                                                 });
    return dialog;
}

const CDialogTemplate& ImportDatesTemplate()
{
    using namespace DialogItems;
    // WS_GROUP on the first radio button starts a group that the next two join by not having it,
    // so picking one order clears the others.
    static const CDialogTemplate dialog = Dialog(IDD_IMPORT_DATES, "Import", 80,
                                                 {
                                                     Text(0, "The file's dates can be read in more than one order.", 10,
                                                          6, 155, 18),
                                                     Text(0, "Read them as:", 10, 26, 150, 8),
                                                     AutoRadioButton(IDC_DATES_MDY, "&Month first (MM/DD/YYYY)", 10, 38,
                                                                     150, 10, WS_GROUP | WS_TABSTOP),
                                                     AutoRadioButton(IDC_DATES_DMY, "&Day first (DD/MM/YYYY)", 10, 50, 150,
                                                                     10),
                                                     AutoRadioButton(IDC_DATES_YMD, "&Year first (YYYY/MM/DD)", 10, 62, 150,
                                                                     10),
                                                 });
    return dialog;
}
