// `WorldControl`'s menus for land, fields, cities, camps and NPCs, and the server's details that complete them.
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "framework/upward/tutorial.h"
#include "game/world/menus/action_menu.h"
#include "game/world/world_control.h"
#include "game/world/world_map_layer.h"
#include "game/world/world_ui_layer.h"
#include "native/names.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr std::string_view kUnknown = "???";

// Only two resources have a level limit. At level 12 the first, from 11, is open, while the
// second, from 15, still gives the tip.
bool isTooEarlyFor(const Selection& field) {
    constexpr int kOil = 1, kOilLevel = 11, kSteel = 3, kSteelLevel = 15;
    const Long level = dd.myinfo["level"];
    return (field.res == kOil && level < kOilLevel) || (field.res == kSteel && level < kSteelLevel);
}

std::string titleOf(const Selection& cell) {
    if (cell.res_type == CellType::Empty) return cell.sharename;
    if (cell.res == site_kind::City && cell.uid > 0) return nameLevel(cell.sharename, cell.level);
    if (cell.res == site_kind::Camp && cell.uid > 0) return nameLevel(cell.sharename, cell.level);
    if (cell.res_type == CellType::Fort) return nameLevel(cell.sharename, cell.level);
    return std::string(kUnknown);
}

// The types exclude each other, so a cell causes one request at most. A camp is asked about only
// when somebody else holds it; an empty one or the player's own sends nothing.
void requestDetail(const CellRecord& cell) {
    if (cell.type == CellType::Resource) qz.net->rpc(resourceDetailRequest(cell.cid), Mask::Clear);
    if (cell.type == CellType::City) qz.net->rpc(cityDetailRequest(cell.cid), Mask::Clear);
    if (cell.type == CellType::Camp && cell.uid > 0 && cell.uid != dd.uid) {
        qz.net->rpc(campDetailRequest(cell.cid), Mask::Clear);
    }
}

}  // namespace

void WorldControl::showPannel(const CellRecord& cell, Vec2, bool showImage) {
    _worldUILayer->stopFollowing();
    playSound(sound::Click);
    // `closeOpenMenu` stands first so that a tap on any terrain, even one that can't be selected,
    // closes an open menu. Such a tap opens nothing new.
    if (closeOpenMenu() || !terrain_index::isSelectable(terrainOf(cell.cid))) return;
    // The image lookup takes the cell number less one: cell 1 asks for index 0. The selection
    // stays local until the level test has passed, so a refused tap leaves the former one in
    // `_cache`.
    Selection selection = selectionOf(cell, _worldUILayer->map().getCidImage(cell.cid - 1));
    if (isTooEarlyFor(selection)) return tip("司令部等级不足");

    _cache = std::move(selection);
    // `selection` has been moved from, so everything below reads `_cache`. `shareable` leans on
    // the order of `CellType`: it holds for `Camp` and the types before it.
    hudElement<ActionMenu>().open({.subject = cell.cid,
                                   .title = titleOf(_cache),
                                   .place = cell.cid,
                                   .choices = cellChoices(cell, dd.uid),
                                   .shareable = cell.type <= CellType::Camp,
                                   .icon = cell.type == CellType::Resource ? resourceIcon(_cache.res) : "",
                                   .picture = showImage ? _cache.image : "",
                                   .sizedByPlace = cell.type == CellType::Empty});
    // Sent once `_cache` and the menu are set, because the answer is matched against the selected
    // cell and then written into both.
    requestDetail(cell);
    tutorial().GuideCheck();
}

void WorldControl::showNpcPannel(const CellRecord& cell) {
    if (cell.type != CellType::Npc) return;
    // No ring and no selection here: the popup gets all it needs as arguments. For an NPC the
    // record's `uid` is the NPC's own id, while the popup's `uid` is the player's.
    pop.onShowPopDialog(screen::mapNpc, {.kind = MarchKind::AttackNpc,
                                         .cid = cell.cid,
                                         .uid = dd.uid,
                                         .unionid = cell.unionid,
                                         .level = cell.level,
                                         .name = cell.name,
                                         .tag = cell.tag,
                                         .npcid = cell.uid});
}

void WorldControl::showNpcPannelEx(const CellRecord& cell) {
    playSound(sound::Click);
    _cache = selectionOf(cell, std::string(kExploringPicture));
    // The cell's type is turned into a march kind by number, so the two enums have to agree on
    // this value.
    _cache.type = MarchKind(cell.type);
    _cache.npcid = cell.uid;
    _cache.sharename = langString("地下城堡");
    if (closeOpenMenu()) return;
    hudElement<ActionMenu>().open({.kind = MenuKind::Castle,
                                   .subject = cell.cid,
                                   .title = _cache.sharename,
                                   .place = cell.cid,
                                   .choices = castleChoices()});
}

void WorldControl::updatePannel(const ResourceDetail& detail) {
    constexpr int kLastOrdinaryResource = 6;
    // An answer can arrive after the player has moved on to another cell. It is dropped then, or
    // it would overwrite the wrong selection.
    if (!isCellSelected(detail.cid)) return;
    _cache.setOwner(detail);
    // `tick` records when these amounts were received, so that later progress can be worked out
    // from `speed` without asking again.
    _cache.field = {.cur = detail.left,
                    .gets = detail.gathered,
                    .carry = detail.carry,
                    .speed = detail.speed,
                    .tick = getServerTime()};
    refreshOwnerDetail();

    auto& menu = hudElement<ActionMenu>();
    // An earlier countdown would keep writing its own title over the new one, so it is stopped
    // first. A new one starts last, and only for a field that somebody holds with a resource
    // numbered up to 6. Otherwise the amount stands still.
    menu.stopCountdown();
    menu.setTitle(getFormatMoney(detail.left));
    menu.setIcon(resourceIcon(detail.type));
    if (detail.uid > 0 && _cache.res <= kLastOrdinaryResource) menu.countDown(_cache.field);
}

void WorldControl::updateCityPannel(const CityDetail& detail) {
    if (!isCellSelected(detail.cid)) return;
    _cache.setOwner(detail);
    refreshOwnerDetail();
    // A tag of any other length than the map's is left out, and the name then stands alone.
    const std::string owner = taggedName(detail.tag.size() == kMapTagWidth ? detail.tag : "", detail.name);
    hudElement<ActionMenu>().setTitle(nameLevel(owner, detail.cityLevel));
}

void WorldControl::updateCampPannel(const CellDetail& detail) {
    // Unlike the field and city answers, this one leaves the menu's title alone and refreshes only
    // the owner's details.
    if (!isCellSelected(detail.cid)) return;
    _cache.setOwner(detail);
    refreshOwnerDetail();
}

}  // namespace qelt
