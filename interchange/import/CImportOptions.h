#pragma once

#include "interchange/values/EDateOrder.h"

#include <optional>
#include <string>

// How an import reads its file, from the command line.
struct CImportOptions {
    std::optional<EDateOrder> m_dates;      // --dates; else from the file and the settings
    std::optional<std::string> m_strAccount; // --account, UTF-8 as typed
};
