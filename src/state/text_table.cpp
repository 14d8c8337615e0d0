#include "state/text_table.h"

#include "native/database.h"

namespace qelt {

void TextTable::setLang(const Database& database, int language) {
    const std::string column = quoteSqlName(fmt::format("l{}", language));
    const NetTable texts =
        database.sql_fetch_rows(fmt::format("select id, coalesce(nullif({}, ''), l0) as text from cfg_lang", column));
    const NetTable sources = database.sql_fetch_rows("select source, id from cfg_lan");
    *this = {};
    for (const auto row : texts) _texts.emplace(row["id"], row.text("text"));
    for (const auto row : sources) _lan.emplace(row.text("source"), row["id"]);
}

void TextTable::add(Id id, std::string text, std::string source) {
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
