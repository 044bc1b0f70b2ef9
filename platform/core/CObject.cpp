/*
 * Lets classes be found by name, created and compared at run time. Each CRuntimeClass points to
 * its base, and IsKindOf follows that chain from the object's actual class.
 */
#include "platform/core/CObject.h"

#include <map>
#include <string>

namespace {

// Built on first use, since classes register during static initialisation, possibly before this
// file's own.
std::map<std::string, const CRuntimeClass*, std::less<>>& Registry()
{
    static std::map<std::string, const CRuntimeClass*, std::less<>> registry;
    return registry;
}

} // namespace

const CRuntimeClass CObject::classCObject = {"CObject", -1, nullptr, nullptr};

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBase) const
{
    for (const CRuntimeClass* p = this; p; p = p->m_pBaseClass)
        if (p == pBase)
            return true;
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name)
{
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

void CRuntimeClass::Register(const CRuntimeClass* pClass)
{
    // emplace keeps the first class registered under a name.
    Registry().emplace(pClass->m_lpszClassName, pClass);
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}
