/*
 * Puts a kept version back by opening it as a ledger and saving its records over the file, so a
 * restore is an ordinary save and not a file copy. Each refusal returns 1 before the save is
 * reached, and only a save that succeeds reports the version and its entry count.
 */
#include "tools/cli/CCliRestore.h"

#include "model/CLedgerFile.h"
#include "platform/core/CChangeLock.h"
#include "platform/core/CFileMessages.h"
#include "platform/core/CPreviousVersions.h"
#include "platform/core/CSaveLock.h"

#include <ostream>

int CCliRestore::Run(const std::filesystem::path& file, std::size_t number, std::ostream& out, std::ostream& err)
{
    CSaveLock lock;
    lock.Take(file);
    if (CChangeLock().IsHeldElsewhere(file)) {
        err << CFileMessages::ForChangedElsewhere(file) << "\nNothing was restored; " << file.string()
            << " is unchanged.\n";
        return 1;
    }
    const auto versions = CPreviousVersions::List(file);
    // Versions count from 1 and the list from 0, so number 1 is versions[0]. Refusing 0 here keeps
    // number - 1 from wrapping round.
    if (number < 1 || number > versions.size()) {
        err << file.string() << " has no version " << number << "; folvane-cli versions lists those kept.\n";
        return 1;
    }
    CLedgerFile version;
    if (const CDocument::Outcome outcome = version.Open(versions[number - 1].m_path); !outcome.ok) {
        err << outcome.message << '\n';
        return 1;
    }
    CSaveOptions options;
    options.m_bKeepVersion = true;
    if (const CDocument::Outcome outcome = CLedgerFile::Save(file, version.GetRecords(), {}, {}, options);
        !outcome.ok) {
        err << outcome.message << '\n';
        return 1;
    }
    out << "Restored version " << number << "; the ledger holds " << version.GetRecords().size() << ".\n";
    return 0;
}
