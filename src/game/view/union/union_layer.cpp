/*
 * Runs the alliance's home: three tabs, the cards of the home tab, the notice and advert panels,
 * and a manager bar that opens further screens. `_tab` tells which tab shows and `_managerIndex`
 * which manager screen was opened last; the code that closes screens reads them, so a change of
 * tab closes the old screen before it sets `_tab`. The cards are filled from `dd.myUnion`, at
 * opening and again after successful replies. From `onBefore` on, the tabs cannot be touched until
 * the alliance's own data has arrived.
 */
#include "game/view/union/union_layer.h"

#include "engine/ui/progress.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/upward/hud_bars.h"
#include "game/kit/gold_counter.h"
#include "game/kit/kit.h"
#include "message/personal/offers.h"
#include "message/union/board.h"
#include "message/union/lists.h"
#include "message/union/membership.h"
#include "message/union/perks.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kTopBar = 105;
constexpr int kCardWidth = 700;
constexpr int kNoticeArea = 670;
constexpr int kNoticeAreaLeast = 60;
constexpr float kNoticeInset = 12, kNoticeRoomForMark = 200;
constexpr int kManagerButtons = 6;

// None for the home tab itself.
ScreenKey<> managerScreen(UnionManager index) {
    switch (index) {
        case UnionManager::Member: return screen::unionMember;
        case UnionManager::Tec: return screen::unionTec;
        case UnionManager::Option: return screen::unionOption;
        case UnionManager::Help: return screen::unionHelp;
        case UnionManager::InnerRank: return screen::unionInnerRank;
        case UnionManager::None: break;
    }
    return ScreenKey<>{""};
}

}  // namespace

void unionLayer::onCreate() {
    fitLayout();
    child<Tabs>("tabs").onSelect([this](int index) { selectTab(UnionTab(index + 1)); });
    for (const char* bar : {"bar5", "bar6"}) {
        for (int button = 1; button <= kManagerButtons; ++button) {
            // The two bars need not hold the same buttons, so each number is looked up and a
            // missing one is passed over.
            if (auto* found = child(bar).findChild<Widget>(fmt::format("btn{}", button))) {
                found->onTap([this, button] { onManagerSelect(button); });
            }
        }
    }
    // This panel and the advert's share one shade, `mask`, which `hideMask` also hides after the
    // gift boxes close.
    _notice.attach(child<Widget>("noticePanel"), {.rise = InnerPanel::Rise::Effect,
                                                  .shade = &child<Widget>("mask"),
                                                  .onBack = [this] { closeNotice(); },
                                                  .close = &child<Widget>("noticePanel/close")});
    _advert.attach(child<Widget>("adPanel"), {.rise = InnerPanel::Rise::Effect,
                                              .shade = &child<Widget>("mask"),
                                              .onBack = [this] { closeAD(); },
                                              .close = &child<Widget>("adPanel/close")});
    cards().onTap("notice/area", [this] { showNotice(); });
    cards().onTap("notice/edit", [this] { showNotice(); });
    cards().onTap("info/ad", [this] { showAD(); });
    onTap("noticePanel/clear", [this] { clearNotice(); });
    onTap("noticePanel/save", [this] { saveNotice(); });
    onTap("adPanel/clear", [this] { clearAd(); });
    onTap("adPanel/save", [this] { saveAd(); });
    onTap("adPanel/send", [this] { adUnion(); });
    cards().onTap("board", [this] { onShowMessage(); });
    cards().onTap("board/look", [this] { onShowMessage(); });
    cards().onTap("battle", [this] { showUnionBattlePannel(); });
    initGift();
}

// The cards share what the screen's height leaves them.
void unionLayer::fitLayout() {
    const AllianceHomeFit fit = allianceHomeFit(qz.height);
    for (const char* gap : {"gap1", "gap2", "gap3", "gap4"}) cards().child<Widget>(gap).setHeight(float(fit.gap));
    cards().child<Widget>("notice").setHeight(float(fit.notice));
    Widget& area = cards().child<Widget>("notice/area");
    // The area takes the whole of what the card has gained over its least height: a card 100
    // higher gives an area of 60 + 100 = 160.
    area.setSize({float(kNoticeArea), float(kNoticeAreaLeast + fit.notice - kAllianceNoticeCard)});
    if (fit.notice > kAllianceNoticeCard) {
        // Grown past its least, the area reads as a board of its own, the text held off its edges and a scroll in
        // its corner, so that the room under a short notice is not a bare hole.
        area.setSkin("well");
        Widget& text = area.child<Widget>("text");
        Placement held = text.placement();
        held.across.start = held.across.end = held.down.start = held.down.end = Length{kNoticeInset};
        text.setPlacement(held);
        // The mark needs an area of at least 200, which means a card 140 or more over its least
        // height.
        area.show("mark", area.size().height >= kNoticeRoomForMark);
    }
    cards().setSize({float(kCardWidth), float(fit.column)});
    // The shade leaves a fixed part of the screen uncovered: at a height of 1280 it is 1280 - 214
    // - 105 = 961 high.
    child<Widget>("mask").setHeight(float(qz.height - 214 - kTopBar));
}

