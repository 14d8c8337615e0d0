/*
 * Runs the frame of the alchemist's screen and its level tab. _type holds the selected tab and
 * decides what showList draws. The first three tabs share one page, which levelPanel clones when
 * first needed and onEnd drops, so code that draws on it goes through levelPanel. Taps check that
 * the screen is open and send a request; they do not change her state themselves. The server's
 * push then redraws the tab through OnSNAlchemist, while AlchemistAction redraws the dialog that
 * belongs to the answered action.
 */
#include "game/view/buildings/Alchemist/alchemist_layer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/skeleton.h"
#include "engine/scene/actions.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/hud.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "game/kit/row_table.h"
#include "game/view/buildings/Alchemist/alchemist_state.h"
#include "message/events/rewards.h"
#include "message/global_message.h"
#include "message/personal/alchemy.h"
#include "state/config/city_rows.h"
#include "state/config/item_queries.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/alchemist.h"

namespace qelt {
namespace {

// Marks the action that hides the skill tip, so that a new tip or the screen's end can stop it.
constexpr Tag kTipTimer{7101};
constexpr float kTipSeconds = 1.5F;
constexpr float kPortraitHeight = 300, kMostFigureScale = 1.6F;  // her card at its least, and how far she grows
// Steel belongs to the donation buttons 1 to 4 and dust to 5 and 6. onJuan indexes the arrays by
// button, so their lengths and order must keep to the layout's.
constexpr Count kSteel[]{10'000, 100'000, 500'000, 1'000'000};
constexpr Count kDust[]{1, 10};
constexpr Color kShort{233, 100, 100}, kEnough{255, 255, 255};

struct HelpText {
    const char* title;
    const char* text;
};
// In the order of the tabs Level, Favour and Divining, since onHelp indexes it with _type - 1. The
// recipes tab has no entry, and selectType hides its help button.
constexpr HelpText kHelp[]{
    {"炼金术士升级", "向炼金术士上缴炼金必须的钢铁，可增加经验值，经验值满后，消耗特殊道具水晶球进行突破。"},
    {"好感度说明", "每1000秒下降1点好感度，出战也将消耗好感度，好感度过低则不能出战，赠送礼物可提升炼金术士的好感度。"},
    {"占卜玩法说明", "占卜是获得水晶球的重要途径，同时也会获取其他道具，炼金术士的好感值越高，获得水晶球的概率越大。"}};

// A quotient in its shortest form: 500 ÷ 100 shows 5, 25 ÷ 10 shows 2.5.
std::string shortest(double value) {
    return fmt::format("{:.14g}", value);
}

std::string effectLine(const EffectRow& effect, Long amount) {
    return langString(effect.tips1, shortest(shownEffectAmount(amount, effect.value)));
}

}  // namespace

void AlchemistLayer::onCreate() {
    setPanelName("Alchemist");
    // Tabs count from 0 and the Tab values from 1, so index 2 becomes Divining, 3; selectType
    // takes the 1 off again.
    child<Tabs>("type/tabs").onSelect([this](int index) { onSelectType(index + 1); });
    child<Widget>("type/help").onTouch(listTap([this](Widget&) { onHelp(); }));

    Widget& page = child<Widget>("Panel");
    Widget& level = page.child<Widget>("shengji");
    for (int i = 1; i <= 6; ++i) {
        Widget& donation = level.child<Widget>(fmt::format("juan{}", i));
        donation.onTouch(listTap([this, i](Widget&) { onJuan(i); }));
        level.child<Widget>(fmt::format("skill{}", i)).onTouch(listTap([this, i](Widget& icon) { onSkill(i, icon); }));
    }
    for (int i = 0; i < 2; ++i) {
        // Dust fills the last two donation buttons: i = 0 is juan5 with 1 dust, i = 1 is juan6
        // with 10.
        Widget& dust = level.child<Widget>(fmt::format("juan{}", i + 5));
        dust.setPicture("icon", getToolsIcon(alchemy::kDust));
        dust.setText("count", countText(kDust[i]));
    }
    level.child<Widget>("pro/shengji").onTouch(listTap([this](Widget&) { onTupo(); }));
    page.child<Widget>("wupo").onTouch(listTap([this](Widget&) { onShuxing(); }));

    _tupo.attach(child<Widget>("tupo"), {.rise = InnerPanel::Rise::None, .close = &child<Widget>("tupo/close")});
    _shuxing.attach(child<Widget>("shuxing"),
                    {.rise = InnerPanel::Rise::None, .close = &child<Widget>("shuxing/close")});
    _haogan.attach(child<Widget>("haogan"), {.rise = InnerPanel::Rise::None, .close = &child<Widget>("haogan/close")});
    _zhanbo.attach(child<Widget>("zhanbo"), {.rise = InnerPanel::Rise::None, .close = &child<Widget>("zhanbo/close")});
    _help.attach(child<Widget>("help"), {.rise = InnerPanel::Rise::None});
    onTap("tupo/gold", [this] { onTuGold(); });
    // The help dialog is attached without a close widget, so its close button is wired here.
    child<Widget>("help/close").onTouch(listTap([this](Widget&) { _help.hide(); }));
    wireFavour();
}

// Sets the state that onBefore draws from, so each showing begins on the level tab with a fresh
// list of gifts.
void AlchemistLayer::onShowAlchemist() {
    _type = Level;
    InitData();
}

bool AlchemistLayer::onBefore() {
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_notify_SNAlchemist, [this] { OnSNAlchemist(); }));
    whileOpen(net.registerEvent(Qmb_notify_SNGetBonus, [this](const Drops& d) { popRewardDialog(d); }));
    whileOpen(net.registerEvent(Qmb_ItemExchange, [this](Code code) { onItemExchange(code); }));
    whileOpen(net.registerEvent(Qmb_AlchemistAction, [this](const AlchemistResult& r) { AlchemistAction(r); }));
    // A full refresh is needed here, as onEnd has removed the page and the recipe rows of the
    // previous opening.
    selectType(true);
    return true;
}

