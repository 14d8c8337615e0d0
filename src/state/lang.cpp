/*
 * Finds the words for a source text or a text id and fills in their parameters. Source texts go
 * through `translation`, where a short table of fixed English wins over the database; ids go
 * straight to the database. Both then reach `fill`, which chooses between two ways of filling by
 * whether a player typed a parameter. Labels and levels are themselves source texts with
 * parameters, so they take the same path. A witness, held in one pointer for the whole file, is
 * told of lookups, titles and fillings while it is installed.
 */
#include "state/lang.h"

#include <algorithm>

#include "state/built_in_text.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/qz.h"
#include "state/text_witness.h"

namespace qelt {
namespace {

// Null while nobody watches. The witness is not owned here, so it must outlive the subscription
// that `witnessTexts` returns.
TextWitness* witness = nullptr;

// Tells the witness, which is not told of what it does itself meanwhile.
template <class Tell>
void tell(Tell&& what) {
    if (!witness) return;
    // The pointer is empty during the call, so a lookup that the witness makes itself can't call
    // back into it without end.
    TextWitness& told = *std::exchange(witness, nullptr);
    what(told);
    witness = &told;
}

constexpr Id kUpdatingFiles = 990804;
constexpr Long kHighestCode = 100'000;

// These may be needed before there is a database, so they are English whatever the language.
struct FixedEnglish {
    Id id;
    std::string_view source;
    std::string_view text;
};
constexpr FixedEnglish kFixedEnglish[] = {
    {kUpdatingFiles, "更新文件", "Updating Files"},
    {990058, "服务忙，请稍后再试。", "Connection Error.Please check your wifi or data network and re-login."},
    {990836, "网络连接错误", "Network connection error"},
    {990002, "开始连接服务器...", "Connecting to server…"},
};

// The result may point into `source` itself, so callers copy it into a string of their own at
// once.
std::optional<std::string_view> translation(std::string_view source) {
    const std::optional<Id> id = qz.texts.lan(source);
    for (const FixedEnglish& fixed : kFixedEnglish) {
        // With an id the fixed texts are matched by id; without one, as when the table can't
        // supply it, they are matched by source. Either way they win over the database text.
        if (id ? fixed.id == *id : fixed.source == source) {
            tell([&](TextWitness& told) { told.kept(fixed.text); });
            return fixed.text;
        }
    }
    if (!id) return std::nullopt;
    std::string_view text = qz.texts.getString(*id);
    if (text.empty()) text = source;
    tell([&](TextWitness& told) { told.lookedUp(text, *id); });
    return text;
}

// By the first bytes of U+4000 to U+9FFF.
bool hasChinese(std::string_view text) {
    // In UTF-8 the later bytes of a character lie between 0x80 and 0xbf, so only a first byte can
    // match and a plain scan over bytes is enough.
    return std::any_of(text.begin(), text.end(), [](unsigned char byte) { return byte >= 0xe4 && byte <= 0xe9; });
}

void replaceAll(std::string& text, std::string_view mark, std::string_view replacement) {
    // The search goes on behind the inserted words. Otherwise a replacement that contains the
    // mark, such as "{0}" for "{0}", would be replaced forever.
    for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += replacement.size()) {
        text.replace(at, mark.size(), replacement);
    }
}

}  // namespace

std::string builtInText(std::string_view text) {
    tell([&](TextWitness& told) { told.kept(text); });
    return std::string(text);
}

// Fourteen digits, so that 0.1 * 3 is written 0.3.
TextParam::TextParam(double value) : text(fmt::format("{:.14g}", value == 0 ? 0 : value)) {}
// Minus zero equals 0, so the test swaps it for a plain 0 and "-0" is never shown.
TextParam::TextParam(float value) : text(fmt::format("{}", value == 0 ? 0 : value)) {}

std::string fillText(std::string text, const TextParams& params) {
    // Copied before the text changes, and only when there is a witness to receive it.
    const std::string unfilled = witness ? text : std::string();
    // Each round searches the whole text again, including words that earlier parameters brought
    // in: "{0}" filled with "{1}" and "b" ends as "b". That is why words typed by players take
    // `fillTextOnce` instead.
    for (std::size_t i = 0; i < params.size(); ++i) replaceAll(text, fmt::format("{{{}}}", i), params[i].text);
    replaceAll(text, "\\n", "\n");
    tell([&](TextWitness& told) { told.filled(text, unfilled, params, false); });
    return text;
}

// Reads the source once from left to right and appends to a separate string, so inserted words are
// never scanned for marks.
std::string fillTextOnce(std::string_view text, const TextParams& params) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, 2, "\\n") == 0) {
            filled += '\n';
            at += 2;
            continue;
        }
        if (text[at] == '{') {
            std::size_t end = at + 1, index = 0;
            // At most three digits are read, which also keeps the index small. "{1234}" stops
            // before the 4, finds no closing brace there and is copied as plain text.
            while (end < text.size() && end - at <= 3 && text[end] >= '0' && text[end] <= '9') {
                index = index * 10 + std::size_t(text[end++] - '0');
            }
            // A mark counts only with a digit, a closing brace and a parameter to match. Otherwise
            // the brace is copied like any character: with one parameter, the "{1}" in "{0}{1}"
            // stays.
            if (end > at + 1 && end < text.size() && text[end] == '}' && index < params.size()) {
                filled += params[index].text;
                at = end + 1;
                continue;
            }
        }
        filled += text[at++];
    }
    tell([&](TextWitness& told) { told.filled(filled, text, params, true); });
    return filled;
}

