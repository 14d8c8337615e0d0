/*
 * Builds the queries on the kept messages. Chat lines go back as raw tables, while a board message
 * is filled into a struct through its `columnsOf`. Ids stand for age throughout: the higher id
 * counts as the newer line.
 */
#include "state/chat_history.h"

#include "state/config/query.h"

namespace qelt {

RowColumns columnsOf(BoardNoteRow& row) {
    return {{"time", &row.time},
            {"ulevel", &row.ulevel},
            {"short", &row.tag},
            {"name", &row.name},
            {"message", &row.message}};
}

// The values must be added in the order of the question marks: type, target, bound.
NetTable chatLines(const Database& database, const ChatThread& thread, const ChatSpan& span) {
    SqlValues values{thread.type};
    std::string condition = "type = ?";
    if (thread.target) {
        condition += " and targetid = ?";
        values.emplace_back(*thread.target);
    }
    if (span.range != ChatSpan::Range::All) {
        condition += span.range == ChatSpan::Range::After ? " and id > ?" : " and id < ?";
        values.emplace_back(span.bound);
    }
    std::string statement =
        fmt::format("select * from client_chat where {} order by id {}", condition, span.newestFirst ? "desc" : "asc");
    // The limit cuts after sorting, so `After` 100 with the newest first and a limit of 10 gives
    // the ten highest ids, not the ten that follow 100.
    if (span.limit > 0) statement += fmt::format(" limit {}", span.limit);
    return database.sql_fetch_rows(statement, values);
}

std::optional<std::string> chatLineWords(const Database& database, const ChatThread& thread, Id id) {
    const SqlTexts found =
        thread.target
            ? database.sql_fetch_texts("select chat from client_chat where type = ? and targetid = ? and id = ?",
                                       {thread.type, *thread.target, id})
            : database.sql_fetch_texts("select chat from client_chat where type = ? and id = ?", {thread.type, id});
    // Several matches count as none, too, which can happen without a target, as the id is then
    // looked up across the whole type.
    if (found.rowCount() != 1) return std::nullopt;
    return found.at(0, 0);
}

NetTable newestChatLines(const Database& database, Long type, Id after, int most) {
    return database.sql_fetch_rows("select * from client_chat where type = ? and id > ? order by id desc limit ?",
                                   {type, after, most});
}

std::optional<BoardNoteRow> newestBoardNote(const Database& database, Id alliance) {
    return queryRow<BoardNoteRow>(
        database, "select * from client_union_message where unionid = ? order by id desc limit 1", {alliance});
}

}  // namespace qelt
