/*
 * Keeps a process-wide table from resource number to borrowed XPM data; registering a number again
 * replaces its entry.
 */
#include "platform/ui/desktop/CIconStore.h"

#include <map>

namespace {

std::map<unsigned, const char* const*>& Icons()
{
    // A function-local static exists from its first use, so registration during static start-up
    // works too.
    static std::map<unsigned, const char* const*> icons;
    return icons;
}

} // namespace

void CIconStore::Register(unsigned nID, const char* const* xpm)
{
    Icons()[nID] = xpm;
}

const char* const* CIconStore::Find(unsigned nID)
{
    auto it = Icons().find(nID);
    return it == Icons().end() ? nullptr : it->second;
}
