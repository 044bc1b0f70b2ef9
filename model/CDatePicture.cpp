#include "model/CDatePicture.h"

#include "model/ADate.h"
#include "model/CDecimal.h"
#include "platform/core/CProfileSnapshot.h"

#include <algorithm>
#include <optional>

namespace {

constexpr char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::size_t RunLength(const std::string& picture, std::size_t at)
{
    const char lower = Lower(picture[at]);
    std::size_t n = 0;
    while (at + n < picture.size() && Lower(picture[at + n]) == lower)
        ++n;
    return n;
}

} // namespace

CDatePicture::CDatePicture(std::string picture)
    : m_strPicture(std::move(picture))
{
    if (m_strPicture.size() > ADate::kMaxText)
        m_strPicture.resize(ADate::kMaxText);
    const std::string& p = m_strPicture;
    std::size_t at = 0;
    while (at < p.size()) {
        const char c = Lower(p[at]);
        const std::size_t run = RunLength(p, at);
        if (c == 'y') {
            // A lone y shows the year as "yy" does; "yyy" is "yy" and then "y".
            m_steps.push_back({run >= 4 ? EField::year4 : EField::year2, 0});
            at += run >= 4 ? 4 : std::min<std::size_t>(run, 2);
        } else if (c == 'm' || c == 'd') {
            const bool two = run >= 2;
            m_steps.push_back({c == 'm' ? (two ? EField::month2 : EField::month1) : (two ? EField::day2 : EField::day1), 0});
            at += two ? 2 : 1;
        } else {
            m_steps.push_back({EField::text, p[at]});
            m_strSeparators += p[at];
            ++at;
        }
    }
}

const CDatePicture& CDatePicture::Current()
{
    thread_local std::optional<CProfileSnapshot> seen;
    thread_local std::optional<CDatePicture> picture;
    CProfileSnapshot intl = CProfileSnapshot::System();
    if (!seen || !seen->IsSameVersion(intl)) {
        picture.emplace(intl.GetString("intl", "sShortDate", "m/d/yy", ADate::kMaxText));
        seen = std::move(intl);
    }
    return *picture;
}

char* CDatePicture::Write(char* out, const ADate& date) const
{
    const unsigned year = date.GetYear();
    char* p = out;
    for (const Step& step : m_steps) {
        switch (step.field) {
        case EField::text:
            *p++ = step.text;
            break;
        case EField::year2:
            p = year >= 10 ? CDecimal::WritePair(p, year % 100) : CDecimal::Write(p, year);
            break;
        case EField::year4:
            p = CDecimal::Write(p, year % 10000, year >= 1000 ? 4 : 1);
            break;
        case EField::month1:
        case EField::month2:
            p = CDecimal::Write(p, date.GetMonth(), step.field == EField::month2 ? 2 : 1);
            break;
        case EField::day1:
        case EField::day2:
            p = CDecimal::Write(p, date.GetDay(), step.field == EField::day2 ? 2 : 1);
            break;
        }
    }
    return std::min(p, out + ADate::kMaxText);
}
