// How the dialog draws a chat line, and what its face, link, translation and long press do.
#include "engine/scene/actions.h"
#include "engine/text/text.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "engine/ui/theme.h"
#include "framework/cloud.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/screens/profile.h"
#include "framework/screens/war.h"
#include "framework/upward/hud.h"
#include "framework/upward/scene_layer.h"
#include "game/hud/chat_line.h"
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
constexpr float kLinkDelay = 0.5F, kCloseDelay = 0.1F;
constexpr float kLongPress = 1.2F;
constexpr float kSlop = 10;
constexpr Tag kShowingTag = 7;
constexpr Long kShownRank = 5;
constexpr Tag kUntranslated = 1, kTranslated = 2;

struct Link {
    LinkKind kind{};
    Long target = 0;
};

std::vector<TextRun> runsOf(ConstTableRow line, const std::optional<SharedPlace>& place, LineKind kind) {
    if (kind == LineKind::Advert) return {{line.text("chat"), palette::kGood}};
    if (!place) return {{line.text("chat"), kPlain}};
    return sharedRuns(*place, levelText(place->level));
}

bool isShare(LineKind kind) {
    return (kind >= LineKind::City && kind <= LineKind::EmptyCell) || kind == LineKind::Report;
}

void showText(Widget& detail, std::vector<TextRun> runs, float width) {
    auto& text = detail.child<RichText>("text");
    text.setWidth(width);
    text.setRuns(std::move(runs));
    // A plain line's area is 520 wide, however short its text; a link's leaves room for its button.
    if (width == kPlainWidth) detail.setWidth(kTextAreaWidth);
}

}  // namespace

Ref<Widget> chatLayer::drawRow(ConstTableRow line) {
    const bool own = line["uid"] == dd.uid;
    const auto kind = line.as<LineKind>("group");
    const auto place = isShare(kind) ? sharedPlace(kind, line.text("chat")) : std::nullopt;
    // A share that doesn't read is plain text.
    const bool plain = kind == LineKind::Plain || (isShare(kind) && !place);
    // The player's own advert is drawn as a plain line; another's carries the link to the alliance.
    const bool plainRow = plain || (own && kind == LineKind::Advert);
    const char* model = own ? (plainRow ? "item2" : "item4") : (plainRow ? "item1" : "item3");
    const Ref<Widget> row = child<Widget>(model).clone<Widget>();
    row->setVisible(true);
    const Id id = line["id"];

    if (!own && plain) {
        auto& trans = row->child<Widget>("info/trans");
        trans.setTag(Tag(id));
        auto& button = trans.child<Widget>("dotrans");
        button.setText(langString("未翻译"));
        button.setTag(kUntranslated);
        button.onTap([this](Widget& sender) { onTrans(sender); });
    }
    const bool allied = line["unionid"] > 0;
    row->setText("info/union", allied ? "[" + line.text("uflag") + "]" : "");
    row->show("info/union", allied);
    const std::string rank = allied && line["ulevel"] >= kShownRank ? std::to_string(line["ulevel"]) : "";
    row->setText("info/icon", rank);
    row->show("info/icon", !rank.empty());
    row->setText("info/name", nameLevel(line.text("name"), line["level"]));

    auto& face = row->child<Widget>("face");
    face.setPicture("face", getPlayerIcon(line.as<int>("face")));
    face.setTag(Tag(line["uid"]));
    face.onTouch([this](Widget& sender, TouchPhase phase) { openUinfo(sender, phase); });
    row->setText("info/time", getTimeTips(getChatServerTime() - line["time"]));

    auto& detail = row->child<Widget>("detail");
    showText(detail, runsOf(line, place, kind), plainRow ? kPlainWidth : kLinkWidth);
    row->setTag(Tag(id));
    detail.setTag(Tag(id));
    detail.onTouch([this](Widget& sender, TouchPhase phase) { copyContent(sender, phase); });

    if (auto* go = row->findChild<Widget>("go")) {
        std::optional<Link> link;
        if (place) link = Link{place->link, place->target};
        if (kind == LineKind::Advert) link = Link{LinkKind::Alliance, line["unionid"]};
        go->setTag(Tag(link ? link->target : 0));
        go->onTouch([this, link](Widget& sender, TouchPhase phase) {
            if (isChatTap(sender, phase) && link) goMap(sender, link->kind, link->target);
        });
    }
    return row;
}

