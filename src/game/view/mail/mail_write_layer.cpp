/*
 * Builds the composer's three edit boxes afresh on each show, fills them from a draft and turns
 * their contents into one mail request. The boxes must exist before initData writes to them, so
 * onShowMailWrite makes them first. initData sets the recipient's uid, picked users and alliance
 * flag together, and sendMail chooses the addressees from that state, falling back on the name
 * box's text.
 */
#include "game/view/mail/mail_write_layer.h"

#include "engine/ui/button.h"
#include "framework/edit_boxes.h"
#include "framework/kept_by.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/upward/toasts.h"
#include "message/mail_message.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kTitleTag = 110001, kNameTag = 110002, kBodyTag = 110003;

}  // namespace

void mailWriteLayer::onCreate() {
    onTap("friend", [this] {
        pop.onShowPopDialog(screen::Friend,
                            {.onPicked = keptBy(*this, [this](const PickedFriends& picked) { initData2(picked); })});
    });
    onTap("post", [this] { sendMail(); });
    onTap([] { platform_clearAllInputText(); });
}

bool mailWriteLayer::onShowMailWrite(const MailDraft& draft) {
    // Only a draft without a uid and not for the alliance lets the player type a name or pick
    // friends; otherwise the name box is locked and the friend button hidden.
    const bool free = draft.uid == -1 && !draft.alliance;
    show("friend", free);
    makeBoxes(free);
    initData(draft);
    return true;
}

void mailWriteLayer::onEnd() {
    // The pointer is null until a first show has made the boxes.
    if (_infoBox) _infoBox->setText("");
    platform_clearAllInputText();
}

void mailWriteLayer::makeBoxes(bool nameTakesInput) {
    // Boxes of an earlier show still sit in their holders under these tags; without the removal a
    // second show would stack new ones over them.
    for (const int tag : {kTitleTag, kNameTag, kBodyTag}) {
        for (const char* place : {"titlePlace", "namePlace", "infoPlace"}) child(place).removeChildByTag(tag);
    }
    const auto make = [this](const char* place, EditBoxOptions options) {
        Node& holder = child(place);
        options.size = holder.size();
        options.position = holder.size().centre();
        return addEditBox(holder, options);
    };
    _titleBox =
        make("titlePlace", {.tag = kTitleTag, .returnType = kReturnNext, .maxLength = 60, .maxBytes = kMailTitleWidth});
    _nameBox = make("namePlace", {.tag = kNameTag,
                                  .returnType = kReturnNext,
                                  .maxLength = 16,
                                  .maxBytes = kMailNameWidth,
                                  .enabled = nameTakesInput,
                                  .touchable = nameTakesInput});
    _infoBox = make("infoPlace", {.tag = kBodyTag, .multiLine = true, .maxLength = 500, .maxBytes = kMailBodyWidth});
    platform_setMultilinePro(7, 5);
}

void mailWriteLayer::initData(const MailDraft& draft, const std::map<std::int64_t, std::string>& users) {
    _toUid = draft.uid;
    _toUsers = users;
    // A free draft starts with no title, whatever its subject says. Picked friends come with uid
    // 0, so their subject is kept.
    _titleBox->setText(draft.uid == -1 ? "" : draft.subject);
    if (draft.uid == 0) {
        std::string names;
        // Users 7 "Ann" and 9 "Bo" give "Ann,Bo", in the map's uid order.
        for (const auto& [uid, name] : users) names += (names.empty() ? "" : ",") + name;
        _nameBox->setText(names);
    } else {
        _nameBox->setText(draft.name);
    }
    _lanType = draft.lang.empty() ? "en" : draft.lang;
    _ismail = draft.alliance;
    if (_ismail) _nameBox->setText(langString("联盟全体成员"));
    _rId = draft.replyTo;
}

void mailWriteLayer::initData2(const PickedFriends& picked) {
    // The typed title travels through the draft because initData rewrites that box; the body box
    // is left as it is.
    initData({.uid = 0, .subject = _titleBox->text()}, picked.users);
}

void mailWriteLayer::sendMail() {
    platform_clearAllInputText();
    const std::string name = _nameBox->text(), body = _infoBox->text(), title = _titleBox->text();
    if (name.empty() || body.empty()) return tip("发送邮件信息不完整");
    // A typed name carries no uid, so the name is compared as well.
    if (_toUid == dd.uid || name == dd.myinfo.text("name")) return tip("不能给自己发邮件");
    if (_ismail) return qz.net->rpc(allianceMailRequest(title, body), Mask::Dark);
    std::vector<Addressee> to;
    // A known uid comes first, then picked friends, one addressee each. A typed name goes out with
    // uid 0, leaving the name to identify the player.
    if (_toUid > 0) {
        to.push_back({_toUid, name});
    } else if (!_toUsers.empty()) {
        for (const auto& [uid, user] : _toUsers) to.push_back({uid, user});
    } else {
        to.push_back({0, name});
    }
    qz.net->rpc(sendMailRequest(title, body, to, _rId), Mask::Dark);
}

}  // namespace qelt
