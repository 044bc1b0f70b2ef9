/*
 * Turns the C library's money and date conventions into the [intl] values of a Windows profile.
 * WriteIntlIfMissing copies the locale's data into SFormats, IntlKeys makes key and value pairs of
 * it, and CProfile stores them one by one. ProgramText decides what fits in Windows-1252; its
 * empty result makes IntlKeys fall back or leave a key out. Dates take two steps: ShortDatePicture
 * translates the strftime directives, then HoldablePicture drops what does not fit.
 */
#include "platform/core/CLocaleIntl.h"

#include "platform/core/CProfile.h"
#include "platform/core/CWindows1252.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <optional>

namespace {

// The text in Windows-1252; nothing when a character has no place there.
std::optional<std::string> ProgramText(std::string utf8)
{
    // Narrow no-break spaces group digits in several locales; Windows-1252
    // has the ordinary no-break space for them.
    for (std::size_t at; (at = utf8.find("\u202F")) != std::string::npos;)
        utf8.replace(at, 3, "\u00A0");
    // Converting back is the test: a text that lost a character no longer matches the original.
    std::string text = CWindows1252::FromUtf8(utf8);
    if (CWindows1252::ToUtf8(text) != utf8)
        return std::nullopt;
    return text;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The bytes of one UTF-8 character starting at lead.
std::size_t CharacterLength(unsigned char lead)
{
    // A stray continuation byte counts as 1, so a walk through damaged text still moves forward.
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

bool IsField(char c)
{
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == 'd' || lower == 'm' || lower == 'y';
}

// The picture in Windows-1252 without what it cannot hold; fields that only
// such characters kept apart are parted by "/", so that they read back.
std::string HoldablePicture(const std::string& utf8)
{
    std::string picture;
    bool dropped = false;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = std::min(CharacterLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        const std::optional<std::string> held = ProgramText(utf8.substr(at, length));
        at += length;
        if (!held) {
            dropped = true;
            continue;
        }
        // "yyyy年mm月dd日" becomes "yyyy/mm/dd": the slash is added only when the next field arrives,
        // so the last dropped character leaves nothing behind.
        if (dropped && !picture.empty() && IsField(picture.back()) && IsField(held->front()))
            picture += '/';
        dropped = false;
        picture += *held;
    }
    return picture;
}

// Only a sep of 1 puts a space between symbol and amount. A symbol after the amount with a space
// (0, 1) gives 3, as in "1.1 $".
int PositivePattern(int precedes, int sep)
{
    const bool space = sep == 1;
    return precedes ? (space ? 2 : 0) : (space ? 3 : 1);
}

// The sign position picks the case, then the symbol's side and the space pick the number. With the
// sign first and the symbol last after a space (0, 1, 1) the result is 8, as in "-1.1 $".
int NegativePattern(int precedes, int sep, int signPosn)
{
    const bool space = sep == 1;
    switch (signPosn) {
    case 0:
        return precedes ? 0 : 4;
    case 1:
        return precedes ? (space ? 9 : 1) : (space ? 8 : 5);
    case 2:
        return precedes ? (space ? 10 : 3) : 7;
    case 3:
        return precedes ? (space ? 9 : 1) : 6;
    default:
        return precedes ? 2 : 7;
    }
}

std::string LocaleName()
{
    // The C library's own precedence: the first variable that is set and not empty wins.
    for (const char* variable : {"LC_ALL", "LC_MONETARY", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

} // namespace

bool CLocaleIntl::IsPlainLocale(const std::string& name)
{
    // rfind at position 0 is a prefix test: "C.UTF-8" is plain, "ca_ES" is not.
    return name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

std::string CLocaleIntl::ShortDatePicture(const std::string& dateFormat)
{
    std::string picture;
    for (std::size_t i = 0; i < dateFormat.size(); ++i) {
        const char c = dateFormat[i];
        if (c != '%') {
            // Letters of the picture would be read as fields.
            const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (lower != 'd' && lower != 'm' && lower != 'y')
                picture += c;
            continue;
        }
        if (++i >= dateFormat.size())
            break;
        char directive = dateFormat[i];
        // A modifier is stepped over, so "%Ey" is read as "%y"; the bound keeps a format ending in
        // one from being read past its end.
        if ((directive == 'E' || directive == 'O' || directive == '-') && i + 1 < dateFormat.size())
            directive = dateFormat[++i];
        switch (directive) {
        case 'd': picture += "dd"; break;
        case 'e': picture += "d"; break;
        case 'm': picture += "mm"; break;
        case 'y': picture += "yy"; break;
        case 'Y': picture += "yyyy"; break;
        case 'D': picture += "mm/dd/yy"; break;
        case 'F': picture += "yyyy-mm-dd"; break;
        case '%': picture += '%'; break;
        default: break;
        }
    }
    return picture;
}

std::vector<std::pair<std::string, std::string>> CLocaleIntl::IntlKeys(const SFormats& f)
{
    std::vector<std::pair<std::string, std::string>> keys;
    const std::optional<std::string> symbol = ProgramText(f.m_strSymbol);
    const std::optional<std::string> code = ProgramText(Trimmed(f.m_strIntlSymbol));
    // "₽" with the code "RUB " gives "RUB". A locale with no symbol at all gets no key, even when
    // it has a code.
    if (symbol && !symbol->empty())
        keys.emplace_back("sCurrency", *symbol);
    else if (!f.m_strSymbol.empty() && code && !code->empty())
        keys.emplace_back("sCurrency", *code);
    // The pattern number combines these fields, so one unstated field leaves the key out.
    if (f.m_nCsPrecedes != CHAR_MAX && f.m_nSepBySpace != CHAR_MAX)
        keys.emplace_back("iCurrency", std::to_string(PositivePattern(f.m_nCsPrecedes, f.m_nSepBySpace)));
    if (f.m_nNegCsPrecedes != CHAR_MAX && f.m_nNegSepBySpace != CHAR_MAX && f.m_nNegSignPosn != CHAR_MAX)
        keys.emplace_back("iNegCurr",
                          std::to_string(NegativePattern(f.m_nNegCsPrecedes, f.m_nNegSepBySpace, f.m_nNegSignPosn)));
    // An empty thousands separator is written as it is, while an empty decimal separator is
    // skipped.
    if (const std::optional<std::string> thousand = ProgramText(f.m_strThousand))
        keys.emplace_back("sThousand", *thousand);
    if (const std::optional<std::string> decimal = ProgramText(f.m_strDecimal); decimal && !decimal->empty())
        keys.emplace_back("sDecimal", *decimal);
    if (f.m_nFracDigits != CHAR_MAX)
        keys.emplace_back("iCurrDigits", std::to_string(f.m_nFracDigits));
    keys.emplace_back("iLzero", "1");
    if (const std::string picture = ShortDatePicture(f.m_strDateFormat); !picture.empty())
        keys.emplace_back("sShortDate", HoldablePicture(picture));
    return keys;
}

bool CLocaleIntl::WriteIntlIfMissing()
{
    if (CProfile::SystemProfileHasSection("intl") || IsPlainLocale(LocaleName()))
        return false;
    // Null when the environment names a locale that is not installed; nothing is written then, so
    // a later call can try again.
    locale_t locale = newlocale(LC_ALL_MASK, "", nullptr);
    if (!locale)
        return false;
    // Switches this thread only, so that localeconv describes the new locale while other threads
    // keep theirs.
    const locale_t previous = uselocale(locale);
    const lconv* conv = localeconv();
    // The strings are copied here because conv and nl_langinfo_l point to data that may not
    // outlive the locale.
    const SFormats formats{conv->currency_symbol,  conv->p_cs_precedes,     conv->p_sep_by_space,
                           conv->n_cs_precedes,    conv->n_sep_by_space,    conv->n_sign_posn,
                           conv->mon_thousands_sep, conv->mon_decimal_point, conv->frac_digits,
                           nl_langinfo_l(D_FMT, locale), conv->int_curr_symbol};
    uselocale(previous);
    freelocale(locale);
    for (const auto& [key, value] : IntlKeys(formats))
        CProfile::WriteProfileString("intl", key, value);
    return true;
}
