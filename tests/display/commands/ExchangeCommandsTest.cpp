/*
 * Tests import and export from the ledger window against QIF, CSV and OFX files written into the
 * test's own home folder. Import queues the answers for the whole chain (file dialog, options,
 * further questions, closing message), runs the command and checks that each answer was used.
 * Tests then compare the entries, the message, the modified flag, the number of change notices and
 * the bytes of the ledger file. Where the command-line tool does the same job, its output is the
 * expected value, so window and tool are held to the same bytes.
 */
#include "tests/support/CLedgerViewFixture.h"

#include "platform/core/CDocumentObserver.h"
#include "platform/ui/dialog/CDialog.h"
#include "platform/ui/window/FrameworkIds.h"
#include "resources/ResourceIds.h"

#include <QComboBox>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Asked = CScriptedModalHost::Asked;

// Counts what the ledger tells its views.
class CChangeCounter : public CDocumentObserver {
public:
    // Each notice counts as one, whatever its hint, so the tests can tell one notice for a whole
    // import from one for each entry.
    void OnDocumentChanged(std::int32_t) override { ++m_nChanges; }
    int m_nChanges = 0;
};

// Binary mode keeps line ends as they are, which byte comparisons need. A file that cannot be
// opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What `folvane-cli export` writes for the ledger, as "csv" or "qif".
std::string ToolExport(const std::filesystem::path& home, const std::filesystem::path& ledger, const std::string& type)
{
    // FOLVANE_HOME points the tool at the test's home folder, so it works with the settings the
    // test has written there. FOLVANE_CLI is a string literal joined in by the compiler, and the
    // single quotes keep a path with spaces in one piece.
    const std::string command = std::string("FOLVANE_HOME='") + home.string() + "' '" FOLVANE_CLI "' export '"
                                + ledger.string() + "' --" + type;
    std::string bytes;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        // Appends exactly the n bytes read, so zero bytes in the output are kept; n is 0 at the
        // end of the output.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            bytes.append(buffer, n);
        // pclose waits for the tool and gives its exit status; anything but 0 means that it
        // failed.
        EXPECT_EQ(::pclose(pipe), 0);
    }
    // Two empty results would compare equal, so an export that gave nothing is reported here.
    EXPECT_FALSE(bytes.empty()) << type;
    return bytes;
}

class ExchangeCommandsTest : public CLedgerViewFixture {
protected:
    // Answers the account dialog: notes the accounts it lists, takes the one
    // at nIndex.
    static std::function<void(CDialog&)> ChooseAccount(std::vector<std::string>& accounts, int nIndex)
    {
        // The list is captured by reference and filled while the dialog runs, so the caller's
        // vector must live until the import is over. The index is copied.
        return [&accounts, nIndex](CDialog& d) {
            auto* list = qobject_cast<QComboBox*>(d.GetDlgItemWidget(IDC_IMPORT_ACCOUNT));
            // Ends only the handler, not the test; the dialog is then left without its OK.
            ASSERT_TRUE(list);
            for (int i = 0; i < list->count(); ++i)
                accounts.push_back(list->itemText(i).toStdString());
            list->setCurrentIndex(nIndex);
            CScriptedModalHost::Click(d, IDOK);
        };
    }

    // Opens three entries, on the 1st, 3rd and 9th, with gaps between them in which imported ones
    // can land.
    void OpenMarch()
    {
        Open({{1, 250000, false, "DEP", "Opening balance"},
              {3, 120000, true, "101", "Rent"},
              {9, 4599, true, "102", "Groceries"}});
        // The file as it is before any import; later comparisons show that importing alone writes
        // nothing to it.
        m_ledgerBytes = ReadBytes(m_home.Path() / "march.fvn");
        // Added after opening, so that the notices of loading are not counted.
        Doc()->AddView(&m_changes);
    }
    void TearDown() override
    {
        // The counter is a member of this class and is destroyed before the base fixture's
        // members, so the document has to let go of it first. This runs after tests that never
        // added it, too.
        if (Doc())
            Doc()->RemoveView(&m_changes);
        CLedgerViewFixture::TearDown();
    }

