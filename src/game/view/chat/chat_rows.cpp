// How the dialog draws a chat line, and what its face, link, translation and long press do.
#include "engine/scene/actions.h"
#include "engine/text/text.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "framework/cloud.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/screens/profile.h"
#include "framework/screens/war.h"
#include "framework/upward/building_menu.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/scene_layer.h"
#include "framework/upward/toasts.h"
#include "game/hud/chat_line.h"
#include "game/kit/row_table.h"
#include "game/view/chat/chat_layer.h"
#include "message/sns_message.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Color kPlain{246, 232, 143};
constexpr float kPlainWidth = 470, kLinkWidth = 400, kTextAreaWidth = 520;
// Both are seconds. A tapped link waits the first before it acts; the screens stay up for the
// second after the map has moved.
constexpr float kLinkDelay = 0.5F, kCloseDelay = 0.1F;
constexpr float kLongPress = 1.2F;
// Measured on each axis apart: a finger that has moved exactly 10 still counts as resting, one
// that has moved 11 does not.
constexpr float kSlop = 10;
// Marks the pending long press among the bubble's actions, so that a moved or lifted finger can
// stop it.
constexpr Tag kShowingTag = 7;
constexpr Long kShownRank = 5;

// What a tap on the row's "go" button opens. The kind decides how the target is read: a map cell,
// a report's id or an alliance's id.
struct Link {
    LinkKind kind{};
    Long target = 0;
};

// The order of the tests matters. Words set by a translation win over everything, an advert keeps
// its own colour even in the plain model of its sender, and a share whose place could not be read
// falls back to its raw words.
std::vector<TextRun> runsOf(const ChatRowLine& line, const std::optional<SharedPlace>& place) {
    if (line.shownText) return {{*line.shownText, kPlain}};
    if (line.kind == LineKind::Advert) return {{line.chat, palette::kGood}};
    if (!place) return {{line.chat, kPlain}};
    return sharedRuns(*place, levelText(place->level));
}

// This leans on the order of the enum: whatever stands from City to EmptyCell counts as a share,
// so a kind inserted between them becomes one too. Report lies outside that check and is named by
// itself.
bool isShare(LineKind kind) {
    return (kind >= LineKind::City && kind <= LineKind::EmptyCell) || kind == LineKind::Report;
}

// The width doubles as the sign of a plain line. The exact float comparison holds because fillRow
// passes the constant itself, not a computed value.
void showText(Widget& detail, std::vector<TextRun> runs, float width) {
    auto& text = detail.child<RichText>("text");
    text.setWidth(width);
    text.setRuns(std::move(runs));
    // A plain line's area is 520 wide, however short its text; a link's leaves room for its button.
    if (width == kPlainWidth) detail.setWidth(kTextAreaWidth);
}

}  // namespace

// The row's model and words are settled when the line comes, its age too: a row that scrolls back into view shows
// what it showed.
ChatRowLine chatLayer::lineOf(ConstTableRow line) const {
    const bool own = line["uid"] == dd.uid;
    const auto kind = line.as<LineKind>("group");
    // A share that doesn't read is plain text.
    const bool plain = kind == LineKind::Plain || (isShare(kind) && !sharedPlace(kind, line.text("chat")));
    // The player's own advert is drawn as a plain line; another's carries the link to the alliance.
    const bool plainRow = plain || (own && kind == LineKind::Advert);
    const bool allied = line["unionid"] > 0;
    // The model's name carries two facts: 1 and 2 are plain, 3 and 4 have a link, and the even
    // ones are the player's own. Another's city share is "item3"; if its words don't parse it is
    // "item1". The flag and rank stay empty without an alliance, and a rank of 4 stays empty too,
    // which makes fillRow hide their labels.
    return {.id = line["id"],
            .uid = line["uid"],
            .kind = kind,
            .model = own ? (plainRow ? "item2" : "item4") : (plainRow ? "item1" : "item3"),
            .chat = line.text("chat"),
            .unionFlag = allied ? "[" + line.text("uflag") + "]" : "",
            .rank = allied && line["ulevel"] >= kShownRank ? std::to_string(line["ulevel"]) : "",
            .name = nameLevel(line.text("name"), line["level"]),
            .age = getTimeTips(getChatServerTime() - line["time"]),
            .face = line.as<int>("face"),
            .unionId = line["unionid"]};
}

