// The requests of mail between players, and of the reports and notices that the server writes.
#pragma once

#include "protocol/declared.h"

namespace qelt {

// The widths in bytes of the texts that a mail is sent with, which the composer's boxes keep to.
inline constexpr int kMailTitleWidth = 63, kMailBodyWidth = 511, kMailNameWidth = 15;

enum class MailFolder { Personal = 1, Alliance = 2 };
enum class MailBox { Inbox = 1, Sent = 2 };
enum class MailOperation { DeleteReceived = 1, MarkRead = 2, DeleteSent = 3 };
enum class MailCollect { Collect = 1, Uncollect = 2 };

// Of a list or of a row. Notices have row kinds of their own.
enum class ReportKind {
    Notices = 1,
    Reports = 2,  // fights, scouts, and one summary row for each kind that has its own list
    Gathering = 201,
    Hero = 211,
    Fight = 212,
    Scout = 213,
    Monster = 214,
    // The event battles, named as their unread counters are.
    Boss = 215,
    Gc = 216,
    Zb = 217,
    Rboss = 218,
};
enum class ReportState { Unread = 0, Read = 1, Collected = 3 };
enum class ReportOperation { Delete = 1, SetState = 2 };  // or a `ReportKind`, to clear that list

using MailTitle = Text<kMailTitleWidth>;

// The unread mail of the inbox, all of it and the alliance's.
struct UnreadMail {
    Long unused = 0;
    Count urumail = 0, ursmail = 0, uruionmail = 0;
    static auto fields(auto& m) { return std::tie(m.unused, m.urumail, m.ursmail, m.uruionmail); }
};
inline constexpr RequestId<NoFields, UnreadMail> kNewMailCount{0xe09};

// The page before the mail `after`; from the newest at 0.
struct MailList {
    SuperLong after{};
    SuperLong unused{};
    MailFolder folder{};
    MailBox box{};
    static auto fields(auto& m) { return std::tie(m.after, m.unused, m.folder, m.box); }
};
// `sender_uid` is the other party, also in the sent box; 0 is the system.
struct MailHeaderRecord {
    SuperLong id{};
    Seconds time = 0;
    Long mail_type = 0;
    Id sender_uid = 0;
    Name sender;
    Text<3> sender_union;
    MailTitle title;
    static auto fields(auto& m) {
        return std::tie(m.id, m.time, m.mail_type, m.sender_uid, m.sender, m.sender_union, m.title);
    }
};
// `content` is the start of the text, or a share's link.
struct ListedMailRecord {
    MailHeaderRecord header;
    Text<31> content;
    Long read_flag = 0;  // the collected list's is unused
    static auto fields(auto& m) { return std::tie(m.header, m.content, m.read_flag); }
};
struct MailPageRecord {
    MailFolder folder{};
    Count allMailNum = 0;
    Long searchtype = 0;
    std::vector<ListedMailRecord> mails;
    static auto fields(auto& m) { return std::tie(m.folder, m.allMailNum, m.searchtype, m.mails); }
};
inline constexpr RequestId<MailList, MailPageRecord> kMailList{0xe0a};

struct MailBodyOrder {
    SuperLong mail{};
    static auto fields(auto& m) { return std::tie(m.mail); }
};
// The read flag is the one the mail had, so that the client can count it as newly read.
struct MailBodyRecord {
    MailHeaderRecord header;
    Text<4095> detail;
    Long read_flag = 0;
    Text<15> lang;
    Long issend = 0;        // 1: written by the other party, 2: by the owner
    SuperLong receiveid{};  // the mail that this one answers
    static auto fields(auto& m) { return std::tie(m.header, m.detail, m.read_flag, m.lang, m.issend, m.receiveid); }
};
inline constexpr RequestId<MailBodyOrder, MailBodyRecord> kMailBody{0xe0b};

struct CollectedMail {
    std::array<Long, 3> unused{0, 0, 1};
    static auto fields(auto& m) { return std::tie(m.unused); }
};
struct CollectedRecord {
    MailFolder folder{};
    Count allMailNum = 0;
    std::vector<ListedMailRecord> mails;
    static auto fields(auto& m) { return std::tie(m.folder, m.allMailNum, m.mails); }
};
inline constexpr RequestId<CollectedMail, CollectedRecord> kCollectedMail{0xe0c};

// A uid of 0 is a name that was typed: the server looks it up.
struct MailTo {
    Id uid = 0;
    Name name;
    static auto fields(auto& m) { return std::tie(m.uid, m.name); }
};

// An alliance mail counts no addressee, yet an empty one follows the count.
struct SendMail {
    Long mailtype = 0;
    MailTitle title;
    Text<kMailBodyWidth> body;
    Text<15> language;
    SuperLong replyTo{};
    std::vector<MailTo> to;
    static auto fields(auto& m) { return std::tie(m.mailtype, m.title, m.body, m.language, m.replyTo, m.to); }
};
inline constexpr RequestId<SendMail, CodeOnly> kSendMail{0xf08};

// `read_flag` only for `MarkRead`.
struct MailMark {
    SuperLong id{};
    Long read_flag = 0;
    static auto fields(auto& m) { return std::tie(m.id, m.read_flag); }
};
struct MailAction {
    MailOperation operation{};
    std::vector<MailMark> mails;
    static auto fields(auto& m) { return std::tie(m.operation, m.mails); }
};
// The mails acted on.
struct MailsActedOn {
    MailOperation operation{};
    std::vector<SuperLong> ids;
    static auto fields(auto& m) { return std::tie(m.operation, m.ids); }
};
inline constexpr RequestId<MailAction, MailsActedOn> kMailAction{0xf09};

// The mail's header travels with it, for the server to keep.
struct ToggleCollect {
    MailCollect action{};
    Long kind = 1;
    SuperLong id{};
    Seconds time = 0;
    Long unused = 0;
    Id sender_uid = 0;
    Name sender;
    Text<3> sender_union;
    MailTitle title;
    Text<31> content;
    static auto fields(auto& m) {
        return std::tie(m.action, m.kind, m.id, m.time, m.unused, m.sender_uid, m.sender, m.sender_union, m.title,
                        m.content);
    }
};
struct CollectToggled {
    MailCollect action{};
    Long kind = 0;
    SuperLong id{};
    static auto fields(auto& m) { return std::tie(m.action, m.kind, m.id); }
};
inline constexpr RequestId<ToggleCollect, CollectToggled> kToggleCollect{0xf0a};

// Reports

struct ReportList {
    ReportKind list{};
    bool collectedOnly = false;
    SuperLong after{};
    SuperLong unused{};
    static auto fields(auto& m) { return std::tie(m.list, m.collectedOnly, m.after, m.unused); }
};
inline constexpr RequestId<ReportList> kReportList{0x045};

struct ReportAction {
    ReportOperation operation{};
    ReportState state{};
    std::vector<SuperLong> ids;
    static auto fields(auto& m) { return std::tie(m.operation, m.state, m.ids); }
};
// The answer repeats the request with the ids of the rows that were acted on.
inline constexpr RequestId<ReportAction, ReportAction> kReportAction{0x136};

struct ReportById {
    SuperLong report{};
    static auto fields(auto& m) { return std::tie(m.report); }
};
// The notice whose award was taken.
inline constexpr RequestId<ReportById, ReportById> kReportBonus{0x161};

// What a scouting saw: the two sides, the target's hero (a level of 0 without one), and lists of ids with a count
// (for a building or a technology, its level).
struct ScoutBody {
    struct Party {
        Id uid = 0;
        Long office = 0;
        Text<3> tag;  // of their alliance
        Name name;
        Id ico = 0;
        Id pos = 0;
        static auto fields(auto& m) { return std::tie(m.uid, m.office, m.tag, m.name, m.ico, m.pos); }
    };
    struct Entry {
        Id id = 0;
        Count count = 0;
        static auto fields(auto& m) { return std::tie(m.id, m.count); }
    };

    SuperLong id{};
    Seconds time = 0;
    Id pos = 0;
    Long result = 0;
    Party scout, scouted;
    Name heroName;
    Id heroId = 0;
    Long heroOffice = 0;
    Long heroLevel = 0;
    Count heroPower = 0;
    std::vector<Entry> troops, walls, buildings, research, resources, items;
    static auto fields(auto& m) {
        return std::tie(m.id, m.time, m.pos, m.result, m.scout, m.scouted, m.heroName, m.heroId, m.heroOffice,
                        m.heroLevel, m.heroPower, m.troops, m.walls, m.buildings, m.research, m.resources, m.items);
    }
};
inline constexpr RequestId<ReportById, ScoutBody> kScoutReportBody{0x029};

struct FightReportOrder {
    SuperLong report{};
    Long unused = 0;
    static auto fields(auto& m) { return std::tie(m.report, m.unused); }
};
inline constexpr RequestId<FightReportOrder> kFightReportBody{0x027};

}  // namespace qelt
