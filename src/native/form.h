// The texts of the HTTP services: form requests, and answers made of "key:value" pairs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelt {

// Fields in the order they were added, their values percent-encoded.
class Form {
public:
    Form() = default;
    explicit Form(std::string_view code) { add("code", code); }

    Form& add(std::string_view key, std::string_view value);
    Form& add(std::string_view key, std::int64_t value) { return add(key, std::to_string(value)); }

    const std::string& text() const { return _text; }

private:
    std::string _text;
};

// Texts by key; a missing key reads as "".
class AnswerPairs {
public:
    // Keeps the items that ":" cuts into exactly two parts. "null" is the empty text, and a later key wins.
    static AnswerPairs read(std::string_view answer, std::string_view separator = ",");
    static AnswerPairs readForm(std::string_view form);

    void set(std::string_view key, std::string_view value);
    bool has(std::string_view key) const { return _values.contains(key); }
    std::string text(std::string_view key) const;
    // Nothing when the key is missing or its value is no whole number of that type.
    std::optional<std::int64_t> number(std::string_view key) const;
    std::optional<int> integer(std::string_view key) const;
    std::size_t size() const { return _values.size(); }

private:
    std::map<std::string, std::string, std::less<>> _values;
};

// The parts between the separators, empty ones included. An empty text has none.
std::vector<std::string> splitText(std::string_view text, std::string_view separator);
// Nothing unless the whole text, blanks aside, is a whole number.
std::optional<std::int64_t> wholeNumber(std::string_view text);

}  // namespace qelt