TextParam playerText(std::string_view text) {
    TextParam param(text);
    param.typed = true;
    return param;
}

namespace {

std::string fill(std::string text, const TextParams& params) {
    // One typed parameter is enough, because filling the others in rounds would search its words
    // too.
    if (std::ranges::any_of(params, &TextParam::typed)) return fillTextOnce(text, params);
    return fillText(std::move(text), params);
}

}  // namespace

std::string findLangString(std::string_view source, const TextParams& params) {
    return fill(std::string(translation(source).value_or(source)), params);
}

std::string langString(std::string_view source, const TextParams& params) {
    const auto text = translation(source);
    // A miss is reported only once the table is open, and only for a source with Chinese
    // characters; other texts are passed through in silence.
    if (!text && qz.texts.isOpen() && hasChinese(source)) diagnose("no text for \"{}\"", source);
    return fill(std::string(text.value_or(source)), params);
}

std::string langTitle(std::string_view source, const TextParams& params) {
    const auto text = translation(source);
    if (!text && qz.texts.isOpen() && hasChinese(source)) diagnose("no text for \"{}\"", source);
    const std::string untitled(text.value_or(source));
    const std::string titled = qz.lang == kSimplifiedChinese ? untitled : titleCase(untitled);
    tell([&](TextWitness& told) { told.titled(titled, untitled); });
    // Filled in last, since `titleCase` would put capitals into the parameters as well.
    return fill(titled, params);
}

std::string titleCase(std::string_view text) {
    static constexpr std::string_view kJoining[] = {"a",  "an", "the", "and",  "but",  "or",   "nor", "for",
                                                    "so", "as", "at",  "by",   "in",   "of",   "on",  "per",
                                                    "to", "vs", "via", "from", "with", "into", "onto"};
    constexpr std::string_view kEndings = ".,:;!?";
    std::string titled(text);
    const std::size_t lastWord = titled.rfind(' ') == std::string::npos ? 0 : titled.rfind(' ') + 1;
    std::size_t at = 0;
    while (at < titled.size()) {
        const std::size_t end = std::min(titled.find(' ', at), titled.size());
        std::string_view word = std::string_view(titled).substr(at, end - at);
        while (!word.empty() && kEndings.find(word.back()) != std::string_view::npos) word.remove_suffix(1);
        // The first and last words get a capital even when they are joining words: "log in"
        // becomes "Log In", while "join an alliance" keeps its "an".
        const bool inner = at != 0 && at != lastWord;
        const bool joining = inner && std::ranges::find(kJoining, word) != std::end(kJoining);
        // One character is swapped for one, so the length and the offsets still hold. Doubled
        // spaces give an empty word, which is skipped.
        if (!word.empty() && word[0] >= 'a' && word[0] <= 'z' && !joining) titled[at] = char(word[0] - 'a' + 'A');
        at = end + 1;
    }
    return titled;
}

std::string langString(Id id, const TextParams& params) {
    const std::string_view text = qz.texts.getString(id);
    if (!text.empty()) {
        tell([&](TextWitness& told) { told.lookedUp(text, id); });
        return fill(std::string(text), params);
    }
    if (qz.texts.isOpen()) diagnose("no text with id {}", id);
    // Without a text, languages other than English show the id's digits. English has words for one
    // id and a placeholder for the rest.
    if (qz.lang != kEnglish) return std::to_string(id);
    return id == kUpdatingFiles ? "Updating Files" : "UIID";
}

namespace {

// The forms a label meets its value in; some screens keep a space after the colon, or around it.
const char* labelForm(Colon colon) {
    switch (colon) {
        case Colon::Wide: return "{0}：{1}";
        case Colon::Narrow: return "{0}:{1}";
        case Colon::Spaced: return "{0}: {1}";
        case Colon::Padded: return "{0} : {1}";
    }
    // Reached only with a value outside the enum.
    return "{0}：{1}";
}

}  // namespace

std::string labelValue(std::string_view label, const TextParam& value, Colon colon) {
    // The form is looked up like any source text, so the language decides the colon. `playerText`
    // forces the single pass, which leaves braces in the label or value alone.
    return langString(labelForm(colon), {playerText(label), playerText(value.text)});
}

std::string labelCaption(std::string_view label, Colon colon) {
    return langString(colon == Colon::Wide ? "{0}：" : "{0}:", {playerText(label)});
}

std::string levelText(const TextParam& level) {
    return langString("LV.{0}", {playerText(level.text)});
}

std::string nameLevel(std::string_view name, const TextParam& level) {
    return langString("{0} LV.{1}", {playerText(name), playerText(level.text)});
}

std::string errorCode(Code code) {
    // Codes above 100000 share that key, in the query as in the cache: 250000 reads the text of
    // 100000.
    const Long key = std::min(code.value, kHighestCode);
    if (!dd.cfgError.contains(key)) {
        const auto textId = qz.dbmanager.fetchLong("select tips_lan from cfg_recode where code = ?", {key});
        // A missing text is stored as an empty one, so the next call for that code doesn't query
        // again.
        dd.cfgError[key] = textId ? langString(*textId) : "";
    }
    return dd.cfgError[key];
}

Subscription witnessTexts(TextWitness& told) {
    // The new witness takes over at once and the earlier one returns when the subscription ends,
    // so nested subscriptions must end in reverse order.
    return Subscription([previous = std::exchange(witness, &told)] { witness = previous; });
}

}  // namespace qelt
