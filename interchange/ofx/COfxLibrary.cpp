/*
 * Loads libofx at run time and looks up its functions and message switches by name; callers must
 * see IsLoaded before using the rest, which goes through those pointers unchecked.
 */
#include "interchange/ofx/COfxLibrary.h"

#include <dlfcn.h>
#include <iterator>
#include <type_traits>

namespace {

// The switches of libofx's message kinds, each an int it reads before printing.
constexpr const char* kMessageSwitches[] = {"ofx_PARSER_msg", "ofx_DEBUG_msg",   "ofx_DEBUG1_msg", "ofx_DEBUG2_msg",
                                            "ofx_DEBUG3_msg", "ofx_DEBUG4_msg",  "ofx_DEBUG5_msg", "ofx_STATUS_msg",
                                            "ofx_INFO_msg",   "ofx_WARNING_msg", "ofx_ERROR_msg"};

} // namespace

const COfxLibrary& COfxLibrary::Get()
{
    // A failed load is kept too: later calls get the same error, not a second attempt.
    static const COfxLibrary library(FOLVANE_LIBOFX_SONAME);
    return library;
}

COfxLibrary::COfxLibrary(const char* soname)
{
    static_assert(std::size(kMessageSwitches) == std::extent_v<decltype(m_messageSwitches)>);
    // RTLD_NOW makes unresolved functions fail here, where the reason can be reported, not in the
    // middle of a read.
    m_hLibrary = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    // The lookups stop at the first failure, so that dlerror below describes that one.
    bool found = m_hLibrary && Find(m_pfnNewContext, "libofx_get_new_context")
                 && Find(m_pfnSetTransactionCallback, "ofx_set_transaction_cb")
                 && Find(m_pfnProcessFile, "libofx_proc_file") && Find(m_pfnFreeContext, "libofx_free_context");
    for (std::size_t i = 0; found && i < std::size(kMessageSwitches); ++i)
        found = Find(m_messageSwitches[i], kMessageSwitches[i]);
    if (!found) {
        const char* reason = ::dlerror();
        m_strError = std::string("OFX statements are read with libofx, which cannot be loaded: ")
                     + (reason ? reason : soname) + ".";
    }
}

template <typename T>
bool COfxLibrary::Find(T*& to, const char* name)
{
    to = reinterpret_cast<T*>(::dlsym(m_hLibrary, name));
    return to != nullptr;
}

void COfxLibrary::Silence() const
{
    // The switches are libofx's own variables, so this holds for every context in the process.
    for (int* messages : m_messageSwitches)
        *messages = 0;
}
