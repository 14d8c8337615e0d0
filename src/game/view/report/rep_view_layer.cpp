/*
 * Shows the reports of one kind as a table that loads page by page and whose rows mostly open and
 * close. onShowRepView sets the kind and clears the state, onStart asks for the first page, and a
 * pull at the bottom asks for the next. onGetRepInfo appends rows to _repData and, in step, their
 * open flags to _open; the table then calls fillEntry for each place. A report's content is one
 * string of fields parted by backslashes, and the meaning of a field's number depends on the kind.
 */
#include "game/view/report/rep_view_layer.h"

#include <fmt/format.h>

#include "engine/scene/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/progress.h"
#include "framework/cloud.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/social.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/scene_layer.h"
#include "framework/world_grid.h"
#include "game/kit/gifts.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "game/world/world_control.h"
#include "native/cells.h"
#include "state/config/army_rows.h"
#include "state/config/world_rows.h"
#include "state/config_names.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/gift_list.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/split.h"

namespace qelt {
namespace {

// A new page moves the list a little only when at least this many rows were there before it.
constexpr std::size_t kNudgeRows = 10;
// In seconds; toMap waits this long before it moves the map and again before it closes the
// screens.
constexpr float kGoDelay = 0.5f;
// clang-format off
constexpr const char* kSiegeHelp = "城防和警长在守城战斗中发挥重要作用，请设置警长并确保装备穿戴正确（穿戴警长专属装备）";
constexpr const char* kCastleHelp = "地下城堡主要考验的是部队的生命属性。地下城堡中探险不会使你的部队死亡，而是直接撤退回城市中。行动力不足后，部队将自动撤回。";
// clang-format on
constexpr Color kBeaten{237, 101, 103}, kWinner{161, 175, 175};

// The title and icon of a kind. A kind without a row in the table below cannot be opened.
struct KindLook {
    ReportKind kind;
    const char* title;
    bool reports;  // followed by "战报"
    const char* icon;
};
constexpr KindLook kLooks[]{
    {ReportKind::Gathering, "采集战报", false, "images/icon/battle/type/1.jpg"},
    {ReportKind::Hero, "英雄战报", false, "images/icon/battle/type/PVE_pic.png"},
    {ReportKind::Monster, "怪物战报", false, "images/icon/battle/type/active_2.jpg"},
    {ReportKind::Boss, "生化危机", true, "images/icon/battle/type/active_2.jpg"},
    {ReportKind::Gc, "百鬼来袭", true, "images/icon/battle/type/PVE_pic.png"},
    {ReportKind::Zb, "地下城堡", true, "images/icon/battle/type/PVE_pic.png"},
    {ReportKind::Rboss, "进击的巨人", true, "images/icon/battle/type/PVE_pic.png"},
};

using Fields = std::vector<std::string>;

// Fields count from 1, and a field that the report lacks reads as empty, so a short content string
// does no harm to the callers.
std::string field(const Fields& f, std::size_t n) {
    return n >= 1 && n <= f.size() ? f[n - 1] : "";
}

// A missing or unreadable field gives 0, so the callers' tests for 1 or for above 0 fail on it.
Long number(const Fields& f, std::size_t n) {
    return parseLong(field(f, n)).value_or(0);
}

// A count of soldiers, power or damage with its thousands grouped, as the rest of the game writes them; anything else
// as it came.
std::string amount(const Fields& f, std::size_t n) {
    const std::optional<Long> value = parseLong(field(f, n));
    return value ? getFormatMoney(*value) : field(f, n);
}

std::string cellText(Long cell) {
    return placeInBrackets(MapidToXY(cell));
}

// Empty when the award has no experience, which lets a monster row leave its text blank while a
// hero row shows 0. Of several entries the last one counts.
std::optional<Count> experience(const std::vector<Gift>& award) {
    std::optional<Count> exp;
    for (const Gift& g : award) {
        if (g.kind == GiftKind::HeroExp) exp = g.count;
    }
    return exp;
}

// Tells whether an award has anything to put in slots, and so whether a row is worth opening.
bool hasNonExperience(const std::vector<Gift>& award) {
    return std::ranges::any_of(award, [](const Gift& g) { return g.kind != GiftKind::HeroExp; });
}

// Slot n takes the n-th entry that takes a slot; experience takes none.
void fillSlots(Widget& block, const std::vector<Gift>& award, bool stopAtFull, bool skipCrystals) {
    std::size_t n = 0;
    for (const Gift& g : award) {
        if (g.kind == GiftKind::HeroExp || (skipCrystals && g.kind == GiftKind::Crystal)) continue;
        // n goes up before the test, so it is the slot's own number; the block has five. With
        // experience, an item and food, the item takes a1 and the food a2.
        if (++n > 5) {
            if (stopAtFull) break;
            continue;
        }
        block.show(fmt::format("a{}", n));
        auto& slot = block.child<ItemSlot>(fmt::format("a{0}/item{0}", n));
        // The count in the slot's corner and the name under it, as every cell of loot reads.
        slot.setItem(getGiftsIcon(g.kind, g.id), 0, std::to_string(g.count));
        if (g.kind == GiftKind::Item) slot.setGrant(grantOf(g.id));
        block.setText(fmt::format("a{0}/name{0}", n), getGiftsTips(g.kind, g.id, g.count).name);
    }
}

// A bar whose maximum is 0 shows empty.
void fillBar(Widget& bar, Long value, Long maximum) {
    auto& progress = static_cast<ProgressBar&>(bar);
    // The value is held between 0 and the maximum first: 150 of 100 fills the bar to 100 and does
    // not run over.
    progress.setPercent(maximum > 0 ? float(std::clamp<Long>(value, 0, maximum)) * 100.f / float(maximum) : 0.f);
    // A health that the report does not know leaves the bar empty, with no "0/0" on it.
    bar.setText("text", maximum > 0 ? partOf(value, maximum) : "");
}

void showResult(Widget& head, bool won) {
    head.setText("info", langString(won ? "战斗胜利" : "战斗失败"));
    head.setPicture("iswin", won ? "vs_win.png" : "vs_loss.png");
}

}  // namespace

void repViewLayer::onCreate() {
    onTap("titlePanel/clear", [this] { BtnDeleteEvent(); });
    auto& list = child<RowTable>("scrollview");
    // The help takes a place of its own, but only once there are reports. Two reports of a kind
    // with help make three places; with no reports the table is empty.
    list.setRows({.count = [this] { return int(_repData.size() + (!_repData.empty() && hasHelp() ? 1 : 0)); },
                  .fill = [this](Widget& row, int index) { fillEntry(row, std::size_t(index)); },
                  .fitted = true,
                  // The reports count from 1, the help before them uncounted.
                  .tag = [this](int index) { return Tag(hasHelp() ? index : index + 1); }});
    list.onBounceBottom([this] {
        // A page is already on its way. A second request would carry the same last id and bring
        // the same rows again.
        if (_isGet) return;
        _spinner.spin(true);
        askPage();
    });
    _spinner.attach(child("waiting/icon"));
}

// Takes the kind as a number and resets the paging before the title is looked up. False means that
// the kind has no look and nothing was set up for it.
bool repViewLayer::onShowRepView(int kind) {
    show("waiting", false);
    _type = ReportKind(kind);
    _repCount = 0;
    _isGet = false;
    _repData.clear();
    _open.clear();
    const auto look = std::ranges::find(kLooks, _type, &KindLook::kind);
    if (look == std::end(kLooks)) return false;
    // Joined as they stand; a translation that ends in a letter wants a blank before the next word.
    std::string title = langString(look->title);
    if (look->reports) {
        // The cast matters: isalpha must not be given a negative value, and the last byte of a
        // Chinese title can be one where char is signed.
        if (!title.empty() && std::isalpha(static_cast<unsigned char>(title.back()))) title += ' ';
        title += langString("战报");
    }
    setText("titlePanel/title", title);
    setPicture("titlePanel/ico", look->icon);
    return true;
}

void repViewLayer::onStart() {
    // Registered before askPage, so that the reply finds its handler.
    whileOpen(qz.net->registerEvent(Qmb_User_Report_GetList,
                                    [this](const std::optional<ReportPage>& page) { onGetRepInfo(page); }));
    askPage();
    // Only hero rows name their enemy through this table.
    if (_type == ReportKind::Hero) _enemy = enemyNames();
}

void repViewLayer::onEnd() {
    show("waiting", false);
    _spinner.spin(false);
    // _repData and _open are emptied together, and the table's rows dropped, since their handlers
    // hold indexes into both.
    _repData.clear();
    _open.clear();
    child<RowTable>("scrollview").dropRows();
}

void repViewLayer::askPage() {
    // Cleared by onGetRepInfo whatever the reply holds, so a failed page can be asked for again.
    _isGet = true;
    // Despite its name _repCount is the id of the last row received, 0 before the first page; the
    // next page is asked for from there.
    qz.net->rpc(reportListRequest(_type, false, _repCount), Mask::Clear);
}

void repViewLayer::onGetRepInfo(const std::optional<ReportPage>& page) {
    _isGet = false;
    // An error hides the waiting row too, so that it doesn't spin until a later page.
    if (!page) {
        _spinner.spin(false);
        return;
    }
    // A page of another kind, or one that comes after closing, must not be mixed into these rows.
    if (page->type != _type || !isOpen()) return;
    _spinner.spin(false);
    // Taken before the new rows go in: 10 old rows and a page with at least one row move the list,
    // a first page does not.
    const bool nudge = _repData.size() >= kNudgeRows && !page->info.empty();
    for (const ReportRow& row : page->info) {
        _repData.push_back(row);
        // A monster's first kill with more than experience starts open.
        const Fields f = Split(row.content, "\\");
        // The test looks only at the kind and the award in field 8, not at the mark in field 9.
        // One flag is pushed for each row, whatever the kind, so that both lists keep the same
        // length.
        _open.push_back(_type == ReportKind::Monster && hasNonExperience(giftPack(field(f, 8))));
        _repCount = row.id;
    }
    // After the loop, so that the table sees the new rows and their flags together.
    showInfo();
    // From where the new rows leave the list, so that the move is 20 and not the new page's height.
    if (nudge) child<RowTable>("scrollview").scrollBy({0, 20}, 0.5F);
}

void repViewLayer::showInfo() {
    child<RowTable>("scrollview").refresh();
}

// The waves' help comes before their rows.
bool repViewLayer::hasHelp() const {
    return _type == ReportKind::Gc || _type == ReportKind::Zb;
}

// Turns a place in the table, from 0, into a report's number, from 1, which the methods below
// take.
void repViewLayer::fillEntry(Widget& row, std::size_t place) {
    if (hasHelp() && place == 0) {
        row.removeAllChildren();
        Widget& help = row.addClone(child<Widget>("block9"));
        help.setText("info", langString("玩法说明"));
        help.setText("heroname", langString(_type == ReportKind::Gc ? kSiegeHelp : kCastleHelp));
        return;
    }
    // With the help in place 0, place 3 is report 3; without it, place 3 is report 4.
    const std::size_t index = place + (hasHelp() ? 0 : 1);
    if (_type == ReportKind::Gathering) return fillGathering(row, index);
    fillRow(row, index, _open[index - 1]);
}

// Draws a gathering report, which has no open state: the first gift in the main slot, items after
// it in the two smaller ones.
void repViewLayer::fillGathering(Widget& entry, std::size_t index) {
    const ReportRow& report = _repData[index - 1];
    const Fields f = Split(report.content, "\\");
    entry.removeAllChildren();
    Widget& row = entry.addClone(child<Widget>("block1"));
    row.setText("time", showData(report.time));
    const WorldResRow* res = dd.cfgWorldRes.find(number(f, 1));
    row.setText("info",
                namePlace(nameLevel(res ? langString(res->name) : "", res ? res->level : 0), MapidToXY(number(f, 2))));
    std::size_t position = 0;
    for (const Gift& g : giftPack(field(f, 3))) {
        // Experience is passed over before the count, so it does not use up a position.
        if (g.kind == GiftKind::HeroExp) continue;
        ++position;
        if (position == 1) {
            row.child<ItemSlot>("s1/item1").setItem(getGiftsIcon(g.kind, g.id), 0);
            if (g.kind == GiftKind::Item) row.child<ItemSlot>("s1/item1").setGrant(grantOf(g.id));
            row.setText("s1/count1", getFormatMoney(g.count));
        } else if (g.kind == GiftKind::Item) {
            // position counts gifts of other kinds too: for food, wood and an item, the item is
            // third and goes to s3. Later items share s3, where the last one drawn stays.
            const int slot = position == 2 ? 2 : 3;
            row.show(fmt::format("s{}", slot));
            auto& shown = row.child<ItemSlot>(fmt::format("s{0}/item{0}", slot));
            shown.setItem(getGiftsIcon(g.kind, g.id), 0);
            shown.setGrant(grantOf(g.id));
            row.setText(fmt::format("s{0}/count{0}", slot), countText(g.count));
        }
    }
}

// A row is drawn again whole when it opens or closes, its blocks stacked in their order.
void repViewLayer::fillRow(Widget& row, std::size_t index, bool expanded) {
    const ReportRow& report = _repData[index - 1];
    const Fields f = Split(report.content, "\\");
    // Blocks are only ever added below, so the old ones have to go first.
    row.removeAllChildren();
    // Clones a model block into the row under a name of its own.
    const auto add = [&](const char* model, const char* name) -> Widget& {
        Widget& block = row.addClone(child<Widget>(model));
        block.setName(name);
        return block;
    };
    // The fight's figures, read from fields 4 to 7; used by the monster and the boss kinds, which
    // have them in the same places.
    const auto details = [&] {
        Widget& block = add("block5", "details");
        block.setText("total_unit", amount(f, 4));
        block.setText("killed", amount(f, 5));
        block.setText("wonder", amount(f, 6));
        // Worked out here and not read from the report: 1000 troops with 200 killed and 300 in
        // field 6 leave 500.
        block.setText("remaining", getFormatMoney(number(f, 4) - number(f, 5) - number(f, 6)));
        // A fight that cost no power says 0, not -0.
        block.setText("power", number(f, 7) > 0 ? "-" + amount(f, 7) : amount(f, 7));
    };
    // Open and down are shown in turn, and the whole head takes a tap as well. If can is false,
    // all three are switched off.
    const auto toggles = [&](Widget& head, bool can) {
        head.show("toggle/open", can && !expanded);
        head.show("toggle/down", can && expanded);
        head.child<Widget>("toggle/open").setActive(can && !expanded);
        head.child<Widget>("toggle/down").setActive(can && expanded);
        head.child<Widget>("touch").setActive(can);
        head.onTap("toggle/open", [this, index] { openItems(index); });
        head.onTap("toggle/down", [this, index] { closeItems(index); });
        // expanded is the state at the time of drawing; it stays right because each change redraws
        // the row with new handlers.
        head.onTap("touch", [this, index, expanded] { expanded ? closeItems(index) : openItems(index); });
    };

    switch (_type) {
        case ReportKind::Hero: {
            Widget& head = add("block2", "head");
            head.setText("time", showData(report.time));
            const bool won = number(f, 7) == 1;
            // A number of 0 in field 10 means that no hero is named; his line is then hidden.
            const HeroRow* hero = number(f, 10) > 0 ? dd.cfgHero.find(number(f, 10)) : nullptr;
            head.show("heroname", number(f, 10) > 0);
            if (number(f, 10) > 0) {
                head.setText("heroname", nameLevel(hero ? langString(hero->name) : "", field(f, 11)));
            }
            const auto enemy = _enemy.find(number(f, 4));
            head.setText("enemy", nameLevel(enemy != _enemy.end() ? enemy->second : "", field(f, 2)));
            // The two names take opposite colours, so the beaten one stands out whichever side it
            // is.
            head.child<Widget>("heroname").setColor(won ? kWinner : kBeaten);
            head.child<Widget>("enemy").setColor(won ? kBeaten : kWinner);
            showResult(head, won);
            const auto award = giftPack(field(f, 8));
            head.setText("exp", langString("经验 +{0}", getFormatMoney(experience(award).value_or(0))));
            // Nothing but experience, which the head already shows, leaves nothing to open.
            toggles(head, hasNonExperience(award));
            if (!expanded) break;
            // Crystals have a block of their own below, so an award of only crystals gets no empty
            // block of slots.
            if (std::ranges::any_of(
                    award, [](const Gift& g) { return g.kind != GiftKind::HeroExp && g.kind != GiftKind::Crystal; })) {
                fillSlots(add("block3", "award"), award, true, true);
            }
            // Searched from the end: of several crystals the last one is shown.
            const auto crystal = std::ranges::find_if(award.rbegin(), award.rend(),
                                                      [](const Gift& g) { return g.kind == GiftKind::Crystal; });
            if (crystal != award.rend()) {
                Widget& block = add("block4", "crystal");
                const CrystalRow* c = dd.cfgCrystal.find(crystal->id);
                // Only colours 1 to 5 have a frame picture asked for; with any other the frame
                // stays as the model has it.
                if (c && c->color >= 1 && c->color <= 5) {
                    block.setPicture("frame", fmt::format("cp_boxex_{}.png", c->color));
                }
                block.setPicture("frame/item", getGiftsIcon(GiftKind::Crystal, crystal->id));
                block.setText("name", nameCount(c ? langString(c->name) : "", 1));
            }
            break;
        }
        case ReportKind::Monster: {
            Widget& head = add("block2", "head");
            head.show("heroname", false);
            head.setText("time", showData(report.time));
            const NpcRow* npc = dd.cfgNpc.find(number(f, 2));
            // A monster missing from the config reads as level 0 with an empty name.
            const int level = npc ? npc->level : 0;
            head.setText("enemy", nameLevel(npc ? langString(npc->name) : "", level));
            const bool won = number(f, 1) == 1;
            showResult(head, won);
            // Replaces the plain words of victory that showResult has just set.
            if (won && number(f, 9) == 1) head.setText("info", langString("首杀"));
            head.child<Widget>("enemy").setColor(won ? kBeaten : kWinner);
            const auto award = giftPack(field(f, 8));
            const auto exp = experience(award);
            head.setText("exp", exp ? langString("经验 +{0}", getFormatMoney(*exp)) : "");
            const bool more = hasNonExperience(award);
            toggles(head, more);
            // Where the award holds only experience the row cannot be opened, so the
            // congratulation shows at once; otherwise it waits until the row is open. A level 7
            // monster makes it speak of levels 7 and 8.
            if (number(f, 9) == 1 && (expanded || !more)) {
                add("block7", "firstKill")
                    .setText("text", langString("恭喜你首次击杀Lv.{0}的怪物，现在你可以挑战Lv.{1}的怪物了。", level,
                                                level + 1));
            }
            if (expanded) fillSlots(add("block3", "award"), award, false, false);
            // Shown closed or open; only the award depends on the state.
            details();
            break;
        }
        case ReportKind::Boss:
        case ReportKind::Rboss: {
            Widget& boss = add("block8", "head");
            boss.setText("info", langString(number(f, 1) == 1 ? "战斗胜利" : "战斗失败"));
            boss.setText("time", showData(report.time));
            boss.setPicture("boss", _type == ReportKind::Boss ? getBossImg() : "images/icon/boss/210002.png");
            boss.setText("pos", cellText(number(f, 3)));
            const NpcRow* npc = dd.cfgNpc.find(number(f, 2));
            boss.setText("name", nameLevel(npc ? langString(npc->name) : "", npc ? npc->level : 0));
            // Field 10 is the value and field 9 the maximum, the reverse of their order in the
            // string.
            fillBar(boss.child<Widget>("progresshp"), number(f, 10), number(f, 9));
            boss.setText("sh", labelCaption(langString("受到伤害"), Colon::Narrow));
            boss.setText("hert", amount(f, 11));
            // Only the index is kept; toMap looks the report up at the tap and checks the range.
            boss.onTap("go", [this, index] { toMap(index); });
            // These two kinds have no toggle: figures, text and award are always drawn.
            details();
            Widget& text = add("block9", "text");
            text.setText("info", langString("掉落的物品"));
            text.setText("heroname", langString("伤害越高，奖励越丰厚"));
            fillSlots(add("block10", "award"), giftPack(field(f, 8)), false, false);  // lower than the others' slots
            break;
        }
        case ReportKind::Gc:
        // Both kinds share the head, but their fields differ, hence the choices by gc: the wave's
        // number is field 9 for one and field 7 for the other.
        case ReportKind::Zb: {
            Widget& head = add("block11", "head");
            head.setText("time", showData(report.time));
            const bool gc = _type == ReportKind::Gc;
            head.setText("name",
                         langString(gc ? "百鬼来袭" : "地下城堡") + " " + langString("第{0}波", field(f, gc ? 9 : 7)));
            const bool won = number(f, 1) == 1;
            showResult(head, won);
            head.child<Widget>("name").setColor(won ? kBeaten : kWinner);
            head.setText("point1", amount(f, gc ? 10 : 8));
            // A fixed -5 for the castle; the siege reads its second figure from the report.
            head.setText("point2", gc ? field(f, 11) : "-5");
            if (!gc) head.setText("name_2_3", labelCaption(langString("行动力"), Colon::Narrow));
            toggles(head, true);
            if (!expanded) break;
            if (gc) {
                Widget& block = add("block12", "siege");
                block.setText("point1", amount(f, 7));
                block.setText("point2", amount(f, 6));
                block.setText("point3", amount(f, 5));
                // Three kinds have a place here, food, wood and silver in that order; other gifts
                // are passed over.
                for (const Gift& g : giftPack(field(f, 8))) {
                    if (g.kind == GiftKind::Food) block.setText("count1", getFormatMoney(g.count));
                    if (g.kind == GiftKind::Wood) block.setText("count2", getFormatMoney(g.count));
                    if (g.kind == GiftKind::Silver) block.setText("count3", getFormatMoney(g.count));
                }
                fillBar(block.child<Widget>("progresshp"), number(f, 13), number(f, 12));
                // The face, and the name for the castle, are the player's present ones from
                // dd.myinfo, not taken from the report.
                block.setPicture("face", getPlayerIcon(dd.myinfo.as<int>("face")));
            } else {
                Widget& troops = add("block13", "troops");
                troops.setText("name", dd.myinfo.text("name"));
                troops.setPicture("face", getPlayerIcon(dd.myinfo.as<int>("face")));
                troops.setText("power", labelValue(langString("总兵力"), amount(f, 3), Colon::Narrow));
                troops.setText("wonder", labelValue(langString("剩余"), amount(f, 4), Colon::Narrow));
                troops.setText("killed", labelValue(langString("撤退"), amount(f, 5), Colon::Narrow));
                fillSlots(add("block3", "award"), giftPack(field(f, 6)), false, false);
            }
            break;
        }
        default: break;
    }
}

// index is a report's number from 1, so 0 is refused as well as one past the end; the list may
// have been emptied since the row was drawn.
void repViewLayer::openItems(std::size_t index) {
    if (index < 1 || index > _repData.size()) return;
    _open[index - 1] = true;
    child<RowTable>("scrollview").refresh();
}

void repViewLayer::closeItems(std::size_t index) {
    if (index < 1 || index > _repData.size()) return;
    _open[index - 1] = false;
    child<RowTable>("scrollview").refresh();
}

void repViewLayer::toMap(std::size_t index) {
    if (index < 1 || index > _repData.size()) return;
    // Read before the delay and captured by value, so the later steps do not need _repData.
    const int cell = int(number(Split(_repData[index - 1].content, "\\"), 3));
    performWithDelay(
        *this,
        [this, cell] {
            // From another scene the cell is handed to the change of scene, and the steps below,
            // which move a world already on show, are left out.
            if (!isCurrentScene(SceneKind::World)) return yunClose(SceneKind::World, {.cell = cell});
            // Without a world layer nothing moves and the screens stay open.
            if (!dd.worldLayer) return;
            if (dd.worldControl) dd.worldControl->closePannel();
            dd.worldLayer->setSceneCenterByGid(cell - 1LL, true);
            // A second wait after the map has been told to move, so the screens close about a
            // second after the tap.
            performWithDelay(
                *this,
                [this] {
                    close();
                    pop.onClosePopDialog(screen::mail);
                },
                kGoDelay);
        },
        kGoDelay);
}

void repViewLayer::BtnDeleteEvent() {
    dialogs().onShowSure(*this,
                         {.title = langString("警告"), .text = langString("您确认清空此类战报吗"), .onConfirm = [this] {
                              // Checked on confirming and not on opening, so the question is asked
                              // even over an empty list, and then nothing is sent.
                              if (_repData.empty()) return;
                              std::vector<Id> ids;
                              // Only the rows loaded so far are named; the kind goes along with
                              // them.
                              for (const ReportRow& row : _repData) ids.push_back(row.id);
                              qz.net->rpc(clearReportsRequest(_type, ids), Mask::Clear);
                              // The mail screen may not be showing; if it is, it has to drop this
                              // kind as well, or it would go on listing reports just cleared.
                              if (auto* box = pop.getShowing<MailView>(screen::mail)) box->dropReportKind(int(_type));
                              close();
                          }});
}

}  // namespace qelt
