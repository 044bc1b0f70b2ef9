/*
 * Keeps a calendar date as year, month and day, with a text rendered on demand. The setters and
 * Parse end in Validate, which pulls the fields into the calendar and drops the text. The
 * constructor from three fields, SetPacked and Serialize take values as they come, so an
 * out-of-range date can exist until something validates it. An empty m_strText means that Format
 * must render again, so code that changes a field must clear it.
 */
#include "model/ADate.h"

#include "model/CDatePicture.h"
#include "platform/core/CArchive.h"
#include "platform/core/CClock.h"

#include <algorithm>

ADate::ADate()
{
    SetToday();
}

ADate::ADate(std::uint16_t year, std::uint8_t month, std::uint8_t day)
    : m_nYear(year)
    , m_nMonth(month)
    , m_nDay(day)
{
}

// The text is not copied: the new date renders its own at the first Format.
ADate::ADate(const ADate& other)
    : CObject()
    , m_nYear(other.m_nYear)
    , m_nMonth(other.m_nMonth)
    , m_nDay(other.m_nDay)
{
}

ADate& ADate::operator=(const ADate& other)
{
    m_nYear = other.m_nYear;
    m_nMonth = other.m_nMonth;
    m_nDay = other.m_nDay;
    m_strText.clear();
    return *this;
}

void ADate::SetToday()
{
    std::tm today = CClock::LocalToday();
    m_nYear = static_cast<std::uint16_t>(today.tm_year + 1900);
    m_nMonth = static_cast<std::uint8_t>(today.tm_mon + 1);
    m_nDay = static_cast<std::uint8_t>(today.tm_mday);
    Validate();
}

void ADate::SetDay(std::uint16_t day)
{
    m_nDay = static_cast<std::uint8_t>(day);
    Validate();
}

void ADate::SetMonth(std::uint16_t month)
{
    m_nMonth = static_cast<std::uint8_t>(month);
    Validate();
}

void ADate::SetYear(std::uint16_t year)
{
    m_nYear = year;
    Validate();
}

int ADate::DaysInMonth(unsigned year, unsigned month)
{
    switch (month) {
    case 2:
        if (year % 400 == 0)
            return 29;
        if (year % 100 == 0)
            return 28;
        return year % 4 == 0 ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

// The month is settled before the day, whose limit depends on it: January 31, 1994 given month 2
// becomes February 28.
void ADate::Validate()
{
    if (m_nMonth == 0)
        m_nMonth = 1;
    else if (m_nMonth > 12)
        m_nMonth = 12;
    if (m_nDay == 0)
        m_nDay = 1;
    const int length = DaysInMonth(m_nYear, m_nMonth);
    if (m_nDay > length)
        m_nDay = static_cast<std::uint8_t>(length);
    m_strText.clear();
}

// The picture decides which field each run of digits fills; a field the text has no number for
// keeps its earlier value.
void ADate::Parse(const char* text)
{
    const std::string& picture = CDatePicture::Current().GetPicture();
    const char* t = text;
    std::size_t at = 0;
    while (at < picture.size()) {
        const char c = CDatePicture::LetterOf(picture[at]);
        if (c != 'y' && c != 'm' && c != 'd') {
            ++at;
            continue;
        }
        while (*t && !(*t >= '0' && *t <= '9'))
            ++t;
        if (!*t) {
            ++at;
            continue;
        }
        // Numbers past 16 bits stop at the largest 16-bit value.
        unsigned number = 0;
        for (; *t >= '0' && *t <= '9'; ++t)
            number = std::min(number * 10 + static_cast<unsigned>(*t - '0'), 0xFFFFu);
        // Two-digit years pivot at 50: 49 gives 2049, 50 gives 1950, and 100 or more stands as
        // written.
        if (c == 'y')
            m_nYear = static_cast<std::uint16_t>(number < 50 ? number + 2000 : number < 100 ? number + 1900 : number);
        else if (c == 'm')
            m_nMonth = static_cast<std::uint8_t>(number);
        else
            m_nDay = static_cast<std::uint8_t>(number);
        at += CDatePicture::RunLength(picture, at);
    }
    Validate();
}

std::string ADate::Format()
{
    if (!m_strText.empty())
        return m_strText;
    char text[CDatePicture::kRoom];
    m_strText.assign(text, CDatePicture::Current().Write(text, *this));
    return m_strText;
}

// The year takes the low 16 bits and the day the top byte, so packed values don't sort by date:
// March 1, 1994 is 0x010307CA.
std::uint32_t ADate::GetPacked() const
{
    return std::uint32_t{m_nYear} | (std::uint32_t{m_nMonth} << 16) | (std::uint32_t{m_nDay} << 24);
}

void ADate::SetPacked(std::uint32_t packed)
{
    m_nYear = static_cast<std::uint16_t>(packed & 0xFFFF);
    m_nMonth = static_cast<std::uint8_t>((packed >> 16) & 0xFF);
    m_nDay = static_cast<std::uint8_t>(packed >> 24);
    m_strText.clear();
}

void ADate::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nDay << m_nMonth << m_nYear;
        return;
    }
    // Fields are read in the order they are stored, day first; changing either side alone would
    // misread saved dates.
    ar >> m_nDay >> m_nMonth >> m_nYear;
    m_strText.clear();
}