// The handlers are registered before the first requests are posted, so that no reply finds them
// missing. The cards are then filled at once from the data already held, without waiting for the
// replies.
void unionLayer::onShowUnion(UnionTab index) {
    gateByRank();
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_union_GetMyAllyInfo, [this](Code code) { onGetMyAllyInfo(code); }));
    whileOpen(net.registerEvent(Qmb_union_GetUnionGiftsList, [this](Code code) { onGetGiftList(code); }));
    whileOpen(net.registerEvent(Qmb_union_GetAllyCommentList, [this](const BoardPageResult& r) { updateUMessage(r); }));
    whileOpen(net.registerEvent(Qmb_union_EditAllyBBS, [this](Code code) { onEditAllyBBS(code); }));
    whileOpen(net.registerEvent(Qmb_union_AllyAdvertise, [this](const Advert& r) { onAllyAdvertise(r); }));
    whileOpen(net.registerEvent(Qmb_union_unionGiftAction, [this](const GiftBoxResult& r) { onUnionGiftAction(r); }));
    whileOpen(net.registerEvent(Qmb_charge_TestCharge, [this](Code code) {
        if (code.ok()) updateGiftList();
    }));
    whileOpen(net.bindProperty("nAllyFunds", [this](const FieldChange&) { updateFunds(); }));

    _notice.hide();
    _advert.hide();
    // Without this, the tab left from the last opening would count as showing, and the method that
    // selects it below would return without showing anything.
    _tab.reset();
    net.postMessage(advertRequest(AdvertAction::Read));
    net.postMessage(boardPageRequest({.alliance = dd.myUnion["unionid"], .count = 1}));

    switch (index) {
        case UnionTab::Home: selectMainMenu(); break;
        case UnionTab::Shop: selectShop(); break;
        default: selectRank(); break;
    }
    child<GoldCounter>("bar/gold").refresh();
    // False, because the tab has just been chosen above and nothing of the manager's is to be
    // opened again.
    updateInfo(false);
}

// The tabs are locked before the screen shows, and a successful reply in `onGetMyAllyInfo` unlocks
// them, so the player cannot switch before the alliance's data is there.
bool unionLayer::onBefore() {
    qz.net->postMessage(giftBoxListRequest());
    setTabsTouchable(false);
    return true;
}

void unionLayer::onStart() {
    // The reply to this request is the one that unlocks the tabs.
    qz.net->rpc(myAllyInfoRequest(), Mask::Clear);
    updateGiftList();
    child<GoldCounter>("bar/gold").refresh();
    dealAction();
    updateMessage();
    eachSecond([this] { dealAction(); });
}

void unionLayer::onEnd() {
    child("adPanel").stopAllActions();
    // Works from `_tab`, which still names the tab that was open; the next `onShowUnion` resets
    // it.
    closeEmbedded();
    // The gift boxes are its child too, and would show again, stale, at the next opening.
    if (Screen* gifts = pop.getShowing(screen::unionGift); gifts && gifts->parent() == this) {
        pop.onClosePopDialog(screen::unionGift);
    }
    // When another screen takes this one's place, the bar's selection is left as it is.
    if (!isBeingReplaced()) hudBars().unSelectBtns();
}

void unionLayer::freePictures() {
    cards().setPicture("gift/icon", kNoPicture);
}

bool unionLayer::onReturn() {
    return onClose();
}

// Closes layers from the top down: the gift boxes, the advert, the notice, then the manager's
// screen. Unforced, it returns true at the first layer that used the press, so one press takes
// away one layer. With `force` it goes on through the rest and returns false, so that the home
// itself is not held open.
bool unionLayer::onClose(bool force) {
    bool closed = false;
    // Notes that a layer has closed and answers whether to stop there: yes for a single press, no
    // when forced.
    const auto layerClosed = [&] {
        closed = true;
        return !force;
    };
    if (Screen* gifts = pop.getShowing(screen::unionGift); gifts && gifts->parent() == this) {
        pop.onClosePopDialog(screen::unionGift);
        hideMask();
        if (layerClosed()) return true;
    }
    // The two panels and the manager's screens belong to the home tab, so on the other tabs they
    // are not looked at.
    if (_tab == UnionTab::Home) {
        // A panel that is still rising lets the press go on to what is under it.
        for (InnerPanel* panel : {&_advert, &_notice}) {
            if (!panel->isShown() || panel->panel().position().y != 0) continue;
            panel->hide();
            if (layerClosed()) return true;
        }
        if (closeManagerScreen() && layerClosed()) return true;
    }
    // The diplomacy screen has no layer of its own that it could close instead of itself.
    return force ? false : closed;
}

