/*
 * Stores the resource id, the factories and one newline-separated string, from which single parts
 * are cut on request.
 */
#include "platform/ui/docview/CDocTemplate.h"

CDocTemplate::CDocTemplate(unsigned nIDResource, std::string docStrings, DocumentFactory newDocument,
                           FrameFactory newFrame, ViewFactory newView)
    : m_nIDResource(nIDResource)
    , m_strDocStrings(std::move(docStrings))
    , m_newDocument(std::move(newDocument))
    , m_newFrame(std::move(newFrame))
    , m_newView(std::move(newView))
{
}

// In "Folvane\n\nFolvane Files", index 0 gives "Folvane", index 1 is empty and gives nothing, and
// index 2 gives "Folvane Files". An index past the last part also gives nothing.
std::optional<std::string> CDocTemplate::GetDocString(DocStringIndex index) const
{
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = m_strDocStrings.find('\n', start);
        if (start == std::string::npos)
            return std::nullopt;
        ++start;
    }
    const std::size_t end = m_strDocStrings.find('\n', start);
    std::string part = m_strDocStrings.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part.empty())
        return std::nullopt;
    return part;
}
