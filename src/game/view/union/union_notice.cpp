// The alliance home's notice and advert panels, which officers use to edit the notice and to keep and send the advert.
#include "engine/ui/edit_box.h"
#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/countdown.h"
#include "game/view/union/union_layer.h"
#include "message/union/board.h"
#include "state/alliance_writes.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Long kEditorRank = 4;
// Marks the repeating update on the advert panel, so that a new one can replace it without
// touching the panel's other actions.
constexpr int kCountdownTag = 1;

bool mayEdit() {
    return dd.myUnion["unionofficial"] >= kEditorRank;
}

void rankTooLow() {
    tip("您的联盟权限不足");
}

void good(std::string_view source) {
    tip(source, TipStyle::Good);
}

}  // namespace

// Below rank 4 the panels' buttons go inactive and the cards' edit and advert entries are hidden.
// The send button is set again by `updateAD`, which also asks that the wait be over.
void unionLayer::gateByRank() {
    const bool editor = mayEdit();
    for (const char* button :
         {"adPanel/clear", "adPanel/save", "adPanel/send", "noticePanel/clear", "noticePanel/save"}) {
        child<Widget>(button).setActive(editor);
    }
    cards().show("notice/edit", editor);
    cards().show("info/ad", editor);
}

// The box is filled from the stored notice at each opening, so text typed earlier but not saved is
// gone.
void unionLayer::showNotice() {
    auto& panel = child<Widget>("noticePanel");
    panel.setText("input", dd.myUnion.text("nAllyBBS"));
    panel.stopAllActions();
    _notice.show();
}

void unionLayer::closeNotice() {
    child("noticePanel").stopAllActions();
    _notice.hide();
}

// Empties the box only; the alliance's notice stays until `saveNotice` sends the empty text.
void unionLayer::clearNotice() {
    if (!mayEdit()) return rankTooLow();
    setText("noticePanel/input", "");
}

void unionLayer::saveNotice() {
    if (!mayEdit()) return rankTooLow();
    const std::string text = child<EditBox>("noticePanel/input").text();
    qz.net->rpc(allyNoticeRequest(text), Mask::Clear);
    // The panel closes without waiting for the answer, which brings only a code. The text is
    // therefore remembered here, and `onEditAllyBBS` fills the card from the stored notice.
    rememberSentNotice(text);
    closeNotice();
}

// An empty notice leaves the card empty until the next info shows its placeholder.
void unionLayer::onEditAllyBBS(Code code) {
    if (code.ok()) cards().setText("notice/area/text", dd.myUnion.text("nAllyBBS"));
}

// Hides the panel and its mask at once; its countdown goes on.
void unionLayer::closeAD() {
    _advert.hide();
}

void unionLayer::showAD() {
    qz.net->rpc(advertRequest(AdvertAction::Read), Mask::Clear);
    child("adPanel").stopAllActions();  // the countdown starts again with the answer
    _advert.show();
}

void unionLayer::clearAd() {
    setText("adPanel/input", "");
}

void unionLayer::saveAd() {
    const std::string text = child<EditBox>("adPanel/input").text();
    // Unchanged text is reported as saved without a request. `_adinfo` holds the text of the last
    // good answer, so after `clearAd` an empty box still differs from a kept advert and is sent.
    if (text == _adinfo.second) return good("广告保存成功");
    qz.net->rpc(advertRequest(AdvertAction::Save, text), Mask::Clear);
}

void unionLayer::adUnion() {
    qz.net->rpc(advertRequest(AdvertAction::Publish), Mask::Clear);
}

// Handles the answers to reading, saving and publishing alike: time and text are stored and shown
// first, then comes what is special to the action. A refused answer leaves the stored advert as it
// was.
void unionLayer::onAllyAdvertise(const Advert& result) {
    if (refuse(result.code)) return;
    _adinfo = {result.time, result.text};
    setText("adPanel/input", result.text.value);
    updateAD();
    switch (result.action) {
        case AdvertAction::Read: {
            auto& panel = child<Widget>("adPanel");
            // Each read starts the one-second update anew; without this stop a second read would
            // leave two running.
            panel.stopActionByTag(kCountdownTag);
            panel.run(act::forever(act::sequence(act::delay(1), act::call([this] { updateAD(); }))), kCountdownTag);
            break;
        }
        case AdvertAction::Save: good("广告保存成功"); break;
        case AdvertAction::Publish:
            good("成功发送联盟广告");
            _advert.hide();
            break;
    }
}

void unionLayer::updateAD() {
    const auto& [end, text] = _adinfo;
    // A negative time leaves both countdowns and the send button untouched.
    if (end < 0) return;
    const Seconds now = getServerTime();
    // The end second itself still counts as waiting: with an end of 1000, sending is barred at
    // 1000 and open from 1001. An empty advert cannot be sent whatever the time.
    const bool waiting = end >= now || text.empty();
    // Once the wait is over this reads 00:00:00.
    child<Countdown>("adPanel/time").showUntil(end);
    cards().child<Countdown>("info/ad/adtime").showUntil(end);
    child<Widget>("adPanel/send").setActive(!waiting && mayEdit());
}

}  // namespace qelt
