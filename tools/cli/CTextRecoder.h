#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Windows-1252 text written out as UTF-8 in one pass, with the bytes a writer
// wants written another way (escaped, doubled, blanked) taken from the same
// table of 256 forms, and a mark on the bytes the writer must know about (a
// comma in a CSV field).
class CTextRecoder {
public:
    // The longest form of one byte.
    static constexpr std::size_t kMaxForm = 4;

    // Every byte as UTF-8, none marked.
    CTextRecoder();

    // The byte is written as form (at most kMaxForm bytes).
    void Set(unsigned char c, std::string_view form);
    void Mark(unsigned char c);
    // Whether every byte of the text is written as it is, unmarked.
    bool KeepsAll(std::string_view text) const;

    // The text from out on, where there is room for kMaxForm bytes per byte;
    // returns the end.
    char* Write(char* out, std::string_view text) const;
    // The same, also telling whether the text holds a marked byte.
    char* Write(char* out, std::string_view text, bool& marked) const;

private:
    // Whether all eight bytes of the word are printable ASCII written as they
    // are, tested at once.
    bool Kept(std::uint64_t word) const;
    void FindExceptions();

    struct alignas(8) Form {
        char bytes[kMaxForm];
        std::uint8_t size;
        bool marked;
    };

    std::array<Form, 256> m_forms;
    // The printable ASCII bytes not written as they are, each repeated over
    // a word; the words are copied whole while none of their bytes is one of
    // these, unprintable or past ASCII. Without room for all of them every
    // byte takes the table.
    static constexpr std::size_t kMaxExceptions = 2;
    std::uint64_t m_exceptions[kMaxExceptions] = {};
    bool m_bWords = true;
};
