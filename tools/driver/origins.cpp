#include "tools/driver/origins.h"

#include "engine/ui/label.h"
#include "engine/ui/label_watch.h"
#include "native/database.h"
#include "native/message.h"
#include "state/fixed_lists.h"
#include "state/qz.h"

namespace qelt::drive {
namespace {

// Enough for any journey's screens; past them, the oldest go, and what they made is read back as before.
constexpr std::size_t kMostMade = 200'000;
constexpr std::size_t kMostLabels = 100'000;
constexpr Long kServerNameCount = 100;

// Latin words that a text of any language may hold as they are.
constexpr std::string_view kKeptLatin[] = {"km", "ID", "UID"};

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; });
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::size_t charLength(unsigned char lead) {
    return lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
}

// U+3400 to U+9FFF, by their first bytes.
bool hasChinese(std::string_view text) {
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]), next = static_cast<unsigned char>(text[at + 1]);
        if ((lead == 0xe3 && next >= 0x90) || (lead >= 0xe4 && lead <= 0xe9)) return true;
    }
    return false;
}

// Runs of two letters or more; a single one is a unit, as in "2d" or "x5".
template <class Each>
void eachWord(std::string_view text, Each&& each) {
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at;
        while (end < text.size() && isLetter(text[end])) ++end;
        if (end - at >= 2) each(text.substr(at, end - at));
        at = std::max(end, at + 1);
    }
}

void trimmed(std::string& text) {
    const auto first = text.find_first_not_of(" \n\t");
    text = first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \n\t") - first + 1);
}

// The longest of `texts` that `shown` begins with: the greatest one not after `shown` either begins it, or shares with
// it a start that any shorter one that begins `shown` lies within.
const std::pair<const std::string, std::string>* longestAtStart(
    const std::map<std::string, std::string, std::less<>>& texts, std::string_view shown) {
    for (std::string_view wanted = shown; !wanted.empty();) {
        auto text = texts.upper_bound(wanted);
        if (text == texts.begin()) return nullptr;
        --text;
        if (!text->first.empty() && wanted.starts_with(text->first)) return &*text;
        const auto common = std::mismatch(wanted.begin(), wanted.end(), text->first.begin(), text->first.end());
        wanted = wanted.substr(0, std::size_t(common.first - wanted.begin()));
    }
    return nullptr;
}

}  // namespace

Origins::Origins(const Database& texts) : _texts(texts) {
    // The fixed lists that every language shows as they stand: each language by its own name, the time zones and the
    // servers' city names.
    const auto fixed = [this](std::string_view text) {
        if (!text.empty()) _fixed.emplace(text, text);
    };
    for (int language = 0; language < kLanguageCount; ++language) fixed(languageArr(language));
    for (Long zone = 1; zone <= kTimeZoneCount; ++zone) fixed(timeArr(zone));
    for (Long server = 1; server <= kServerNameCount; ++server) fixed(KauServerName(server));
    _outside = _fixed;
    _witness = witnessTexts(*this);
    // A label keeps the reading of the moment it got its text: one given before the game had its table or its
    // language could not come from it.
    _labelWatch = watchLabelTexts([this](const Label& label) {
        if (!_watchesLabels) return;
        if (_labels.size() >= kMostLabels) _labels.clear();
        std::string text = label.text();
        Reading reading = read(text);
        _labels.insert_or_assign(&label, std::pair(std::move(text), std::move(reading)));
    });
}

bool Origins::follows() {
    if (qz.lang == kEnglish) return false;
    if (_englishOfId.empty()) {
        for (const auto row : _texts.sql_fetch_rows("select id, l0 from cfg_lang")) {
            _englishOfId.emplace(row["id"], row.text("l0"));
        }
    }
    if (_language != qz.lang) {
        _language = qz.lang;
        _reverse = English(_texts, _language);
        _ownWords.clear();
        const auto query = fmt::format("select l{} as own from cfg_lang", _language);
        for (const auto row : _texts.sql_fetch_rows(query)) {
            eachWord(row.text("own"), [this](std::string_view word) { _ownWords.emplace(word); });
        }
    }
    return true;
}

void Origins::lookedUp(std::string_view shown, Id id) {
    if (!follows()) return;
    const auto english = _englishOfId.find(id);
    if (english != _englishOfId.end()) remember(shown, english->second);
}

void Origins::kept(std::string_view shown) {
    if (follows()) remember(shown, std::string(shown));
}

void Origins::titled(std::string_view shown, std::string_view untitled) {
    if (!follows()) return;
    const auto made = _made.find(untitled);
    remember(shown, titleCase(made == _made.end() ? untitled : std::string_view(made->second)));
}

void Origins::filled(std::string_view shown, std::string_view text, const TextParams& params, bool once) {
    if (!follows()) return;
    const auto made = _made.find(text);
    TextParams english;
    for (const TextParam& param : params) english.emplace_back(read(param.text).english);
    const std::string pattern = made == _made.end() ? std::string(text) : made->second;
    std::string filled = once ? fillTextOnce(pattern, english) : fillText(pattern, english);
    if (made != _made.end() || filled != shown) remember(shown, std::move(filled));
}

void Origins::remember(std::string_view shown, std::string english) {
    if (_made.size() >= kMostMade) _made = _learnt;
    _made.insert_or_assign(std::string(shown), std::move(english));
}

void Origins::learn(std::string_view shown, std::string_view english) {
    _learnt.insert_or_assign(std::string(shown), std::string(english));
    _made.insert_or_assign(std::string(shown), std::string(english));
}

