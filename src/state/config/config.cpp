/*
 * Gives each config table its database name, reports rows that are not there, and keeps the mall's
 * prices in the item table. The order of the price calls matters: resetShopPrices goes before the
 * setShopPrice calls of a login, since it would wipe prices already set.
 */
#include "state/config/config.h"

#include "engine/base/diagnostics.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/config/world_rows.h"

namespace qelt {

void diagnoseMissingRow(const char* table, std::int64_t key) {
    diagnose("{} has no row {}", table, key);
}

void diagnoseMissingRow(const char* table, std::int64_t key, std::int64_t level) {
    diagnose("{} has no row {} at level {}", table, key, level);
}

// Only names are handed over here; no row is read. cfgArms and cfgEquip share one name,
// cfg_equipment, under two row types.
Config::Config()
    : cfgBuilding("cfg_build"),
      cfgBuildingUp("cfg_build_upgrade"),
      cfgPos("cfg_build_pos"),
      cfgTec("cfg_tec"),
      cfgTecShow("cfg_tec_show"),
      cfgTecLv("cfg_tec_levelup"),
      Cfg_Alchemist_Skill("cfg_lianjin_skill"),
      Cfg_Alchemist_Lv("cfg_lianjinlv"),
      cfgProp("cfg_props"),
      cfgPropsynthersis("cfg_propsynthesis"),
      cfgEffect("cfg_effect"),
      cfgBuffShow("cfg_buff_show"),
      cfgAppearance("cfg_appearance"),
      cfgCharge("cfg_charge"),
      cfgSoldier("cfg_soldier"),
      cfgHero("cfg_hero"),
      cfgHeroUp("cfg_hero_levelup"),
      cfgHeroSkill("cfg_buffcorpse"),
      cfgArms("cfg_equipment"),
      cfgEquip("cfg_equipment"),
      cfgGems("cfg_gem"),
      cfgCrystal("cfg_crystal"),
      cfgCrystalLevelUp("cfg_crystal_lvup"),
      cfgOffice("cfg_nob"),
      cfgWorldRes("cfg_resource"),
      cfgNpc("cfg_npctroops"),
      cfgStrongHold("cfg_stronghold"),
      cfgUnionTec("cfg_league_tec"),
      cfgUnionGift("cfg_league_gift"),
      Cfg_Activity_type("cfg_activity_type") {}

// Defaulted here because config.h only declares the row types, while copying or destroying the
// tables needs them complete.
Config::Config(const Config&) = default;
Config::Config(Config&&) noexcept = default;
Config& Config::operator=(const Config&) = default;
Config& Config::operator=(Config&&) noexcept = default;
Config::~Config() = default;

const std::vector<int>& Config::plotOrder(int bid) const {
    static const std::vector<int> none;
    auto list = cfgPosOrder.find(bid);
    // Only a missing list falls back to key 1000; one that exists but is empty is returned as it
    // is.
    if (list == cfgPosOrder.end()) list = cfgPosOrder.find(kAnyBuildingPlots);
    return list == cfgPosOrder.end() ? none : list->second;
}

void Config::resetShopPrices() {
    for (const int id : cfgProp.keys()) {
        PropRow& item = cfgProp.edit(id);
        item.shop = 0;
        // setShopPrice leaves listPrice alone, so an item listed at 100 and sold at 80 goes back
        // to 100.
        item.value = item.listPrice;
    }
}

void Config::setShopPrice(int id, std::int64_t price) {
    PropRow& item = cfgProp.edit(id);
    // Needed for an unknown id, whose new row holds nothing yet.
    item.id = id;
    item.shop = 1;
    item.value = price;
}

}  // namespace qelt
