#pragma once

#include <string_view>

class CObject;

// Run-time class information: the name a class is created by and the schema
// number its stored form carries.
struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* pBase) const;

    // The class registered under this name, or null.
    static const CRuntimeClass* FromName(std::string_view name);
    static void Register(const CRuntimeClass* pClass);
};

class CArchive;

class CObject {
public:
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* pClass) const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// Declares the run-time class of a class that can be created by name.
#define FOLVANE_DECLARE_DYNCREATE(class_name)                        \
public:                                                             \
    static const CRuntimeClass class##class_name;                   \
    const CRuntimeClass* GetRuntimeClass() const override;          \
    static CObject* CreateObject();

// Defines it; the schema number is -1 for classes never stored as objects.
#define FOLVANE_IMPLEMENT_DYNCREATE(class_name, base_name, schema)   \
    CObject* class_name::CreateObject() { return new class_name; }  \
    const CRuntimeClass class_name::class##class_name = {           \
        #class_name, schema, &class_name::CreateObject,             \
        &base_name::class##base_name};                              \
    const CRuntimeClass* class_name::GetRuntimeClass() const {      \
        return &class_name::class##class_name;                      \
    }                                                               \
    static const bool s_registered##class_name =                    \
        (CRuntimeClass::Register(&class_name::class##class_name), true);
