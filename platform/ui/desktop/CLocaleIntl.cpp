/*
 * Writes the profile's "intl" section from the user's locale when the section is missing.
 * WriteIntlIfMissing reads the C library's money and date conventions into an SFormats, IntlKeys
 * turns that into key and value pairs, and each pair goes to the profile. The conversion works on
 * plain values and touches neither the environment nor the profile, so it can run on its own. An
 * existing section or a plain C locale leaves the profile untouched.
 */
#include "platform/ui/desktop/CLocaleIntl.h"

#include "platform/core/CProfile.h"
#include "platform/core/CWindows1252.h"

#include <cctype>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

namespace {

std::string ProgramText(std::string utf8)
{
    // Narrow no-break spaces group digits in several locales; Windows-1252
    // has the ordinary no-break space for them.
    for (std::size_t at; (at = utf8.find("\u202F")) != std::string::npos;)
        utf8.replace(at, 3, "\u00A0");
    // The replacement must come before this conversion. U+202F takes three bytes in UTF-8, which
    // is why three are replaced.
    return CWindows1252::FromUtf8(utf8);
}

// A profile value with blanks at its ends keeps them only in quotes.
std::string Quoted(const std::string& value)
{
    if (!value.empty() && (value.front() == ' ' || value.back() == ' '))
        return "\"" + value + "\"";
    return value;
}

// Gives the iCurrency number: 0 is "$1", 1 is "1$", 2 is "$ 1" and 3 is "1 $". Only a separation
// of 1 counts as a space.
int PositivePattern(int precedes, int sep)
{
    const bool space = sep == 1;
    return precedes ? (space ? 2 : 0) : (space ? 3 : 1);
}

// Gives the iNegCurr number from the symbol's side, the space and the sign position. Position 0
// means parentheses, so a leading symbol gives 0, "($1)". Position 1 with a symbol that follows
// after a space gives 8, "-1 $".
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

// The first variable that is set and not empty wins, in the order the C library uses for the money
// category.
std::string LocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_MONETARY", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

} // namespace

bool CLocaleIntl::IsPlainLocale(const std::string& name)
{
    return name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

// Translates a strftime date format into a profile picture: "%d/%m/%Y" becomes "dd/mm/yyyy".
// Directives without a counterpart are dropped, while the separators around them stay.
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
        // A lone "%" at the end has no directive and ends the scan.
        if (++i >= dateFormat.size())
            break;
        char directive = dateFormat[i];
        // Modifiers are skipped, so "%-d" gives "dd" just as "%d" does.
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
    // In lconv, CHAR_MAX marks a number the locale leaves unspecified. Such keys, and an empty
    // symbol or decimal point, are left out.
    if (!f.m_strSymbol.empty())
        keys.emplace_back("sCurrency", Quoted(ProgramText(f.m_strSymbol)));
    if (f.m_nCsPrecedes != CHAR_MAX && f.m_nSepBySpace != CHAR_MAX)
        keys.emplace_back("iCurrency", std::to_string(PositivePattern(f.m_nCsPrecedes, f.m_nSepBySpace)));
    if (f.m_nNegCsPrecedes != CHAR_MAX && f.m_nNegSepBySpace != CHAR_MAX && f.m_nNegSignPosn != CHAR_MAX)
        keys.emplace_back("iNegCurr",
                          std::to_string(NegativePattern(f.m_nNegCsPrecedes, f.m_nNegSepBySpace, f.m_nNegSignPosn)));
    // Written even when empty, since an empty separator is a valid choice: digits are not grouped.
    keys.emplace_back("sThousand", Quoted(ProgramText(f.m_strThousand)));
    if (!f.m_strDecimal.empty())
        keys.emplace_back("sDecimal", ProgramText(f.m_strDecimal));
    if (f.m_nFracDigits != CHAR_MAX)
        keys.emplace_back("iCurrDigits", std::to_string(f.m_nFracDigits));
    keys.emplace_back("iLzero", "1");
    if (const std::string picture = ShortDatePicture(f.m_strDateFormat); !picture.empty())
        keys.emplace_back("sShortDate", ProgramText(picture));
    return keys;
}

bool CLocaleIntl::WriteIntlIfMissing()
{
    if (CProfile::SystemProfileHasSection("intl") || IsPlainLocale(LocaleName()))
        return false;
    locale_t locale = newlocale(LC_ALL_MASK, "", nullptr);
    if (!locale)
        return false;
    // localeconv reads the calling thread's locale, so the new one is installed just for this call
    // and the previous one put back.
    const locale_t previous = uselocale(locale);
    const lconv* conv = localeconv();
    const SFormats formats{conv->currency_symbol,  conv->p_cs_precedes,     conv->p_sep_by_space,
                           conv->n_cs_precedes,    conv->n_sep_by_space,    conv->n_sign_posn,
                           conv->mon_thousands_sep, conv->mon_decimal_point, conv->frac_digits,
                           nl_langinfo_l(D_FMT, locale)};
    // The strings were copied into formats above, because conv's pointers end with the locale. A
    // locale must also be out of use before it is freed.
    uselocale(previous);
    freelocale(locale);
    for (const auto& [key, value] : IntlKeys(formats))
        CProfile::WriteProfileString("intl", key, value);
    return true;
}
