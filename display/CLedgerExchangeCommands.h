#pragma once

#include "platform/ui/window/CCmdTarget.h"

#include <string>
#include <vector>

class CLedgerView;
struct CImportOptions;

// File > Import and Export: the open ledger's entries to and from the
// formats of `folvane-cli`, with its readers, writers and rules
// (CLedgerImport). Where the tool would want --account or --dates, Import
// asks; "Skip entries already in the ledger" stands for --skip-duplicates
// and is ticked unless the user clears it. The entries join the ledger as
// one change, which leaves it modified and unsaved; a refused file leaves
// it as it was. Export writes the bytes `folvane-cli export` writes for the
// same ledger and settings, the formula guard on: in the type the name's
// ending says when it is .qif or .csv (in any letter case), else in the
// type chosen in the dialog, whose ending a name without one is given.
class CLedgerExchangeCommands : public CCmdTarget {
public:
    explicit CLedgerExchangeCommands(CLedgerView& view);

    void OnFileImport();
    void OnFileExport();
    void OnUpdateNeedsLedger(CCmdUI& ui);

protected:
    std::span<const CommandEntry> GetCommandMap() const override;

private:
    // Sets the choice the user made; false for Cancel.
    bool AskAccount(const std::vector<std::string>& accounts, CImportOptions& options);
    bool AskDates(CImportOptions& options);
    // The ledger as messages name it.
    std::string LedgerName() const;
    void Tell(const std::string& utf8, unsigned nType) const;

    CLedgerView& m_view;
};
