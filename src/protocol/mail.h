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

inline constexpr RequestId<NoFields> kNewMailCount{0xe09};

// The page before the mail `after`; from the newest at 0.
struct MailList {
    SuperLong after{};
    SuperLong unused{};
    MailFolder folder{};
    MailBox box{};
    static auto fields(auto& m) { return std::tie(m.after, m.unused, m.folder, m.box); }
};
inline constexpr RequestId<MailList> kMailList{0xe0a};

struct MailBodyOrder {
    SuperLong mail{};
    static auto fields(auto& m) { return std::tie(m.mail); }
};
inline constexpr RequestId<MailBodyOrder> kMailBody{0xe0b};

struct CollectedMail {
    std::array<Long, 3> unused{0, 0, 1};
    static auto fields(auto& m) { return std::tie(m.unused); }
};
inline constexpr RequestId<CollectedMail> kCollectedMail{0xe0c};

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
inline constexpr RequestId<SendMail> kSendMail{0xf08};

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
inline constexpr RequestId<MailAction> kMailAction{0xf09};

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
inline constexpr RequestId<ToggleCollect> kToggleCollect{0xf0a};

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
inline constexpr RequestId<ReportAction> kReportAction{0x136};

struct ReportById {
    SuperLong report{};
    static auto fields(auto& m) { return std::tie(m.report); }
};
inline constexpr RequestId<ReportById> kReportBonus{0x161};
inline constexpr RequestId<ReportById> kScoutReportBody{0x029};

struct FightReportOrder {
    SuperLong report{};
    Long unused = 0;
    static auto fields(auto& m) { return std::tie(m.report, m.unused); }
};
inline constexpr RequestId<FightReportOrder> kFightReportBody{0x027};

}  // namespace qelt
