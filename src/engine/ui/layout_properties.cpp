/*
 * Reads typed values out of one widget's plan. Apart from `type` and `has`, the methods go through
 * `read`, which looks up the key, notes it as used and hands its value to a converter; a converter
 * that answers nothing makes it throw. The used keys gather in the `Source`, which lets the loader
 * refuse the ones left over once the widget is configured.
 */
#include "engine/ui/layout_properties.h"

#include <charconv>

#include "engine/ui/layout_files.h"

namespace qelt {
namespace {

using Json = nlohmann::json;

// Reads one key. `convert` gives nothing for a value that is not `expected`.
template <class Convert>
auto read(LayoutProperties::Source& source, std::string_view key, std::string_view expected, Convert convert) {
    const auto found = source.plan.keys.find(key);
    // An absent key gives an empty result of the converter's type. A key that is there with null
    // is not absent: it goes to the converter like any other value.
    if (found == source.plan.keys.end()) return decltype(convert(*found)){};
    // Takes the view from the plan's own key and not from the argument, since the set outlives
    // this call.
    source.read.insert(found.key());
    auto value = convert(*found);
    if (!value) throw Error("\"{}\" must be {}, not {}", key, expected, found->dump());
    return value;
}

// Makes a converter for lists out of one for single values. One element that won't convert fails
// the whole list, while an empty list is a valid result, so callers that need an element must
// check for it.
template <class Convert>
auto listOf(Convert convert) {
    return [convert](const Json& value) {
        std::optional<std::vector<typename decltype(convert(value))::value_type>> list(std::in_place);
        for (const Json& element : value.is_array() ? value : Json::array({value})) {
            const auto converted = convert(element);
            if (!converted) return decltype(list){};
            list->push_back(*converted);
        }
        return list;
    };
}

// Takes whole numbers and fractions, but neither true and false nor a number written as a text.
std::optional<float> toNumber(const Json& value) {
    return value.is_number() ? std::optional(value.get<float>()) : std::nullopt;
}

std::optional<std::string> toString(const Json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<Color> toColor(const Json& value) {
    return findColor(toString(value).value_or(""));
}

// `from_chars` doesn't accept a leading plus, so it is taken off for lengths such as "50%+8". The
// whole text must be used up: "8px" gives nothing.
std::optional<float> parseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// A number is plain units. A text needs a percent sign, with units after it if wanted: "50% - 8"
// loses its spaces, splits into 50 and -8 and becomes -8 units plus 0.5 of the whole. "100%" has 0
// units, and "120" as a text is refused.
std::optional<Length> toLength(const Json& value) {
    if (const auto units = toNumber(value)) return Length{*units};
    std::string text = toString(value).value_or("");
    std::erase(text, ' ');
    const std::size_t sign = text.find('%');
    if (sign == text.npos) return std::nullopt;
    const auto percent = parseNumber(text.substr(0, sign));
    const auto units = sign + 1 == text.size() ? 0 : parseNumber(text.substr(sign + 1));
    if (!percent || !units) return std::nullopt;
    return Length{*units, *percent / 100};
}

}  // namespace

const std::string& LayoutProperties::type() const {
    return _source.plan.type;
}

// Doesn't mark the key as read. A widget that only asks whether a key is there still has it
// refused by the loader.
bool LayoutProperties::has(std::string_view key) const {
    return _source.plan.keys.contains(key);
}

std::optional<bool> LayoutProperties::flag(std::string_view key) const {
    return read(_source, key, "true or false",
                [](const Json& value) { return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt; });
}

std::optional<float> LayoutProperties::number(std::string_view key) const {
    return read(_source, key, "a number", toNumber);
}

std::optional<std::string> LayoutProperties::string(std::string_view key) const {
    return read(_source, key, "a text", toString);
}

std::optional<Color> LayoutProperties::color(std::string_view key) const {
    return read(_source, key, "a colour", toColor);
}

// Gives a copy of the skin, not a reference to the one found.
std::optional<Skin> LayoutProperties::skin(std::string_view key) const {
    return read(_source, key, "a skin's name", [](const Json& value) {
        const Skin* skin = findSkin(toString(value).value_or(""));
        return skin ? std::optional(*skin) : std::nullopt;
    });
}

std::optional<Length> LayoutProperties::length(std::string_view key) const {
    return read(_source, key, "a length such as 120 or \"50%-8\"", toLength);
}

std::optional<std::pair<Length, Length>> LayoutProperties::lengths(std::string_view key) const {
    return read(_source, key, "one length or two", [](const Json& value) -> std::optional<std::pair<Length, Length>> {
        const auto list = listOf(toLength)(value);
        // With a single value, front and back are the same element, which gives it to both.
        if (!list || list->empty() || list->size() > 2) return std::nullopt;
        return std::pair(list->front(), list->back());
    });
}

std::optional<Insets> LayoutProperties::insets(std::string_view key) const {
    return read(_source, key, "one, two or four numbers", [](const Json& value) -> std::optional<Insets> {
        // A value that isn't all numbers becomes an empty list here, and is refused below like a
        // list of three.
        const auto n = listOf(toNumber)(value).value_or(std::vector<float>{});
        // [1, 2, 3, 4] is top 1, right 2, bottom 3 and left 4. Below, [8, 12] gives 8 to top and
        // bottom and 12 to the sides; a single number is both front and back.
        if (n.size() == 4) return Insets{.left = n[3], .top = n[0], .right = n[1], .bottom = n[2]};
        if (n.empty() || n.size() > 2) return std::nullopt;
        return Insets{.left = n.back(), .top = n.front(), .right = n.back(), .bottom = n.front()};
    });
}

// An absent key and an empty list look the same to the caller. A value of the wrong kind has
// already thrown in `read`.
std::vector<std::string> LayoutProperties::strings(std::string_view key) const {
    return read(_source, key, "texts", listOf(toString)).value_or(std::vector<std::string>{});
}

std::vector<Color> LayoutProperties::colors(std::string_view key) const {
    return read(_source, key, "colours", listOf(toColor)).value_or(std::vector<Color>{});
}

// Gives the position of the word, which `choice` casts to the enumerator. The words must therefore
// stand in the order of the enum: in "free", "row", "column", "grid", the word "column" is 2.
std::optional<int> LayoutProperties::indexOf(std::string_view key,
                                             std::initializer_list<std::string_view> words) const {
    const auto word = string(key);
    if (!word) return std::nullopt;
    const auto found = std::find(words.begin(), words.end(), *word);
    if (found == words.end()) throw Error("\"{}\" must be one of {}, not \"{}\"", key, fmt::join(words, ", "), *word);
    return int(found - words.begin());
}

}  // namespace qelt
