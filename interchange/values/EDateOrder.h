#pragma once

// The order in which a file writes the day, the month and the year of a date.
enum class EDateOrder { mdy, dmy, ymd };
