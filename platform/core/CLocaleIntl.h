#pragma once

#include <string>
#include <utility>
#include <vector>

// The regional settings of a new machine: when the system profile has no
// [intl] section yet, it is written once from the user's locale (the
// environment's LC_ALL, LC_MONETARY or LANG), unless that is C or POSIX.
class CLocaleIntl {
public:
    // What a locale says about money and dates, as the C library gives it.
    // CHAR_MAX in a number means the locale does not say.
    struct SFormats {
        std::string m_strSymbol; // UTF-8
        int m_nCsPrecedes;
        int m_nSepBySpace;
        int m_nNegCsPrecedes;
        int m_nNegSepBySpace;
        int m_nNegSignPosn;
        std::string m_strThousand; // UTF-8
        std::string m_strDecimal;  // UTF-8
        int m_nFracDigits;
        std::string m_strDateFormat; // strftime form, "%d/%m/%Y"
        std::string m_strIntlSymbol; // ISO 4217 code, as "RUB "
    };

    // Writes the section when it is missing and the locale is a real one;
    // returns whether it wrote.
    static bool WriteIntlIfMissing();

    // The [intl] keys and their values (Windows-1252) for these formats. What
    // Windows-1252 cannot hold is never written as "?": a symbol becomes the
    // currency's ISO code, a separator is left to its default, and the date
    // picture drops it (two fields it kept apart get a "/").
    static std::vector<std::pair<std::string, std::string>> IntlKeys(const SFormats& formats);
    // "%d.%m.%Y" gives "dd.mm.yyyy".
    static std::string ShortDatePicture(const std::string& dateFormat);
    static bool IsPlainLocale(const std::string& name);
};