void Origins::cameIn(const Message& message) {
    for (const Field& field : message.fields()) {
        if (field.kind == NET_STRING) cameIn(field.text);
    }
}

void Origins::cameIn(std::string_view text) {
    if (text.empty()) return;
    if (_outside.size() >= kMostMade) {
        _outside = _fixed;
        _heard.clear();
    }
    // The same names come with every push of the map: what is there already is found at the cost of a hash.
    if (_heard.contains(text)) return;
    _heard.emplace(text);
    _outside.emplace(text, text);
    // The game shows such a text in its pieces too: its fields, split by "\\" or ",", and its lines, split by "/n".
    if (text.find_first_of("\\,") == std::string_view::npos && text.find("/n") == std::string_view::npos) return;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min({text.find_first_of("\\,", at), text.find("/n", at), text.size()});
        if (end - at >= 2 && end - at < text.size())
            _outside.emplace(text.substr(at, end - at), text.substr(at, end - at));
        at = end + (end < text.size() && text[end] == '/' ? 2 : 1);
    }
}

void Origins::cameInParts(std::string_view answer) {
    for (std::size_t at = 0; at <= answer.size();) {
        const auto end = std::min(answer.find_first_of(",|:^\\\n&=", at), answer.size());
        if (end - at >= 2) cameIn(answer.substr(at, end - at));
        at = end + 1;
    }
}

bool Origins::beginsOutside(std::string_view piece) const {
    const auto text = _outside.lower_bound(piece);
    return text != _outside.end() && text->first.starts_with(piece);
}

bool Origins::cameFromOutside(std::string_view piece) const {
    if (_outside.contains(piece)) return true;
    return std::ranges::any_of(_outside, [&](const auto& text) { return text.first.find(piece) != std::string::npos; });
}

Origins::Reading Origins::read(const Label& label) {
    std::string text = label.text();
    const auto known = _labels.find(&label);
    return known != _labels.end() && known->second.first == text ? known->second.second : read(text);
}

Origins::Reading Origins::read(std::string_view shown) {
    // Before the game has its language, or in English, only the texts that others show in theirs need reading.
    const bool strict = follows() && qz.texts.isOpen();
    if (!strict && (_learnt.empty() || isAscii(shown))) return {std::string(shown), {}};
    if (const auto made = _made.find(shown); made != _made.end()) return {made->second, {}};
    // What came in may hold what the game made earlier, such as a bookmark's name.
    if (_outside.contains(shown)) return {englishOfMade(shown), {}};
    if (const auto* cut = cutShort(shown)) return {cut->second, {}};
    if (const std::string_view cut = shown.substr(0, shown.find_last_not_of(". ") + 1); beginsOutside(cut)) {
        return {std::string(shown), {}};
    }
    // The pieces that were made or came in, and between them the rest.
    Reading reading;
    std::size_t gap = 0;
    for (std::size_t at = 0; at < shown.size();) {
        const auto* made = longestAtStart(_made, shown.substr(at));
        const auto* outside = longestAtStart(_outside, shown.substr(at));
        const auto* piece = !outside || (made && made->first.size() >= outside->first.size()) ? made : outside;
        if (!piece) {
            at += charLength(static_cast<unsigned char>(shown[at]));
            continue;
        }
        readUnknown(shown.substr(gap, at - gap), strict, reading);
        reading.english += piece == made ? piece->second : englishOfMade(piece->first);
        at += piece->first.size();
        gap = at;
    }
    readUnknown(shown.substr(gap), strict, reading);
    return reading;
}

const std::pair<const std::string, std::string>* Origins::cutShort(std::string_view shown) const {
    // A made text cut short, as a preview is, with or without its dots.
    constexpr std::size_t kShortestCut = 12;
    const std::string_view cut = shown.substr(0, shown.find_last_not_of(". ") + 1);
    if (cut.size() < kShortestCut) return nullptr;
    const auto text = _made.lower_bound(cut);
    return text != _made.end() && text->first.starts_with(cut) ? &*text : nullptr;
}

std::string Origins::englishOfMade(std::string_view shown) const {
    std::string english;
    std::size_t gap = 0;
    for (std::size_t at = 0; at < shown.size();) {
        const auto* made = longestAtStart(_made, shown.substr(at));
        if (!made) {
            at += charLength(static_cast<unsigned char>(shown[at]));
            continue;
        }
        english += _reverse.of(shown.substr(gap, at - gap)) + made->second;
        at += made->first.size();
        gap = at;
    }
    return english + _reverse.of(shown.substr(gap));
}

void Origins::readUnknown(std::string_view piece, bool strict, Reading& reading) {
    if (piece.empty()) return;
    reading.english += isAscii(piece) ? std::string(piece) : _reverse.of(piece);
    if (!strict) return;
    // A text from outside may be cut short, as a preview is.
    if (beginsOutside(piece) || beginsOutside(std::string_view(piece).substr(0, piece.find_last_not_of(". ") + 1))) {
        return;
    }
    bool stray = hasChinese(piece) && !_reverse.knows(piece);
    eachWord(piece, [&](std::string_view word) {
        stray = stray || !(_ownWords.contains(word) || std::ranges::find(kKeptLatin, word) != std::end(kKeptLatin));
    });
    if (!stray) return;
    std::string text(piece);
    trimmed(text);
    reading.strays.push_back(std::move(text));
}

}  // namespace qelt::drive
