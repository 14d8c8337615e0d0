#include "game/hud/gains.h"

#include "engine/anim/skeleton.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/popups.h"
#include "framework/upward/building_menu.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/hud_layers.h"
#include "game/hud/notice_bar.h"
#include "game/hud/toast_lane.h"
#include "game/hud/top_bar.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/qz.h"
#include "state/rules/production.h"

namespace qelt {
namespace {

constexpr Tag kPowerAnimation = 1;

bool isTopBarCovered() {
    BuildingMenu* menu = buildingMenu();
    return (menu && menu->isUpgradeShowing()) || pop.isLevelShowing(Level::Building) ||
           pop.isLevelShowing(Level::Stacked);
}

class GainLabel : public Label {
public:
    explicit GainLabel(Count amount) : Label("+" + getFormatMoney(amount), 22) {
        setBold();
        setOutline(3, Color::hex(0x000000));
        setColor(kGainGreen);
        run(act::sequence(act::scaleBy(0.05F, 1.25F), settle(), act::delay(2), act::call([this] { _move = true; }),
                          rise()));
        // A screen that opens over the top bar hides the figure, so its gain would float over the screen's title.
        scheduleUpdate([this](float) { setVisible(!isTopBarCovered()); });
    }

    // Makes room for a newer one.
    void letGo() {
        setTag(kNoTag);
        if (std::exchange(_move, true)) return;
        stopAllActions();
        run(act::sequence(settle(), rise()));
    }

private:
    static Action settle() { return act::scaleTo(0.125F, 1); }
    static Action rise() {
        return act::sequence(act::parallel(act::moveBy(1, {0, 40}), act::fadeOut(1)), act::removeSelf());
    }

    bool _move = false;
};

// Each slot's label stands under its figure, below the whole top bar and the notice line that hangs under it in the
// city: the power pill lies between the figures and the bar's foot, where a gain read as power, and over the line it
// hid the ticker's words. Silver takes the first slot that oil and steel leave free, so its label follows the
// player's level; gold's stands over its own box.
Vec2 gainLabelPlace(Resource resource) {
    constexpr float kSlotX[]{175, 300, 420, 535, 655};
    constexpr Vec2 kGold{600, -60};
    const NoticeBar* notices = findHudElement<NoticeBar>();
    const float noticeLine = notices && notices->isVisible() ? notices->size().height : 0;
    const float fromTop = -(HudBars::kTopBarHeight + noticeLine + 28);
    const float top = float(qz.height);
    switch (resource) {
        case Resource::Gold: return {kGold.x, top + kGold.y};
        case Resource::Wood: return {kSlotX[0], top + fromTop};
        case Resource::Food: return {kSlotX[1], top + fromTop};
        case Resource::Stone: return {kSlotX[2], top + fromTop};
        case Resource::Iron: return {kSlotX[3], top + fromTop};
        default: break;
    }
    const auto level = dd.myinfo["level"];
    const std::size_t slot = 2 + std::size_t(level >= firstLevelWith(Resource::Stone)) +
                             std::size_t(level >= firstLevelWith(Resource::Iron));
    return {kSlotX[slot], top + fromTop};
}

}  // namespace

void addResLabel(Resource resource, Count amount) {
    if (isTopBarCovered()) return;
    Node& effects = hudLayers().layer(HudLayers::Layer::Effect);
    if (auto* earlier = effects.findChild<GainLabel>(Tag(resource))) earlier->letGo();

    auto& label = effects.add<GainLabel>(amount);
    label.setTag(Tag(resource));
    label.setPosition(gainLabelPlace(resource));
    // Our top bar has its power pill under the figures, where a bare figure read as a gain of power: a resource's
    // gain carries the icon of its slot after it. Gold's stands over its own box.
    const TopBar* bar = resource == Resource::Gold ? nullptr : findHudElement<TopBar>();
    if (const std::string& picture = bar ? bar->icon(resource).picture() : std::string(); !picture.empty()) {
        constexpr float kIconSize = 26;
        auto& icon = label.add<Image>(picture);
        icon.setSize({kIconSize, kIconSize});
        icon.setPosition({label.size().width + kIconSize / 2 + 2, label.size().height / 2});
    }
}

void dropFoundItem(int item) {
    const Vec2 centre{float(qz.width) / 2, float(qz.height) / 2};
    auto& icon = hudLayers().layer(HudLayers::Layer::Effect).add<Sprite>(getToolsIcon(item));
    icon.setScale(0.6F);
    icon.setPosition(centre);
    const Action fall = act::parallel(act::expoIn(act::moveTo(0.8F, {centre.x, 0})),
                                      act::sequence(act::delay(0.5F), act::fadeOut(0.3F)));
    icon.run(act::sequence(act::expoOut(act::moveBy(0.1F, {0, 30})), fall, act::removeSelf()));
}

void PowerGain::onCreate() {
    const auto animation = makeNode<Skeleton>("images/city/power/power");
    animation->setPosition(size().centre());
    addChild(animation, -1, kPowerAnimation);
}

void PowerGain::showGain(Count gain) {
    constexpr float kSecondsShown = 1.5F;
    setText("count", getFormatMoney(gain));
    if (isVisible()) return;
    showWhenLaneClear(*this, *child("count").parent(), [this] {
        child<Skeleton>(kPowerAnimation).play("Power growth_animation");
        setVisible(true);
        run(act::sequence(act::delay(kSecondsShown), act::hide()));
    });
}

}  // namespace qelt