void chatLayer::fillRow(Widget& row, const ChatRowLine& line) {
    // The place is parsed again from the raw words at each fill, since the line keeps only its
    // text. Its absence is normal for plain lines and adverts.
    const auto place = isShare(line.kind) ? sharedPlace(line.kind, line.chat) : std::nullopt;
    const bool plainRow = line.model == "item1" || line.model == "item2";
    // The handlers take the id by value and look the line up when tapped, so they don't depend on
    // this reference living on.
    const Id id = line.id;
    if (line.model == "item1") {
        auto& button = row.child<Widget>("info/trans/dotrans");
        button.setText(langString(line.translated ? "已翻译" : "未翻译"));
        button.onTap([this, id] { onTrans(id); });
    }
    row.setText("info/union", line.unionFlag);
    row.show("info/union", !line.unionFlag.empty());
    row.setText("info/icon", line.rank);
    row.show("info/icon", !line.rank.empty());
    row.setText("info/name", line.name);

    auto& face = row.child<Widget>("face");
    face.setPicture("face", getPlayerIcon(line.face));
    face.onTouch([this, uid = line.uid](Widget& sender, TouchPhase phase) { openUinfo(sender, phase, uid); });
    row.setText("info/time", line.age);

    auto& detail = row.child<Widget>("detail");
    showText(detail, runsOf(line, place), plainRow ? kPlainWidth : kLinkWidth);
    detail.onTouch([this, id](Widget& sender, TouchPhase phase) { copyContent(sender, phase, id); });

    // Looked up with findChild because a model may lack the button; the parts fetched with child
    // must be there in each model that reaches them.
    if (auto* go = row.findChild<Widget>("go")) {
        std::optional<Link> link;
        if (place) link = Link{place->link, place->target};
        // Set after the place, so for an advert the alliance is what the button opens.
        if (line.kind == LineKind::Advert) link = Link{LinkKind::Alliance, line.unionId};
        go->onTouch([this, link](Widget& sender, TouchPhase phase) {
            if (isChatTap(sender, phase) && link) goMap(sender, link->kind, link->target);
        });
    }
}

bool chatLayer::holds(Id line) const {
    return std::ranges::find(_lines, line, &ChatRowLine::id) != _lines.end();
}

// A tap on the player's own face does nothing.
void chatLayer::openUinfo(Widget& face, TouchPhase phase, Id uid) {
    if (!isChatTap(face, phase) || uid == dd.uid) return;
    pop.onShowPopDialog(screen::power2, uid);
}

// A target of 0 means there is nowhere to go and ends quietly. The room is checked at the tap,
// before the delay: a Cell needs KSRoom to be 0, a RoomCell needs it to be anything else, and a
// mismatch gives a tip instead of a jump.
void chatLayer::goMap(Widget& button, LinkKind kind, Long target) {
    if (target == 0) return;
    switch (kind) {
        case LinkKind::Cell:
            if (dd.KSRoom != 0) return tip("该地点不在跨服战场中");
            performWithDelay(
                button, [this, &button, target] { jumpTo(button, int(target)); }, kLinkDelay);
            break;
        case LinkKind::RoomCell:
            if (dd.KSRoom == 0) return tip("该地点不在本服地图内");
            performWithDelay(
                button, [this, &button, target] { jumpTo(button, int(target)); }, kLinkDelay);
            break;
        case LinkKind::Report:
            performWithDelay(
                button,
                [target] { pop.onShowPopDialog(screen::fightRep, {.id = target, .isAll = 0, .fromView = true}); },
                kLinkDelay);
            break;
        case LinkKind::Alliance:
            performWithDelay(
                button,
                [target](Node& link) {
                    // Tested when the delay has run out, so the answer reflects the player's
                    // alliance at that moment. A member gets no question.
                    if (dd.myUnion && dd.myUnion["unionid"] > 0) return;
                    dialogs().onShowSure(link, {.title = langTitle("加入联盟"),
                                                .text = langString("是否申请加入该联盟。\n点击后申请，取消返回"),
                                                .onConfirm = [target] { cmd::joinToGroup(target); },
                                                .look = SureLook::SignOnly});
                },
                kLinkDelay);
            break;
    }
}

