// `WorldControl`'s menus for strongholds and for the cores, towers and strong space of the districts.
#include "framework/sounds.h"
#include "framework/upward/tutorial.h"
#include "game/world/menus/action_menu.h"
#include "game/world/world_control.h"
#include "game/world/world_map_layer.h"
#include "game/world/world_ui_layer.h"
#include "state/dd.h"
#include "state/lang.h"

namespace qelt {
namespace {

// Gives 0 for a null site, so that a failed lookup can be stored as an id.
int idOf(const Site* site) {
    return site ? site->id : 0;
}

// A stronghold or a district core, by any of its cells.
Selection strongholdAt(int cid, site_kind::Id kind, std::string image) {
    // Live records are keyed by the site's anchor, so a tap on any of its cells must be brought to
    // that one id before the lookup. A site without a record gets id 0.
    const int anchor = siteAnchor(cid, dd.KSRoom > 0);
    const auto live = dd.sites._Stronghold.find(anchor);
    return {.cid = anchor,
            .id = live == dd.sites._Stronghold.end() ? 0 : live->second.id,
            .type = MarchKind::RallyStronghold,
            .res = kind,
            .image = std::move(image),
            .sharename = langString("据点")};
}

}  // namespace

void WorldControl::openSiteMenu(Selection site, MenuContent content) {
    // The selection is stored first because the content is filled from `_cache`; `site` has been
    // moved from and must not be read after this.
    _cache = std::move(site);
    content.subject = content.place = _cache.cell();
    content.title = _cache.sharename;
    hudElement<ActionMenu>().open(content);
}

void WorldControl::showStronghold(int cid, SiteMenu menu) {
    playSound(sound::Click);
    // When a menu was open to be closed, the tap ends there and no new one opens.
    if (closeOpenMenu()) return;
    Selection site = strongholdAt(cid, site_kind::Stronghold, "images/icon/world/stronghold.png");
    // `site.cid` is the anchor by now, not the tapped cell, so it matches the key of the live
    // records.
    const auto live = dd.sites._Stronghold.find(site.cid);
    // In a cross-server room the site is 3 by 3 and its badge stands inside the ring.
    const bool badged = dd.KSRoom == 0 && live != dd.sites._Stronghold.end() &&
                        (live->second.state == SiteState::Contest || live->second.state == SiteState::Protected);
    openSiteMenu(std::move(site), {.choices = strongholdChoices(menu, dd.KSRoom != 0), .overBadge = badged});
}

void WorldControl::showStronghold2(int cid, SiteMenu menu) {
    playSound(sound::Click);
    if (closeOpenMenu()) return;
    Selection core = strongholdAt(cid, site_kind::Core, "images/active/861.png");
    // `id` comes from the live record, but `uid` from the fixed list of district cores, looked up
    // by the tapped cell.
    core.uid = idOf(findSite(districtCores(), cid));
    openSiteMenu(std::move(core), {.choices = coreChoices(menu)});
}

void WorldControl::showTower(int cid, TowerMenu menu) {
    playSound(sound::Click);
    // The order matters: a cell without a tower record returns before `closeOpenMenu` is called
    // and so leaves an open menu as it is, whereas the terrain is tested only after that call.
    if (!dd.sites._Tower.contains(cid) || closeOpenMenu() || terrainOf(cid) != terrain_index::Tower) return;
    openSiteMenu({.cid = cid,
                  .id = idOf(districtOfTower(cid)),
                  .type = MarchKind::RallyStronghold,
                  .res = site_kind::Tower,
                  .image = "world/702.png",
                  .sharename = langString("哨塔")},
                 {.choices = towerChoices(menu)});
}

void WorldControl::showStrongSpace(int cid) {
    playSound(sound::Click);
    if (closeOpenMenu() || terrainOf(cid) != terrain_index::StrongSpace) return;
    // The picture is asked for with the cell id less one: cell 1 asks for 0.
    openSiteMenu(selectionOf({.cid = cid}, _worldUILayer->map().getCidImage(cid - 1)),
                 {.choices = strongSpaceChoices(), .shareable = true});
    tutorial().GuideCheck();
}

}  // namespace qelt
