/*
 * Splits a journey line into words and hands them out one by one to the verb that runs it. The
 * constructor does all the splitting; the takers read at _next and move it on, starting at 1
 * because word 0 is the verb. Each word's start is kept too, so that rest() can return the
 * remainder with its quotes. A blank or comment line has no words, so isBlank() must be asked
 * before the verb or a taker is used.
 */
#include "tools/driver/script.h"

#include <charconv>

#include "engine/base/diagnostics.h"

namespace qelt::drive {
namespace {

// Reads the word at `at` and moves past it. Quotes may open anywhere in it, as in name="Iron Wolves".
Word readWord(std::string_view source, std::size_t& at) {
    // Only a quote at the very start marks the word as quoted: name="Iron Wolves" gives the text
    // name=Iron Wolves, unquoted.
    Word word{.quoted = source[at] == '"'};
    bool inQuotes = false;
    for (; at < source.size() && (inQuotes || source[at] != ' '); ++at) {
        if (source[at] == '"') {
            inQuotes = !inQuotes;
        } else if (inQuotes && source[at] == '\\' && at + 1 < source.size()) {
            // Escapes count only inside quotes: \n is a line break, and another character stands
            // for itself, so \" does not end the quote.
            word.text += source[++at] == 'n' ? '\n' : source[at];
        } else {
            word.text += source[at];
        }
    }
    if (inQuotes) throw Error("a quote is not closed");
    return word;
}

}  // namespace

std::optional<std::int64_t> Word::findNumber() const {
    if (quoted) return std::nullopt;
    const bool hex = text.starts_with("0x");
    const char* last = text.data() + text.size();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + (hex ? 2 : 0), last, value, hex ? 16 : 10);
    // The whole word must be used up and fit 64 bits: 0x1F gives 31, while 12a and a lone 0x give
    // nothing.
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

Step::Step(int line, std::string_view source) : _line(line) {
    std::size_t end = 0;
    // A # starts a comment only where a word would begin; inside a word, as in a#b, it is kept.
    for (auto at = source.find_first_not_of(' '); at < source.size() && source[at] != '#';
         at = source.find_first_not_of(' ', at)) {
        _starts.push_back(at);
        _words.push_back(readWord(source, at));
        end = at;
    }
    _source = source.substr(0, end);
}

const Word& Step::peek() const {
    if (atEnd()) throw Error("`{}` needs more words", verb());
    return _words[_next];
}

Word Step::word() {
    Word next = peek();
    ++_next;
    return next;
}

std::int64_t Step::number() {
    const Word next = word();
    if (const auto value = next.findNumber()) return *value;
    throw Error("{} is not a whole number", next.text);
}

float Step::decimal() {
    const std::string next = text();
    float value = 0;
    if (std::from_chars(next.data(), next.data() + next.size(), value).ptr != next.data() + next.size()) {
        throw Error("{} is not a number", next);
    }
    return value;
}

Millis Step::duration() {
    return parseDuration(text());
}

bool Step::accept(std::string_view keyword) {
    // A quoted word never matches, so a text that equals a keyword can still be given in quotes.
    if (atEnd() || peek().quoted || peek().text != keyword) return false;
    ++_next;
    return true;
}

std::pair<std::string, std::string> Step::option() {
    const std::string next = text();
    const auto equals = next.find('=');
    if (equals == std::string::npos) throw Error("{} is not of the form name=value", next);
    return {next.substr(0, equals), next.substr(equals + 1)};
}

std::string Step::rest() {
    if (atEnd()) return {};
    return _source.substr(_starts[std::exchange(_next, _words.size())]);
}

Millis parseDuration(const std::string& text) {
    static const std::map<std::string_view, double> kUnits{
        {"ms", 1}, {"s", 1000}, {"m", 60'000}, {"h", 3'600'000}, {"d", 86'400'000}};
    double amount = 0;
    const char* last = text.data() + text.size();
    const char* unit = std::from_chars(text.data(), last, amount).ptr;
    const auto found = kUnits.find(std::string_view(unit, last));
    // A lone "ms" is a known unit without an amount, hence the first check; a bare 5 fails the
    // second, as no unit is empty. For 1.5s the result is 1.5 * 1000 = 1500.
    if (unit == text.data() || found == kUnits.end()) throw Error("{} is not a time such as 250ms, 5s or 2h", text);
    return Millis(std::llround(amount * found->second));
}

}  // namespace qelt::drive