void chatLayer::openUinfo(Widget& face, TouchPhase phase) {
    if (!isChatTap(face, phase) || Id(face.tag()) == dd.uid) return;
    pop.onShowPopDialog(screen::power2, Id(face.tag()));
}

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
                    if (dd.myUnion && dd.myUnion["unionid"] > 0) return;
                    hud().onShowSure(link, {.title = langTitle("加入联盟"),
                                            .text = langString("是否申请加入该联盟。\n点击后申请，取消返回"),
                                            .onConfirm = [target] { cmd::joinToGroup(target); },
                                            .warningIcon = true});
                },
                kLinkDelay);
            break;
    }
}

// Away from the world map the cloud takes the player there, closing every screen; on it the map moves at once.
void chatLayer::jumpTo(Widget& button, int cell) {
    if (!isCurrentScene(SceneKind::World)) return yunClose(SceneKind::World, {.cell = cell});
    if (!dd.worldLayer) return;
    dd.worldLayer->setSceneCenterByGid(cell - 1LL, true);
    performWithDelay(
        button,
        [this] {
            onReturnButtonClose();
            hud().closeBuildsNow();
            pop.CloseAll();
        },
        kCloseDelay);
}

// Ids repeat across channels and adverts are world lines of target 1: only a conversation's target tells its lines.
std::optional<std::string> chatLayer::lineText(Id id) const {
    return chatLineWords(qz.dbmanager, thread(), id);
}

void chatLayer::onTrans(Widget& button) {
    const Id id = Id(button.parent()->tag());
    const auto text = lineText(id);
    if (!text) return;
    if (button.tag() == kUntranslated) return qz.net->postMessage(translateRequest(*text, id));
    onTranslate(Translation{Translated{*text, {}, *text, id}}, true);
}

void chatLayer::onTranslate(const Translation& result, bool back) {
    if (!result.code.ok()) return;
    Widget* row = nullptr;
    for (std::size_t i = 0; i < lists().itemCount(); ++i) {
        if (Id(lists().item(i).tag()) == result.id) row = &lists().item(i);
    }
    auto* trans = row ? row->findChild<Widget>("info/trans") : nullptr;
    if (!trans) return;
    showText(row->child<Widget>("detail"), {{result.text, kPlain}}, kPlainWidth);
    trans->child<Widget>("dotrans").setTag(back ? kUntranslated : kTranslated);
    trans->child<Widget>("dotrans").setText(langString(back ? "未翻译" : "已翻译"));
}

// A long press shows the copy bubble where the finger went down.
void chatLayer::copyContent(Widget& detail, TouchPhase phase) {
    auto& bubble = child<Widget>("copyitem");
    const Vec2 travel = detail.touch().travel();
    switch (phase) {
        case TouchPhase::Began: {
            hideCopyBubble();
            const Vec2 start = toLocal(detail.touch().start);
            const Tag id = detail.tag();
            bubble.run(act::sequence({act::delay(kLongPress), act::call([this, &bubble, start, id] {
                                          const float width = bubble.size().width;
                                          const float x = std::clamp(start.x - width / 2, 0.F, size().width - width);
                                          bubble.setPosition(x, start.y);
                                          bubble.child("copybtn").setTag(id);
                                          bubble.child("reportbtn").setTag(id);
                                          bubble.setVisible(true);
                                      })}),
                       kShowingTag);
            break;
        }
        case TouchPhase::Moved:
            if (std::abs(travel.x) > kSlop || std::abs(travel.y) > kSlop) hideCopyBubble();
            break;
        case TouchPhase::Ended: bubble.stopActionByTag(kShowingTag); break;
        case TouchPhase::Cancelled: hideCopyBubble(); break;
    }
}

void chatLayer::hideCopyBubble() {
    auto& bubble = child<Widget>("copyitem");
    bubble.stopActionByTag(kShowingTag);
    bubble.setVisible(false);
}

void chatLayer::onCopy() {
    if (const auto text = lineText(Id(child("copyitem/copybtn").tag()))) platform_setClipBoard(*text);
    hideCopyBubble();
}

void chatLayer::onReport() {
    hideCopyBubble();
}

}  // namespace qelt