    std::filesystem::path Write(const std::string& name, const std::string& text) const
    {
        const auto path = m_home.Path() / name;
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete when its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Import of the file, its type as its name suggests, duplicates skipped
    // unless told; then dialogs runs each further dialog in turn.
    void Import(const std::filesystem::path& file, bool bSkip = true,
                const std::vector<std::function<void(CDialog&)>>& dialogs = {})
    {
        // The answers are queued in the order in which the command asks for them, all before it
        // runs.
        m_host.ChooseFile(file);
        m_host.OnDialog([bSkip](CDialog& d) {
            // Skipping duplicates is the preset, so clearing it takes one click and keeping it
            // none.
            EXPECT_TRUE(d.IsDlgButtonChecked(IDC_SKIP_DUPLICATES));
            if (!bSkip)
                CScriptedModalHost::Click(d, IDC_SKIP_DUPLICATES);
            CScriptedModalHost::Click(d, IDOK);
        });
        for (const auto& dialog : dialogs)
            m_host.OnDialog(dialog);
        // The closing message comes for a refused file as well as for an import that worked, so
        // one answer serves both.
        m_host.AnswerMessageBox(IDOK);
        ASSERT_TRUE(Run(ID_FILE_IMPORT));
        // An answer left over means that a question the test expected was not asked, which the
        // count of unexpected ones cannot show.
        EXPECT_TRUE(m_host.IsScriptDone());
        EXPECT_EQ(m_host.GetUnexpected(), 0);
    }

    // With no message yet it gives an empty string, as back() must not be called on an empty list.
    std::string LastMessage() const { return m_host.GetMessages().empty() ? "" : m_host.GetMessages().back(); }

    // The entries as "code|memo|M/D/YY|amount|D or C".
    Strings Entries() const
    {
        Strings entries;
        for (int i = 0; i < Doc()->GetItemCount(); ++i) {
            CItem& item = *Doc()->GetItem(i);
            // The amount is in cents and has no sign; the last letter carries the direction. The
            // rent reads "101|Rent|3/3/94|120000|D". Dates follow the regional settings, so the
            // form above holds for the default ones.
            entries.push_back(item.m_strCode + "|" + item.m_strMemo + "|" + item.m_date.Format() + "|"
                              + std::to_string(item.m_amount.GetAmount()) + "|" + (item.m_bDebit ? "D" : "C"));
        }
        return entries;
    }

    // The notices are counted from OpenMarch on or from the last reset, so after several refused
    // imports this covers all of them together.
    void ExpectUnchanged(const Strings& before) const
    {
        EXPECT_EQ(Entries(), before);
        EXPECT_FALSE(Doc()->IsModified());
        EXPECT_EQ(m_changes.m_nChanges, 0);
        EXPECT_EQ(ReadBytes(m_home.Path() / "march.fvn"), m_ledgerBytes);
    }

    CChangeCounter m_changes;
    std::string m_ledgerBytes;
};

// As a personal finance program writes a register: its account list first,
// then the bank section with amounts in thousands.
TEST_F(ExchangeCommandsTest, APeersQifJoinsTheLedgerInDateOrderAsOneUnsavedChange)
{
    OpenMarch();
    const auto qif = Write("peer.qif", "!Option:AutoSwitch\r\n!Account\r\nNChecking\r\nTBank\r\n^\r\n"
                                       "!Clear:AutoSwitch\r\n!Account\r\nNChecking\r\nTBank\r\n^\r\n!Type:Bank\r\n"
                                       "D03/05/1994\r\nT-1,200.00\r\nN103\r\nMCar repair\r\n^\r\n"
                                       "D03/02/1994\r\nT500.00\r\nMRefund\r\n^\r\n");
    // The file lists the 5th before the 2nd and gives its amounts signed: T-1,200.00 becomes a
    // debit of 120000 cents, T500.00 a credit of 50000.
    Import(qif);
    EXPECT_EQ(Entries(), (Strings{"DEP|Opening balance|3/1/94|250000|C", "|Refund|3/2/94|50000|C",
                                  "101|Rent|3/3/94|120000|D", "103|Car repair|3/5/94|120000|D",
                                  "102|Groceries|3/9/94|4599|D"}));
    EXPECT_EQ(LastMessage(), "Imported 2 entries; passed over 0 already in the ledger.");
    EXPECT_EQ(m_host.GetAsked().back().m_box.m_strCaption, "Folvane");
    // Two entries came in but the views are told once.
    EXPECT_EQ(m_changes.m_nChanges, 1);
    EXPECT_TRUE(Doc()->IsModified());
    // Row 1 is the refund of 3/2, the first of the new entries in the ledger though the second in
    // the file.
    EXPECT_EQ(View()->GetCurrentRow(), 1);
    EXPECT_EQ(Doc()->GetTotal().GetAmount(), 250000 + 50000 - 120000 - 120000 - 4599);
    // Not saved until the user saves.
    EXPECT_EQ(ReadBytes(m_home.Path() / "march.fvn"), m_ledgerBytes);
}

TEST_F(ExchangeCommandsTest, ABanksOfxStatementIsImported)
{
    OpenMarch();
    const auto ofx = Write("bank.ofx",
                           "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\n"
                           "CHARSET:1252\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n"
                           "<OFX>\n<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS>"
                           "<DTSERVER>19940310120000<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>\n<BANKMSGSRSV1>\n"
                           "<STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>\n<STMTRS><CURDEF>USD"
                           "<BANKACCTFROM><BANKID>121000248<ACCTID>555<ACCTTYPE>CHECKING</BANKACCTFROM>\n"
                           "<BANKTRANLIST><DTSTART>19940301<DTEND>19940310\n"
                           "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>19940304<TRNAMT>-25.00<FITID>1<NAME>Fuel</STMTTRN>\n"
                           "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>19940308<TRNAMT>100.10<FITID>2<NAME>Pay</STMTTRN>\n"
                           "</BANKTRANLIST><LEDGERBAL><BALAMT>0<DTASOF>19940310</LEDGERBAL></STMTRS></STMTTRNRS>\n"
                           "</BANKMSGSRSV1>\n</OFX>\n");
    // Scripted by hand instead of through Import, because the options dialog itself is examined:
    // the ending .ofx must have chosen the type.
    m_host.ChooseFile(ofx);
    m_host.OnDialog([](CDialog& d) {
        auto* type = qobject_cast<QComboBox*>(d.GetDlgItemWidget(IDC_IMPORT_TYPE));
        ASSERT_TRUE(type);
        EXPECT_EQ(type->currentText().toStdString(), "OFX/QFX");
        CScriptedModalHost::Click(d, IDOK);
    });
    m_host.AnswerMessageBox(IDOK);
    ASSERT_TRUE(Run(ID_FILE_IMPORT));
    ASSERT_EQ(LastMessage(), "Imported 2 entries; passed over 0 already in the ledger.");
    ASSERT_EQ(Doc()->GetItemCount(), 5);
    // The 4th falls between the entries of the 3rd and the 9th, so the two new ones take rows 2
    // and 3.
    EXPECT_EQ(Doc()->GetItem(2)->m_date.Format(), "3/4/94");
    EXPECT_EQ(Doc()->GetItem(2)->m_amount.GetAmount(), 2500);
    EXPECT_TRUE(Doc()->GetItem(2)->m_bDebit);
    EXPECT_EQ(Doc()->GetItem(3)->m_date.Format(), "3/8/94");
    EXPECT_EQ(Doc()->GetItem(3)->m_amount.GetAmount(), 10010);
    EXPECT_FALSE(Doc()->GetItem(3)->m_bDebit);
    EXPECT_EQ(m_changes.m_nChanges, 1);
}

// Each peer's file, imported in the window and saved, gives the ledger file
// that `folvane-cli import --skip-duplicates` gives, byte for byte.
TEST_F(ExchangeCommandsTest, APeersFileGivesTheLedgerTheToolGives)
{
    OpenMarch();
    const auto ledger = m_home.Path() / "march.fvn";
    const auto tool = m_home.Path() / "tool.fvn";
    struct Case {
        const char* m_pszName;
        const char* m_pszText;
    };
    // The texts differ in how they write dates (03/14/1994, 3/16/1994, 03/20'94), in their order,
    // in empty fields and in a repeated row. The expected result is not spelled out: whatever the
    // tool makes of them, the window must make too.
    const Case cases[] = {
        {"homebank.qif", "!Type:Bank \nD03/14/1994\nT-12.50\nC\nN101\nPGarage\nMOil change\nLCar\n^\n"
                         "D03/15/1994\nT2500.00\nCR\nPEmployer\nMPay\nLSalary\n^\n"},
        {"kmymoney.qif", "!Account\nNChecking\nTBank\n^\n!Type:Bank\nD3/16/1994\nT-1,234.56\nPLandlord\n"
                         "MRent\nN1001\n^\nD3/14/1994\nT-12.50\nPGarage\nMOil change\n^\n"},
        {"skrooge.qif", "!Type:Bank\nD03/20'94\nT-7.00\nPCaf\xC3\xA9\nMLunch\n^\n"
                        "D03/21'94\nT-3.10\nP\nM\n^\n"},
        {"bank.csv", "Date,Description,Amount\n03/22/1994,\"Interest, March\",0.42\n"
                     "03/23/1994,Fee,-2.00\n03/22/1994,\"Interest, March\",0.42\n"},
    };
    for (const Case& c : cases) {
        const auto file = Write(c.m_pszName, c.m_pszText);
        // Both sides must start from the same bytes. The ledger keeps the imports of the cases
        // before, so the tool's copy is made anew for each case, and before the window imports.
        std::filesystem::copy_file(ledger, tool, std::filesystem::copy_options::overwrite_existing);
        // The file's ending without its dot names the tool's option: homebank.qif gives --qif.
        const std::string type = std::filesystem::path(c.m_pszName).extension().string().substr(1);
        // What the tool prints is thrown away; only its exit status and the file it leaves are
        // looked at.
        const std::string command = std::string("FOLVANE_HOME='") + m_home.Path().string() + "' '" FOLVANE_CLI
                                    "' import '" + tool.string() + "' --" + type + " '" + file.string()
                                    + "' --skip-duplicates >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << c.m_pszName;
        Import(file);
        // rfind with position 0 can match only at the start, so this asks whether the message
        // begins with "Imported ".
        EXPECT_EQ(LastMessage().rfind("Imported ", 0), 0u) << c.m_pszName << ": " << LastMessage();
        // Importing changes only the open document, so the file can be compared only after a save.
        ASSERT_TRUE(Run(ID_FILE_SAVE));
        EXPECT_EQ(ReadBytes(ledger), ReadBytes(tool)) << c.m_pszName;
    }
    EXPECT_EQ(m_host.GetUnexpected(), 0);
}

// A statement of a bank account and a card: the account the user picks,
// only its transactions, as the tool's --account gives them.
TEST_F(ExchangeCommandsTest, AStatementOfABankAndACardAsksWhichAccount)
{
    OpenMarch();
    const auto ofx = Write("both.ofx",
                           "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\n"
                           "CHARSET:1252\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n<OFX>\n"
                           "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STMTRS><CURDEF>USD"
                           "<BANKACCTFROM><BANKID>121000248<ACCTID>555<ACCTTYPE>CHECKING</BANKACCTFROM>\n"
                           "<BANKTRANLIST><STMTTRN><TRNTYPE>DEBIT<DTPOSTED>19940304<TRNAMT>-25.00<FITID>1<NAME>Fuel"
                           "</STMTTRN></BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1>\n"
                           "<CREDITCARDMSGSRSV1><CCSTMTTRNRS><TRNUID>2<CCSTMTRS><CURDEF>USD"
                           "<CCACCTFROM><ACCTID>4111</CCACCTFROM>\n<BANKTRANLIST>"
                           "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>19940305<TRNAMT>-9.99<FITID>7<NAME>Books</STMTTRN>\n"
                           "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>19940306<TRNAMT>5.00<FITID>8<NAME>Refund</STMTTRN>\n"
                           "</BANKTRANLIST></CCSTMTRS></CCSTMTTRNRS></CREDITCARDMSGSRSV1>\n</OFX>\n");
    std::vector<std::string> accounts;
    // Index 1 is the card, 4111. The fuel entry of account 555 must therefore be missing below.
    Import(ofx, true, {ChooseAccount(accounts, 1)});
    EXPECT_EQ(accounts, (Strings{"555", "4111"}));
    EXPECT_EQ(LastMessage(), "Imported 2 entries; passed over 0 already in the ledger.");
    EXPECT_EQ(Entries(), (Strings{"DEP|Opening balance|3/1/94|250000|C", "101|Rent|3/3/94|120000|D",
                                  "|Books|3/5/94|999|D", "|Refund|3/6/94|500|C", "102|Groceries|3/9/94|4599|D"}));
    EXPECT_EQ(m_changes.m_nChanges, 1);
}

// Where the tool wants --account and --dates, the window asks.
TEST_F(ExchangeCommandsTest, AFileOfSeveralAccountsAndOpenDatesAsksForBoth)
{
    // A short date that starts with the year does not tell whether day or month leads, and 07/03
    // and 08/03 can be read both ways, so the dates question comes up.
    m_home.SetIntl("sShortDate=yy/MM/dd");
    OpenMarch();
    const auto csv = Write("book.csv", "Date,Account Name,Description,Amount\n07/03/1994,Checking,Fuel,-20.00\n"
                                       "08/03/1994,Savings,Interest,1.25\n");
    std::vector<std::string> accounts;
    // The account is asked for first, then the order of the dates; the handlers must be queued in
    // that order.
    Import(csv, true,
           {ChooseAccount(accounts, 1),
            [](CDialog& d) {
                CScriptedModalHost::Click(d, IDC_DATES_DMY);
                CScriptedModalHost::Click(d, IDOK);
            }});
    EXPECT_EQ(accounts, (Strings{"Checking", "Savings"}));
    EXPECT_EQ(LastMessage(), "Imported 1 entries; passed over 0 already in the ledger.");
    ASSERT_EQ(Doc()->GetItemCount(), 4);
    EXPECT_EQ(Doc()->GetItem(2)->m_strMemo, "Interest");
    // Read with the day first, 08/03/1994 is March 8, which puts the entry between those of the
    // 3rd and the 9th.
    EXPECT_EQ(Doc()->GetItem(2)->m_date.GetOrder(), ADate(1994, 3, 8).GetOrder());

    // Cancel at a question imports nothing.
    Doc()->SetModifiedFlag(false);
    m_changes.m_nChanges = 0;
    const Strings before = Entries();
    // Import is not used here: it queues an OK for the closing message and expects it to be used,
    // but a cancelled import shows none.
    m_host.ChooseFile(csv);
    m_host.OnDialog([](CDialog& d) { CScriptedModalHost::Click(d, IDOK); });
    // Cancels at the account question, the first one after the options.
    m_host.OnDialog([](CDialog& d) { CScriptedModalHost::Click(d, IDCANCEL); });
    ASSERT_TRUE(Run(ID_FILE_IMPORT));
    EXPECT_EQ(m_host.GetUnexpected(), 0);
    EXPECT_EQ(Entries(), before);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(m_changes.m_nChanges, 0);
}

TEST_F(ExchangeCommandsTest, ARefusedFileChangesNothingAndSaysWhy)
{
    OpenMarch();
    const Strings before = Entries();
    const auto qif = Write("bad.qif", "!Type:Bank\nD03/05/1994\nT12.00\n^\nD03/06/1994\nTtwelve\n^\n");
    Import(qif);
    EXPECT_EQ(LastMessage(), "Line 6: \"twelve\" is not an amount.\nNothing was imported; "
                                 + (m_home.Path() / "march.fvn").string() + " is unchanged.");
    ExpectUnchanged(before);

    // Twenty reasons are listed, as the tool lists them, and the rest counted.
    std::string many = "!Type:Bank\n";
    for (int i = 0; i < 22; ++i)
        many += "D03/05/1994\nTx\n^\n";
    Import(Write("many.qif", many));
    EXPECT_EQ(LastMessage().substr(0, LastMessage().find('\n')), "Line 3: \"x\" is not an amount.");
    EXPECT_NE(LastMessage().find("Line 60: \"x\" is not an amount.\n... and 2 more.\nNothing was imported"),
              std::string::npos) << LastMessage();
    ExpectUnchanged(before);

    // A file that cannot be read at all.
    m_host.ChooseFile(m_home.Path() / "gone.qif");
    m_host.OnDialog([](CDialog& d) { CScriptedModalHost::Click(d, IDOK); });
    m_host.AnswerMessageBox(IDOK);
    ASSERT_TRUE(Run(ID_FILE_IMPORT));
    // Only the file's name is looked for; the rest of the wording is left open.
    EXPECT_NE(LastMessage().find("gone.qif"), std::string::npos) << LastMessage();
    ExpectUnchanged(before);

    // A folder, and an empty file, are refused as the tool refuses them.
    const auto folder = m_home.Path() / "folder.qif";
    // The folder has a file's ending, so the name alone does not give it away.
    std::filesystem::create_directory(folder);
    Import(folder);
    EXPECT_EQ(LastMessage(), "Unable to read from " + folder.string() + ", it is a folder.");
    ExpectUnchanged(before);
    Import(Write("empty.qif", ""));
    EXPECT_EQ(LastMessage(), "Line 1: The header !Type:Bank is missing.\nNothing was imported; "
                                 + (m_home.Path() / "march.fvn").string() + " is unchanged.");
    ExpectUnchanged(before);
}

TEST_F(ExchangeCommandsTest, EntriesAlreadyInTheLedgerArePassedOverUnlessTheBoxIsCleared)
{
    OpenMarch();
    // The rent again, as an overlapping statement brings it, and one new.
    const auto qif = Write("overlap.qif", "!Type:Bank\nD03/03/1994\nT-1,200.00\nN101\nMRent\n^\n"
                                          "D03/10/1994\nT-9.99\nMBooks\n^\n");
    // The rent matches the ledger's entry in date, amount, number and memo and is passed over;
    // only the books come in, which makes 3 + 1 = 4.
    Import(qif);
    EXPECT_EQ(LastMessage(), "Imported 1 entries; passed over 1 already in the ledger.");
    EXPECT_EQ(Doc()->GetItemCount(), 4);
    // Both entries are in the ledger by now, but with the box cleared they are added once more,
    // which makes 6.
    Import(qif, false);
    EXPECT_EQ(LastMessage(), "Imported 2 entries; passed over 0 already in the ledger.");
    EXPECT_EQ(Doc()->GetItemCount(), 6);
    // All passed over: nothing changes.
    Doc()->SetModifiedFlag(false);
    // Earlier imports have been counted, so the counter starts again from 0 for the import that
    // adds nothing.
    m_changes.m_nChanges = 0;
    Import(qif);
    EXPECT_EQ(LastMessage(), "Imported 0 entries; passed over 2 already in the ledger.");
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(m_changes.m_nChanges, 0);
}

TEST_F(ExchangeCommandsTest, AFullLedgerRefusesTheWholeImport)
{
    OpenFull();
    const auto qif = Write("one.qif", "!Type:Bank\nD03/05/1994\nT1.00\n^\n");
    // 32767 + 1 goes past the limit by a single entry, and the import is refused as a whole.
    Import(qif);
    EXPECT_EQ(LastMessage(), "The ledger holds 32767 entries and " + qif.string()
                                 + " adds 1, but a ledger can hold at most 32,767.\nNothing was imported; "
                                 + (m_home.Path() / "full.fvn").string() + " is unchanged.");
    EXPECT_EQ(Doc()->GetItemCount(), CLedgerDoc::kMaxItems);
    EXPECT_FALSE(Doc()->IsModified());
}

// Export writes what `folvane-cli export` writes for the same ledger.
TEST_F(ExchangeCommandsTest, ExportWritesTheBytesOfTheTool)
{
    // Texts that are awkward to export: a comma, quotes, a byte outside ASCII, starts with = or @
    // that a spreadsheet may take for a formula, and an entry with amount 0 and no texts.
    Open({{1, 250000, false, "=1+1", "Caf\xE9, \"best\""}, {3, 120000, true, "101", "@rent"}, {9, 0, true, "", ""}});
    const auto ledger = m_home.Path() / "march.fvn";
    // The regional settings that shape amounts and dates, odd ones last.
    int settings = 0;
    for (const char* intl : {"", "iNegCurr=5\nsThousand=.\nsDecimal=,\niCurrDigits=0\niDate=1\nsDate=-",
                             "iNegCurr=10\nsThousand= \nsCurrency=EUR \xE9t\xE9\niCurrency=3\nsShortDate=yyyy.MM.dd"}) {
        // Written to the home folder before either side exports, so that the window and the tool
        // work with the same settings.
        m_home.SetIntl(intl);
        ++settings;
        for (const char* type : {"csv", "qif"}) {
            // Each turn has its own pair of names, out1 to out3, so no export meets an older file
            // and no question about replacing one comes up.
            const auto out = m_home.Path() / ("out" + std::to_string(settings) + "." + type);
            m_host.ChooseFile(out);
            ASSERT_TRUE(Run(ID_FILE_EXPORT));
            EXPECT_EQ(m_host.GetUnexpected(), 0);
            EXPECT_EQ(ReadBytes(out), ToolExport(m_home.Path(), ledger, type)) << type << " " << intl;
        }
    }
    // A name without its type is a QIF file.
    m_host.ChooseFile(m_home.Path() / "plain");
    ASSERT_TRUE(Run(ID_FILE_EXPORT));
    // out3.qif is the right one to compare with, because the settings of the last turn are still
    // in force.
    EXPECT_EQ(ReadBytes(m_home.Path() / "plain.qif"), ReadBytes(m_home.Path() / "out3.qif"));
    EXPECT_FALSE(Doc()->IsModified());
}

// The type chosen in the dialog decides what a name without .qif or .csv
// holds and gives a name without an ending its own; a typed .qif or .csv
// is written as it says.
TEST_F(ExchangeCommandsTest, ExportWritesTheTypeChosenInTheDialog)
{
    Open({{1, 250000, false, "=1+1", "Pay"}, {3, 120000, true, "101", "Rent"}});
    const auto ledger = m_home.Path() / "march.fvn";
    // The settings do not change in this test, so one export of each type serves all cases.
    const std::string csv = ToolExport(m_home.Path(), ledger, "csv");
    const std::string qif = ToolExport(m_home.Path(), ledger, "qif");
    struct Case {
        const char* m_pszTyped;
        std::size_t m_nFilter;
        const char* m_pszWritten;
        // Refers to the two strings above, which outlive the cases.
        const std::string& m_expected;
    };
    // Filter 0 is QIF and 1 is CSV. TYPED.CSV with filter 0 shows that a typed ending wins and
    // that its case does not matter; march.txt keeps its name and takes its content from the
    // filter.
    const Case cases[] = {
        {"chosen", 1, "chosen.csv", csv},      {"chosen", 0, "chosen.qif", qif},
        {"typed.qif", 1, "typed.qif", qif},    {"TYPED.CSV", 0, "TYPED.CSV", csv},
        {"march.txt", 1, "march.txt", csv},    {"march.txt", 0, "march.txt", qif},
    };
    for (const Case& c : cases) {
        // march.txt is written by two cases; without the removal the second would bring up a
        // question about replacing it that has no answer queued.
        std::filesystem::remove(m_home.Path() / c.m_pszWritten);
        m_host.ChooseFile(m_home.Path() / c.m_pszTyped, c.m_nFilter);
        ASSERT_TRUE(Run(ID_FILE_EXPORT));
        EXPECT_EQ(ReadBytes(m_home.Path() / c.m_pszWritten), c.m_expected) << c.m_pszTyped << " " << c.m_nFilter;
        // The comparison is made through std::string, as two const char pointers would compare
        // addresses. Where an ending was added, no file may be left under the name as typed.
        if (c.m_pszTyped != std::string(c.m_pszWritten)) {
            EXPECT_FALSE(std::filesystem::exists(m_home.Path() / c.m_pszTyped)) << c.m_pszTyped;
        }
    }
    // The file that would be replaced is asked about by its full name.
    m_host.ChooseFile(m_home.Path() / "chosen", 1);
    m_host.AnswerMessageBox(IDNO);
    // A No leads back to the file dialog, so the script needs a second answer to leave the
    // command.
    m_host.CancelFileDialog();
    ASSERT_TRUE(Run(ID_FILE_EXPORT));
    // The one message is the question just answered, so none of the exports before it asked
    // anything.
    ASSERT_EQ(m_host.GetMessages().size(), 1u);
    EXPECT_EQ(m_host.GetMessages()[0].substr(0, m_host.GetMessages()[0].find('\n')),
              (m_home.Path() / "chosen.csv").string());
    // Asked again, the dialog is on the type the user had chosen.
    EXPECT_EQ(m_host.GetAsked().back().m_file.m_nFilter, 1u);
    EXPECT_EQ(m_host.GetUnexpected(), 0);
    EXPECT_TRUE(m_host.IsScriptDone());
}

// After an import the first entry that came in is current and in sight, also
// when it is the row that was current, scrolled away from.
TEST_F(ExchangeCommandsTest, TheFirstEntryImportedIsCurrentAndInView)
{
    std::vector<Entry> entries;
    // Three entries a day from March 2 to March 21, sixty rows, enough to scroll far from the
    // current one.
    for (int i = 0; i < 60; ++i)
        entries.push_back({2 + i / 3, 100, true, "C" + std::to_string(i), "Fuel"});
    Open(entries);
    struct Case {
        const char* m_pszQif;
        int m_nCurrentBefore;
        int m_nScrollRow; // the row at the top before the import
        int m_nFirstImported;
    };
    // The first case puts its entry at row 0, which was already current but out of sight. By the
    // second the ledger has 61 entries, rows 0 to 60, so the entry of 3/30 lands at row 61 and
    // that of 3/31 at 62, although the file lists them the other way round.
    const Case cases[] = {
        {"D03/01/1994\nT-5.00\nMEarly\n^\n", 0, 55, 0},
        {"D03/31/1994\nT-5.00\nMLate\n^\nD03/30/1994\nT-6.00\nMLater\n^\n", 0, 0, 61},
    };
    int file = 0;
    for (const Case& c : cases) {
        View()->SetCurrentRow(c.m_nCurrentBefore);
        const int h = View()->GetRowSize().cy;
        // Scrolls after the current row is set, because setting it scrolls that row into view and
        // would undo this.
        View()->ScrollToPosition({0, c.m_nScrollRow * h});
        Import(Write("in" + std::to_string(++file) + ".qif", std::string("!Type:Bank\n") + c.m_pszQif));
        ASSERT_EQ(View()->GetCurrentRow(), c.m_nFirstImported) << c.m_pszQif;
        // The imported entries have no number, while those opened at the start are coded C0 to
        // C59, so an empty code shows that the row is a new one.
        EXPECT_EQ(Doc()->GetItem(c.m_nFirstImported)->m_strCode, "") << c.m_pszQif;
        const int top = View()->GetScrollPosition().y;
        // Together with the next check this asks for the whole row in sight: its upper edge not
        // above the window's top and its lower edge not below its end.
        EXPECT_GE(c.m_nFirstImported * h, top) << c.m_pszQif;
        EXPECT_LE((c.m_nFirstImported + 1) * h, top + View()->GetClientRect().Height()) << c.m_pszQif;
    }
}

// An older file of the name is replaced only when the user says so, and a
// target that cannot be written says why and leaves what is there.
TEST_F(ExchangeCommandsTest, ExportOverAFileAsksAndANameNotWritableIsTold)
{
    Open({{1, 250000, false, "DEP", "Pay"}});
    const auto older = m_home.Path() / "older.qif";
    m_home.WriteFile("older.qif", "kept");
    m_host.ChooseFile(older);
    // After the No the file dialog comes back and is cancelled; the old content must still be
    // there.
    m_host.AnswerMessageBox(IDNO);
    m_host.CancelFileDialog();
    ASSERT_TRUE(Run(ID_FILE_EXPORT));
    EXPECT_EQ(ReadBytes(older), "kept");
    m_host.ChooseFile(older);
    m_host.AnswerMessageBox(IDYES);
    ASSERT_TRUE(Run(ID_FILE_EXPORT));
    // The memo line of the new QIF content, proof that the Yes replaced the old text.
    EXPECT_NE(ReadBytes(older).find("MPay"), std::string::npos);

    const auto folder = m_home.Path() / "folder.qif";
    std::filesystem::create_directory(folder);
    m_host.ChooseFile(folder);
    // The folder's name already exists, so the question about replacing comes first and gets a
    // Yes. Only then does the writing fail, and the OK below closes the message that says so.
    m_host.AnswerMessageBox(IDYES);
    m_host.AnswerMessageBox(IDOK);
    ASSERT_TRUE(Run(ID_FILE_EXPORT));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_NE(LastMessage().find("folder.qif"), std::string::npos) << LastMessage();
    EXPECT_TRUE(m_host.IsScriptDone());
    EXPECT_EQ(m_host.GetUnexpected(), 0);
    EXPECT_FALSE(Doc()->IsModified());
}

} // namespace
