/*
 * Builds what is drawn for one map cell: a body at the cell's centre and a name plate below it. An
 * empty cell gets scenery, a player's or neutral holding its picture, and an NPC a skeleton in one
 * of its poses; the cell's effects are added on top. Variety in the scenery comes from rolls on
 * the cell's coordinates, so it needs no stored state. The plate is built first and moved
 * afterwards, because the move depends on the size of its texts.
 */
#include "native/map/cell_figures.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/layout.h"
#include "engine/ui/progress.h"
#include "native/cell_noise.h"
#include "native/map/map_store.h"
#include "native/names.h"

namespace qelt {
namespace {

constexpr float kFootHeight = 72;  // of the cell's centre above the lower edge of every standing picture
constexpr float kPlateDrop = 52;
// Of a neighbour's picture, from its centre across, and what a name keeps clear of it.
constexpr float kNeighbourReach = 72, kPlateClearance = 6;
constexpr int kSceneryKinds = 4, kDecorKinds = 8;
constexpr int kDecorShare = 420;  // of `kNoiseRange`
constexpr int kSkinScale = 100;

// Each choice has a number of its own, so that the kind of picture, the decoration and the two
// shifts are rolled separately.
enum Seed : std::uint32_t { Kind = 11, Decor, ShiftX, ShiftY };

std::string sceneryPicture(const MapPlan& plan, std::string_view name, CellXY at, int kinds) {
    // Picture numbers begin at 1: a roll of 421 among 4 kinds gives 421 % 4 + 1 = 2.
    return fmt::format("world/{}{}_{}.png", name, cellRoll(at, Kind) % kinds + 1, int(plan.season));
}

Sprite& addStanding(Node& body, std::string_view picture) {
    auto& sprite = body.add<Sprite>(picture);
    // Puts the anchor 72 above the lower edge whatever the height: 0.5 for a picture 144 high,
    // 0.25 for one of 288. The lower bound of 1 avoids dividing by zero.
    sprite.setAnchor({0.5F, kFootHeight / std::max(sprite.size().height, 1.0F)});
    return sprite;
}

// Off the cell's centre, so that the grid doesn't show.
void addWild(Node& body, CellXY at, std::string_view picture, float spread) {
    // Centred on zero: with a spread of 0.4, a roll of 0 gives -0.2 of a tile and a roll of half
    // the range gives 0.
    const auto shift = [&](Seed seed) { return (float(cellRoll(at, seed)) / kNoiseRange - 0.5F) * spread; };
    addStanding(body, picture).setPosition(shift(ShiftX) * MapPlan::kTileWidth, shift(ShiftY) * MapPlan::kTileHeight);
}

void addScenery(Node& body, const MapPlan& plan, CellXY at) {
    const bool decorated = cellRoll(at, Decor) < kDecorShare;
    switch (plan.terrainAt(at)) {
        case Terrain::Open:
            if (decorated) addWild(body, at, sceneryPicture(plan, "decor", at, kDecorKinds), 0.4F);
            break;
        case Terrain::Lake:
            if (decorated) addStanding(body, "world/ripples.png");
            break;
        case Terrain::Forest:
        case Terrain::Mountain: addWild(body, at, terrainPicture(plan, at), 0.14F); break;
        case Terrain::StrongSpace: addStanding(body, "world/paving.png"); break;
        case Terrain::Tower: addStanding(body, "world/tower_base.png"); break;
        // Adds nothing, so without effects the cell ends up with no body.
        case Terrain::Stronghold: break;
    }
}

bool isPoseOf(const Occupant* npc, int effect) {
    // An NPC's poses are numbered upwards from its own image, so the same effect can be a pose of
    // one NPC and mean nothing to another.
    return npc && npc->isNpc() && effect >= npc->image && effect <= npc->image + map_effect::kNpcBeaten;
}

void addNpc(Node& body, const Occupant& npc, int pose) {
    if (npc.image == 0) return;
    auto& figure = body.add<Skeleton>(npcSkeleton(npc.image));
    // Being beaten outranks the pose that an effect asks for.
    if (npc.beaten || pose == map_effect::kNpcBeaten) return figure.play("beaten");
    figure.loop(pose == map_effect::kNpcFighting ? "fight" : "stand");
}

void addEffect(Node& body, int effect) {
    body.add<Skeleton>(fmt::format("images/world/effects/{}", effect)).loop("play");
}

std::string pictureOf(const Occupant& occupant) {
    switch (occupant.record.type) {
        case CellType::Resource: return fmt::format("world/{}.png", occupant.image);
        case CellType::City: return cityPicture(occupant.record.level);
        case CellType::Fort: return kFortPicture;
        default: return occupant.isPlayerStronghold ? "world/outpost.png" : "world/800.png";
    }
}

void addHolding(Node& body, const Occupant& occupant, Side side) {
    const CellRecord& record = occupant.record;
    addStanding(body, pictureOf(occupant));
    if (record.type == CellType::City) {
        // Works from left to right: the remainder drops the captive part, and the division then
        // leaves the protected mark in front.
        const bool isProtected = record.avatar % kCaptiveAvatar / kProtectedAvatar == 1;
        if (isProtected) body.add<Skeleton>("images/world/shield").loop("play");
    } else if (record.uid > 0 || record.type == CellType::Fort) {
        addStanding(body, "world/banner.png").setColor(colorOf(side));
    }
}

int levelOf(const Occupant& occupant) {
    const CellRecord& record = occupant.record;
    // Comes before the type, whose special readings don't apply to a player's stronghold.
    if (occupant.isPlayerStronghold) return record.level;
    switch (record.type) {
        // A city's level carries its skin in the last two digits: 1203 is level 12 with skin 3.
        case CellType::City: return record.level / kSkinScale;
        // Takes the avatar's last four digits without the very last: 70253 gives 253, then 25.
        case CellType::Camp: return int(record.avatar % 10'000 / 10);
        case CellType::Fort: return fortLevel(record.avatar);
        default: return record.level;
    }
}

Ref<Node> makePlate(const MapPlan& plan, const Occupant& occupant, Side side, Vec2 position) {
    const CellRecord& record = occupant.record;
    // A fort without a name of its own shows the plan's general one.
    const bool isBareFort = record.type == CellType::Fort && record.name.empty();
    const std::string name = taggedName(record.tag, isBareFort ? plan.fortName : record.name);
    const int level = levelOf(occupant);
    const Ref<Widget> plate = loadLayout("world/mapPlate");
    plate->show("level", level > 0);
    plate->setText("level", std::to_string(level));
    plate->show("name", !name.empty());
    plate->setText("name", name);
    plate->child("name").setColor(colorOf(side));
    if (occupant.isNpc()) {
        plate->child<Widget>("level").setSkin("badge");
        plate->show("blood", occupant.blood < kFullBlood);
        plate->child<ProgressBar>("blood").setRatio(double(occupant.blood), kFullBlood);
    }
    plate->setPosition(position);
    return plate;
}

// A long name reaches under the picture of the neighbour that stands lower on the map to one side; it moves away
// from that side, so far as it must. Between two such neighbours it stays in the middle.
float plateShift(const MapPlan& plan, const MapStore& store, CellXY at, const Widget& plate) {
    // Any occupant counts, NPCs included, but scenery doesn't.
    const auto held = [&](CellXY next) { return store.occupantOf(cellId(next, plan.width)) != nullptr; };
    const bool right = held({at.x + 1, at.y}), left = held({at.x, at.y + 1});
    if (right == left) return 0;
    constexpr float kLevelWidth = 32, kOverlap = 12;
    const bool named = plate.child("name").isVisible(), levelled = plate.child("level").isVisible();
    // The level overlaps the name, so beside a name it adds 32 - 12 = 20, and alone it takes 32.
    const float width =
        (named ? plate.child("name").size().width : 0) + (levelled ? kLevelWidth - (named ? kOverlap : 0) : 0);
    const float room = MapPlan::kTileWidth / 2 - kNeighbourReach - kPlateClearance;
    // Half the plate lies on each side of the centre. Were the room 40, a plate 120 wide would
    // move by 60 - 40 = 20, and one 80 wide not at all.
    const float shift = std::max(0.0F, width / 2 - room);
    return right ? -shift : shift;
}

}  // namespace

std::string npcSkeleton(int mapImage) {
    return fmt::format("images/world/npc/{}", mapImage);
}

std::string cityPicture(int baseInfo) {
    // 703 is level 7 with skin 3: it shows "world/3.png" if there is such a picture, else
    // "world/12.png" for its level.
    const int level = baseInfo / kSkinScale, skin = baseInfo % kSkinScale;
    // A skin that is newer than this client's pictures shows as none.
    if (std::string worn = fmt::format("world/{}.png", skin); skin != 0 && pictures().find(worn)) return worn;
    return level <= 5 ? "world/11.png" : level <= 10 ? "world/12.png" : "world/13.png";
}

std::string terrainPicture(const MapPlan& plan, CellXY at) {
    switch (plan.terrainAt(at)) {
        case Terrain::Open: return "world/land.png";
        case Terrain::Forest: return sceneryPicture(plan, "forest", at, kSceneryKinds);
        case Terrain::Mountain: return sceneryPicture(plan, "mountain", at, kSceneryKinds);
        case Terrain::Lake: return "world/lake.png";
        case Terrain::Tower: return "world/702.png";
        // Strongholds and the space around them share the paving.
        default: return "world/paving.png";
    }
}

CellFigures makeCellFigures(const MapPlan& plan, const MapStore& store, int cid) {
    const CellXY at = cellXY(cid, plan.width);
    const Occupant* occupant = store.occupantOf(cid);
    const std::vector<int>& effects = store.effectsOf(cid);
    const auto isPose = [occupant](int effect) { return isPoseOf(occupant, effect); };
    const Side side =
        occupant && !occupant->isNpc() ? store.sideOf(occupant->record.uid, occupant->record.avatar) : Side::Neutral;

    CellFigures figures{makeNode(), nullptr};
    Node& body = *figures.body;
    if (!occupant) {
        addScenery(body, plan, at);
    } else if (!occupant->isNpc()) {
        addHolding(body, *occupant, side);
    } else if (std::ranges::none_of(effects, isPose)) {
        addNpc(body, *occupant, 0);
    }
    for (const int effect : effects) {
        // Poses are tested first, since an NPC's image numbers might also lie in the range of the
        // effects. The difference is the pose: image + 1 gives 1.
        if (isPose(effect)) {
            addNpc(body, *occupant, effect - occupant->image);
        } else if (effect == map_effect::Battle || effect >= map_effect::Stronghold) {
            addEffect(body, effect);  // any other is the pose of an NPC that has left
        }
    }
    body.setPosition(plan.centreOf(at));
    if (occupant) body.setName("holding");  // what a menu's title keeps off
    // Happens for undecorated open land or an NPC without an image, for instance. The reference to
    // the body may not be used after this.
    if (body.children().empty()) figures.body = nullptr;
    if (occupant && !occupant->beaten) {
        const Ref<Node> plate = makePlate(plan, *occupant, side, plan.centreOf(at) - Vec2{0, kPlateDrop});
        // The cast relies on makePlate, which returns a widget as a plain node. The shift has to
        // wait until the texts are set, as they decide the width.
        plate->setPosition(plate->position() + Vec2{plateShift(plan, store, at, static_cast<Widget&>(*plate)), 0});
        figures.plate = plate;
    }
    return figures;
}

}  // namespace qelt
