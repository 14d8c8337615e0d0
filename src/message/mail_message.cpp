/*
 * Builds the mail requests and turns the server's replies into results for the mailbox, updating
 * the unread counters in `dd.myinfo` and the device's cache on the way. Handlers check the result
 * code before decoding, and a failed reply changes neither counters nor cache. Listed and opened
 * mails from sender 0 get their text put into the player's language before they are cached. The
 * builders hand their message back to the caller; only the unread count is posted directly.
 * `qz.net` has to exist before that call and before the listeners are added.
 */
#include "message/mail_message.h"

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/social.h"
#include "message/mail_cache.h"
#include "message/pushes/common.h"
#include "message/reply_tips.h"
#include "message/request.h"
#include "protocol/mail.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/gift_list.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/split.h"

namespace qelt {
namespace {

constexpr int kName = kMailNameWidth;
constexpr Long kPlainMail = 0;
constexpr Long kFirstAllianceReward = 80;

// The system writes "key,rest": the key of a notice, for each player to read in their language, and what follows it.
struct SystemText {
    Long key = 0;
    std::string rest;

    // Text without a comma is all key and leaves `rest` empty. A key that is not a number becomes
    // 0.
    explicit SystemText(const std::string& text) {
        const std::size_t comma = text.find(',');
        key = parseLong(text.substr(0, comma)).value_or(0);
        if (comma != text.npos) rest = text.substr(comma + 1);
    }
    // A key with no entry in the notice table gives an empty string, so the caller shows only what
    // it adds itself.
    std::string notice(const TextParams& params = {}) const {
        const std::string_view source = notifyText(key);
        return source.empty() ? "" : langString(source, params);
    }
};

std::string systemLine(const std::string& text) {
    const SystemText parts(text);
    return parts.notice() + parts.rest;
}

// A body takes one of three forms. Key 80 carries a gift pack and shows the count of its first
// gift. With another nonzero key, a rest of exactly 0 is dropped, so "12,0" shows only notice 12
// and no stray "0". Anything else, such as "12,abc", is the notice followed by the rest.
std::string systemBody(const std::string& text) {
    const SystemText parts(text);
    if (parts.key == kFirstAllianceReward) {
        // An empty pack must not reach `front()`, so it counts as 0. Later gifts in the pack are
        // not shown.
        const auto gifts = giftPack(parts.rest);
        // The count after " X", a form that the text table gives each language.
        const Count count = gifts.empty() ? 0 : gifts.front().count;
        return langString("{0} X{1}", {parts.notice({langString("金币")}), std::to_string(count)});
    }
    return parts.key != 0 && parseLong(parts.rest) == 0 ? parts.notice() : systemLine(text);
}

// Moves the strings out of the record, so its header texts must not be used afterwards.
// `read_flag` is not filled and stays 0; callers that have one set it themselves.
MailHeader headerOf(MailHeaderRecord& h) {
    return {h.id.value,
            h.time,
            h.mail_type,
            h.sender_uid,
            std::move(h.sender.value),
            std::move(h.sender_union.value),
            std::move(h.title.value)};
}

ListedMail listedOf(ListedMailRecord& record) {
    ListedMail mail{headerOf(record.header), std::move(record.content.value)};
    mail.read_flag = record.read_flag;
    // Only system mail is in "key,rest" form. What a player wrote must pass unchanged, or its text
    // up to the first comma would be taken for a key.
    if (mail.sender_uid == 0) {
        mail.title = systemLine(mail.title);
        mail.content = systemLine(mail.content);
    }
    return mail;
}

// Its texts are those that the client sent when it collected the mail, and so translated already.
ListedMail collectedOf(ListedMailRecord& record) {
    return {headerOf(record.header), std::move(record.content.value)};
}

void mail_getNewMailAmount(Message& m) {
    if (!m.getCode().ok()) return;
    const auto unread = decode<UnreadMail>(m);
    pushes::assignColumns(
        dd.myinfo.row(1),
        {{"urumail", unread.urumail}, {"ursmail", unread.ursmail}, {"uruionmail", unread.uruionmail}});
}

std::optional<MailPage> mail_getMailList(Message& m) {
    if (!m.getCode().ok()) return std::nullopt;
    MailPageRecord record = decode<MailPageRecord>(m);
    MailPage page{record.folder, record.allMailNum, record.searchtype};
    for (ListedMailRecord& mail : record.mails) page.info.push_back(listedOf(mail));
    // Stored after `listedOf`, so the cached page holds the translated texts.
    mail_cache::storePage(page.info);
    return page;
}

// Lowers the local counters when a mail is opened. A mail already flagged as read changes nothing,
// and the checks above 0 keep both counters from going negative. An alliance mail lowers both:
// `urumail` 5 and `uruionmail` 2 become 4 and 1.
void countAsRead(const MailHeader& mail) {
    if ((mail.read_flag & MailHeader::kRead) != 0 || dd.myinfo["urumail"] <= 0) return;
    dd.myinfo.add("urumail", -1);
    if (mail.mail_type == MailHeader::kAllianceMail && dd.myinfo["uruionmail"] > 0) dd.myinfo.add("uruionmail", -1);
}

std::optional<MailBody> mail_getMailContent(Message& m) {
    if (!m.getCode().ok()) return std::nullopt;
    MailBodyRecord record = decode<MailBodyRecord>(m);
    MailBody mail{headerOf(record.header), std::move(record.detail.value), std::move(record.lang.value), record.issend,
                  record.receiveid.value};
    // Has to come before `countAsRead`, which would otherwise see the 0 left by `headerOf` and
    // count a mail that was read earlier once more.
    mail.read_flag = record.read_flag;

    countAsRead(mail);
    if (mail.sender_uid == 0) {
        mail.title = systemLine(mail.title);
        // The body goes through `systemBody`, not `systemLine`, because only bodies carry the gift
        // pack and the lone 0.
        mail.detail = systemBody(mail.detail);
    }
    // Comes after the translation, so `findBody` later returns text that is ready to show. This
    // fills only the body's own columns and leaves the row's title and read flag as they were.
    mail_cache::storeBody(mail);
    return mail;
}

std::optional<MailPage> mail_getSavedMailList(Message& m) {
    if (!m.getCode().ok()) return std::nullopt;
    CollectedRecord record = decode<CollectedRecord>(m);
    MailPage page{.mtype = record.folder, .allMailNum = record.allMailNum};
    for (ListedMailRecord& mail : record.mails) page.info.push_back(collectedOf(mail));
    return page;
}

// The composer closes only on success, so after a failure it stays open with what the player
// wrote. It may be gone by the time the reply comes, hence the test.
Code mail_sendMail(Message& m) {
    const Code code = readOutcome(m, "发送邮件成功");
    if (!code.ok()) return code;
    if (Screen* composer = pop.getShowing(screen::mailWrite)) composer->goBack();
    return code;
}

// Only reports what the server did. The ids go out in the result, and neither the cache nor the
// unread counters change here.
std::optional<MailActionResult> mail_mailAction(Message& m) {
    if (!m.getCode().ok()) return std::nullopt;
    const auto acted = decode<MailsActedOn>(m);
    MailActionResult result{acted.operation};
    for (const SuperLong& id : acted.ids) result.info.push_back(id.value);
    if (result.opType == MailOperation::DeleteReceived || result.opType == MailOperation::DeleteSent) {
        showSuccess("删除成功");
    }
    return result;
}

std::optional<MailCollectResult> mail_saveMail(Message& m) {
    if (!m.getCode().ok()) return std::nullopt;
    const auto toggled = decode<CollectToggled>(m);
    const MailCollectResult result{toggled.action, toggled.kind, toggled.id.value};
    if (result.op == MailCollect::Collect) showSuccess("收藏成功");
    if (result.op == MailCollect::Uncollect) showSuccess("取消收藏成功");
    return result;
}

// Starts without addressees: `sendMailRequest` adds them, while an alliance mail goes out with
// none in the list. A `replyTo` of 0 means that the mail answers no other.
SendMail draft(Long mailtype, std::string_view title, std::string_view body, Id replyTo) {
    return {mailtype, title, body, "ch", SuperLong{replyTo}, {}};
}

}  // namespace

void mail_peekNewMailCount() {
    qz.net->postMessage(request(kNewMailCount));
}

Message mailListRequest(MailFolder folder, MailBox box, Id after) {
    return request(kMailList, {SuperLong{after}, SuperLong{0}, folder, box});
}

Message mailBodyRequest(Id mail) {
    return request(kMailBody, {SuperLong{mail}});
}

Message collectedMailRequest() {
    return request(kCollectedMail, {});
}

Message sendMailRequest(std::string_view title, std::string_view body, const std::vector<Addressee>& to, Id replyTo) {
    SendMail mail = draft(kPlainMail, title, body, replyTo);
    for (const Addressee& each : to) mail.to.push_back({each.uid, each.name});
    return request(kSendMail, mail);
}

// No addressee is counted, yet an empty one follows.
Message allianceMailRequest(std::string_view title, std::string_view body) {
    return request(kSendMail, draft(MailHeader::kAllianceMail, title, body, 0)).add(0, FixedText{"", kName});
}

Message mailActionRequest(MailOperation operation, const std::vector<MailHeader>& mails) {
    MailAction action{operation, {}};
    for (const MailHeader& mail : mails) {
        // The flag travels only with `MarkRead`, as the mail held it before the action. Other
        // operations send 0 in its place, so each entry keeps the same layout.
        action.mails.push_back({SuperLong{mail.id}, operation == MailOperation::MarkRead ? mail.read_flag : 0});
    }
    return request(kMailAction, action);
}

// The direction follows the collected bit of the mail passed in: flag 3 (read and collected) asks
// to uncollect, flag 1 to collect. The mail's texts go along as the client holds them, already
// translated.
Message toggleCollectRequest(const ListedMail& mail) {
    const bool collected = (mail.read_flag & MailHeader::kCollected) != 0;
    return request(kToggleCollect,
                   {collected ? MailCollect::Uncollect : MailCollect::Collect, 1, SuperLong{mail.id}, mail.time, 0,
                    mail.sender_uid, mail.sender, mail.sender_union, mail.title, mail.content});
}

void mail_addEventListener() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_Mail_GetNewMailAmount, mail_getNewMailAmount);
    net.addEventListener(Qmb_Mail_GetMailList, mail_getMailList);
    net.addEventListener(Qmb_Mail_GetMailContent, mail_getMailContent);
    net.addEventListener(Qmb_Mail_GetSavedMailList, mail_getSavedMailList);
    net.addEventListener(Qmb_Mail_SendMail, mail_sendMail);
    net.addEventListener(Qmb_Mail_MailAction, mail_mailAction);
    net.addEventListener(Qmb_Mail_SaveMail, mail_saveMail);
}

}  // namespace qelt
