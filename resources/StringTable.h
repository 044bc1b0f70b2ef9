#pragma once

#include <optional>
#include <string>
#include <string_view>

// The program's string table: Windows-1252 texts by number.
std::optional<std::string> LoadResourceString(unsigned nID);
// The string nID with its "%1" and "%2" replaced by first and second; the
// values are put in as they are, whatever they hold.
std::string FormatResourceString(unsigned nID, std::string_view first, std::string_view second = {});
