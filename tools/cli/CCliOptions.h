#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The words after a command: the plain ones (a file's name) in their order,
// and options, each given at most once, which take no value (flags) or the
// word after them.
class CCliOptions {
public:
    // Nothing when a word is an option not named here, an option is given
    // twice, or one lacks its value.
    static std::optional<CCliOptions> Parse(std::span<char* const> words, std::initializer_list<std::string_view> flags,
                                            std::initializer_list<std::string_view> valued);

    const std::vector<std::string>& Words() const { return m_words; }
    bool Has(std::string_view name) const;
    std::optional<std::string> Value(std::string_view name) const;

private:
    std::vector<std::string> m_words;
    std::vector<std::pair<std::string, std::string>> m_options;
};
