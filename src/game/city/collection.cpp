/*
 * Runs a collection from tap to reply. makeEffects() hides the plot's ready tag, then sends off
 * either resource icons or power stars and asks the server to collect. The icons only pulse the
 * top bar when they land; its figure is set by onResourceGain() when the reply comes, and a
 * refusal puts the tag back. Gift lists use the same flyers through showResRews(), where
 * showEffects3() sets the figure itself.
 */
#include "game/city/collection.h"

#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "framework/net_layer.h"
#include "framework/sounds.h"
#include "framework/upward/hud_layers.h"
#include "framework/upward/toasts.h"
#include "framework/upward/tutorial.h"
#include "game/city/building_sprite.h"
#include "game/city/city_layer.h"
#include "game/city/city_replies.h"
#include "game/city/plot_markers.h"
#include "game/hud/top_bar.h"
#include "message/city_message.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/rules/production.h"

namespace qelt {
namespace {

struct Flyer {
    const char* frames;  // the start of the names of its ten
    int sound;
};

// Rows are found by their distance from Stone, so they must keep the enum's order. A resource
// before Stone, or more than five after it, would read outside the table.
Flyer flyerOf(Resource resource) {
    constexpr Flyer kFlyers[]{{"youtong_", 805}, {"muban_", 802}, {"gangtie_", 804},
                              {"mianbao_", 803}, {"yinbi_", 806}, {"charge_jinbi_", 213}};
    return kFlyers[int(resource) - int(Resource::Stone)];
}

Sprite& addToHud(std::string_view picture, Vec2 at) {
    auto& sprite = hudLayers().layer(HudLayers::Layer::Effect).add<Sprite>(picture);
    sprite.setPosition(at);
    return sprite;
}

Sprite& addTumbling(Resource resource, Vec2 at) {
    const auto frameName = [&](int n) { return fmt::format("{}{}.png", flyerOf(resource).frames, n); };
    std::vector<Frame> frames;
    for (int n = 0; n < 10; ++n) frames.push_back(pictures().get(frameName(n)));
    Sprite& icon = addToHud(frameName(0), at);
    // The animation has no end of its own: it stops when the sprite is removed, so a flight must
    // finish with landOn().
    icon.run(act::forever(act::animate(std::move(frames), 0.03F)));
    return icon;
}

// Removal has to be the last step, since it takes away the node that runs the sequence.
Action landOn(Resource resource) {
    return act::sequence(act::call([resource] { hudElement<TopBar>().pulse(resource); }), act::removeSelf());
}

// One for each tenth of the capacity that is filled.
int iconsFor(int pos) {
    const auto output = dd.myResInfo.find(pos);
    const Count limit = output == dd.myResInfo.end() ? 0 : output->second.limit;
    // Rounds up: 250 stored of 1000 gives (2500 + 999) / 1000 = 3. A plot without output, or with
    // a limit of 0, gives 0 tenths, which the clamp turns into 2 icons.
    const Count tenths = limit > 0 ? (10 * storedAt(output->second, getServerTime()) + limit - 1) / limit : 0;
    return int(std::clamp<Count>(tenths, 2, 10));
}

void showEffects1(int pos, Resource resource, Vec2 point) {
    for (int i = 1, icons = iconsFor(pos); i <= icons; ++i) {
        // The middle point of the curve lies below the start and up to about 80 to either side, so
        // the icons dip and spread before they rise. Each takes 0.2 longer than the one before:
        // 1.2 for the first, 3 for the tenth.
        const Vec2 swing{float(gameRandom().between(-80, 79)), float(gameRandom().between(-80, -41))};
        const Action flight = act::splineTo(1 + 0.2F * float(i), {point, point + swing, flyTarget(resource)});
        addTumbling(resource, point).run(act::sequence(flight, landOn(resource)));
    }
    playSound(flyerOf(resource).sound);
    // Sent once for the plot, however many icons fly, and without waiting for them to land.
    qz.net->postMessage(collectRequest(pos));
    tutorial().GuideCheck();
}

void showEffects2(int pos, QueueType batch, Vec2 point) {
    const Vec2 target = powerStarTarget();
    for (int i = 1; i <= 6; ++i) {
        const float seconds = 1 + 0.1F * float(i);
        const Action flight = act::parallel(act::easeIn(act::moveTo(seconds, target), seconds),
                                            act::scaleTo(seconds, 0.5F), act::fadeOut(seconds));
        addToHud("power_star.png", point)
            .run(act::sequence(flight, act::call([] { hudElement<TopBar>().pulsePower(); }), act::removeSelf()));
    }
    // With no row for this queue the stars still fly, but nothing is collected and no sound plays.
    if (!dd.mylists.findRow("type", batch)) return;
    collectBatch(batch, pos);
    playSound(sound::Muster);
}

// The icons start together and leave 0.1 apart. The gain goes to the top bar at once, while they
// are still in the air.
void showEffects3(Resource resource, Vec2 point, int icons, Count gain) {
    for (int i = 1; i <= icons; ++i) {
        Sprite& icon = addTumbling(resource, point);
        if (resource == Resource::Gold) icon.setScale(0.5F);
        icon.run(act::sequence(act::delay(0.1F * float(i)), act::moveTo(0.5F, flyTarget(resource)), landOn(resource)));
    }
    playSound(flyerOf(resource).sound);
    hudElement<TopBar>().setResource(resource, gain);
}

}  // namespace

// Flyers aim at the top bar's slots a little under its top, not at the icons themselves, and bounce the icon when they
// get there. Silver's slot moves right as oil and steel come into play.
Vec2 flyTarget(Resource resource) {
    constexpr float kBarLeft = 104;
    constexpr float kSlotX[]{29, 150, 269, 389, 508};
    const float top = float(qz.height);
    std::size_t slot = 0;
    switch (resource) {
        // Gold has no entry in kSlotX; its place is read from the bar's own layout at each call.
        case Resource::Gold: return {hudElement<TopBar>().child("gold").screenBounds().x + 35, top - 60};
        case Resource::Wood: slot = 0; break;
        case Resource::Food: slot = 1; break;
        case Resource::Stone: slot = 2; break;
        case Resource::Iron: slot = 3; break;
        case Resource::Silver: {
            // Below both levels Silver takes slot 2, at x = 104 + 269 = 373; once Stone and Iron
            // are both in play it takes slot 4, at 612.
            const auto level = dd.myinfo["level"];
            slot = 2 + std::size_t(level >= firstLevelWith(Resource::Stone)) +
                   std::size_t(level >= firstLevelWith(Resource::Iron));
            break;
        }
    }
    return {kBarLeft + kSlotX[slot], top - 80};
}

Vec2 powerStarTarget() {
    return {190, float(qz.height) - 80};
}

std::optional<QueueType> batchQueueOf(int bid) {
    if (bid == building::Barracks) return queue::Training;
    if (bid == building::Wall) return queue::Wall;
    if (bid == building::SiegeWorkshop) return queue::Siege;
    return std::nullopt;
}

void makeEffects(int pos, Vec2 point) {
    const int bid = dd.mybuilds.findRow("pos", pos).as<int>("bid");
    PlotMarkers& markers = city().markers();
    if (bid <= 0 || !markers.hasResTag(pos)) return;
    // Hidden before anything is sent: readyPlotsAt() passes over hidden tags, so a finger that
    // stays on this one does not collect again at each move.
    markers.hideResTag(pos);
    if (const auto resource = resourceMadeBy(bid)) return showEffects1(pos, *resource, point);
    showEffects2(pos, batchQueueOf(bid).value_or(queue::Siege), point);
}

void onResourceGain(const ResourceGain& gain) {
    const int pos = int(gain.pos);
    // makeEffects() hid the tag before the answer was known, so a refusal shows it again and the
    // player can retry.
    if (refuse(gain.code)) {
        city().markers().restoreResTag(pos);
        return;
    }
    if (BuildingSprite* plot = city().findPlot(pos); plot && gain.amount > 0) plot->showGetRes(gain.amount);
    if (gain.item > 0) toasts().showGetItem(int(gain.item));
    if (const auto resource = resourceMadeBy(gain.bid)) hudElement<TopBar>().setResource(*resource, gain.amount);
}

void showResRews(std::string_view rewards) {
    constexpr int kIcons = 5;
    if (!pictures().hasSheet(PlotMarkers::kSheet)) return;
    float x = 100;
    for (const Gift& gift : giftPack(rewards)) {
        // Moves on before the kind is checked, so a gift that is no resource leaves a gap: if the
        // second of three is skipped, the others rest at x = 160 and 280.
        x += 60;
        // Keeps flyerOf() inside its table. The cast below relies on GiftKind and Resource
        // numbering Stone to Gold alike.
        if (gift.kind < GiftKind::Stone || gift.kind > GiftKind::Gold) continue;
        const auto resource = Resource(gift.kind);
        const Vec2 rest{x, float(qz.height) - 280};
        Sprite& icon = addToHud(fmt::format("{}0.png", flyerOf(resource).frames), rest + Vec2{0, 60});
        icon.setOpacity(100);
        icon.run(act::sequence(act::parallel(act::backOut(act::moveTo(1, rest)), act::fadeIn(0.5F)),
                               act::call([=] { showEffects3(resource, rest, kIcons, gift.count); }),
                               act::removeSelf()));
    }
}

}  // namespace qelt
