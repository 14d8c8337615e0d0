// Mail between players. Reports and system notices are in report_message.h; the local copies in mail_cache.h.
#pragma once

#include "engine/base/clock.h"
#include "message/addressee.h"
#include "native/reply.h"
#include "protocol/mail.h"

namespace qelt {

struct MailHeader {
    static constexpr Long kAllianceMail = 1;  // a `mail_type`; those of `LineKind` are shares
    static constexpr Long kRead = 1, kCollected = 2;

    Id id = 0;
    Seconds time = 0;
    Long mail_type = 0;
    Id sender_uid = 0;  // the other party, also in the sent box; 0 is the system
    std::string sender;
    std::string sender_union;
    std::string title;
    Long read_flag = 0;  // bits; the collected list carries none
};

struct ListedMail : MailHeader {
    std::string content;  // the short text, or a share's link
};

struct MailBody : MailHeader {
    std::string detail;
    std::string lang;
    Long issend = 0;
    Id receiveid = 0;  // the mail that this one answers
};

struct MailPage {
    MailFolder mtype{};
    Count allMailNum = 0;
    Long searchtype = 0;
    std::vector<ListedMail> info;
};

struct MailActionResult {
    MailOperation opType{};
    std::vector<Id> info;  // the mails acted on
};

struct MailCollectResult {
    MailCollect op{};
    Long type = 0;
    Id id = 0;
};

inline constexpr Reply<> Qmb_Mail_GetNewMailAmount{kNewMailCount.reply()};
inline constexpr Reply<std::optional<MailPage>> Qmb_Mail_GetMailList{kMailList.reply()};
inline constexpr Reply<std::optional<MailBody>> Qmb_Mail_GetMailContent{kMailBody.reply()};
inline constexpr Reply<std::optional<MailPage>> Qmb_Mail_GetSavedMailList{kCollectedMail.reply()};
inline constexpr Reply<Code> Qmb_Mail_SendMail{kSendMail.reply()};
inline constexpr Reply<std::optional<MailActionResult>> Qmb_Mail_MailAction{kMailAction.reply()};
inline constexpr Reply<std::optional<MailCollectResult>> Qmb_Mail_SaveMail{kToggleCollect.reply()};

// Posts the request for the unread counters of `myinfo`.
void mail_peekNewMailCount();
Message mailListRequest(MailFolder folder, MailBox box, Id after = 0);
Message mailBodyRequest(Id mail);
Message collectedMailRequest();
Message sendMailRequest(std::string_view title, std::string_view body, const std::vector<Addressee>& to,
                        Id replyTo = 0);
Message allianceMailRequest(std::string_view title, std::string_view body);
Message mailActionRequest(MailOperation operation, const std::vector<MailHeader>& mails);
// Collects the mail or, if it is collected, takes it out.
Message toggleCollectRequest(const ListedMail& mail);

void mail_addEventListener();

}  // namespace qelt
