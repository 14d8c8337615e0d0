#include "message/mail_message.h"

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/social.h"
#include "message/mail_cache.h"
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

constexpr int kName = kMailNameWidth, kTag = 3, kTitle = kMailTitleWidth, kContent = 31, kLanguage = 15;
constexpr int kBodySent = kMailBodyWidth, kBodyReceived = 4095;
constexpr Long kPlainMail = 0;
constexpr Long kFirstAllianceReward = 80;

// The system writes "key,rest": the key of a notice, for each player to read in their language, and what follows it.
struct SystemText {
    Long key = 0;
    std::string rest;

    explicit SystemText(const std::string& text) {
        const std::size_t comma = text.find(',');
        key = parseLong(text.substr(0, comma)).value_or(0);
        if (comma != text.npos) rest = text.substr(comma + 1);
    }
    std::string notice(const TextParams& params = {}) const {
        const std::string_view source = notifyText(key);
        return source.empty() ? "" : langString(source, params);
    }
};

std::string systemLine(const std::string& text) {
    const SystemText parts(text);
    return parts.notice() + parts.rest;
}

std::string systemBody(const std::string& text) {
    const SystemText parts(text);
    if (parts.key == kFirstAllianceReward) {
        const auto gifts = giftPack(parts.rest);
        return fmt::format("{} X{}", parts.notice({langString("金币")}), gifts.empty() ? 0 : gifts.front().count);
    }
    return parts.key != 0 && parseLong(parts.rest) == 0 ? parts.notice() : systemLine(text);
}

MailHeader readHeader(Message& m) {
    return {m.getSuperLong(),   m.getLong(),       m.getLong(),        m.getLong(),
            m.getString(kName), m.getString(kTag), m.getString(kTitle)};
}

ListedMail readListed(Message& m) {
    ListedMail mail{readHeader(m), m.getString(kContent)};
    mail.read_flag = m.getLong();
    if (mail.sender_uid == 0) {
        mail.title = systemLine(mail.title);
        mail.content = systemLine(mail.content);
    }
    return mail;
}

// Its texts are those that the client sent when it collected the mail, and so translated already.
ListedMail readCollected(Message& m) {
    ListedMail mail{readHeader(m), m.getString(kContent)};
    m.skip();
    return mail;
}

void mail_getNewMailAmount(Message& m) {
    if (!m.getCode().ok()) return;
    m.skip();
    const NetTable counters = m.getRow(NetTable::plain({"urumail", "ursmail", "uruionmail"}));
    dd.myinfo.row(1).assign(counters.row(1));
}

std::optional<MailPage> mail_getMailList(Message& m) {
    if (!m.getCode().ok()) return std::nullopt;
    MailPage page{m.get<MailFolder>(), m.getLong(), m.getLong(), m.getList(readListed)};
    mail_cache::storePage(page.info);
    return page;
}

void countAsRead(const MailHeader& mail) {
    if ((mail.read_flag & MailHeader::kRead) != 0 || dd.myinfo["urumail"] <= 0) return;
    dd.myinfo.add("urumail", -1);
    if (mail.mail_type == MailHeader::kAllianceMail && dd.myinfo["uruionmail"] > 0) dd.myinfo.add("uruionmail", -1);
}

std::optional<MailBody> mail_getMailContent(Message& m) {
    if (!m.getCode().ok()) return std::nullopt;
    MailBody mail{readHeader(m), m.getString(kBodyReceived)};
    mail.read_flag = m.getLong();
    mail.lang = m.getString(kLanguage);
    mail.issend = m.getLong();
    mail.receiveid = m.getSuperLong();

    countAsRead(mail);
    if (mail.sender_uid == 0) {
        mail.title = systemLine(mail.title);
        mail.detail = systemBody(mail.detail);
    }
    mail_cache::storeBody(mail);
    return mail;
}

std::optional<MailPage> mail_getSavedMailList(Message& m) {
    if (!m.getCode().ok()) return std::nullopt;
    return MailPage{.mtype = m.get<MailFolder>(), .allMailNum = m.getLong(), .info = m.getList(readCollected)};
}

Code mail_sendMail(Message& m) {
    const Code code = readOutcome(m, "发送邮件成功");
    if (!code.ok()) return code;
    if (Screen* composer = pop.getShowing(screen::mailWrite)) composer->goBack();
    return code;
}

std::optional<MailActionResult> mail_mailAction(Message& m) {
    if (!m.getCode().ok()) return std::nullopt;
    MailActionResult result{m.get<MailOperation>(), m.getList([](Message& row) { return row.getSuperLong(); })};
    if (result.opType == MailOperation::DeleteReceived || result.opType == MailOperation::DeleteSent) {
        showSuccess("删除成功");
    }
    return result;
}

std::optional<MailCollectResult> mail_saveMail(Message& m) {
    if (!m.getCode().ok()) return std::nullopt;
    const MailCollectResult result{m.get<MailCollect>(), m.getLong(), m.getSuperLong()};
    if (result.op == MailCollect::Collect) showSuccess("收藏成功");
    if (result.op == MailCollect::Uncollect) showSuccess("取消收藏成功");
    return result;
}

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
        action.mails.push_back({SuperLong{mail.id}, operation == MailOperation::MarkRead ? mail.read_flag : 0});
    }
    return request(kMailAction, action);
}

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
