#include "game/view/union/union_message_layer.h"

#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/upward/hud.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr float kToTopSeconds = 0.5F;
constexpr float kOlderSeconds = 0.3F;
constexpr float kOlderNudge = 20;
constexpr float kSlideSeconds = 0.3F;

}  // namespace

void umessageLayer::onCreate() {
    _animFrames[0].attach(child("waitTop/spinner"), &child("waitTop"));
    _animFrames[1].attach(child("waitBottom/spinner"), &child("waitBottom"));
    child<ScrollView>("list").onScroll([this](ScrollView&, ScrollEvent event) {
        if (waiting()) return;
        if (event == ScrollEvent::BounceTop) {
            showWaiting(true, "waitTop");
            peakUnionMessage(Page::Newer);
        } else if (event == ScrollEvent::BounceBottom && _fristID > 1) {
            showWaiting(true, "waitBottom");
            peakUnionMessage(Page::Older);
        }
    });
    _compose.attach(child<Widget>("compose"), {.seconds = kSlideSeconds});
    onTap("write", [this] { showNewUnionMessage(); });
    onTap("compose/close", [this] { closeUMessage(); });
    onTap("compose/send", [this] { sendUnionMessage(); });
}

void umessageLayer::onShowUnionMessage(Id alliance) {
    _unionid = alliance > 0 ? alliance : dd.myUnion["unionid"];
    _compose.hide();
    showWaiting(false);
}

bool umessageLayer::onBefore() {
    _fristID = _lastID = 0;
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_union_GetAllyCommentList, [this](const BoardPageResult& r) { updateUMessage(r); }));
    whileOpen(net.registerEvent(Qmb_union_SendAllyComment, [this](Code code) { onSendAllyComment(code); }));
    peakUnionMessage(Page::Latest);
    return true;
}

void umessageLayer::onEnd() {
    child("list").removeAllChildren();
    showWaiting(false);
}

bool umessageLayer::onReturn() {
    return _compose.closeOnBack();
}

void umessageLayer::peakUnionMessage(Page page) {
    BoardPage asked{.alliance = _unionid};
    if (page == Page::Newer) asked.newerThan = _lastID;
    if (page == Page::Older) asked.olderThan = _fristID;
    qz.net->postMessage(boardPageRequest(asked));
}

void umessageLayer::updateUMessage(const BoardPageResult& result) {
    if (result.code.ok()) {
        showMessage(result.page.alliance, result.page.newerThan, result.page.olderThan, result.page.count);
    }
    showWaiting(false);
}

// The rows come from the cache, which the reply's reader has filled.
void umessageLayer::showMessage(Id alliance, Id maxid, Id minid, int count) {
    if (alliance != _unionid || count == 0) return;
    const NetTable rows = cachedBoardPage({.alliance = _unionid, .newerThan = maxid, .olderThan = minid});
    if (rows.empty()) return;
    const Id firstId = rows.row(1)["id"], lastId = rows.row(int(rows.rowCount()))["id"];
    if (maxid > 0) {
        _lastID = lastId;
    } else if (minid > 0) {
        _fristID = lastId;
    } else {
        _fristID = lastId;
        _lastID = firstId;
    }
    auto& list = child<ListView>("list");
    const Seconds now = getChatServerTime();
    for (const auto row : rows) {
        const Ref<Widget> made = child<Widget>("post").clone<Widget>();
        Widget& post = *made;
        // Newer posts come oldest first and go on top; the others come newest first and go below.
        list.insertItem(made, maxid > 0 ? 0 : list.itemCount());
        post.setTag(Tag(row["id"]));
        const bool member = row["unionid"] > 0;
        const std::string tag = row.text("short");
        post.setText("rank", member ? std::to_string(row["ulevel"]) : "");
        post.show("rank", member);
        post.setText("tag", member && !tag.empty() ? "[" + tag + "]" : "");
        post.setText("name", row.text("name"));
        post.setText("age", getTimeTips(now - row["time"]));
        post.child<RichText>("text").setRuns({{row.text("message")}});  // the poster's words, never markup
    }
    if (minid > 0 && maxid == 0) {
        list.scrollBy({0, kOlderNudge}, kOlderSeconds);
    } else {
        list.scrollToTop(kToTopSeconds);
    }
}

bool umessageLayer::waiting() const {
    return child("waitTop").isVisible() || child("waitBottom").isVisible();
}

void umessageLayer::showWaiting(bool play, const char* place) {
    for (const std::size_t at : {0U, 1U}) {
        _animFrames[at].spin(play && place && std::string_view(at == 0 ? "waitTop" : "waitBottom") == place);
    }
}

void umessageLayer::showNewUnionMessage() {
    _compose.show();
    platform_setMultilinePro(5, 6);
}

void umessageLayer::closeUMessage() {
    _compose.hide();
}

void umessageLayer::sendUnionMessage() {
    const std::string text = child<EditBox>("compose/input").text();
    if (text.empty()) return tip("留言内容不能为空");
    qz.net->rpc(boardPostRequest(_unionid, text, _lastID), Mask::Clear);
    _compose.hide();
}

void umessageLayer::onSendAllyComment(Code code) {
    if (!code.ok()) return;
    tip("留言成功", TipStyle::Good);
    showMessage(_unionid, _lastID, 0, 1);
}

}  // namespace qelt
