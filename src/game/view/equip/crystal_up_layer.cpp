/*
 * Lets the player aim at one crystal, feed others to it and watch it rise. One array, _selectcrys,
 * holds the target and the fed crystals by slot, and _crypos remembers which slot the picker is
 * choosing for. Slot taps, the picker and the automatic choice write to that array, and updateInfo
 * draws from it. An upgrade goes out through toUp; its good answer starts the animation, whose
 * last step empties the fed slots and redraws the target with its bar running up. Leaving the
 * screen clears the slots and stops the animation.
 */
#include "game/view/equip/crystal_up_layer.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "framework/view_helpers.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "game/view/equip/equip_views.h"
#include "message/prop_message.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kTones = 4;
constexpr Tag kAnimationTag = 102;
constexpr double kBarStep = 2;
constexpr int kMostLaps = 100;  // a crystal has far fewer levels: more came from a nonsense level
constexpr const char* kAnimation = "XZSJ_animation";
// The ring as the layout draws it takes about two thirds of its room's height on the smallest phone. A taller one gives
// it more, and it grows to keep that share, up to what the card's width leaves its side slots; its slots grow by half
// as much as the ring, so that they stay slots around a crystal rather than boxes that touch.
constexpr float kRingHeight = 470;
constexpr float kRingShare = 0.64F;
constexpr float kWidestRing = 1.45F;

ItemSlot& slotOf(Widget& cell) {
    return cell.child<ItemSlot>("slot");
}

}  // namespace

// Slots are numbered from 1 and the array from 0, so slot n lives at n - 1 here and throughout.
void crystalUpLayer::onShowCrystalUpLayer(std::int64_t cid) {
    _selectcrys[kTargetSlot - 1] = cid;
    checkSpine();
    updateInfo();
}

// Finds the ring by going up two parents from the goal, so it depends on that nesting in the
// layout. Sizes are multiplied in place, and a second call would grow them again; onCreate makes
// the one call.
void crystalUpLayer::growRing() {
    Widget& holder = *static_cast<Widget*>(child<Widget>("top/goal").parent());
    Widget& ring = *static_cast<Widget*>(holder.parent());
    const float room = static_cast<const Widget*>(ring.parent())->size().height;
    // A room 800 high gives 800 * 0.64 / 470, about 1.09. One of 1100 gives about 1.50, held to
    // 1.45, and the slots then grow by 1.225. A room of 734 or less gives 1 and leaves the layout
    // as drawn.
    const float scale = std::clamp(room * kRingShare / kRingHeight, 1.F, kWidestRing);
    if (scale <= 1) return;
    const float slotScale = 1 + (scale - 1) / 2;
    // The ring's own box keeps its size, so that the layout still centres it in its room whatever comes to stand
    // under it; what it holds spreads out from its middle.
    const Vec2 middle = ring.size().centre();
    const auto grow = [](Widget& widget, float by) { widget.setSize(widget.size() * by); };
    for (const Ref<Node>& node : ring.children()) {
        auto* widget = dynamic_cast<Widget*>(node.get());
        if (!widget) continue;
        // Taken before the widget grows, since its centre may shift with its size.
        const Vec2 was = widget->bounds().centre();
        if (widget == &holder) {
            grow(holder, slotScale);
            grow(holder.child<Widget>("goal"), slotScale);
        } else if (dynamic_cast<Image*>(widget)) {
            grow(*widget, scale);
        } else {
            // What is neither the goal's holder nor an image must be a cell with a "slot" child.
            grow(widget->child<Widget>("slot"), slotScale);
        }
        // Distances from the middle grow by the full scale. With the middle at 235, a centre at
        // 100 and a scale of 1.2, the new centre is 235 - 162 = 73. The position is then moved by
        // the gap between the centres, which works whatever the widget's anchor.
        const Vec2 to = middle + (was - middle) * scale;
        widget->setPosition(widget->position() + (to - widget->bounds().centre()));
    }
}

