#pragma once

#include <filesystem>
#include <string>

// A fresh configuration folder for one test, named by FOLVANE_HOME while the
// object lives, and removed afterwards.
class CTempHome {
public:
    CTempHome();
    ~CTempHome();
    CTempHome(const CTempHome&) = delete;
    CTempHome& operator=(const CTempHome&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // Replaces win.ini with these lines of its [intl] section.
    void SetIntl(const std::string& lines) const;
    void WriteFile(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path m_path;
    std::string m_previous;
    bool m_hadPrevious = false;
};
