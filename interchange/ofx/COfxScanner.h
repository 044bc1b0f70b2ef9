#pragma once

#include <cstddef>
#include <string_view>

// Cuts the body of an OFX statement into its tags and the texts between
// them, for SGML (OFX 1) and XML (OFX 2) alike: processing instructions,
// comments and declarations are passed over, a CDATA section is a text of
// its own, and a self-closed tag is empty. Tags carry no attributes in OFX; whatever follows a tag's name
// within it is passed over. Tokens view the text, which outlives them.
class COfxScanner {
public:
    enum class EKind { start, end, empty, text, cdata, cut, finished };

    struct Token {
        EKind m_kind = EKind::finished;
        std::string_view m_text; // a tag's name, or the text between tags as written
        std::size_t m_nLine = 0; // where the token starts
    };

    explicit COfxScanner(std::string_view text) : m_text(text) {}

    // The next token: cut when the text ends within a tag or a section,
    // finished once it has ended, and then again at each call.
    Token Next();
    // The line the scan has reached.
    std::size_t Line() const { return m_nLine; }

private:
    // Whether a tag, end tag, comment, declaration or instruction starts at
    // at: as in SGML, a < followed by anything else is text ("1 < 2").
    bool StartsMarkup(std::size_t at) const;
    // Passes to just after the first close at or after from; false when there is none.
    bool SkipPast(std::size_t from, std::string_view close);
    void Advance(std::size_t to);

    std::string_view m_text;
    std::size_t m_nAt = 0;
    std::size_t m_nLine = 1;
};
