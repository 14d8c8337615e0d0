/*
 * Fills the card that suits the selection and slides it up over the bottom bar. `detailViewOf`
 * chooses the view and has it write its texts and pictures, but does not show it: `slideIn` is a
 * separate call. The gathering card goes on after that, redrawing its progress every second from
 * `WorldControl`'s `_cache`, not from the selection it was given.
 */
#include "game/world/menus/detail_views.h"

#include "engine/ui/progress.h"
#include "framework/upward/hud_bars.h"
#include "framework/world_grid.h"
#include "game/world/menus/cell_actions.h"
#include "game/world/world_control.h"
#include "native/names.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"

namespace qelt {
namespace {

constexpr float kSlideSeconds = 0.5F;
// Marks the upward slide alone, so that `slideIn` can tell it from a downward one.
constexpr Tag kSlidingIn = 99;

// Gives the march's state with the coordinates of `march.to`, which is used even on the way back.
// An exploring march gets a fixed explanation without coordinates, and states without a case share
// the last line.
std::string errandOf(const Selection& march) {
    const auto towards = [&](std::string_view state) {
        return labelValue(langString(state), getCidStr(march.to), Colon::Narrow);
    };
    switch (march.state) {
        case MarchState::Returning: return towards("撤回");
        case MarchState::Stationed: return towards("驻扎");
        case MarchState::Reinforcing: return towards("增援");
        case MarchState::Exploring:
            return langString(
                "地下城堡主要考验的是部队的生命属性。地下城堡中探险不会使你的部队死亡，而是直接撤退回城市中。"
                "行动力不足后，部队将自动撤回。");
        default: return towards("Marching");  // the source text 行军 names the queue tab
    }
}

// The player's own facts are fresher than the map's.
Selection withOwnFacts(Selection own) {
    own.name = dd.myinfo.text("name");
    own.face = dd.myinfo["face"];
    own.power = dd.myinfo["power"];
    own.unionid = dd.myUnion["unionid"];
    own.tag = dd.myUnion.text("unionflag");
    own.uname = dd.myUnion.text("unionname");
    // A field's card shows the field's level, so the player's own goes into the name. On a level 5
    // field, a player at level 20 keeps 5 as the level and gets 20 beside the name.
    if (own.res_type == CellType::Resource) {
        own.name = nameLevel(own.name, dd.myinfo["level"]);
    } else {
        own.level = dd.myinfo.as<int>("level");
    }
    return own;
}

// "" for no button.
std::string_view allianceAction(const Selection& owner) {
    // A player in an alliance may look at the owner's alliance, or invite an owner who has none. A
    // player without one may join the owner's; if neither has one, there is nothing to offer.
    if (dd.myUnion["unionid"] > 0) return owner.unionid > 0 ? "联盟信息" : "邀请";
    return owner.unionid > 0 ? "加入" : "";
}

// `showSelection` is not virtual, so the exact type has to be known here. Called through
// `OwnerDetail`, a gathering card would be filled without its progress.
template <class View>
View& filled(const Selection& selection) {
    View& view = hudElement<View>();
    view.showSelection(selection);
    return view;
}

}  // namespace

void DetailView::onCreate() {
    setVisible(false);
}

bool DetailView::onReturn() {
    worldControl().hideDetails();
    return true;
}

void DetailView::slideIn() {
    // A card already on its way up is left alone, so repeated calls don't restart the slide.
    if (card().hasActionWithTag(kSlidingIn)) return;
    // This also cancels a slide down, whose last step would otherwise hide the card that is being
    // opened.
    card().stopAllActions();
    if (isVisible() && card().position().y == HudBars::kBottomBarHeight) return;
    setVisible(true);
    // The card starts its whole height below the edge: one 300 high begins at -300.
    card().setPosition(0, -card().size().height);
    card().run(act::moveTo(kSlideSeconds, {0, HudBars::kBottomBarHeight}), kSlidingIn);
}

void DetailView::slideOut() {
    if (!isVisible()) return;
    card().stopAllActions();
    // Hiding comes last in the sequence, so the card stays visible until it has left the screen.
    card().run(act::sequence(act::moveTo(kSlideSeconds, {0, -card().size().height}), act::call([this] { hide(); })));
}

void DetailView::hide() {
    card().stopAllActions();
    setVisible(false);
}

void PlainDetail::showSelection(const Selection& selection) {
    // Marches are tested first, because `selectMarch` leaves the cell's type at its default and
    // the later tests would misread it.
    if (selection.troopid > 0)
        return fill(selection.image, langString("{0}的部队", playerText(selection.name)), errandOf(selection));
    if (selection.res_type == CellType::Fort) {
        return fill(selection.image, nameLevel(selection.sharename, selection.level), getCidStr(selection.cid));
    }
    if (selection.res_type == CellType::Resource) {
        return fill(selection.image, langString("派遣军队->采集资源"), nameLevel(selection.sharename, selection.level));
    }
    // What is left is land and other sites. A selection without an image gets a stock picture, and
    // a core gets a fixed name in place of its shared one.
    fill(selection.image.empty() ? "world/701.png" : selection.image, langString("可以派兵驻扎"),
         selection.res == site_kind::Core ? langString("核心") : selection.sharename);
}

void PlainDetail::fill(std::string_view picture, const std::string& title, const std::string& tips) {
    card().setPicture("face", picture);
    card().setText("title", title);
    card().setText("tips", tips);
}

void OwnerDetail::onCreate() {
    // The base hides the view at the start; without this call it would be visible before anything
    // filled it.
    DetailView::onCreate();
    card().onTap("btn1", onShowUserInfo);
    card().onTap("btn2", onWriteMail);
    card().onTap("btn3", onShowUnion);
}

void OwnerDetail::showSelection(const Selection& selection) {
    // The player's own facts go into a copy, so the selection in `_cache` keeps what the map sent.
    const Selection owner = selection.uid == dd.uid ? withOwnFacts(selection) : selection;
    const bool isField = owner.res_type == CellType::Resource;
    const bool allied = owner.unionid > 0;
    card().setPicture("face", isField ? owner.image : getPlayerIcon(owner.face));
    card().setText("level", levelText(owner.level));
    card().setText("name", owner.name);
    card().setText("union", allied ? taggedName(owner.tag, owner.uname) : langString("暂无"));
    card().setText("power", getFormatMoney(owner.power));

    const std::string_view action = allianceAction(owner);
    // With no action to offer, the button is hidden and its old label is left untouched.
    card().show("btn3", !action.empty());
    if (!action.empty()) card().setText("btn3", langString(action));
}

void GatheringDetail::onCreate() {
    OwnerDetail::onCreate();
    card().show("pg");
}

void GatheringDetail::showSelection(const Selection& selection) {
    OwnerDetail::showSelection(selection);
    card().setPicture("pg/res", resourceIcon(selection.res));
    // The old timer has to go before a new one starts, or each refresh would add another. The
    // first drawing is done directly, so the card doesn't show old numbers until the timer fires.
    stopProgress();
    setProgress();
    schedule(
        card().child("pg"), [this] { setProgress(); }, 1);
}

void GatheringDetail::stopProgress() {
    card().child("pg").stopAllActions();
}

void GatheringDetail::setProgress() {
    // Read afresh on every run, so an answer stored by `updatePannel` shows at the next tick.
    const Gathering& field = worldControl()._cache.field;
    const Seconds now = getServerTime();
    card().setText("pg/progress/count", partOf(field.gathered(now), field.total()));
    auto& bar = card().child<ProgressBar>("pg/progress");
    bar.setPercent(field.percent(now));
    // The tag stands on the bar's top at the end of the part filled.
    const Rect track = bar.bounds();
    card().child("pg/tag").setPosition(track.x + track.width * float(bar.percent() / 100), track.top());
    card().setText("pg/tag/label", fmt::format("{}%", field.percent(now)));
}

DetailView& detailViewOf(const Selection& selection) {
    const bool isField = selection.res_type == CellType::Resource;
    // Cities and camps count as held even when `uid` is 0; a field needs an owner. So a free field
    // gets the plain card, the player's own the gathering card, and another player's the owner
    // card.
    const bool isHeld =
        selection.res == site_kind::City || selection.res == site_kind::Camp || (isField && selection.uid > 0);
    if (!isHeld) return filled<PlainDetail>(selection);
    if (isField && selection.uid == dd.uid) return filled<GatheringDetail>(selection);
    return filled<OwnerDetail>(selection);
}

}  // namespace qelt