void crystalUpLayer::onCreate() {
    growRing();
    child<Widget>("top/goal").onTouch(listTap([this](Widget&) { onSlotTap(kTargetSlot); }));
    for (int slot = 1; slot <= kFodderSlots; ++slot) {
        child<Widget>(fmt::format("top/cry{}", slot)).onTouch(listTap([this, slot](Widget&) { onSlotTap(slot); }));
    }
    for (int tone = 1; tone <= kTones; ++tone) {
        auto& box = child<CheckBox>(fmt::format("auto/checkbox{}", tone));
        // The box must not flip itself on a tap: selectTone sets all four, so that exactly one
        // stays checked.
        box.setToggles(false);
        box.onTouch(listTap([this, tone](Widget&) { selectTone(tone); }));
    }
    // The first tone is set by hand rather than through selectTone, which would show a tip while
    // no target is chosen.
    child<CheckBox>("auto/checkbox1").setChecked(true);
    _selectTone = 1;
    child<Widget>("auto/sums/autobtn").onTouch(listTap([this](Widget&) { autoSelectByColor(); }));
    onTap("bottom/up", [this] { toUp(); });
    _picker.attach(*this, child<Widget>("pop"), child<Widget>("masking"),
                   {.select = [this](Id cid) { fillSlot(cid); }, .clear = [this] { clearSlot(); }});
}

void crystalUpLayer::onStart() {
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_crystal_upgrade, [this](Code code) { onCrystalUpgrade(code); }));
    whileOpen(net.registerEvent(Qmb_crystal_info, [this](const PropList& r) { onGetMyCrystalInfo(r); }));
    updates();
}

// An animation that is cut short leaves no toast; the slots are emptied all the same.
void crystalUpLayer::onEnd() {
    clearPos(0);
    _picker.hide();
    _inProgress = false;
    clearActions();
    // clearActions has removed the skeleton's node, so the handle is let go too and checkSpine
    // builds a new one at the next showing.
    _spine = nullptr;
}

void crystalUpLayer::freePictures() {
    _picker.freePictures();
    showCrystalFrame(child<ItemSlot>("top/goal"), kNoPicture, 1);
    for (int slot = 1; slot <= kFodderSlots; ++slot)
        showCrystalFrame(slotOf(child<Widget>(fmt::format("top/cry{}", slot))), kNoPicture, 1);
}

// The back key is the picker's own while it is shown; this is for the screen's close button.
bool crystalUpLayer::onReturn() {
    return _picker.closeOnBack();
}

ConstTableRow crystalUpLayer::crystalOf(Id cid) const {
    return cid == 0 ? ConstTableRow() : dd.myCrystals.findRow("cid", cid);
}

Id crystalUpLayer::getCrystalCid(Id cid) const {
    return crystalOf(cid)["id"];
}

Long crystalUpLayer::getCrystalLevel(Id cid) const {
    return crystalOf(cid)["level"];
}

Count crystalUpLayer::getCrystalExp(Id cid) const {
    return crystalOf(cid)["curexp"];
}

// Gives 0 for a crystal or kind that isn't found. That is below each tone from 1 to 4, so the tone
// checks turn it away.
int crystalUpLayer::colourOf(Id cid) const {
    const CrystalRow* kind = dd.cfgCrystal.find(getCrystalCid(cid));
    return kind ? kind->color : 0;
}

// Redraws all that depends on the crystals owned: the count, the ring and the picker's list for
// the current slot.
void crystalUpLayer::updates() {
    setText("auto/sums/value", std::to_string(dd.myCrystals.rowCount()));
    updateInfo();
    _picker.refresh(_selectcrys, _crypos);
}

