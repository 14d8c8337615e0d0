// The game's static tables, as read from the config database (loader.h). `dd` derives from this, and the stand-in
// server keeps a copy of its own. To read a row, include the header of its topic.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "state/config/table.h"

namespace qelt {

// city_rows.h
struct BuildingRow;
struct BuildingLevelRow;
struct PlotRow;
struct TecRow;
struct TecShowRow;
struct TecLevelRow;
struct AlchemistSkillRow;
struct AlchemistLevelRow;
// item_rows.h
struct PropRow;
struct SynthesisRow;
struct EffectRow;
struct BuffShowRow;
struct AppearanceRow;
struct ChargeRow;
// army_rows.h
struct SoldierRow;
struct HeroRow;
struct HeroLevelRow;
struct HeroSkillRow;
struct ArmRow;
struct EquipRow;
struct GemRow;
struct CrystalRow;
struct CrystalLevelRow;
struct OfficeRow;
// world_rows.h
struct WorldResRow;
struct NpcRow;
struct StrongholdRow;
struct UnionTecRow;
struct UnionGiftRow;
struct ActivityTypeRow;

// The key in `cfgPosOrder` of the plots for buildings that have no list of their own.
inline constexpr int kAnyBuildingPlots = 1000;

struct Config {
    Config();
    Config(const Config&);
    Config(Config&&) noexcept;
    Config& operator=(const Config&);
    Config& operator=(Config&&) noexcept;
    ~Config();

    ConfigTable<BuildingRow> cfgBuilding;
    std::vector<int> cfgBuildingOrder;  // building ids in display order
    LevelTable<BuildingLevelRow> cfgBuildingUp;
    ConfigTable<PlotRow> cfgPos;
    std::map<int, std::vector<int>> cfgPosOrder;  // read it with plotOrder()
    ConfigTable<TecRow> cfgTec;
    ConfigTable<TecShowRow> cfgTecShow;
    ConfigTable<TecLevelRow> cfgTecLv;  // by tecLevelId()
    ConfigTable<AlchemistSkillRow> Cfg_Alchemist_Skill;
    ConfigTable<AlchemistLevelRow> Cfg_Alchemist_Lv;

    ConfigTable<PropRow> cfgProp;
    std::vector<int> cfgPropOrder;  // item ids in display order
    ConfigTable<SynthesisRow> cfgPropsynthersis;
    ConfigTable<EffectRow> cfgEffect;
    ConfigTable<BuffShowRow> cfgBuffShow;
    ConfigTable<AppearanceRow> cfgAppearance;
    ConfigTable<ChargeRow> cfgCharge;

    ConfigTable<SoldierRow> cfgSoldier;
    std::map<int, std::string> cfgSoldierIndex;                // soldier id to its column in the troop tables ("b1")
    std::map<std::string, int, std::less<>> cfgSoldierIndex2;  // and back
    ConfigTable<HeroRow> cfgHero;
    LevelTable<HeroLevelRow> cfgHeroUp;  // by star and level
    ConfigTable<HeroSkillRow> cfgHeroSkill;
    ConfigTable<ArmRow> cfgArms;
    ConfigTable<EquipRow> cfgEquip;
    ConfigTable<GemRow> cfgGems;
    ConfigTable<CrystalRow> cfgCrystal;
    LevelTable<CrystalLevelRow> cfgCrystalLevelUp;  // by colour and level
    ConfigTable<OfficeRow> cfgOffice;

    ConfigTable<WorldResRow> cfgWorldRes;
    ConfigTable<NpcRow> cfgNpc;
    ConfigTable<StrongholdRow> cfgStrongHold;  // by place in the list, not by id
    ConfigTable<UnionTecRow> cfgUnionTec;
    ConfigTable<UnionGiftRow> cfgUnionGift;
    ConfigTable<ActivityTypeRow> Cfg_Activity_type;

    // The plots to try, in order, when a place for this building is wanted.
    const std::vector<int>& plotOrder(int bid) const;
    // Takes back what the mall of an earlier login wrote into `cfgProp`.
    void resetShopPrices();
    // Marks the item as sold in the mall at this price; an unknown id gets a row with nothing else.
    void setShopPrice(int id, std::int64_t price);
};

}  // namespace qelt
