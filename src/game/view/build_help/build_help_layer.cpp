/*
 * Shows a building's level table from the config, using the table and intro of LevelTableScreen.
 * onShowBuildHelp stores the building and level, sets title, headers and intro, and empties the
 * rows. onStart then fills them through initInfo, which relies on the headers being set already,
 * as their number decides how many values a row shows.
 */
#include "game/view/build_help/build_help_layer.h"

#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"

namespace qelt {
namespace {

std::vector<std::string_view> headersOf(int bid) {
    switch (bid) {
        case building::Treasury: return {"保护量", "减少粮耗"};
        case building::Watchtower: return {"反侦察能力"};
        case building::Blacksmith: return {"锻造速度"};
        case building::Wall: return {"城防容量"};
        case building::Research: return {"研发速度"};
        case building::WarCollege: return {"经验加成"};
        case building::OilWell:
        case building::LumberMill:
        case building::SteelMill:
        case building::Farm: return {"产量", "生产上限"};
        case building::Residence: return {"产量", "生产上限", "单次征兵上限"};
        case building::SiegeWorkshop: return {"制造速度"};
        default: return {};
    }
}

// A percentage is given only for an effect whose config value is 10, where an amount of 125 means
// 12.5 percent. The test for effect > 0 comes first, so that an effect of 0 is never looked up.
std::string valueText(const Bonus& bonus) {
    constexpr int kTenthsOfPercent = 10;
    const auto& [effect, amount] = bonus;
    return effect > 0 && dd.cfgEffect[effect].value == kTenthsOfPercent ? tenthsAsPercent(amount) : showKM(amount);
}

}  // namespace

void buildHelpLayer::onShowBuildHelp(const BuildHelpArgs& args) {
    bid = args.bid;
    lv = args.level;
    initTitle();
    showIntro(bid, lv);
    clearLevels();
}

void buildHelpLayer::initTitle() {
    setText("title", langString(dd.cfgBuilding[bid].name));
    std::vector<std::string> headers;
    for (const std::string_view source : headersOf(bid)) headers.push_back(langString(source));
    setHeaders(headers);
}

void buildHelpLayer::initInfo() {
    clearLevels();
    for (const BuildingLevelRow* row : levelsOf(bid)) {
        std::vector<std::string> values;
        for (const Bonus& bonus : row->bonuses()) values.push_back(valueText(bonus));
        addLevel(row->level, values, row->level == lv);
    }
}

}  // namespace qelt