// What the manager bar opened answers as its own back key would; the technology screen simply closes.
bool unionLayer::closeManagerScreen() {
    // The answer is true only when the opened screen used the press itself, as the inner ranking
    // does when it closes its card. The index may name a screen that has closed since, so the
    // screen is looked up and a missing one answers false.
    const ScreenKey<> key = managerScreen(_managerIndex);
    Screen* open = key.name.empty() ? nullptr : pop.getShowing(key);
    if (!open) return false;
    if (_managerIndex == UnionManager::Tec) {
        pop.onClosePopDialog(key);
        return false;
    }
    if (open->onReturn()) return true;
    open->close();
    return false;
}

void unionLayer::setTabsTouchable(bool touchable) {
    for (const char* tab : {"tabs/tab1", "tabs/tab2", "tabs/tab3"}) child<Widget>(tab).setTouchable(touchable);
}

// The kit's tabs count from 0, in the order of `UnionTab`.
void unionLayer::showTab(UnionTab tab) {
    // Set before the tabs are told, so that if the selection reports back, `selectTab` finds the
    // same tab and stops.
    _tab = tab;
    child<Tabs>("tabs").select(int(tab) - 1);
}

void unionLayer::selectTab(UnionTab tab) {
    if (tab == _tab) return;
    switch (tab) {
        case UnionTab::Home: selectMainMenu(); break;
        case UnionTab::Shop: selectShop(); break;
        default: selectRank(); break;
    }
}

// The shop and the diplomacy screen are the home's second and third tabs.
void unionLayer::closeEmbedded() {
    if (_tab == UnionTab::Shop) pop.onClosePopDialog(screen::unionShop);
    if (_tab == UnionTab::Diplomacy) pop.onClosePopDialog(screen::unionDiplomacy);
}

// Does nothing when the home tab already shows, unlike `selectHome`, which sets the tab up again
// even then. The inner ranking uses that after a change of leader, to close itself.
void unionLayer::selectMainMenu() {
    if (_tab == UnionTab::Home) return;
    closeEmbedded();
    selectHome();
}

void unionLayer::selectHome() {
    // Comes before `_managerIndex` is cleared, because it closes the screen that the index names.
    // With none named it hides `manager`, which is why that widget is shown again just below.
    closeManager();
    auto& manager = child<Widget>("manager");
    manager.stopAllActions();
    manager.setVisible(true);
    // Judged by the server's time: inside the window `bar6` takes the place of `bar5`, so one of
    // the two bars shows and not both.
    const bool tree = inTreeWindow(getServerTime(), dd.myinfo["treeBegin"], dd.myinfo["treeEnd"]);
    show("bar5", !tree);
    show("bar6", tree);
    _managerIndex = UnionManager::None;
    showTab(UnionTab::Home);
}

void unionLayer::leaveHomeTab() {
    // An empty `_tab` means the first choice after opening, when the bars may still show from the
    // last time, so it counts as leaving the home tab. This has to run before `showTab`, which
    // would overwrite the tab being left.
    if (!_tab || _tab == UnionTab::Home) {
        show("manager", false);
        show("bar5", false);
        show("bar6", false);
    }
    closeManager();
}

// The embedded screens refuse the ordinary show, so the home shows them at once.
void unionLayer::selectShop() {
    // Choosing the open tab again must not close the shop and open it anew.
    if (_tab == UnionTab::Shop) return;
    closeEmbedded();
    leaveHomeTab();
    showTab(UnionTab::Shop);
    if (pop.popDialog(screen::unionShop, *this)) {
        if (Screen* shop = pop.getDialog(screen::unionShop))
            pop.showPopEffect(Effect::None, *shop, {.skipBefore = true});
    }
}

void unionLayer::selectRank() {
    if (_tab == UnionTab::Diplomacy) return;
    closeEmbedded();
    leaveHomeTab();
    showTab(UnionTab::Diplomacy);
    // A diplomacy screen kept from an earlier visit may still have actions running, which must not
    // go on working on it once it is shown again.
    if (Screen* existing = pop.getDialog(screen::unionDiplomacy)) existing->stopAllActions();
    if (pop.popDialog(screen::unionDiplomacy, *this)) {
        if (Screen* diplomacy = pop.getDialog(screen::unionDiplomacy)) {
            pop.showPopEffect(Effect::None, *diplomacy, {.skipBefore = true});
        }
    }
}

