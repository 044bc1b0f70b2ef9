/*
 * Names the numbers by which templates, controls, commands and strings are found, so that the
 * tables that define them and the code that asks for them agree. A number has to be unique only
 * within its kind: 103 is both a dialog template and the memo field.
 */
#pragma once

// The program's own resource, command, control and string numbers.

// The main window's menu, keys, icon and document strings.
constexpr unsigned IDR_MAINFRAME = 2;

// Dialog templates.
constexpr unsigned IDD_ABOUTBOX = 100;
constexpr unsigned IDD_ENTRY = 101;
constexpr unsigned IDD_FIND = 102;
constexpr unsigned IDD_IMPORT = 103;
constexpr unsigned IDD_IMPORT_ACCOUNT = 105;
constexpr unsigned IDD_IMPORT_DATES = 106;
constexpr unsigned IDD_SPLASH = 104;
constexpr unsigned IDD_PRINT = 1538;
constexpr unsigned IDD_PRINT_STATUS = 30722;

// Controls of the entry dialog.
constexpr unsigned IDC_MEMO = 103;
constexpr unsigned IDC_AMOUNT = 104;
constexpr unsigned IDC_CODE = 105;
constexpr unsigned IDC_DATE = 106;
// Debit and Credit follow each other in the order of the entry dialog's choice, 0 and 1.
constexpr unsigned IDC_DEBIT = 110;
constexpr unsigned IDC_CREDIT = 111;

// Controls of the Find dialog.
constexpr unsigned IDC_FIND_WHAT = 120;

// Controls of the import dialogs.
constexpr unsigned IDC_IMPORT_TYPE = 121;
constexpr unsigned IDC_SKIP_DUPLICATES = 122;
constexpr unsigned IDC_IMPORT_ACCOUNT = 123;
// These three are consecutive, in the order in which ImportDatesTemplate places its radio buttons.
constexpr unsigned IDC_DATES_MDY = 124;
constexpr unsigned IDC_DATES_DMY = 125;
constexpr unsigned IDC_DATES_YMD = 126;

// Commands.
constexpr unsigned ID_ADD_ENTRY = 32768;
// Commands count up from 0x8000 with a few numbers left out, such as 32772, so the next number in
// the list cannot be taken for granted.
constexpr unsigned ID_DELETE_ENTRY = 32769;
constexpr unsigned ID_EDIT_ENTRY = 32770;
constexpr unsigned ID_UNDELETE = 32771;
constexpr unsigned ID_SPLIT_COLOR = 32773;
constexpr unsigned ID_BALANCE_COLUMN = 32774;
constexpr unsigned ID_HELP_CONTENTS = 32776;
constexpr unsigned ID_FIND = 32777;
constexpr unsigned ID_FIND_NEXT = 32778;
constexpr unsigned ID_FILE_IMPORT = 32779;
constexpr unsigned ID_FILE_EXPORT = 32780;

// Strings.
constexpr unsigned IDS_DELETE_QUESTION = 3;
constexpr unsigned IDS_DELETE_CAPTION = 4;
constexpr unsigned IDS_TOTAL_LABEL = 5;
constexpr unsigned IDS_LEDGER_FULL = 6;
constexpr unsigned IDS_CLIPBOARD_ONLY_COPY = 7;
constexpr unsigned IDS_CANNOT_FIND = 8;
constexpr unsigned IDS_IMPORTED = 9;
constexpr unsigned IDS_NOTHING_IMPORTED = 10;
constexpr unsigned IDS_MORE_REASONS = 11;
constexpr unsigned IDS_AMOUNT_TOO_LARGE = 20;
constexpr unsigned IDS_PRINT_ON_PORT = 61504;
constexpr unsigned IDS_PRINT_START_FAILED = 61702;
constexpr unsigned IDS_PRINT_FAILED = 61703;