void crystalUpLayer::updateInfo() {
    Widget& top = child<Widget>("top");
    auto& bar = top.child<ProgressBar>("bar");
    auto& goal = top.child<ItemSlot>("goal");
    const ConstTableRow aimed = crystalOf(target());
    const CrystalRow* kind = aimed ? dd.cfgCrystal.find(aimed["id"]) : nullptr;
    // A bar still running from an earlier upgrade would go on changing the value set below.
    bar.stopAllActions();
    if (!aimed || !kind) {
        top.setText("name", langString("请选择要升级晶体"));
        top.setText("level", levelText(0));
        top.setText("expvalue", "0/0");
        bar.setPercent(0);
        top.show("click");
        showCrystalFrame(goal, kNoPicture, 1);
    } else {
        const Long level = aimed["level"];
        const Count exp = aimed["curexp"];
        const std::optional<Count> threshold = nextThreshold(dd, kind->color, level);
        // Multiplied before it is divided: 30 of 120 gives 3000 / 120 = 25. Without a next
        // threshold the bar stands full.
        const double percent = threshold ? double(saturatingMul(100, exp) / *threshold) : 100;
        top.setText("expvalue", fmt::format("{}/{}", exp, threshold.value_or(kNoThreshold)));
        if (_expUp) {
            // A lap of the bar for each level gained.
            const Long laps = std::clamp(saturatingSub(level, _oldLevel), Long(0), Long(kMostLaps));
            // From level 3 to level 5 the bar runs 2 laps and then on to the percentage. A level
            // that has not risen gives 0 laps.
            myProgressTo(bar, int(laps), percent, kBarStep);
        } else {
            bar.setPercent(percent);
        }
        top.setText("name", langString(kind->name));
        top.setText("level", levelText(level));
        top.show("click", false);
        showCrystalFrame(goal, getHuizhangIcon(kind->id), kind->color);
    }
    // The flag serves one redraw. Cleared here, it lets later calls set the bar directly instead
    // of replaying the rise.
    _expUp = false;
    showEffectTips();

    for (int slot = 1; slot <= kFodderSlots; ++slot) {
        Widget& cell = top.child<Widget>(fmt::format("cry{}", slot));
        // Without a target the fed slots are drawn empty, whatever the array still holds.
        const ConstTableRow fed = aimed ? crystalOf(_selectcrys[std::size_t(slot - 1)]) : ConstTableRow();
        const CrystalRow* fedKind = fed ? dd.cfgCrystal.find(fed["id"]) : nullptr;
        cell.show("slot/icon");
        if (fedKind) {
            showCrystalFrame(slotOf(cell), getHuizhangIcon(fedKind->id), fedKind->color);
            cell.setText("exp", langString("经验 {0}", std::to_string(fodderExperience(dd, fed))));
        } else {
            showCrystalFrame(slotOf(cell), kNoPicture, 1);
            cell.setText("exp", "");
        }
    }
}

// Only the first effect, now and at the next level; an effect whose divisor is not above 0 divides nothing.
void crystalUpLayer::showEffectTips() {
    Widget& effect = child<Widget>("top/effect");
    const ConstTableRow aimed = crystalOf(target());
    const CrystalRow* kind = aimed ? dd.cfgCrystal.find(aimed["id"]) : nullptr;
    if (!kind || kind->param1 <= 0) {
        for (const char* label : {"line1", "value1", "line2", "value2"}) effect.setText(label, "");
        return;
    }
    const EffectRow* row = dd.cfgEffect.find(kind->param1);
    const std::string name = row ? langString(row->name) : "";
    // A missing effect row gives a divisor of 0, the case in which nothing is divided, and an
    // empty name.
    const Long divisor = row ? row->value : 0;
    const Long level = aimed["level"];
    const auto value = [&](Long at) {
        return "+" + TextParam(shownAmount(crystalEffect(kind->value1, kind->addvalue1, at), divisor)).text +
               effectUnit(row);
    };
    effect.setText("line1", labelValue(langString("当前效果"), name, Colon::Narrow));
    effect.setText("value1", value(level));
    effect.setText("line2", labelValue(langString("下级效果"), name, Colon::Narrow));
    effect.setText("value2", value(level + 1));
}

// A target has to stand before anything can be fed to it. _crypos must be set before updates,
// because the picker lists for that slot, and the count of eligible crystals is right only after
// that refresh. With none to offer, a tip replaces the picker.
void crystalUpLayer::onSlotTap(int slot) {
    if (slot != kTargetSlot && !crystalOf(target())) return tip("请选择要升级晶体");
    _crypos = slot;
    updates();
    if (_picker.eligible() > 0) return _picker.show();
    tip("没有符合条件的晶体");
}

// The picker's choice for the slot tapped; a new crystal to raise empties the fed slots.
void crystalUpLayer::fillSlot(Id cid) {
    _selectcrys[std::size_t(_crypos - 1)] = cid;
    if (_crypos == kTargetSlot) {
        for (int slot = 0; slot < kFodderSlots; ++slot) _selectcrys[std::size_t(slot)] = 0;
    }
    updateInfo();
    _picker.hide();
}