// Away from the world map the cloud takes the player there, closing every screen; on it the map moves at once.
void chatLayer::jumpTo(Widget& button, int cell) {
    if (!isCurrentScene(SceneKind::World)) return yunClose(SceneKind::World, {.cell = cell});
    if (!dd.worldLayer) return;
    // The map call takes one less than the cell in the link: cell 501 goes in as 500. The cloud
    // route above takes the cell unchanged.
    dd.worldLayer->setSceneCenterByGid(cell - 1LL, true);
    // The chat closes first, then the building menu, then the remaining popups, a moment after the
    // map was moved.
    performWithDelay(
        button,
        [this] {
            onReturnButtonClose();
            buildingMenuHost().closeBuildsNow();
            pop.CloseAll();
        },
        kCloseDelay);
}

// Ids repeat across channels and adverts are world lines of target 1: only a conversation's target tells its lines.
std::optional<std::string> chatLayer::lineText(Id id) const {
    return chatLineWords(qz.dbmanager, thread(), id);
}

// Works as a switch. An untranslated line sends its words off, and the answer comes back through
// onTranslate. A translated one needs no request: a result holding the original words is made here
// and passed on with `back` set. Nothing happens if the line has left the list or its words can't
// be found.
void chatLayer::onTrans(Id line) {
    const auto shown = std::ranges::find(_lines, line, &ChatRowLine::id);
    const auto text = lineText(line);
    if (shown == _lines.end() || !text) return;
    if (!shown->translated) return qz.net->postMessage(translateRequest(*text, line));
    onTranslate(Translation{Translated{*text, {}, *text, line}}, true);
}

// The line is searched for again by id, because it may have gone while the request was out. Going
// back stores the original in shownText and clears the flag, so the next tap asks for a
// translation again.
void chatLayer::onTranslate(const Translation& result, bool back) {
    if (!result.code.ok()) return;
    const auto line = std::ranges::find(_lines, result.id, &ChatRowLine::id);
    // Only another's plain line has a translation.
    if (line == _lines.end() || line->model != "item1") return;
    line->shownText = result.text.value;
    line->translated = !back;
    lists().refresh();
}

// A long press shows the copy bubble where the finger went down.
void chatLayer::copyContent(Widget& detail, TouchPhase phase, Id line) {
    auto& bubble = child<Widget>("copyitem");
    const Vec2 travel = detail.touch().travel();
    switch (phase) {
        case TouchPhase::Began: {
            // Clears a bubble left from an earlier press and stops its timer, so that one press at
            // most is being timed.
            hideCopyBubble();
            const Vec2 start = toLocal(detail.touch().start);
            bubble.run(act::sequence({act::delay(kLongPress), act::call([this, &bubble, start, line] {
                                          const float width = bubble.size().width;
                                          // Centres the bubble on the finger but keeps it inside
                                          // the layer. With a layer 640 wide and a bubble of 200,
                                          // a press at 50 gives -50, held to 0, and one at 600
                                          // gives 500, held to 440. The bubble must not be wider
                                          // than the layer, or the clamp's bounds would cross.
                                          const float x = std::clamp(start.x - width / 2, 0.F, size().width - width);
                                          bubble.setPosition(x, start.y);
                                          _copyLine = line;
                                          bubble.setVisible(true);
                                      })}),
                       kShowingTag);
            break;
        }
        case TouchPhase::Moved:
            if (std::abs(travel.x) > kSlop || std::abs(travel.y) > kSlop) hideCopyBubble();
            break;
        // Lifting the finger early stops the timer. A bubble that already shows stays, so that its
        // buttons can be tapped; a cancelled touch hides it as well.
        case TouchPhase::Ended: bubble.stopActionByTag(kShowingTag); break;
        case TouchPhase::Cancelled: hideCopyBubble(); break;
    }
}

void chatLayer::hideCopyBubble() {
    auto& bubble = child<Widget>("copyitem");
    bubble.stopActionByTag(kShowingTag);
    bubble.setVisible(false);
}

// _copyLine was set when the bubble appeared. If its words can't be found the clipboard keeps what
// it had, and the bubble goes either way.
void chatLayer::onCopy() {
    if (const auto text = lineText(_copyLine)) platform_setClipBoard(*text);
    hideCopyBubble();
}

void chatLayer::onReport() {
    hideCopyBubble();
}

}  // namespace qelt
