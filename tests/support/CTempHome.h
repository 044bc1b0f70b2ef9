#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A fresh configuration folder for one test, named by FOLVANE_HOME while the
// object lives, and removed afterwards. The user's state, data and runtime
// folders lie in a fresh folder beside it meanwhile (UserPath(): state/,
// data/, runtime/), so that no test leaves locks, recovery copies or
// versions among the user's own, nor anything in the configuration folder.
class CTempHome {
public:
    CTempHome();
    ~CTempHome();
    CTempHome(const CTempHome&) = delete;
    CTempHome& operator=(const CTempHome&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    const std::filesystem::path& UserPath() const { return m_user; }
    // Replaces win.ini with these lines of its [intl] section.
    void SetIntl(const std::string& lines) const;
    void WriteFile(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path m_path;
    std::filesystem::path m_user;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_previous;
};
