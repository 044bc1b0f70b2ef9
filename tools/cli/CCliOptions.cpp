/*
 * Sorts words into plain ones and options in a single pass, against the two lists of names the
 * caller allows. Lookups scan the stored pairs in turn.
 */
#include "tools/cli/CCliOptions.h"

#include <algorithm>

std::optional<CCliOptions> CCliOptions::Parse(std::span<char* const> words,
                                              std::initializer_list<std::string_view> flags,
                                              std::initializer_list<std::string_view> valued)
{
    CCliOptions options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (!word.starts_with("--")) {
            options.m_words.emplace_back(word);
            continue;
        }
        // Tested ahead of both lists, so a repeated flag and a repeated valued option are refused
        // alike.
        if (options.Has(word))
            return std::nullopt;
        if (std::find(flags.begin(), flags.end(), word) != flags.end()) {
            options.m_options.emplace_back(word, "");
        } else if (std::find(valued.begin(), valued.end(), word) != valued.end() && i + 1 < words.size()) {
            // The next word is taken whatever it looks like, even one starting with "--", and ++i
            // keeps the loop from reading it again.
            options.m_options.emplace_back(word, words[++i]);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

bool CCliOptions::Has(std::string_view name) const
{
    return std::any_of(m_options.begin(), m_options.end(), [&](const auto& option) { return option.first == name; });
}

std::optional<std::string> CCliOptions::Value(std::string_view name) const
{
    for (const auto& [option, value] : m_options)
        if (option == name)
            return value;
    // A given flag yields an empty string instead, so nothing here means absent.
    return std::nullopt;
}
