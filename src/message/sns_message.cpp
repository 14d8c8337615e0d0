/*
 * Builds the requests for translation, account binding, rating and alliance invitations, and turns
 * the replies to them into results. The two `cmd` functions send at once through `qz.net`, while
 * the other request functions return the message to the caller. Registration also covers the
 * friends and the conversations, and needs `qz.net` to be set.
 */
#include "message/sns_message.h"

#include "framework/net_layer.h"
#include "message/reply_tips.h"
#include "message/request.h"
#include "message/union/membership.h"
#include "protocol/social.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/qz.h"

namespace qelt {
namespace {

Translation onTranslate(Message& m) {
    return readAnswer<Translated>(m);
}

BindingResult onSNSEvents(Message& m) {
    const Code code = getCodeWithTip(m);
    // The kind follows the code in the message, so the code has to be read first. The kind is
    // decoded after a failure code too.
    return {code, Binding(decode<AccountBound>(m).kind)};
}

Code onGoogleRate(Message& m) {
    const Code code = m.getCode();
    // `dd.openGameStar` may be null, and the mark is set only once the server has accepted the
    // rating.
    if (code.ok() && dd.openGameStar) dd.openGameStar->isget = true;
    return code;
}

void iviteToGroupBack(Message& m) {
    readOutcome(m, "邀请成功");
}

}  // namespace

Message translateRequest(std::string_view text, Id id) {
    return request(kTranslate, {text, languageCode(qz.set_trans_lan), id, {}});
}

Message accountBoundRequest(Binding kind) {
    return request(kAccountBound, {Long(kind)});
}

Message fiveStarsRequest() {
    return request(kRating, {1, 5});
}

void cmd::iviteToGroup(std::string_view player) {
    qz.net->rpc(request(kInviteToAlliance, {player}), Mask::Clear);
}

void cmd::joinToGroup(Id alliance) {
    qz.net->rpc(allyApplyRequest(ApplyAction::Apply, alliance), Mask::Clear);
}

void sns_addEventListener() {
    addFriendListeners();
    addConversationListeners();
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_Lang_trans, onTranslate);
    net.addEventListener(Qmb_InviteToGroup, iviteToGroupBack);
    net.addEventListener(Qmb_SNSEvents, onSNSEvents);
    net.addEventListener(Qmb_GoogleRate, onGoogleRate);
}

}  // namespace qelt
