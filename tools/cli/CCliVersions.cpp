/*
 * Lists the kept versions of a ledger, opening each one to count and total its entries. A version
 * that cannot be opened still gets its line, with question marks for count and total, so the
 * numbers after it do not shift. Having no versions is no failure: the message goes to err and the
 * status is 0.
 */
#include "tools/cli/CCliVersions.h"

#include "model/CLedgerFile.h"
#include "model/CLedgerTotal.h"
#include "platform/core/CPreviousVersions.h"
#include "platform/core/CProfileMoment.h"
#include "platform/core/CWindows1252.h"

#include <ctime>
#include <ostream>

namespace {

std::string LocalTime(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local {};
    ::localtime_r(&seconds, &local);
    // A time such as 2024-01-31 09:05:00 takes 19 characters and the closing null.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

} // namespace

int CCliVersions::Run(const std::filesystem::path& file, std::ostream& out, std::ostream& err)
{
    const CProfileMoment moment;
    const auto versions = CPreviousVersions::List(file);
    if (versions.empty()) {
        err << "No previous versions of " << file.string() << " are kept.\n";
        return 0;
    }
    for (std::size_t i = 0; i < versions.size(); ++i) {
        out << i + 1 << '\t' << LocalTime(versions[i].m_replaced) << '\t';
        CLedgerFile version;
        if (!version.Open(versions[i].m_path).ok) {
            out << "?\t?\n";
            continue;
        }
        CLedgerTotal total;
        for (const CLedgerRecord& record : version.GetRecords())
            total.Add(record.GetView().GetSignedAmount());
        out << version.GetRecords().size() << '\t' << CWindows1252::ToUtf8(total.Format()) << '\n';
    }
    // Flushing first lets a write that fails late still turn the status to 1.
    return out.flush() ? 0 : 1;
}
