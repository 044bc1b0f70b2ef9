/*
 * A width and height in integers, zero by default, compared member by member.
 */
#pragma once

struct CSize {
    int cx = 0;
    int cy = 0;

    bool operator==(const CSize&) const = default;
};
