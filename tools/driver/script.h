// A journey file as steps: one line each, a verb and its words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"

namespace qelt::drive {

struct Word {
    std::string text;
    bool quoted = false;

    std::optional<std::int64_t> findNumber() const;  // decimal, or hexadecimal after "0x"
};

// A verb takes its words from the front; each taker throws when the next word is not what it asks for.
class Step {
public:
    Step(int line, std::string_view source);

    int line() const { return _line; }
    const std::string& source() const { return _source; }
    const std::string& verb() const { return _words.front().text; }
    bool isBlank() const { return _words.empty(); }

    bool atEnd() const { return _next == _words.size(); }
    const Word& peek() const;
    Word word();
    std::string text() { return word().text; }
    std::int64_t number();
    float decimal();
    Millis duration();  // 250ms, 1.5s, 10m, 2h, 1d
    // Takes the next word only if it is that bare keyword.
    bool accept(std::string_view keyword);
    // The next word as "name=value".
    std::pair<std::string, std::string> option();
    // All that is left, as it was written.
    std::string rest();

private:
    int _line;
    std::string _source;
    std::vector<Word> _words;
    std::vector<std::size_t> _starts;
    std::size_t _next = 1;
};

Millis parseDuration(const std::string& text);

}  // namespace qelt::drive
