/*
 * A pair of integer coordinates, zero by default, compared member by member.
 */
#pragma once

struct CPoint {
    int x = 0;
    int y = 0;

    bool operator==(const CPoint&) const = default;
};
