/*
 * Shows one mail of the mailbox as a column of paragraphs, its own text first and the earlier
 * mails of its chain below. initData resets the reader for a mail and fills the head from the
 * mailbox's row; the body then comes from the cache or from the server, and both ways end in
 * updateCheckView. There `_rId` decides which body is accepted and which is fetched next. The rows
 * are drawn from `_paragraphs`, so a change to it needs a refresh of the list. The mailbox is
 * looked up anew for each action, as it may have closed or lost its rows.
 */
#include "game/view/mail/mail_receive_layer.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/upward/toasts.h"
#include "game/kit/row_table.h"
#include "game/view/mail/mail_layer.h"
#include "message/mail_cache.h"
#include "message/sns_message.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/text_room.h"

namespace qelt {
namespace {

// An empty tag gives an empty text instead of a bare "[]"; "ABC" gives "[ABC]".
std::string bracketed(const std::string& tag) {
    return tag.empty() ? "" : "[" + tag + "]";
}

// A player's paragraph is 720 wide and 80 higher than its text, whose room follows its length: 60 bytes a line in
// English and 30 in any other language, and a line for each break, at least one.
void sizeParagraph(Widget& paragraph, const std::string& text) {
    constexpr float kTextWidth = 655, kWidth = 720, kAround = 80;
    const Long breaks = Long(std::count(text.begin(), text.end(), '\n'));
    // The size is cast to the signed Long before 1 is taken off, so an empty text counts as -1 and
    // doesn't wrap to a huge length. kTextLine is the least room; a room of 100 makes the
    // paragraph 180 high.
    const float room = std::max(kTextLine, textRoomOf(Long(text.size()) - 1, breaks, qz.lang == 0 ? 60 : 30));
    paragraph.child("body").setSize({kTextWidth, room});
    paragraph.setSize({kWidth, room + kAround});
}

}  // namespace

void mailReceiveLayer::onCreate() {
    onTap("head/up", [this] { upMail(); });
    onTap("head/next", [this] { nextMail(); });
    onTap("bar/answer", [this] { answermail(); });
    onTap("bar/collect", [this] {
        if (mailLayer* box = parent()) box->collectMail(_mailId);
    });
    onTap("bar/delete", [this] { deletemail(); });
    auto& list = child<RowTable>("list");
    list.setRows({.count = [this] { return int(_paragraphs.size()); },
                  .fill = [this](Widget& row, int index) { fillParagraph(row, _paragraphs[std::size_t(index)]); },
                  .model = [this](int index) { return _paragraphs[std::size_t(index)].system ? "sysPara" : "para"; },
                  .fitted = true});
    // Pulling past the end asks for the next earlier mail. It does nothing while an answer is
    // awaited, at the chain's end, or before the mail's own body has come.
    list.onBounceBottom([this] {
        if (!_isGet && _rId > 0) fetch(_rId);
    });
}

bool mailReceiveLayer::onShowMailReceive(const MailPlace& place) {
    whileOpen(qz.net->registerEvent(Qmb_Mail_GetMailContent, [this](const std::optional<MailBody>& mail) {
        // Cleared for an empty answer too, or the list could never ask again.
        _isGet = false;
        if (mail) updateCheckView(*mail);
    }));
    whileOpen(qz.net->registerEvent(Qmb_Lang_trans, [this](const Translation& result) { onTranslate(result); }));
    // Must precede initData, which then leaves its request to onStart instead of sending it at
    // once.
    _start = false;
    initData(place.mail, place.index, place.count);
    return true;
}

// Sends the request that initData put off; with a cached body there is none. From here on `_start`
// lets a step to another mail fetch directly.
void mailReceiveLayer::onStart() {
    if (_send) {
        _send = false;
        qz.net->rpc(mailBodyRequest(_mailId), Mask::Clear);
        _isGet = true;
    }
    _start = true;
}

mailLayer* mailReceiveLayer::parent() const {
    auto* box = pop.getDialog<mailLayer>(screen::mail);
    return box && box->hasRows() ? box : nullptr;
}

void mailReceiveLayer::initData(Id mail, std::size_t index, std::size_t indexMax) {
    _mailId = mail;
    _mailIndex = index;
    _mailIndexMax = indexMax;
    // Makes updateCheckView wait for the body of the new mail; an answer for the one shown before
    // no longer matches `_mailId` and is dropped.
    _rId = -1;
    _mailInfo.reset();
    _isGet = _send = false;
    _sender = _receiver = {};
    _untranslated.clear();
    _translated.clear();

    // Indexes count from 1: for mail 1 of 5 only "next" is active, for mail 5 only "up".
    child<Button>("head/next").setActive(index < indexMax);
    child<Button>("head/up").setActive(index > 1);
    _paragraphs.clear();
    child<RowTable>("list").refresh();
    mailLayer* box = parent();
    if (!box || index < 1 || index > box->mails().size()) return;
    const ListedMail& row = box->mails()[index - 1];
    setText("head/title", fmt::format("{} ({}/{})", row.title, index, indexMax));
    setText("head/tag", bracketed(row.sender_union));
    setText("head/time", getFormatTime(row.time));
    setText("head/name", row.sender_uid == 0 ? langString("运营团队") : row.sender);
    setText("head/from", langString(box->tab() == MailTab::Sent ? "To:" : "From:"));
    if (const auto cached = mail_cache::findBody(mail)) return updateCheckView(*cached);
    if (!_start) {
        _send = true;
        return;
    }
    fetch(mail);
}

// A cached body is shown within this call, and updateCheckView may call fetch again for the mail
// before it, so a cached chain can unfold in one go.
void mailReceiveLayer::fetch(Id mail) {
    if (const auto cached = mail_cache::findBody(mail)) return updateCheckView(*cached);
    qz.net->rpc(mailBodyRequest(mail), Mask::Clear);
    _isGet = true;
}

void mailReceiveLayer::updateCheckView(const MailBody& mail) {
    if (_rId == -1) {
        if (mail.id != _mailId) return;
        _mailInfo = mail;
        const bool sent = parent() && parent()->tab() == MailTab::Sent;
        const Party other{mail.sender, mail.sender_union};
        const Party player{dd.myinfo.text("name"), dd.myUnion.text("unionflag")};
        // On both tabs the body's sender fields are taken as the other side, so on the sent tab
        // that party becomes the receiver and the player the sender.
        _sender = sent ? player : other;
        _receiver = sent ? other : player;
        _rId = mail.receiveid;
        // The first paragraph gets a head of its own only when it belongs to a chain.
        if (!mail.detail.empty()) addParagraph(mail, _rId != 0);
        mail_cache::markRead(mail.id);
        if (_rId > 0) fetch(_rId);
    } else if (mail.id == _rId && _rId > 0) {
        if (mail.detail.empty()) return;
        _rId = mail.receiveid;
        addParagraph(mail, true);
        mail_cache::markRead(mail.id);
        const bool unread = (mail.read_flag & MailHeader::kRead) == 0;
        // An unread mail of the chain pulls in the one before it, while a read one stops. If 9
        // answers 8, 8 answers 7 and only 7 is read, opening 9 brings 8 and then 7; anything
        // earlier waits for a pull at the bottom.
        if (unread && mail.issend != 2 && _rId > 0) fetch(_rId);
    } else {
        return;
    }
    auto& list = child<RowTable>("list");
    list.refresh();
    list.scrollToBottom(0.5F);
}

void mailReceiveLayer::addParagraph(const MailBody& mail, bool head) {
    const bool system = mail.sender_uid == 0;
    const bool fromSender = mail.issend == 1;
    const Party& party = fromSender ? _sender : _receiver;
    _paragraphs.push_back({.id = mail.id,
                           .system = system,
                           .head = head,
                           .tag = bracketed(party.tag),
                           .name = fromSender && system ? langString("运营团队") : party.name,
                           .time = getFormatTime(mail.time),
                           .body = mail.detail});
    // The original text is kept so that a translation can be undone. System paragraphs have none,
    // and findParagraph skips them.
    if (!system) _untranslated[mail.id] = mail.detail;
}

// A player's paragraph is as high as its text's room; a system's, as its text.
void mailReceiveLayer::fillParagraph(Widget& row, const Paragraph& paragraph) {
    row.show("head", paragraph.head);
    row.setText("head/tag", paragraph.tag);
    row.setText("head/name", paragraph.name);
    row.setText("head/time", paragraph.time);
    row.setText("body", paragraph.body);
    if (paragraph.system) return;
    sizeParagraph(row, paragraph.body);
    row.setText("transLabel", langString(_translated[paragraph.id] ? "已翻译" : "未翻译"));
    row.onTap("trans", [this, id = paragraph.id] { onTrans(id); });
}

// The pointer goes into `_paragraphs` and holds only until a paragraph is added or the list is
// cleared.
mailReceiveLayer::Paragraph* mailReceiveLayer::findParagraph(Id mail) {
    const auto found =
        std::ranges::find_if(_paragraphs, [mail](const Paragraph& p) { return !p.system && p.id == mail; });
    return found == _paragraphs.end() ? nullptr : &*found;
}

// Also shows the mail's row as read, which is what opening it from the list does.
void mailReceiveLayer::move(int step) {
    mailLayer* box = parent();
    if (!box) return;
    // A step of -1 wraps to the largest size_t, and the unsigned sum wraps back: 5 becomes 4. The
    // last test below catches a table that has shrunk since the mail was opened.
    const std::size_t target = _mailIndex + std::size_t(step);
    if ((step > 0 && _mailIndex >= _mailIndexMax) || (step < 0 && _mailIndex <= 1) || target > box->mails().size()) {
        return tip("没有邮件了");
    }
    mailLayer::MailRow& row = box->mails()[target - 1];
    row.read_flag |= MailHeader::kRead;
    box->setMailRead(target);
    initData(row.id, target, box->mails().size());
}

void mailReceiveLayer::answermail() {
    if (pop.isShowing(screen::mailWrite)) return;
    mailLayer* box = parent();
    if (!box || _mailIndex < 1 || _mailIndex > box->mails().size()) return;
    const ListedMail& row = box->mails()[_mailIndex - 1];
    if (row.sender_uid == 0) return tip("系统邮件无法回复");
    if (box->tab() == MailTab::Sent) return tip("发出的邮件无法回复");
    // The row alone settles the refusals above; what follows needs the body, so until it has
    // arrived a tap does nothing.
    if (!_mailInfo) return;
    if (_mailInfo->mail_type == MailHeader::kAllianceMail) return tip("联盟邮件无法回复");
    pop.onShowPopDialog(screen::mailWrite, MailDraft{.uid = row.sender_uid,
                                                     .name = row.sender,
                                                     .subject = _mailInfo->title,
                                                     .lang = _mailInfo->lang,
                                                     .replyTo = _mailInfo->id});
    close();
}

void mailReceiveLayer::deletemail() {
    mailLayer* box = parent();
    if (!box) return;
    const auto op = box->tab() == MailTab::Sent ? MailOperation::DeleteSent : MailOperation::DeleteReceived;
    // Only the id is filled in; the tab decides which delete operation goes with it.
    MailHeader mail;
    mail.id = _mailId;
    qz.net->rpc(mailActionRequest(op, {mail}), Mask::Clear);
    close();
}

void mailReceiveLayer::onTrans(Id paragraph) {
    if (!_mailInfo || !findParagraph(paragraph)) return;
    // Already translated: the stored original goes through onTranslate as if it were an answer,
    // which puts the text back and flips the flag without asking the server.
    if (_translated[paragraph]) {
        onTranslate(Translation{Translated{.text = _untranslated[paragraph], .id = paragraph}});
        return;
    }
    qz.net->postMessage(translateRequest(_untranslated[paragraph], paragraph));
}

void mailReceiveLayer::onTranslate(const Translation& result) {
    if (!result.code.ok()) return;
    Paragraph* paragraph = findParagraph(result.id);
    // The reader may have moved to another mail before the answer came; its paragraph is then gone
    // and the answer is ignored.
    if (!paragraph) return;
    paragraph->body = result.text.value;
    _translated[result.id] = !_translated[result.id];
    child<RowTable>("list").refresh();
}

}  // namespace qelt
