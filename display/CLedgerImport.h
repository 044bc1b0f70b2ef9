#pragma once

#include "interchange/import/CImportBatch.h"
#include "interchange/import/CImportOptions.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class CLedgerDoc;

// A file brought into the ledger open in the window with the readers and
// rules of `folvane-cli import`: the same entries, the same refusals and
// the same reasons, all or nothing. The file is read once, whole, so that a
// choice the user makes afterwards (an account, a date order) reads the
// same bytes again; what another program does to it meanwhile changes
// nothing. Messages are UTF-8, as the tool writes them.
class CLedgerImport {
public:
    enum class EFormat { qif, csv, ofx };

    struct Added {
        std::size_t m_nImported;
        std::size_t m_nPassedOver;
        int m_nFirstRow; // -1 when none was imported
    };

    CLedgerImport(std::filesystem::path file, EFormat format);

    // The format a file's name names, in any letter case: .qif, .csv, .ofx
    // or .qfx; none for any other name.
    static std::optional<EFormat> NamedFormat(const std::filesystem::path& file);
    // The format a file's name suggests: the one it names, else QIF.
    static EFormat FormatOf(const std::filesystem::path& file);

    // Reads the file; false, with the tool's message, when it cannot.
    bool Load(std::string& error);
    // The file read with these choices.
    CImportBatch Read(const CImportOptions& options) const;
    // The batch's entries join the ledger as one change, after the ones it
    // already holds are passed over when bSkipDuplicates; nothing, with the
    // tool's message, when the ledger could not hold them all.
    std::optional<Added> AddTo(CLedgerDoc& doc, CImportBatch& batch, bool bSkipDuplicates, std::string& error) const;

    // What a refused file is told with: its reasons as the tool lists them,
    // then that the ledger named ledger is unchanged.
    static std::string Refusal(const std::vector<std::string>& reasons, const std::string& ledger);

private:
    std::filesystem::path m_file;
    EFormat m_format;
    std::vector<std::uint8_t> m_bytes;
};
