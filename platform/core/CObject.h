#pragma once

class CArchive;

// The base of the program's objects: a virtual destructor, and Serialize,
// through which those that are stored read and write themselves.
class CObject {
public:
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};