void unionLayer::onManagerSelect(int button) {
    // The buttons do not follow the order of `UnionManager`: button 4, for example, goes through
    // `selectPoints` to the help screen. The default, button 6, opens a screen that is none of the
    // manager's and leaves `_managerIndex` alone.
    switch (button) {
        case 1: selectInnerRank(); break;
        case 2: selectMember(); break;
        case 3: selectTecs(); break;
        case 4: selectPoints(); break;
        case 5: selectOption(); break;
        default: pop.onShowPopDialog(screen::ChristmasTree); break;
    }
}

// Notes which screen was opened, so that `closeManager`, `closeManagerScreen` and `updateInfo` can
// find it later.
void unionLayer::openManager(UnionManager index) {
    pop.onShowPopDialog(managerScreen(index));
    _managerIndex = index;
}

void unionLayer::selectInnerRank() {
    openManager(UnionManager::InnerRank);
}

void unionLayer::selectMember() {
    openManager(UnionManager::Member);
}

void unionLayer::selectTecs() {
    openManager(UnionManager::Tec);
}

void unionLayer::selectPoints() {
    openManager(UnionManager::Help);
}

void unionLayer::selectOption() {
    openManager(UnionManager::Option);
}

// With no screen named, it hides the manager's widget, stopping its actions first so that none
// goes on changing it. Otherwise it stops and closes the named screen. The index is not cleared
// here; `selectHome` does that after the call.
void unionLayer::closeManager() {
    if (_managerIndex == UnionManager::None) {
        auto& manager = child<Widget>("manager");
        manager.stopAllActions();
        manager.setVisible(false);
        return;
    }
    const ScreenKey<> key = managerScreen(_managerIndex);
    if (Screen* open = pop.getDialog(key)) open->stopAllActions();
    pop.onClosePopDialog(key);
}

// Writes the alliance's data to the cards whatever tab shows. With `update` set and the home tab
// open, it then opens again the screen that `_managerIndex` names, or sets up the home tab when
// there is none.
void unionLayer::updateInfo(bool update) {
    const auto& u = dd.myUnion;
    cards().setText("info/flag", "[" + u.text("unionflag") + "]");
    cards().setText("info/name", u.text("unionname"));
    cards().setText("info/rank/value", std::to_string(u["rank"]));
    cards().setText("info/power/value", getFormatMoney(u["power"]));
    updateFunds();
    cards().setText("info/members/value", fmt::format("{}/{}", u["member"], u["memberMax"]));
    cards().setText("info/master/value", u.text("master"));
    cards().setPicture("info/totem", getUnionIcon(u.as<int>("totem")));

    const std::string notice = u.text("nAllyBBS");
    cards().setText("notice/area/text", notice.empty() ? langString("尚未设置联盟公告") : notice);
    cards().setText("gift/level", langString("Gift LV.{0}", u["boxlevel"]));
    cards().child<ProgressBar>("gift/exp").setPercent(float(giftLevelPercent(u["boxexp"], u["boxtotal"])));
    // The edit button shows for offices from 4 upward and is hidden again if the player's office
    // falls below that.
    cards().show("notice/edit", u["unionofficial"] >= 4);

    // The manager's screens belong to the home tab; a refresh while another tab shows leaves the tabs as they are.
    if (!update || _tab != UnionTab::Home) return;
    switch (_managerIndex) {
        case UnionManager::None: selectHome(); break;
        case UnionManager::Member: selectMember(); break;
        case UnionManager::Tec: selectTecs(); break;
        case UnionManager::Help: selectPoints(); break;
        case UnionManager::InnerRank: selectInnerRank(); break;
        case UnionManager::Option: selectOption(); break;
    }
}

// Kept apart from `updateInfo` so that a change of the bound funds property redraws this one text
// and not the whole set of cards.
void unionLayer::updateFunds() {
    cards().setText("info/funds/value", getFormatMoney(dd.myUnion["nAllyFunds"]));
}

void unionLayer::onGetMyAllyInfo(Code code) {
    if (!code.ok()) return;
    setTabsTouchable(true);
    // False, so that this reply refreshes the cards without opening a manager screen over what the
    // player is looking at.
    updateInfo(false);
}

void unionLayer::onGetGiftList(Code code) {
    if (!code.ok()) return;
    // The gift card's level and progress are read from `dd.myUnion`, so the cards are filled again
    // before the gift list is updated.
    updateInfo();
    updateGiftList();
}

void unionLayer::hideMask() {
    show("mask", false);
}

void unionLayer::closeGiftClear() {
    hideMask();
}

}  // namespace qelt
