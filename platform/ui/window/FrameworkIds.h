#pragma once

// Command, window and string numbers that belong to the framework rather than
// to the program: the program's menus and keys use them for the standard
// commands the framework carries out.
constexpr unsigned ID_FILE_NEW = 0xE100;
constexpr unsigned ID_FILE_OPEN = 0xE101;
constexpr unsigned ID_FILE_SAVE = 0xE103;
constexpr unsigned ID_FILE_SAVE_AS = 0xE104;
constexpr unsigned ID_FILE_PRINT_SETUP = 0xE106;
constexpr unsigned ID_FILE_PRINT = 0xE107;
constexpr unsigned ID_FILE_MRU_FILE1 = 0xE110;
constexpr unsigned ID_FILE_MRU_FILE4 = 0xE113;
constexpr unsigned ID_EDIT_COPY = 0xE122;
constexpr unsigned ID_EDIT_CUT = 0xE123;
constexpr unsigned ID_EDIT_PASTE = 0xE125;
constexpr unsigned ID_EDIT_UNDO = 0xE12B;
constexpr unsigned ID_APP_ABOUT = 0xE140;
constexpr unsigned ID_APP_EXIT = 0xE141;
constexpr unsigned ID_HELP_INDEX = 0xE142;
constexpr unsigned ID_HELP_USING = 0xE143;
constexpr unsigned ID_CONTEXT_HELP = 0xE144;
constexpr unsigned ID_HELP = 0xE145;
constexpr unsigned ID_DEFAULT_HELP = 0xE146;
constexpr unsigned ID_NEXT_PANE = 0xE150;
constexpr unsigned ID_PREV_PANE = 0xE151;

// The first pane of a frame's client area.
constexpr unsigned IDW_PANE_FIRST = 0xE900;

// String numbers.
constexpr unsigned IDS_APP_TITLE = 0xE000;

// Help contexts: a command's topic is its number plus HID_BASE_COMMAND, a
// window's (the main window's or a dialog's resource id) plus
// HID_BASE_RESOURCE.
constexpr unsigned HID_BASE_COMMAND = 0x10000;
constexpr unsigned HID_BASE_RESOURCE = 0x20000;

// The framework's own dialogs, named for their help topics.
constexpr unsigned IDD_FILE_OPEN = 0x7001;
constexpr unsigned IDD_FILE_SAVE = 0x7002;
constexpr unsigned IDD_PRINT_SETUP = 0x7003;

// Dialog results and the button ids that give them.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
