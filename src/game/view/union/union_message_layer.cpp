/*
 * Shows one alliance's message board and sends posts to it. Opening asks for the latest page;
 * pulling past the top or bottom of the list asks for posts beyond `_lastID` or `_fristID`, the
 * ids of the newest and oldest post shown. A good page reply goes through `updateUMessage` to
 * `showMessage`, which reads the rows from the cache, moves one or both ids and adds to `_posts`,
 * from which the list is drawn. `_unionid` must be set before `onBefore` sends the first request,
 * since rows for another alliance are dropped.
 */
#include "game/view/union/union_message_layer.h"

#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/label.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/upward/toasts.h"
#include "game/kit/row_table.h"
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
    auto& list = child<RowTable>("list");
    list.setRows({.count = [this] { return int(_posts.size()); },
                  .fill = [this](Widget& row, int index) { fillPost(row, _posts[std::size_t(index)]); },
                  .fitted = true});
    list.onBounceTop([this] {
        // While either spinner shows, further pulls are ignored, so the same page is not asked for
        // and added twice.
        if (waiting()) return;
        showWaiting(true, "waitTop");
        peakUnionMessage(Page::Newer);
    });
    list.onBounceBottom([this] {
        // An oldest id of 1 or less counts as the end of the board; this also covers 0, when no
        // post has been shown yet.
        if (waiting() || _fristID <= 1) return;
        showWaiting(true, "waitBottom");
        peakUnionMessage(Page::Older);
    });
    _compose.attach(
        child<Widget>("compose"),
        {.seconds = kSlideSeconds, .onBack = [this] { closeUMessage(); }, .close = &child<Widget>("compose/close")});
    onTap("write", [this] { showNewUnionMessage(); });
    onTap("compose/send", [this] { sendUnionMessage(); });
}

void umessageLayer::onShowUnionMessage(Id alliance) {
    // An id of 0 or less stands for the player's own alliance.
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
    _posts.clear();
    child<RowTable>("list").dropRows();
    showWaiting(false);
}

bool umessageLayer::onReturn() {
    return _compose.closeOnBack();
}

void umessageLayer::closeUMessage() {
    _compose.hide();
}

// Sets at most one of the two bounds. `showMessage` later tells from the bounds in the reply which
// kind of page came.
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
    // Runs after a failed reply too; otherwise `waiting()` would stay true and block later pulls.
    showWaiting(false);
}

// The rows come from the cache, which the reply's reader has filled.
void umessageLayer::showMessage(Id alliance, Id maxid, Id minid, int count) {
    if (alliance != _unionid || count == 0) return;
    const NetTable rows = cachedBoardPage({.alliance = _unionid, .newerThan = maxid, .olderThan = minid});
    if (rows.empty()) return;
    const Id firstId = rows.row(1)["id"], lastId = rows.row(int(rows.rowCount()))["id"];
    // With posts 20 down to 11 shown, a newer page of 21, 22 moves `_lastID` to 22, and an older
    // page of 10 down to 1 moves `_fristID` to 1. In both cases the last row is the outermost. The
    // first page sets both ids.
    if (maxid > 0) {
        _lastID = lastId;
    } else if (minid > 0) {
        _fristID = lastId;
    } else {
        _fristID = lastId;
        _lastID = firstId;
    }
    auto& list = child<RowTable>("list");
    const Seconds now = getChatServerTime();
    for (const auto row : rows) {
        const bool member = row["unionid"] > 0;
        const std::string tag = row.text("short");
        Post post{.rank = member ? std::to_string(row["ulevel"]) : "",
                  .tag = member && !tag.empty() ? "[" + tag + "]" : "",
                  .name = row.text("name"),
                  .age = getTimeTips(now - row["time"]),
                  .message = row.text("message")};
        // Newer posts come oldest first and go on top; the others come newest first and go below.
        _posts.insert(maxid > 0 ? _posts.begin() : _posts.end(), std::move(post));
    }
    list.refresh();
    // An older page only nudges the list, so the reader keeps their place; after other pages it
    // goes to the top, where the newest posts are.
    if (minid > 0 && maxid == 0) {
        list.scrollBy({0, kOlderNudge}, kOlderSeconds);
    } else {
        list.scrollToTop(kToTopSeconds);
    }
}

void umessageLayer::fillPost(Widget& row, const Post& post) {
    row.setText("rank", post.rank);
    row.show("rank", !post.rank.empty());
    row.setText("tag", post.tag);
    row.setText("name", post.name);
    row.setText("age", post.age);
    row.child<RichText>("text").setRuns({{post.message}});  // the poster's words, never markup
}

bool umessageLayer::waiting() const {
    return child("waitTop").isVisible() || child("waitBottom").isVisible();
}

void umessageLayer::showWaiting(bool play, const char* place) {
    for (const std::size_t at : {0U, 1U}) {
        // Without a `place` both spinners stop. The null check must stay ahead of the comparison,
        // which cannot take a null pointer.
        _animFrames[at].spin(play && place && std::string_view(at == 0 ? "waitTop" : "waitBottom") == place);
    }
}

void umessageLayer::showNewUnionMessage() {
    _compose.show();
    platform_setMultilinePro(5, 6);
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
    // The answer is only a code, so the new rows are read from the cache as a newer page after
    // `_lastID`. The count of 1 just passes the check for an empty page.
    showMessage(_unionid, _lastID, 0, 1);
}

}  // namespace qelt
