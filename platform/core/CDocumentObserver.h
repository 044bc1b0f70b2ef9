#pragma once

#include <cstdint>

// What a document tells the windows that show it: the rows named by the hint
// (0 for everything) may have changed.
class CDocumentObserver {
public:
    virtual void OnDocumentChanged(std::int32_t hint) = 0;

protected:
    ~CDocumentObserver() = default;
};
