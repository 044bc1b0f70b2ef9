#pragma once

#include <functional>

class CDocTemplate;
class CDocument;
class CWnd;

// What a frame being built needs to make its views: the document they show
// and how to make an object of the template's view class.
struct CCreateContext {
    CDocument* m_pCurrentDoc = nullptr;
    std::function<CWnd*()> m_pfnNewView;
    CDocTemplate* m_pNewDocTemplate = nullptr;
};