// Works on the fed slots alone. With the target's slot or none current it returns, leaving the
// picker as it is.
void crystalUpLayer::clearSlot() {
    if (_crypos < 1 || _crypos > kFodderSlots) return;
    _selectcrys[std::size_t(_crypos - 1)] = 0;
    updateInfo();
    _picker.hide();
}

// The tone is kept even when a tip follows, so autoSelectByColor makes the same two checks again
// before it picks.
void crystalUpLayer::selectTone(int tone) {
    for (int other = 1; other <= kTones; ++other) {
        child<CheckBox>(fmt::format("auto/checkbox{}", other)).setChecked(other == tone);
    }
    _selectTone = tone;
    if (!crystalOf(target())) return tip("请选择要升级晶体");
    if (colourOf(target()) < _selectTone) tip("不能吞噬更高品质的晶体");
}

void crystalUpLayer::autoSelectByColor() {
    if (!crystalOf(target())) return tip("请选择要升级晶体");
    if (colourOf(target()) < _selectTone) return tip("不能吞噬更高品质的晶体");
    const auto picked = autoSelect(dd, dd.myCrystals, target(), _selectTone);
    // The picks overwrite the slots from the front, replacing what was chosen by hand. An empty
    // first slot is then read as nothing found.
    std::copy(picked.begin(), picked.end(), _selectcrys.begin());
    updateInfo();
    if (_selectcrys[0] == 0) tip("没有符合条件的晶体");
}

void crystalUpLayer::toUp() {
    if (target() == 0) return tip("请添加需要升级的晶体");
    // One filled slot is enough; the others go out as 0.
    if (std::all_of(_selectcrys.begin(), _selectcrys.begin() + kFodderSlots, [](Id cid) { return cid == 0; })) {
        return tip("请添加需要被吞噬的晶体");
    }
    // The level is noted before the request, while the data still holds the old one. updateInfo
    // later takes it from the new level to count the bar's laps.
    _oldLevel = getCrystalLevel(target());
    std::array<Id, kFodderSlots> fodder{};
    std::copy(_selectcrys.begin(), _selectcrys.begin() + kFodderSlots, fodder.begin());
    qz.net->rpc(crystalUpgradeRequest(target(), fodder), Mask::Clear);
}

// Slot 0 empties everything, the target included. A number outside the slots changes nothing.
void crystalUpLayer::clearPos(int slot) {
    if (slot == 0) {
        _selectcrys = {};
    } else if (slot >= 1 && slot <= kTargetSlot) {
        _selectcrys[std::size_t(slot - 1)] = 0;
    }
}

// Puts back what an animation stopped halfway may leave behind: lit icons, hidden icons and
// labels, a swollen goal. Stopping the tagged sequence comes first, so that no later step changes
// them again.
void crystalUpLayer::clearActions() {
    Widget& top = child<Widget>("top");
    top.stopActionByTag(kAnimationTag);
    for (int slot = 1; slot <= kFodderSlots; ++slot) {
        Widget& cell = top.child<Widget>(fmt::format("cry{}", slot));
        slotOf(cell).child<Widget>("icon").setLook(Look::Normal);
        cell.show("slot/icon");
        cell.show("exp");
    }
    auto& goal = top.child<Widget>("goal");
    goal.stopAllActions();
    goal.setScale(1);
    goal.child<Widget>("icon").setLook(Look::Normal);
    top.child<Widget>("sp").removeAllChildren();
}

// The skeleton is made once and stays hidden until the burst. It has to exist before
// playAnimation, which copies the handle for its later step.
void crystalUpLayer::checkSpine() {
    if (_spine) return;
    auto& spine = child<Widget>("top/sp").add<Skeleton>("images/effect/huizhang/xunzhangshengji");
    spine.setVisible(false);
    _spine = spine;
}

// A refusal shows its tip and leaves the chosen crystals in their slots for another try.
void crystalUpLayer::onCrystalUpgrade(Code code) {
    if (!code.ok()) return tipCode(code);
    playSound(sound::Spend);
    playAnimation();
}

void crystalUpLayer::onGetMyCrystalInfo(const PropList& result) {
    if (refuse(result.code)) return;
    updates();
}

