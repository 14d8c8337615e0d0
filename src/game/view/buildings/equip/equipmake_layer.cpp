/*
 * Runs the forge screen for one piece: its materials, the odds of each colour, the price and time,
 * and the work while it runs. onInit builds the sections and clears the state, then onStart draws
 * the piece and reads the stock, which leads through AutoPutItem to checkMake and setPro. A tap on
 * "make" goes through makeEquip to sendForge, and the server's answer comes back to onEquipForge,
 * which reads the stock again. updatemake follows the forge queue every second and swaps the
 * button for the progress panel. The sections exist only from onInit to onEnd.
 */
#include "game/view/buildings/equip/equipmake_layer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/progress.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/items.h"
#include "framework/sounds.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "framework/upward/tutorial.h"
#include "game/hud/queue_dialogs.h"
#include "game/kit/countdown.h"
#include "game/kit/inner_panel.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "game/view/buildings/equip/forge_queue.h"
#include "message/prop_message.h"
#include "state/config/army_rows.h"
#include "state/config/item_queries.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/effects.h"

namespace qelt {
namespace {

constexpr float kSlide = 0.5F;
constexpr float kRuleBelow = 20;
constexpr float kDetailHeight = 200;
constexpr const char* kForgeSkeleton = "images/equipsp/duanzao";
constexpr const char* kForgeAnimation = "DZ_animation";

}  // namespace

void equipmakeLayer::onCreate() {
    // The next touch anywhere puts the bubbles away, and goes on to what it falls on.
    setTouchListener({.began = [this](const Touch&) {
        // Declining the touch lets it reach the widget beneath, so a tap on another slot's mark
        // hides the old bubble and can open the new one.
        hideTips();
        return Claim::Decline;
    }});
    // The rule rises from a little under the screen's edge, and sinks back there as it closes.
    _rule.attach(child<Widget>("pop2"), {.seconds = kSlide,
                                         .shade = &child<Widget>("show"),
                                         .below = kRuleBelow,
                                         .sinks = true,
                                         .close = &child<Widget>("pop2/close2")});
    // The picker rises with its detail out of sight, which the choice of a material raises.
    _picker.attach(child<Widget>("multools"), {.seconds = kSlide,
                                               .box = &child<Widget>("multools/view"),
                                               .stopsShort = kDetailHeight,
                                               .close = &child<Widget>("multools/view/close")});
    onTap("multools/view/detail/sure", [this] { confirmPick(); });
}

void equipmakeLayer::onShowEquipMake(int id) {
    onInit(id);
}

void equipmakeLayer::onInit(int id) {
    // The sections come first because InitData writes into them, and _id must be set before
    // InitData, whose last step looks up the recipe by it.
    addSections();
    hideTips();
    _picker.hide();
    _id = id;
    _start = false;
    _error = ForgeRefusal::None;
    InitData();
    setPicture("info", "images/ui/block01_smithy.jpg");
}

void equipmakeLayer::addSections() {
    auto& list = child<ScrollView>("main");
    // Clones from an earlier opening go first, or a second onInit would stack another set below
    // them.
    list.removeAllChildren();
    // In the order of `Part`.
    constexpr const char* kTemplates[]{"operate", "pro", "block", "equip"};
    // _sections is indexed by the value of Part, so a change in the enum's order needs the same
    // change in kTemplates.
    for (std::size_t part = 0; part < _sections.size(); ++part)
        _sections[part] = list.addClone(child<Widget>(kTemplates[part]));

    Widget& operate = section(Part::Operate);
    // The handlers belong to the clones, so they are attached anew whenever the sections are
    // built.
    operate.onTap("button/make", [this] { makeEquip(); });
    operate.onTap("forgeinfo/speedup", [] { speedUpForging(); });
    operate.onTap("forgeinfo/cancel", [] { cancelForging(); });
    operate.show("button");
    operate.show("forgeinfo", false);
    for (int quality = 1; quality <= kColours; ++quality) {
        section(Part::Pro).onTap(fmt::format("q{}", quality), [this, quality] { selectPro(quality); });
    }
    for (int slot = 1; slot <= kForgeSlots; ++slot) {
        slotWidget(slot).onTouch(listTap([this, slot](Widget&) { choice(slot); }));
        // The mark for a missing material has a tap of its own, which explains the material, while
        // the slot around it opens the picker.
        slotWidget(slot).onTap("have", [this, slot] { showTip(slot); });
    }
    section(Part::Equip).onTap("help", [this] { openPop2(); });
}

// Valid only between addSections and onEnd, which empties the pointers.
Widget& equipmakeLayer::section(Part part) {
    return *_sections.at(std::size_t(part));
}

// Slots count from 1 in the layout's names and in the parameters here, while _item, _itemhave and
// a recipe's material count from 0; hence the slot - 1 elsewhere.
ItemSlot& equipmakeLayer::slotWidget(int slot) {
    return section(Part::Block).child<ItemSlot>(fmt::format("block{}", slot));
}

// Null when the type of the piece has no recipe. The pointer leads into _makecgf, so it must not
// be kept across InitData, which replaces the map.
const ForgeRecipe* equipmakeLayer::recipe() const {
    const auto found = _makecgf.find(equipmentType(_id));
    return found == _makecgf.end() ? nullptr : &found->second;
}

void equipmakeLayer::InitData() {
    _rule.hide();
    // Zeroed ids mean empty slots, and the cap starts at colour 1, the lowest.
    _item = {};
    _itemhave = {};
    _havecolor = 1;
    _prerequisite = true;
    _langfeile = false;

    child<ItemSlot>("info/icon").setItem("", 0);
    setText("info/equipname", "");
    for (int quality = 1; quality <= kColours; ++quality) {
        section(Part::Pro).setText(fmt::format("q{}/label", quality), "0%");
    }
    for (int slot = 1; slot <= kForgeSlots; ++slot) {
        slotWidget(slot).setItem("", 0);
        slotWidget(slot).show("have", false);
        section(Part::Block).setText(fmt::format("count{}", slot), "");
        setPicture(fmt::format("info/ico{}", slot), "");
        show(fmt::format("info/have{}", slot), false);
    }

    _makecgf = forgeRecipes(qz.dbmanager);
    _presentcfg = forgeOdds(qz.dbmanager);
    _items.clear();
    // Must follow the loading of _makecgf above, since recipe() reads that map.
    section(Part::Equip).setVisible(recipe() && recipe()->needsPrerequisite());
}

bool equipmakeLayer::onBefore() {
    // The answer to the forge request arrives as this event; whileOpen ties the registration to
    // the time the screen is open.
    whileOpen(qz.net->registerEvent(Qmv_equip_forge, [this](Code code) { onEquipForge(code); }));
    eachSecond([this] { updatemake(); });
    return true;
}

void equipmakeLayer::onStart() {
    // showEquip empties the slots and onGetGemsInfo fills them, so the reverse order would wipe
    // the materials just placed. updatemake comes after both and replaces the button if this type
    // is already being forged.
    showEquip();
    onGetGemsInfo();
    fitStage();
    updatemake();
    // The work on the equipment shown; blank once it is done, when the button takes its place again.
    countBarWhileOpen(
        *this, section(Part::Operate).child<ProgressBar>("forgeinfo/bar"), "showtime",
        [this]() -> std::optional<Period> {
            const auto job = forgeJob();
            // The queue may be busy with another type of equipment; then there is no period for
            // this screen's bar.
            if (!job || job["param1"] != equipmentType(_id)) return std::nullopt;
            return Period{job["start"], job["end"]};
        },
        true)
        .setFormat(blankWhenDone);
}

bool equipmakeLayer::onReturn() {
    // One press closes one thing: the picker gets the press only if the rule did not take it.
    if (_rule.closeOnBack()) return true;
    return _picker.closeOnBack();
}

void equipmakeLayer::onEnd() {
    stopAllActions();
    stopForgeAnimation();
    child<ItemSlot>("info/icon").setItem("", 0);
    for (int slot = 1; slot <= kForgeSlots; ++slot) {
        setPicture(fmt::format("info/ico{}", slot), "");
        show(fmt::format("info/have{}", slot), false);
    }
    setPicture("info", "");
    // Removing the clones leaves the pointers in _sections without a target, so both are cleared
    // together.
    child<ScrollView>("main").removeAllChildren();
    _sections = {};
}

// The piece's stand grows with the stage that the sections leave, up to 1.7 times its size; the stage's name line,
// gaps, material row and margins take the rest.
void equipmakeLayer::fitStage() {
    constexpr Size kStand{300, 260};
    constexpr float kSlot = 150, kSlotTop = 16, kRest = 200, kLargest = 1.7F;
    // With a stage 590 high, room is 390 and the scale 390 / 260 = 1.5: the stand becomes 450 by
    // 390 and the slot 225 square. At 460 or less the scale stays 1, and from 642 on it stays 1.7.
    const float room = child("info").size().height - kRest;
    const float scale = std::clamp(room / kStand.height, 1.0F, kLargest);
    auto& stand = static_cast<Widget&>(*child("info/icon").parent());
    stand.setSize({kStand.width * scale, kStand.height * scale});
    for (const char* name : {"info/icon", "info/sp"}) {
        Widget& widget = child<Widget>(name);
        widget.setSize({kSlot * scale, kSlot * scale});
        // Takes the anchor into account so that the slot's upper edge sits 16 units, scaled, below
        // the stand's top: 24 at a scale of 1.5, whatever the widget's anchor.
        widget.setY(stand.size().height - kSlotTop * scale - widget.size().height * (1 - widget.anchor().y));
    }
}

void equipmakeLayer::showEquip() {
    const ArmRow* arm = dd.cfgArms.find(_id);
    const EquipRow* equipment = dd.cfgEquip.find(_id);
    // A piece that the config lacks still opens, with a white frame, an empty name and level 0.
    child<ItemSlot>("info/icon").setItem(getArmIcon(_id), frameOf(arm ? arm->color : 1));
    const std::string name = equipment ? langString(equipment->name) : "";
    setText("info/equipname", nameLevel(name, equipment ? equipment->level : 0));
    section(Part::Operate).setText("name", name);
    for (int quality = 1; quality <= kColours; ++quality) {
        section(Part::Pro).setText(fmt::format("q{}/label", quality), "0%");
    }
    section(Part::Operate).show("button");
    section(Part::Operate).show("forgeinfo", false);
    section(Part::Operate).show("next", false);
    for (int slot = 1; slot <= kForgeSlots; ++slot) {
        slotWidget(slot).setItem("", 0);
        section(Part::Block).setText(fmt::format("count{}", slot), "");
    }
}

// The stock of forge materials, in the order in which the player holds them.
void equipmakeLayer::onGetGemsInfo() {
    _items.clear();
    for (const auto held : dd.mytools) {
        const PropRow* item = dd.cfgProp.find(held.as<int>("tid"));
        // Forge materials are the types 101 to 199; items unknown to the config are passed over as
        // well.
        if (!item || item->type <= 100 || item->type >= 200) continue;
        _items.push_back({.id = item->id, .count = held["count"], .color = item->color, .kind = item->type});
    }
    // The stock is new, with no uses counted yet, so the slots must be filled from it again.
    AutoPutItem();
}

// Previews the piece in one colour: marks that colour, lists the effects of the same piece in it
// and tints the name. It serves both the player's tap and setPro, which selects the best colour
// that has a chance.
void equipmakeLayer::selectPro(int quality) {
    playSound(sound::Preview);
    unselectPro();
    section(Part::Pro).show(fmt::format("q{}/mark", quality));
    const int id = equipmentOfColour(_id, quality);
    std::string lines;
    const EquipRow* equipment = dd.cfgEquip.find(id);
    const ArmRow* arm = dd.cfgArms.find(id);
    if (equipment && arm) {
        const std::array<int, 4> params{equipment->param1, equipment->param2, equipment->param3, equipment->param4};
        for (int line = 0; line < 4; ++line) {
            // The parameter only tells whether the line exists; the effect and its amount come
            // from the bonus at the same position.
            if (params[line] <= 0) continue;
            const auto [effect, amount] = arm->bonuses()[line];
            const EffectRow* row = dd.cfgEffect.find(effect);
            if (!row) continue;
            lines += langString(row->tips1, effectShown(amount, row->value)) + "\n";
        }
    }
    section(Part::Operate).setText("info", lines);
    section(Part::Operate).child<Widget>("name").setColor(qualityTextColor(quality));
}

void equipmakeLayer::unselectPro() {
    for (int quality = 1; quality <= kColours; ++quality) {
        section(Part::Pro).show(fmt::format("q{}/mark", quality), false);
    }
}

void equipmakeLayer::choice(int slot) {
    // Stays 0 until the picker has been opened for a slot that the recipe uses. show(int) ignores
    // a pick while it is 0.
    _itemIndex = 0;
    const ForgeRecipe* shown = recipe();
    if (!shown || shown->material[slot - 1] <= 0) return;
    onShowMulTools(shown->material[slot - 1], 0, [this](int item) { show(item); });
    _itemIndex = slot;
}

// Puts the picked material into the slot remembered by choice. useCount tells how many slots hold
// an item, so one stack cannot fill more slots than it has pieces: with a count of 2 and a
// useCount of 1 the pick passes and raises it to 2, and the next one is refused.
void equipmakeLayer::show(int item) {
    if (_itemIndex < 1 || _itemIndex > kForgeSlots) return;
    const auto row = std::find_if(_items.begin(), _items.end(), [item](const ForgeStock& s) { return s.id == item; });
    if (row == _items.end() || row->count <= row->useCount) return tip("可用个数不足！");
    const int slot = _itemIndex - 1;
    if (_item[slot] != 0) {
        const auto held =
            std::find_if(_items.begin(), _items.end(), [&](const ForgeStock& s) { return s.id == _item[slot]; });
        // The slot gives back the item it held before. An id that is not in _items, or that was
        // never counted, has nothing to give back.
        if (held != _items.end() && held->useCount > 0) --held->useCount;
    }
    ++row->useCount;
    _item[slot] = item;
    slotWidget(_itemIndex).setItem(getToolsIcon(item), frameOf(row->color));
    section(Part::Block).setText(fmt::format("count{}", _itemIndex), fmt::format("1/{}", row->count));
    checkMake();
}

ForgeRefusal equipmakeLayer::refusal() const {
    const ForgeRecipe* shown = recipe();
    const bool missing = std::find(_itemhave.begin(), _itemhave.end(), false) != _itemhave.end();
    // Silver equal to the price is enough. Without a recipe there is no price to fall short of.
    return forgeRefusal(missing, !_prerequisite, shown && dd.silver() < shown->silver);
}

// Brings everything that depends on the slots up to date: the refusal, the time after the player's
// forging speed, the price and the odds. Call it after any change to _item, _itemhave or the cap.
void equipmakeLayer::checkMake() {
    _error = refusal();
    const ForgeRecipe* shown = recipe();
    const Seconds time = shown ? forgingTime(shown->time, effectOf(dd.myeffect, kForgeSpeedEffect)) : 0;
    section(Part::Operate).setText("button/time", getLeftTime(time));
    section(Part::Operate).setText("button/make/money", getFormatMoney(shown ? shown->silver : 0));
    setPro();
}

void equipmakeLayer::makeEquip() {
    // A busy forge queue comes before the other checks and leads to its own dialog.
    if (haveSameQue(queue::Forge)) return onShowSameQue(queue::Forge);
    // Worked out again at the tap, since the player's silver may have changed after the last
    // checkMake.
    _error = refusal();
    switch (_error) {
        case ForgeRefusal::Materials: return tip("材料不足！");
        case ForgeRefusal::Silver: return tip("银币不足！");
        case ForgeRefusal::Prerequisite:
            return tip("你需要拥有一件LV.{0}同类装备后，才可打造", {recipe() ? recipe()->lowlevel : 0});
        case ForgeRefusal::None: break;
    }
    // Without wasted quality the request goes out at once; otherwise it waits for the player's
    // confirmation.
    if (!_langfeile) return sendForge();
    dialogs().onShowSure(*this, {.title = langString("警告"),
                                 .text = langString("你有高品质材料无法发挥作用，是否确认打造?"),
                                 .onConfirm = [this] { sendForge(); },
                                 .look = SureLook::RedTitle});
}

void equipmakeLayer::sendForge() {
    // Sends the type and not the piece's id, with _pro, the key of the real colours rather than
    // the capped ones.
    qz.net->rpc(forgeRequest(equipmentType(_id), _pro, _item), Mask::Clear);
    startForgeAnimation();
}

void equipmakeLayer::startForgeAnimation() {
    // updatemake calls this every second while the job lasts; without the guard each call would
    // add another skeleton and play the sound again.
    if (_forging) return;
    playSound(sound::Forge);
    auto& skeleton = child<Widget>("info/sp").add<Skeleton>(kForgeSkeleton);
    skeleton.setPosition(child<Widget>("info/sp").size().centre());
    skeleton.loop(kForgeAnimation);
    _forging = skeleton;
}

void equipmakeLayer::stopForgeAnimation() {
    if (_forging) _forging->removeFromParent();
    // Cleared so that the next start passes the guard in startForgeAnimation.
    _forging = {};
}

void equipmakeLayer::onEquipForge(Code code) {
    if (refuse(code)) return;
    // The player's items are read again and the slots refilled, so counts, odds and refusal match
    // what is left.
    onGetGemsInfo();
    // The tutorial's step on "Make" has moved on and put its mask up; this answer is what lets it go on.
    tutorial().GuideCheck();
}

void equipmakeLayer::updatemake() {
    const auto job = forgeJob();
    Widget& operate = section(Part::Operate);
    // The job carries an equipment type, so it is compared with the type of _id. Work on another
    // type leaves this screen with its button.
    if (job && job["param1"] == equipmentType(_id)) {
        operate.setText("forgeinfo/making", forgedName(job["param1"]));
        const bool running = job["end"] - getServerTime() > 0;
        // The widgets are switched only when the state changes, not on every tick.
        if (running != _start) {
            operate.show("button", !running);
            operate.show("forgeinfo", running);
            operate.show("next", running);
            _start = running;
        }
        startForgeAnimation();
        return;
    }
    stopForgeAnimation();
    if (_start) {
        // The job has gone, so the time, price and odds are worked out again before the button
        // returns.
        checkMake();
        operate.show("button");
        operate.show("forgeinfo", false);
        operate.show("next", false);
        _start = false;
    }
}

void equipmakeLayer::showTip(int slot) {
    hideTips();
    // Slots 1 and 2 share one bubble and the later slots the other; hiding both first keeps at
    // most one in view.
    Widget& bubble = child<Widget>(slot <= 2 ? "tips1" : "tips3");
    const PropRow* item = dd.cfgProp.find(_item[slot - 1]);
    bubble.setText("tip", item ? langString(item->tips2) : "");
    // On the mark's own point; the layout anchors each bubble so that it opens towards the middle of the screen.
    Widget& mark = slotWidget(slot).child<Widget>("have");
    // The anchor is a fraction of the size: 0.5 by 0.5 on a mark of 40 by 40 gives the point 20,
    // 20. It goes through screen coordinates because the mark and the bubble have different
    // parents.
    const Vec2 point{mark.anchor().x * mark.size().width, mark.anchor().y * mark.size().height};
    bubble.setPosition(bubble.parent()->toLocal(mark.toScreen(point)));
    bubble.setVisible(true);
}

void equipmakeLayer::hideTips() {
    show("tips1", false);
    show("tips3", false);
}

void equipmakeLayer::openPop2() {
    // The same help button opens the rule and closes it again.
    if (_rule.isShown())
        _rule.sink();
    else
        _rule.show();
}

}  // namespace qelt
