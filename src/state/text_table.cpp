#include "state/text_table.h"

#include <charconv>

#include "engine/text/utf8.h"
#include "native/database.h"
#include "state/fixed_lists.h"

namespace qelt {
namespace {

// As a number column reads a text: as much of it as is a number.
Id idOf(const std::string& text) {
    Long id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return Id(id);
}

// A language without spaces names its things in short texts, and a text that names one in a sentence puts it in
// quotes: "铁匠铺", "建造加速（1小时）", "点击“建造”。". Their runs of ideographs are its words; a longer text is a
// sentence, whose runs are not.
constexpr std::size_t kShortText = 6;  // ideographs
constexpr std::string_view kWordsTable = "text_words";

void addWordsOf(WordList& words, std::string_view text) {
    const std::vector<std::string_view> runs = ideographRuns(text);
    std::size_t ideographs = 0;
    for (const std::string_view run : runs) ideographs += utf8::length(run);
    if (ideographs <= kShortText) {
        for (const std::string_view run : runs) words.add(run);
    }
    for (std::size_t open = text.find("“"); open != std::string_view::npos; open = text.find("“", open + 1)) {
        const std::size_t from = open + std::string_view("“").size();
        const std::size_t close = text.find("”", from);
        if (close == std::string_view::npos) break;
        words.add(text.substr(from, close - from));
    }
}

}  // namespace

std::optional<std::string> storedText(const Database& database, int language, Id id) {
    const std::string column = quoteSqlName(fmt::format("l{}", language));
    const SqlTexts rows = database.sql_fetch_texts("select " + column + " as text from cfg_lang where id = ?", {id});
    if (rows.rowCount() != 1) return std::nullopt;
    return rows.at(0, 0);
}

void TextTable::setLang(const Database& database, int language) {
    const std::string column = quoteSqlName(fmt::format("l{}", language));
    SqlTexts texts =
        database.sql_fetch_texts(fmt::format("select id, coalesce(nullif({}, ''), l0) as text from cfg_lang", column));
    SqlTexts sources = database.sql_fetch_texts("select source, id from cfg_lan");
    *this = {};
    // The texts are moved out of the rows, which go right after.
    _texts.reserve(std::size_t(texts.rowCount()));
    for (int row = 0; row < texts.rowCount(); ++row) {
        const auto added = _texts.emplace(idOf(texts.at(row, 0)), std::move(texts.cells[std::size_t(row) * 2 + 1]));
        addWordsOf(_words, added.first->second);
    }
    _lan.reserve(std::size_t(sources.rowCount()));
    for (int row = 0; row < sources.rowCount(); ++row) {
        _lan.emplace(std::move(sources.cells[std::size_t(row) * 2]), idOf(sources.at(row, 1)));
    }
    // The game's words that are no text of their own are words of the source texts, which only Chinese shows. A
    // database from before the list has none.
    if (language == kSimplifiedChinese && database.hasTable(kWordsTable)) {
        const SqlTexts words = database.sql_fetch_texts(fmt::format("select word from {}", kWordsTable));
        for (int row = 0; row < words.rowCount(); ++row) _words.add(words.at(row, 0));
    }
}

void TextTable::add(Id id, std::string text, std::string source) {
    addWordsOf(_words, text);
    _texts[id] = std::move(text);
    if (!source.empty()) _lan[std::move(source)] = id;
}

std::string_view TextTable::getString(Id id) const {
    const auto found = _texts.find(id);
    if (found == _texts.end() || found->second == "0") return {};
    return found->second;
}

std::optional<Id> TextTable::lan(std::string_view source) const {
    const auto found = _lan.find(source);
    if (found == _lan.end()) return std::nullopt;
    return found->second;
}

}  // namespace qelt
