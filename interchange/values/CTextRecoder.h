#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Windows-1252 text written out as UTF-8 in one pass, with the bytes a writer
// wants written another way (escaped, doubled, blanked) taken from the same
// table of 256 forms, and a mark on the bytes the writer must know about (a
// comma in a CSV field).
//
// Most texts are printable ASCII that every writer keeps as it is: those go
// a word of eight bytes at a time, tested at once, inline in the writer; only
// a text with another byte takes the table, byte by byte.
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
    [[gnu::always_inline]] char* Write(char* out, std::string_view text) const
    {
        bool marked = false;
        return Write(out, text, marked);
    }

    // The same, also telling whether the text holds a marked byte. Inline
    // in every writer: a call would cost as much as a short text.
    [[gnu::always_inline]] char* Write(char* out, std::string_view text, bool& marked) const
    {
        marked = false;
        if (m_bWords && (m_bTwoExceptions ? CopyKept<2>(out, text) : CopyKept<1>(out, text)))
            return out + text.size();
        return WriteBytes(out, text, marked);
    }

private:
    static constexpr std::uint64_t kOnes = 0x0101010101010101;
    static constexpr std::uint64_t kHighBits = 0x8080808080808080;

    static constexpr std::uint64_t HasZero(std::uint64_t word) { return (word - kOnes) & ~word & kHighBits; }

    // Whether all eight bytes of the word are printable ASCII written as they
    // are, with the first exceptions tested.
    template <std::size_t kExceptions>
    bool Kept(std::uint64_t word) const
    {
        const std::uint64_t below = (word - kOnes * 0x20) & ~word & kHighBits; // a byte under 0x20
        const std::uint64_t above = ((word + kOnes) | word) & kHighBits;        // a byte over 0x7E
        std::uint64_t hit = below | above;
        for (std::size_t i = 0; i < kExceptions; ++i)
            hit |= HasZero(word ^ m_exceptions[i]);
        return hit == 0;
    }

    // Copies the text when all of it is kept: whole words, the last one
    // overlapping the one before; a text shorter than a word as one word of
    // its first and last four bytes, or of its first, middle and last byte.
    // False, with nothing to rely on written, when a byte is not kept.
    template <std::size_t kExceptions>
    [[gnu::always_inline]] bool CopyKept(char* out, std::string_view text) const
    {
        const char* const at = text.data();
        const std::size_t size = text.size();
        if (size >= 8) {
            std::uint64_t word;
            std::size_t done = 0;
            for (; size - done >= 8; done += 8) {
                std::memcpy(&word, at + done, 8);
                if (!Kept<kExceptions>(word))
                    return false;
                std::memcpy(out + done, &word, 8);
            }
            if (done == size)
                return true;
            std::memcpy(&word, at + size - 8, 8);
            if (!Kept<kExceptions>(word))
                return false;
            std::memcpy(out + size - 8, &word, 8);
            return true;
        }
        if (size >= 4) {
            std::uint32_t first;
            std::uint32_t last;
            std::memcpy(&first, at, 4);
            std::memcpy(&last, at + size - 4, 4);
            if (!Kept<kExceptions>(first | std::uint64_t{last} << 32))
                return false;
            std::memcpy(out, &first, 4);
            std::memcpy(out + size - 4, &last, 4);
            return true;
        }
        if (size == 0)
            return true;
        const auto a = static_cast<unsigned char>(at[0]);
        const auto b = static_cast<unsigned char>(at[size / 2]);
        const auto c = static_cast<unsigned char>(at[size - 1]);
        // The bytes past the three are the first again, which is tested anyway.
        if (!Kept<kExceptions>((kOnes * a & ~std::uint64_t{0xFFFFFF}) | a | std::uint64_t{b} << 8 | std::uint64_t{c} << 16))
            return false;
        out[0] = static_cast<char>(a);
        out[size / 2] = static_cast<char>(b);
        out[size - 1] = static_cast<char>(c);
        return true;
    }

    // A form per byte, each copied as one word with the end moved by its
    // size: no branch per byte.
    char* WriteBytes(char* out, std::string_view text, bool& marked) const;
    void FindExceptions();

    struct alignas(8) Form {
        char bytes[kMaxForm];
        std::uint8_t size;
        bool marked;
    };

    std::array<Form, 256> m_forms;
    // The printable ASCII bytes not written as they are, each repeated over
    // a word, and zero for none (zero is never printable). Without room for
    // all of them every text takes the table.
    static constexpr std::size_t kMaxExceptions = 2;
    std::uint64_t m_exceptions[kMaxExceptions] = {};
    bool m_bWords = true;
    // Whether the second is one: it is tested only then.
    bool m_bTwoExceptions = false;
};
