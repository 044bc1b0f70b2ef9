#include "interchange/output/CChunkedOutput.h"
#include "interchange/values/CInterchangeDate.h"
#include "interchange/values/CTextRecoder.h"
#include "model/ADate.h"
#include "platform/core/CWindows1252.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// What the recoder below should write, byte by byte.
std::string Expected(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += c == '\\' ? std::string("\\\\") : c == '\n' ? std::string(" ") : CWindows1252::ToUtf8(std::string(1, c));
    return out;
}

std::string Written(const CTextRecoder& recoder, const std::string& text, bool& marked)
{
    std::string out(text.size() * CTextRecoder::kMaxForm, '\0');
    out.resize(static_cast<std::size_t>(recoder.Write(out.data(), text, marked) - out.data()));
    return out;
}

} // namespace

// Texts go a word at a time while their bytes are kept, and byte by byte
// from the first that is not: every length around a word and every place of
// an odd byte gives the bytes' own forms, with one printable byte written
// otherwise and with two.
TEST(TextRecoder, WritesEveryByteInItsFormWhereverItStands)
{
    for (const bool markComma : {false, true}) {
        CTextRecoder recoder;
        recoder.Set('\\', "\\\\");
        recoder.Set('\n', " ");
        if (markComma)
            recoder.Mark(',');
        for (const char odd : {'\\', '\n', '\xE9', '\x80', '\x7F', ',', '\0'}) {
            for (std::size_t size = 0; size <= 25; ++size) {
                const std::string plain(size, 'a');
                bool marked = true;
                EXPECT_EQ(Written(recoder, plain, marked), plain);
                EXPECT_FALSE(marked);
                for (std::size_t at = 0; at < size; ++at) {
                    std::string text = plain;
                    text[at] = odd;
                    EXPECT_EQ(Written(recoder, text, marked), Expected(text)) << size << " " << at << " " << int(odd);
                    EXPECT_EQ(marked, markComma && odd == ',') << size << " " << at;
                }
            }
        }
    }
}

TEST(TextRecoder, TellsWhetherATextIsKept)
{
    CTextRecoder recoder;
    recoder.Set('\\', "\\\\");
    recoder.Mark('"');
    EXPECT_TRUE(recoder.KeepsAll("$ 1,0"));
    EXPECT_FALSE(recoder.KeepsAll("a\\"));
    EXPECT_FALSE(recoder.KeepsAll("\""));
    EXPECT_FALSE(recoder.KeepsAll("\x80"));
    // More odd printable bytes than a word test holds: they still come out right.
    for (char c : {'a', 'b', 'c'})
        recoder.Set(static_cast<unsigned char>(c), "__");
    bool marked = false;
    EXPECT_EQ(Written(recoder, "abcdefghijabc", marked), "______defghij______");
}

TEST(ChunkedOutput, PassesEveryPieceOnInOrder)
{
    std::ostringstream stream;
    std::string expected;
    {
        CChunkedOutput out(stream);
        for (int i = 0; i < 20000; ++i) {
            const std::string piece = std::to_string(i) + (i % 7 == 0 ? "\n" : ",");
            out.Append(piece);
            expected += piece;
        }
        // A piece larger than a chunk.
        const std::string large(3 * CChunkedOutput::kChunk + 5, 'x');
        char* room = out.Room(large.size());
        std::copy(large.begin(), large.end(), room);
        out.Commit(room + large.size());
        expected += large;
        out.Append("end");
        expected += "end";
        EXPECT_TRUE(out.Finish());
    }
    EXPECT_EQ(stream.str(), expected);
}

// A ledger file can hold any byte as a month or a day: its date is written
// whole, in the room the writers set aside for one.
TEST(InterchangeDate, WritesTheWidestStoredDateWithinItsRoom)
{
    const ADate widest(65535, 255, 255);
    char text[CInterchangeDate::kRoom];
    EXPECT_EQ(std::string(text, CInterchangeDate::WriteIso(text, widest)), "65535-255-255");
    EXPECT_EQ(std::string(text, CInterchangeDate::WriteQif(text, widest)), "255/255/65535");
}
