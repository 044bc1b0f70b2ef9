#pragma once

#include <libofx/libofx.h>

#include <string>

// libofx, opened when a statement is read rather than linked: mapping and
// relocating it and the SGML parser under it cost every other command more
// than the rest of its start. Only the calls the reader makes are looked up.
class COfxLibrary {
public:
    // The process's one libofx, opened at the first call and kept.
    static const COfxLibrary& Get();

    // Opens the library of that name, as the dynamic linker finds it. It is
    // never closed: libofx puts texts of its own image into the environment
    // (putenv), which would point into unmapped memory once it is closed, and
    // the next getenv, even one at the process's exit, would crash.
    explicit COfxLibrary(const char* soname);
    COfxLibrary(const COfxLibrary&) = delete;
    COfxLibrary& operator=(const COfxLibrary&) = delete;

    bool IsLoaded() const { return m_strError.empty(); }
    // Why the library cannot be used, as a sentence for the user.
    const std::string& Error() const { return m_strError; }

    // libofx prints what it is told to print on its own: nothing, then.
    void Silence() const;
    LibofxContextPtr NewContext() const { return m_pfnNewContext(); }
    void SetTransactionCallback(LibofxContextPtr context, LibofxProcTransactionCallback callback, void* user) const
    {
        m_pfnSetTransactionCallback(context, callback, user);
    }
    void ProcessFile(LibofxContextPtr context, const char* file) const { m_pfnProcessFile(context, file, AUTODETECT); }
    void FreeContext(LibofxContextPtr context) const { m_pfnFreeContext(context); }

private:
    template <typename T>
    bool Find(T*& to, const char* name);

    void* m_hLibrary = nullptr;
    std::string m_strError;
    LibofxContextPtr (*m_pfnNewContext)() = nullptr;
    void (*m_pfnSetTransactionCallback)(LibofxContextPtr, LibofxProcTransactionCallback, void*) = nullptr;
    int (*m_pfnProcessFile)(LibofxContextPtr, const char*, LibofxFileFormat) = nullptr;
    int (*m_pfnFreeContext)(LibofxContextPtr) = nullptr;
    int* m_messageSwitches[11] = {};
};
