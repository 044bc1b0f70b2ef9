/*
 * Walks the text once from front to back, handing out one token per call to Next. The position and
 * the line number move only in Advance, which SkipPast and Next call, so the two stay in step.
 * StartsMarkup decides whether a run of text or markup begins at the position, and SkipPast finds
 * where the markup ends.
 */
#include "interchange/ofx/COfxScanner.h"

#include <algorithm>

namespace {

bool IsNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
           || c == '-' || c == ':';
}

} // namespace

COfxScanner::Token COfxScanner::Next()
{
    for (;;) {
        if (m_nAt >= m_text.size())
            return {EKind::finished, {}, m_nLine};
        // Taken before Advance moves the count on, so a token names the line it starts at even
        // when it spans several.
        const std::size_t line = m_nLine;
        if (!StartsMarkup(m_nAt)) {
            // A < at the position itself may be found first; it starts no markup here, so the loop
            // goes past it and the text is at least one character long.
            std::size_t end = m_text.find('<', m_nAt);
            while (end != std::string_view::npos && !StartsMarkup(end))
                end = m_text.find('<', end + 1);
            end = std::min(end, m_text.size());
            const std::string_view text = m_text.substr(m_nAt, end - m_nAt);
            Advance(end);
            return {EKind::text, text, line};
        }
        const std::string_view rest = m_text.substr(m_nAt);
        // Tested before the general <! below, which would end the section at the first > within
        // it.
        if (rest.starts_with("<![CDATA[")) {
            const std::size_t start = m_nAt + 9;
            if (!SkipPast(start, "]]>"))
                return {EKind::cut, {}, line};
            return {EKind::cdata, m_text.substr(start, m_nAt - 3 - start), line};
        }
        if (rest.starts_with("<!--")) {
            if (!SkipPast(m_nAt + 4, "-->"))
                return {EKind::cut, {}, line};
            continue;
        }
        if (rest.starts_with("<?") || rest.starts_with("<!")) {
            if (!SkipPast(m_nAt + 2, ">"))
                return {EKind::cut, {}, line};
            continue;
        }
        const bool closing = rest.size() > 1 && rest[1] == '/';
        const std::size_t nameStart = m_nAt + (closing ? 2 : 1);
        std::size_t nameEnd = nameStart;
        while (nameEnd < m_text.size() && IsNameChar(m_text[nameEnd]))
            ++nameEnd;
        const std::string_view name = m_text.substr(nameStart, nameEnd - nameStart);
        // Ends at the first >, whatever stands between it and the name.
        if (!SkipPast(nameEnd, ">"))
            return {EKind::cut, {}, line};
        if (name.empty())
            continue;
        // A self-closed XML tag is an element without a value.
        if (!closing && m_text[m_nAt - 2] == '/' && m_nAt - 2 >= nameEnd)
            return {EKind::empty, name, line};
        return {closing ? EKind::end : EKind::start, name, line};
    }
}

bool COfxScanner::StartsMarkup(std::size_t at) const
{
    if (m_text[at] != '<' || at + 1 == m_text.size())
        return false;
    const char next = m_text[at + 1];
    return (next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z') || next == '/' || next == '!' || next == '?';
}

bool COfxScanner::SkipPast(std::size_t from, std::string_view close)
{
    const std::size_t found = m_text.find(close, std::min(from, m_text.size()));
    if (found == std::string_view::npos) {
        // Moving to the end makes the call after a cut token return finished.
        Advance(m_text.size());
        return false;
    }
    Advance(found + close.size());
    return true;
}

// The look ahead reads m_text beyond to, so a CR LF split between two tokens still counts as one
// line.
void COfxScanner::Advance(std::size_t to)
{
    // A line ends in LF, or in a CR that no LF follows, as in files of old Mac software.
    for (std::size_t at = m_nAt; at < to; ++at)
        if (m_text[at] == '\n' || (m_text[at] == '\r' && (at + 1 == m_text.size() || m_text[at + 1] != '\n')))
            ++m_nLine;
    m_nAt = to;
}
