#pragma once

#include "platform/core/CObject.h"

#include <cstdint>
#include <string>

// A calendar date without a time of day, shown and typed in the short-date
// picture of the regional settings.
class ADate : public CObject {
public:
    // Texts are cut here, as amounts are: a picture of 255 characters can ask
    // for more.
    static constexpr std::size_t kMaxText = 255;

    ADate();
    // Taken as given, without Validate, as a stored date is.
    ADate(std::uint16_t year, std::uint8_t month, std::uint8_t day);
    ADate(const ADate& other);
    ADate& operator=(const ADate& other);

    void SetToday();
    void SetDay(std::uint16_t day);
    void SetMonth(std::uint16_t month);
    void SetYear(std::uint16_t year);
    void Validate();

    std::uint16_t GetYear() const { return m_nYear; }
    std::uint8_t GetMonth() const { return m_nMonth; }
    std::uint8_t GetDay() const { return m_nDay; }

    // Fills the fields the text supplies, in the order of the picture; the
    // others keep their values. The result is brought into range.
    void Parse(const char* text);
    std::string Format();

    std::uint32_t GetPacked() const;
    void SetPacked(std::uint32_t packed);

    // A date as one number that orders as dates do: year, month, day.
    static constexpr std::uint32_t Order(std::uint16_t year, std::uint8_t month, std::uint8_t day)
    {
        return (std::uint32_t{year} << 16) | (std::uint32_t{month} << 8) | day;
    }
    std::uint32_t GetOrder() const { return Order(m_nYear, m_nMonth, m_nDay); }

    bool operator==(const ADate& other) const { return GetOrder() == other.GetOrder(); }
    bool operator<(const ADate& other) const { return GetOrder() < other.GetOrder(); }
    bool operator<=(const ADate& other) const { return GetOrder() <= other.GetOrder(); }
    bool operator>=(const ADate& other) const { return GetOrder() >= other.GetOrder(); }

    void Serialize(CArchive& ar) override;

    static int DaysInMonth(unsigned year, unsigned month);

private:
    std::uint16_t m_nYear = 0;
    std::uint8_t m_nMonth = 1;
    std::uint8_t m_nDay = 1;
    std::string m_strText;
};
