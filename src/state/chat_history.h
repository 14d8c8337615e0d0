// The client's own copies of what others wrote: the chat lines received since the last chat login (`client_chat`),
// and the alliance boards' messages (`client_union_message`). The lines stay rows of the synced chat tables, whose
// columns the chat's drawing reads.
#pragma once

#include <optional>
#include <string>

#include "native/net_table.h"

namespace qelt {

class Database;

// The lines of one channel, or of one conversation with `target`.
struct ChatThread {
    Long type = 0;
    std::optional<Id> target;
};

// Which of a thread's lines, with the newest or the oldest first, and at most `limit` of them (0: all).
struct ChatSpan {
    enum class Range { All, After, Before };
    Range range = Range::All;
    Id bound = 0;  // the id that `After` and `Before` leave out
    bool newestFirst = true;
    int limit = 0;
};

NetTable chatLines(const Database& database, const ChatThread& thread, const ChatSpan& span);
// The words of one line of the thread.
std::optional<std::string> chatLineWords(const Database& database, const ChatThread& thread, Id id);
// The chat strip's newest lines of a channel after `after`, newest first.
NetTable newestChatLines(const Database& database, Long type, Id after, int most);

// The newest message kept of an alliance's board.
struct BoardNoteRow {
    Long time = 0, ulevel = 0;
    std::string tag, name, message;
};
std::optional<BoardNoteRow> newestBoardNote(const Database& database, Id alliance);

}  // namespace qelt