void AlchemistLayer::onStart() {
    eachSecond([this] { update(); });
}

// Stops at the first dialog that closes, so one press of the back key closes one dialog. False
// says that no dialog took the key.
bool AlchemistLayer::onReturn() {
    for (InnerPanel* dialog : innerPanels()) {
        if (dialog->closeOnBack()) return true;
    }
    return false;
}

void AlchemistLayer::onEnd() {
    auto& tip = child<Widget>("tips");
    // The pending hide is stopped and the tip hidden by hand, so neither carries over into the
    // next opening.
    tip.stopActionByTag(kTipTimer);
    tip.setVisible(false);
    if (_figure) _figure->removeFromParent();
    // Both handles are cleared along with their widgets. levelPanel takes a set _page as a sign
    // that the page exists, and would hand out the removed one otherwise.
    _figure = nullptr;
    child<ListView>("list").removeAllChildren();
    _page = nullptr;
    _synthesis.clear();
    child<RowTable>("list2").dropRows();
    for (InnerPanel* dialog : innerPanels()) dialog->hide();
}

// The gifts are the items of type 23, by id.
void AlchemistLayer::InitData() {
    constexpr int kGiftType = 23;
    _gift = itemsOfType(qz.dbmanager, kGiftType);
}

void AlchemistLayer::onSelectType(int tab) {
    if (!isOpen()) return;
    // Compared before _type is overwritten. Tapping the tab that is already selected therefore
    // redraws nothing.
    const bool changed = tab != _type;
    _type = tab;
    selectType(changed);
}

