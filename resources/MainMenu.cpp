/*
 * Holds the menu bar as one nested constant: a nameless root whose children are the popups, whose
 * items in turn carry the command ids. Where an item and a key of MainAccelerators have the same
 * id, both reach the same command. The tree is built once, on the first call.
 */
#include "resources/MainMenu.h"

#include "resources/ResourceIds.h"
#include "platform/ui/window/FrameworkIds.h"

const CMenuItemTemplate& MainMenu()
{
    // Built before the menu, whose lists copy it wherever a dividing line goes.
    static const CMenuItemTemplate separator{"", 0, MF_SEPARATOR, {}};
    // The text after the tab is a label and binds no key, so a changed shortcut has to be changed
    // in MainAccelerators too. Recent File is a greyed placeholder under the first id of the
    // recent-file range, which CLedgerApp maps to an open and an update handler.
    static const CMenuItemTemplate menu{
        "", 0, 0,
        {
            {"&File", 0, 0,
             {
                 {"&New\tCtrl+N", ID_FILE_NEW, 0, {}},
                 {"&Open...\tCtrl+O", ID_FILE_OPEN, 0, {}},
                 {"&Save\tCtrl+S", ID_FILE_SAVE, 0, {}},
                 {"Save &As...", ID_FILE_SAVE_AS, 0, {}},
                 separator,
                 {"&Import...", ID_FILE_IMPORT, 0, {}},
                 {"&Export...", ID_FILE_EXPORT, 0, {}},
                 separator,
                 {"&Print...\tCtrl+P", ID_FILE_PRINT, 0, {}},
                 {"P&rint Setup...", ID_FILE_PRINT_SETUP, 0, {}},
                 separator,
                 {"Recent File", ID_FILE_MRU_FILE1, MF_GRAYED, {}},
                 separator,
                 {"E&xit", ID_APP_EXIT, 0, {}},
             }},
            {"&Edit", 0, 0,
             {
                 {"&Undelete\tCtrl+Z", ID_UNDELETE, 0, {}},
                 separator,
                 {"Cu&t\tCtrl+X", ID_EDIT_CUT, 0, {}},
                 {"&Copy\tCtrl+C", ID_EDIT_COPY, 0, {}},
                 {"&Paste\tCtrl+V", ID_EDIT_PASTE, 0, {}},
                 separator,
                 {"&Edit Entry...\tEnter", ID_EDIT_ENTRY, 0, {}},
                 {"&Add Entry...\tIns", ID_ADD_ENTRY, 0, {}},
                 {"&Delete Entry\tDel", ID_DELETE_ENTRY, 0, {}},
                 separator,
                 {"&Find...\tCtrl+F", ID_FIND, 0, {}},
                 {"Find &Next\tF3", ID_FIND_NEXT, 0, {}},
             }},
            {"&Options", 0, 0,
             {
                 {"&Split Color", ID_SPLIT_COLOR, 0, {}},
                 {"&Balance Column", ID_BALANCE_COLUMN, 0, {}},
             }},
            {"&Help", 0, 0,
             {
                 {"&Contents\tF1", ID_HELP_CONTENTS, 0, {}},
                 {"&Using Help", ID_HELP_USING, 0, {}},
                 separator,
                 {"&About Folvane...", ID_APP_ABOUT, 0, {}},
             }},
        }};
    return menu;
}
