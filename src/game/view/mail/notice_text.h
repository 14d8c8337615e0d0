// What a system notice says. Its content is fields parted by backslashes, in which "/n" stands for a line break;
// the mailbox's rows and the notice reader read it alike.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "message/report_message.h"
#include "state/gift_list.h"

namespace qelt {

enum class NoticeType {
    Plain = 101,
    Plain2 = 102,
    Plain3 = 103,
    TopUp = 111,
    Headquarters = 112,
    Activity = 113,
    System = 114,
    OwnTransport = 115,
    FriendTransport = 116,
    LoginAward = 117,
};

// The fields, counted from 0 here; a missing one is empty.
struct NoticeFields {
    std::vector<std::string> fields;
    int breaks = 0;  // how many "/n" were replaced

    // `lineBreak` stands in for each "/n".
    NoticeFields(std::string_view content, std::string_view lineBreak);
    const std::string& operator[](std::size_t number) const;  // from 1, as the server counts them
    std::optional<Long> number(std::size_t number) const;
};

// A text left unset is one that no rule gives.
struct NoticeWords {
    std::optional<std::string> title;
    std::optional<std::string> text;
    bool literalTitle = false;  // a system message's own title, which takes no place in the list
};

// A system message (114): notices by key with their parameters, or literal texts behind a code 0.
NoticeWords systemMessage(const NoticeFields& fields);

// The heading and the summary of a row of the mailbox; nothing for a type that it doesn't show.
std::optional<NoticeWords> noticeLine(const ReportRow& row, const std::map<Long, std::string>& activities);

// What the notice reader shows of a notice, besides its award.
struct NoticePage {
    NoticeWords words;
    std::vector<Gift> gifts;  // the credited items of a top-up, or the resources that a transport brought
    bool goTo = false;        // it has a link
    bool bigText = false;     // a level-up's tips or a login award want more room
};

// `tips` gives the translated tips of a headquarters level.
NoticePage noticePage(const ReportRow& row, const std::map<Long, std::string>& activities,
                      const std::map<Long, std::vector<std::string>>& tips);

// Where a notice's link leads: the store for 999, an address of the web for 998; nothing for another code, or for
// an address that is not one.
struct NoticeLink {
    bool store = false;
    std::string url;
};
std::optional<NoticeLink> noticeLink(const ReportRow& row);

}  // namespace qelt