// Without refresh only the tab's mark and the help button are updated; the lists and their
// contents stay as they are.
void AlchemistLayer::selectType(bool refresh) {
    child<Tabs>("type/tabs").select(_type - 1);
    show("type/help", _type != Synthesis);
    if (!refresh) return;
    const bool recipes = _type == Synthesis;
    show("list", !recipes);
    show("list2", recipes);
    if (!recipes) {
        Widget& page = levelPanel();
        // The three parts lie on the same page, so exactly one is shown for the selected tab. The
        // portrait is fitted afterwards, because the room left for it depends on which part shows.
        page.show("shengji", _type == Level);
        page.show("haogan", _type == Favour);
        page.show("zhanbo", _type == Divining);
        fitPortrait(page);
    }
    showList();
}

// One page serves the first three tabs while the screen is open, with the alchemist at her work on it.
Widget& AlchemistLayer::levelPanel() {
    if (_page) return *_page;
    Widget& page = child<ListView>("list").addClone(child<Widget>("Panel"));
    _page = page;
    page.setVisible(true);
    countFavourAndDivining(page);
    Widget& portrait = page.child<Widget>("wupo");
    auto& figure = portrait.add<Skeleton>("images/effect/Alchemist/Alchemist");
    figure.setZOrder(1);
    figure.loop("lianjinsuo_play");
    _figure = figure;
    return page;
}

// The page fills the list, so that the portrait takes whatever room the tab's controls leave, and she stands in the
// middle of it, larger as it grows.
void AlchemistLayer::fitPortrait(Widget& page) {
    const auto& list = child<ListView>("list");
    const Insets& pad = list.innerContainer().flow().padding;
    Placement filling = page.placement();
    // The least height is the list's height without its padding: a list of 900 with 10 above and
    // below gives 880. It is held at 0 for a list smaller than its padding.
    filling.down.min = std::max(list.size().height - pad.top - pad.bottom, 0.0F);
    // Set only on a change, so switching tabs does not place the page anew for nothing.
    if (filling.down.min != page.placement().down.min) page.setPlacement(filling);
    if (!_figure) return;
    const Widget& portrait = page.child<Widget>("wupo");
    // A portrait 390 high gives a scale of 1.3; one of 600 would give 2 and is held at 1.6, and
    // one below 300 stays at 1. The offset of 10 below grows with the same scale.
    const float scale = std::clamp(portrait.size().height / kPortraitHeight, 1.0F, kMostFigureScale);
    _figure->setScale(scale);
    _figure->setPosition(portrait.size().centre() + Vec2{0, 10 * scale});
}

void AlchemistLayer::showList() {
    // The recipes have their own list, so this branch returns before levelPanel and does not
    // create a page.
    if (_type == Synthesis) return showSynthesis();
    levelPanel();
    if (_type == Level) showLevel();
    if (_type == Favour) showFavour();
    if (_type == Divining) showDivining();
}

void AlchemistLayer::showLevel() {
    Widget& tab = levelPanel().child<Widget>("shengji");
    const Long level = alchemy::column("level"), points = alchemy::column("point");
    const AlchemistLevelRow* row = dd.Cfg_Alchemist_Lv.find(level);
    // A level without a row needs 0 points; the bar is then set to 0 directly and no share of zero
    // is worked out.
    const Long needed = row ? row->jifen : 0;
    tab.setText("pro/LV", levelText(level));
    tab.child<ProgressBar>("pro/Progress").setPercent(row ? fillPercent(points, needed) : 0);
    tab.setText("pro/pronum", partOf(points, needed));
    for (int i = 1; i <= 6; ++i) {
        const AlchemistSkillRow& skill = dd.Cfg_Alchemist_Skill[i];
        Widget& icon = tab.child<Widget>(fmt::format("skill{}", i));
        icon.setPicture("ico", fmt::format("images/icon/tools/{}.png", skill.pic));
        // A skill opens at its level and not after it: with kaifanglv 5 the lock shows at level 4
        // and is gone at 5.
        icon.show("lock", level < skill.kaifanglv);
    }
    const Count iron = getResource(Resource::Iron);
    for (std::size_t i = 0; i < std::size(kSteel); ++i) {
        // Holding exactly the amount counts as enough, the same limit that onJuan uses. Only the
        // steel buttons are coloured.
        tab.child(fmt::format("juan{}", i + 1)).child<Label>("count").setColor(iron < kSteel[i] ? kShort : kEnough);
    }
}

