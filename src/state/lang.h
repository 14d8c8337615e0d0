// The text lookup: every text that the player sees goes through `langString`.
//
//     langString("等级{0}", level)    langString(building.name)
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "native/numbers.h"

namespace qelt {

// What takes the place of "{0}", "{1}"...: a text, a whole number, or a fraction in its shortest form.
struct TextParam {
    std::string text;
    bool typed = false;  // see `playerText`

    TextParam(const char* value) : text(value) {}
    TextParam(std::string value) : text(std::move(value)) {}
    TextParam(std::string_view value) : text(value) {}
    TextParam(double value);
    TextParam(float value);
    TextParam(Code code) : TextParam(code.value) {}
    template <class Number>
    requires std::is_integral_v<Number> TextParam(Number value) : text(std::to_string(value)) {}
};
using TextParams = std::vector<TextParam>;

// A parameter that a player wrote: a name, a tag, a post, a mail's title or words, a chat line. A text that has one
// is filled in one pass, so that a "{1}" or a backslash-n in the player's words stays as it is.
TextParam playerText(std::string_view text);

// By source text. One that the text table doesn't know is shown as it is.
std::string langString(std::string_view source, const TextParams& params = {});
// By text id, as config rows hold them.
std::string langString(Id id, const TextParams& params = {});

template <class Key, class... Params>
requires(sizeof...(Params) > 0 && (std::is_convertible_v<Params, TextParam> && ...)) std::string
    langString(const Key& key, const Params&... params) {
    return langString(key, TextParams{TextParam(params)...});
}

// For a screen's or a dialog's title. The table has one English for a source text, which is a button's sentence
// case ("Top up") where a button shares it; a title writes it in title case ("Top Up"). The parameters are filled in
// as they stand, and the Chinese is the same.
std::string langTitle(std::string_view source, const TextParams& params = {});
// "Join an Alliance": each word begins with a capital, but for the short joining words between the first and the
// last. Only a first small letter changes: "{0}", "VIP" and the rest of "e-mail" stay as they are.
std::string titleCase(std::string_view text);

// For a text from outside, which may or may not be a source text: the same, but an unknown one is no mistake.
std::string findLangString(std::string_view source, const TextParams& params = {});

// Fills in the parameters and turns each backslash-n into a line break.
std::string fillText(std::string text, const TextParams& params);
// The same in one pass, for parameters that players typed: a "{1}" or a backslash-n in them stays as it is.
std::string fillTextOnce(std::string_view text, const TextParams& params);

// How the Chinese text writes a label's colon. Full width is the game's own form, and every caption that the code
// composes takes it; the other three are for the screens whose own text writes the colon as ":", ": " or " : ".
// Every other language has its one form whatever is asked. A caption alone takes the narrow form for the last two.
enum class Colon { Wide, Narrow, Spaced, Padded };
// "Status: Idle": a label that is already shown, the language's colon ("状态：空闲"), then the value. Both are
// filled in as they stand, so a player's name may be either.
std::string labelValue(std::string_view label, const TextParam& value, Colon colon = Colon::Wide);
// "Status:", for a label whose value stands in a widget of its own.
std::string labelCaption(std::string_view label, Colon colon = Colon::Wide);
// "Lv.5", and "Scavenger Lv.5" with a name that is already shown, such as a player's.
std::string levelText(const TextParam& level);
std::string nameLevel(std::string_view name, const TextParam& level);

// The text of a result code; empty when it has none.
std::string errorCode(Code code);

}  // namespace qelt
