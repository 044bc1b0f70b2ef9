#pragma once

#include "model/ADate.h"

#include <cstdint>

// A calendar date as the readers of an import carry it, row after row: its
// year, month and day packed into one word as ADate::Order packs them, which
// costs nothing to copy, unlike an ADate and the text it keeps.
struct CDay {
    std::uint32_t m_nOrder = 0;

    static CDay Of(std::uint16_t year, std::uint8_t month, std::uint8_t day) { return {ADate::Order(year, month, day)}; }
    std::uint16_t GetYear() const { return static_cast<std::uint16_t>(m_nOrder >> 16); }
    std::uint8_t GetMonth() const { return static_cast<std::uint8_t>(m_nOrder >> 8); }
    std::uint8_t GetDay() const { return static_cast<std::uint8_t>(m_nOrder); }
};