// The two materials differ when they run short: dust is refused with a tip, while steel can be
// made up with gold after the player confirms.
void AlchemistLayer::onJuan(int button) {
    if (!isOpen() || button < 1 || button > 6) return;
    if (button > 4) {
        // Button 5 takes kDust[0], which is 1, and button 6 takes kDust[1], which is 10.
        const Count count = kDust[button - 5];
        if (getToolsCount(alchemy::kDust) < count) return tip("材料不足！");
        return alchemy::send(alchemistRequest(alchemy::DonateDust, count));
    }
    const Count amount = kSteel[button - 1];
    const Count iron = getResource(Resource::Iron);
    // Captures the amount by value, as the dialog may run it long after this method has returned.
    // The request is the same with or without a shortfall; the gold worked out below serves only
    // the question's text.
    const auto donate = [amount] { alchemy::send(alchemistRequest(alchemy::DonateSteel, amount)); };
    if (iron >= amount) return donate();
    dialogs().onShowSure(
        *this, {.title = langString("警告"),
                .text = langString("资源不足，是否消耗{0}金币进行补足？", donationShortfallGold(amount, iron)),
                .onConfirm = donate});
}

void AlchemistLayer::onSkill(int skill, const Widget& icon) {
    if (!isOpen()) return;
    // The icon sits inside the page, while the tip is placed in the screen's own coordinates, so
    // the icon's centre is converted by way of screen coordinates.
    const Vec2 at = toLocal(icon.toScreen(icon.size().centre()));
    // Skills 1 to 3 get their tip shifted right, and 4 to 6 shifted 230 to the left.
    showTips(skill, at + (skill <= 3 ? Vec2{50, 50} : Vec2{-230, 50}));
}

void AlchemistLayer::showTips(int skill, Vec2 at) {
    std::string name, text;
    if (const AlchemistSkillRow* row = dd.Cfg_Alchemist_Skill.find(skill)) {
        name = langString(row->name);
        text = langString(row->tips, skillStrength(alchemy::column("level"), row->xisu));
    }
    auto& tip = child<Widget>("tips");
    // Without this a tip opened one second after another would vanish after half a second, hidden
    // by the first one's timer.
    tip.stopActionByTag(kTipTimer);
    tip.setText("name", name);
    tip.setText("info", text);
    tip.setPosition(at);
    tip.setVisible(true);
    tip.run(act::sequence(act::delay(kTipSeconds), act::hide()), kTipTimer);
}

void AlchemistLayer::onTupo() {
    if (!isOpen()) return;
    // The dialog is filled before it is shown, so the effects and price of an earlier level do not
    // appear in it.
    showShengji();
    _tupo.show();
}

void AlchemistLayer::onShuxing() {
    if (!isOpen()) return;
    showShuxing();
    _shuxing.show();
}

// The effects of this level and of the next, slot by slot. An empty slot, and every slot of a level that has no row,
// is written blank, so that no other level's line stays. False when this level has no next.
bool AlchemistLayer::fillEffects(Widget& dialog) {
    const Long level = alchemy::column("level");
    const AlchemistLevelRow* now = dd.Cfg_Alchemist_Lv.find(level);
    const AlchemistLevelRow* next = dd.Cfg_Alchemist_Lv.find(level + 1LL);
    const auto write = [](const AlchemistLevelRow* row, std::size_t slot) -> std::string {
        if (!row) return "";
        const Bonus bonus = row->bonuses()[slot];
        // An id of 0 marks an empty slot. An id that has no effect row is written blank as well.
        const EffectRow* effect = bonus.id != 0 ? dd.cfgEffect.find(bonus.id) : nullptr;
        return effect ? effectLine(*effect, bonus.value) : "";
    };
    for (std::size_t slot = 0; slot < 4; ++slot) {
        Widget& line = dialog.child<Widget>(fmt::format("info{}", slot + 1));
        line.setText("name", write(now, slot));
        line.setText("name1", write(next, slot));
    }
    return now && next;
}

