#pragma once

#include <optional>
#include <string>

// The program's string table: Windows-1252 texts by number.
std::optional<std::string> LoadResourceString(unsigned nID);
