// Which column of the config database fills which field of a row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "state/config/config.h"

namespace qelt {

// A field that is an optional text is for a column that the table may lack: it stays empty then, quietly.
struct RowColumn {
    const char* name;
    std::variant<int*, std::int64_t*, double*, std::string*, std::optional<std::string>*> field;
};
using RowColumns = std::vector<RowColumn>;

RowColumns columnsOf(BuildingRow& row);
RowColumns columnsOf(BuildingLevelRow& row);
RowColumns columnsOf(PlotRow& row);
RowColumns columnsOf(TecRow& row);
RowColumns columnsOf(TecShowRow& row);
RowColumns columnsOf(TecLevelRow& row);
RowColumns columnsOf(AlchemistSkillRow& row);
RowColumns columnsOf(AlchemistLevelRow& row);
RowColumns columnsOf(PropRow& row);
RowColumns columnsOf(SynthesisRow& row);
RowColumns columnsOf(EffectRow& row);
RowColumns columnsOf(BuffShowRow& row);
RowColumns columnsOf(AppearanceRow& row);
RowColumns columnsOf(ChargeRow& row);
RowColumns columnsOf(SoldierRow& row);
RowColumns columnsOf(HeroRow& row);
RowColumns columnsOf(HeroLevelRow& row);
RowColumns columnsOf(HeroSkillRow& row);
RowColumns columnsOf(ArmRow& row);
RowColumns columnsOf(EquipRow& row);
RowColumns columnsOf(GemRow& row);
RowColumns columnsOf(CrystalRow& row);
RowColumns columnsOf(CrystalLevelRow& row);
RowColumns columnsOf(OfficeRow& row);
RowColumns columnsOf(WorldResRow& row);
RowColumns columnsOf(NpcRow& row);
RowColumns columnsOf(StrongholdRow& row);
RowColumns columnsOf(UnionTecRow& row);
RowColumns columnsOf(UnionGiftRow& row);
RowColumns columnsOf(ActivityTypeRow& row);

}  // namespace qelt