void AlchemistLayer::showShuxing() {
    fillEffects(child<Widget>("shuxing"));
}

// Fills the dialog for the current level, both on opening and after a successful breakthrough
// while it shows, so the widgets hidden for one state have to be shown again for another.
void AlchemistLayer::showShengji() {
    Widget& dialog = child<Widget>("tupo");
    const bool hasNext = fillEffects(dialog);
    const AlchemistLevelRow* row = dd.Cfg_Alchemist_Lv.find(alchemy::column("level"));
    Widget& gold = dialog.child<Widget>("gold");
    if (!hasNext || !row) {
        // At the top there is nothing to break through to, and nothing to pay.
        dialog.setText("info", "");
        for (const char* part : {"priceLabel", "icon", "count"}) gold.show(part, false);
        gold.show("plain", true);
        return;
    }
    const Count held = getToolsCount(row->propid);
    // Needing 5 with 3 held is a shortage, so the button shows the gold price; with 5 held it
    // shows the plain caption.
    const bool short_ = row->propnum > held;
    gold.setText("count", fmt::format("{}", breakthroughGold(row->propnum, held)));
    for (const char* part : {"priceLabel", "icon", "count"}) gold.show(part, short_);
    gold.show("plain", !short_);
    dialog.setText("info", langString("本次突破需要消耗{0}水晶球", row->propnum));
}

void AlchemistLayer::onTuGold() {
    if (!isOpen()) return;
    const AlchemistLevelRow* row = dd.Cfg_Alchemist_Lv.find(alchemy::column("level"));
    // Points equal to the level's requirement are enough. When they fall short the dialog stays
    // open and nothing is sent.
    if (row && row->jifen > alchemy::column("point")) {
        return tip("炼金术士经验不足，无法突破");
    }
    alchemy::send(alchemistRequest(alchemy::BreakThrough, 0));
    // Closes without waiting for the answer. AlchemistAction redraws this dialog only if it is
    // showing when the answer arrives.
    _tupo.hide();
}

void AlchemistLayer::onHelp() {
    // The check on the tab also keeps the index into kHelp between 0 and 2.
    if (!isOpen() || _type < Level || _type > Divining) return;
    const HelpText& help = kHelp[_type - 1];
    setText("help/title", langString(help.title));
    setText("help/block1/content", langString(help.text));
    _help.show();
}

// Each second, besides the countdowns: the favour or the divination's caption on their tabs, and the divination
// dialog on any tab.
void AlchemistLayer::update() {
    // The methods below reach the page through levelPanel, which would make one if there were
    // none; the check keeps the timer from doing that.
    if (_page) {
        if (_type == Favour) showFavourPoints();
        if (_type == Divining) showDivinationCaption();
    }
    if (_zhanbo.isShown()) showZhanbo();
}

// Draws only the selected tab. Open dialogs are left alone, so a push does not reset the gift or
// the amount being chosen.
void AlchemistLayer::OnSNAlchemist() {
    showList();
}

void AlchemistLayer::popRewardDialog(const Drops& drops) {
    // The bonus message also serves other sources, so only gifts from the alchemist open the
    // reward dialog here.
    if (drops.gifts.empty() || drops.from != DropSource::Alchemist) return;
    pop.onShowPopDialog(screen::reward, {.gifts = drops.gifts});
}

void AlchemistLayer::AlchemistAction(const AlchemistResult& result) {
    if (!result.code.ok()) return;  // the reader has told the player
    // Each dialog is redrawn only for its own action and only while it shows; opening one fills it
    // anyway.
    if (result.action == alchemy::BreakThrough && _tupo.isShown()) showShengji();
    if (result.action == alchemy::Favour && _haogan.isShown()) showHaogan();
    if (result.action == alchemy::Divine && _zhanbo.isShown()) showZhanbo();
}

}  // namespace qelt