// The fed crystals fly into the target, which flashes and swells; the end step draws it at its new level.
void crystalUpLayer::playAnimation() {
    // One run at a time: actionEnd clears the flag when the sequence is through, onEnd when the
    // screen goes first.
    if (_inProgress) return;
    _inProgress = true;
    Widget& top = child<Widget>("top");
    Widget& goal = top.child<Widget>("goal");
    std::vector<Handle<Widget>> fed;
    for (int slot = 1; slot <= kFodderSlots; ++slot) {
        if (_selectcrys[std::size_t(slot - 1)] != 0) fed.emplace_back(top.child<Widget>(fmt::format("cry{}", slot)));
    }
    // The steps run later, so they hold handles and test them, in case a widget is gone by then.
    const auto light = [fed] {
        for (const Handle<Widget>& cell : fed) {
            if (cell) slotOf(*cell).child<Widget>("icon").setLook(Look::Highlight);
        }
    };
    const auto fly = [this, fed, target = Handle<Widget>(goal)] {
        for (const Handle<Widget>& cell : fed) {
            if (!cell || !target) continue;
            Widget& icon = slotOf(*cell).child<Widget>("icon");
            // The copies are children of this layer, while the icon and goal sit deeper in the
            // tree. Both ends of the flight therefore go through screen coordinates into the
            // layer's own.
            const Vec2 to = toLocal(target->screenBounds().centre());
            auto copy = makeNode<Image>(icon.picture());
            copy->setSize(icon.size());
            addChild(copy, 20);
            copy->setPosition(toLocal(icon.screenBounds().centre()));
            copy->run(act::sequence(act::expoIn(act::moveTo(0.2F, to)), act::removeSelf()));
            // The experience it brings goes along with it.
            const Widget& exp = cell->child<Widget>("exp");
            Ref<Widget> label = exp.clone();
            label->setName("flyingExp");
            label->setAnchor({0.5F, 0.5F});
            addChild(label, 20);
            label->setPosition(toLocal(exp.screenBounds().centre()));
            label->run(act::sequence(act::expoIn(act::moveTo(0.2F, to)), act::removeSelf()));
            // The copies now stand in for the originals, which are hidden until actionEnd shows
            // them again.
            icon.setLook(Look::Normal);
            cell->show("slot/icon", false);
            cell->show("exp", false);
        }
    };
    const auto burst = [spine = _spine] {
        if (!spine) return;
        spine->setVisible(true);
        spine->play(kAnimation);
    };
    const auto swell = [icon = Handle<Widget>(goal)] {
        if (!icon) return;
        icon->child<Widget>("icon").setLook(Look::Highlight);
        icon->run(act::sequence(act::scaleTo(0.1F, 2), act::scaleTo(0.1F, 1)));
    };
    const auto calm = [icon = Handle<Widget>(goal)] {
        if (icon) icon->child<Widget>("icon").setLook(Look::Normal);
    };
    // Counted from the start, the icons light up at 0.1 seconds, fly at 0.3, the burst plays at
    // 0.35, the goal swells at 0.75 and calms at 0.95, and the end comes at 1.35. The flight takes
    // 0.2 and runs beside the burst; the swell takes 0.2 and is done as the calm step comes. The
    // whole sequence runs under one tag, which lets clearActions stop it.
    top.run(act::sequence(act::delay(0.1F), act::call(light), act::delay(0.2F), act::call(fly), act::delay(0.05F),
                          act::call(burst), act::delay(0.4F), act::call(swell), act::delay(0.2F), act::call(calm),
                          act::delay(0.4F), act::call([this] { actionEnd(); })),
            kAnimationTag);
}

// The fed slots are emptied and _expUp is set before updates, so that one redraw shows empty slots
// and a rising bar. The target keeps its slot, ready to be fed again.
void crystalUpLayer::actionEnd() {
    _inProgress = false;
    if (_spine) _spine->setVisible(false);
    for (int slot = 1; slot <= kFodderSlots; ++slot) {
        Widget& cell = child<Widget>(fmt::format("top/cry{}", slot));
        cell.show("slot/icon");
        cell.show("exp");
    }
    for (int slot = 0; slot < kFodderSlots; ++slot) _selectcrys[std::size_t(slot)] = 0;
    _expUp = true;
    updates();
    playSound(sound::CrystalDone);
    tip("融合成功", TipStyle::Good);
}

}  // namespace qelt
