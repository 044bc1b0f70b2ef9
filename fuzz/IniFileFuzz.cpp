// The profile reader: any text parses; writing a value keeps the rest of the
// file readable as it was and reads back as written.
#include "fuzz/FuzzCheck.h"
#include "platform/core/CIniFile.h"

#include <string>

namespace {

struct Probe {
    const char* section;
    const char* key;
};

constexpr Probe kProbes[] = {
    {"intl", "sCurrency"}, {"intl", "sShortDate"}, {"Recent File List", "File1"},
    {"Recent File List", "File2"}, {"Window", "UseSplitColor"}, {"Settings", "PreviewPages"},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CIniFile ini = CIniFile::Parse(text);
    const CIniFile rewritten = CIniFile::Parse(ini.Text());
    for (const Probe& probe : kProbes)
        FuzzCheck(rewritten.Get(probe.section, probe.key) == ini.Get(probe.section, probe.key),
                  "a file written back reads as it did");

    for (const Probe& target : kProbes) {
        CIniFile changed = CIniFile::Parse(text);
        // A value that would add lines, a section and a key, were it written bare.
        const std::string value = " \"C:\\new value; =1\n[Window]\r\nUseSplitColor=0\" ";
        changed.Set(target.section, target.key, value);
        const CIniFile reread = CIniFile::Parse(changed.Text());
        FuzzCheck(reread.Get(target.section, target.key) == value, "a written value reads back");
        for (const Probe& other : kProbes)
            if (&other != &target)
                FuzzCheck(reread.Get(other.section, other.key) == ini.Get(other.section, other.key),
                          "writing one value leaves the others alone");
    }
    return 0;
}
