// Opens the dispatch screen as the alliance's and the events' screens do, and a troop's popup as the world map does.
#include "framework/popups.h"
#include "framework/screens/troops.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/rules/world_cells.h"
#include "tools/driver/journey.h"

namespace qelt::drive {
namespace {

// KIND DX DY, then the target's fields as NAME=NUMBER.
MarchTarget readTarget(Step& step) {
    const int width = qz.world_maplayerSize.width;
    MarchTarget target{.kind = MarchKind(step.number())};
    const CellXY offset{int(step.number()), int(step.number())};
    target.cid = cellId(cellXY(int(dd.mycity["cid"]), width) + offset, width);

    std::map<std::string, Long> fields;
    while (!step.atEnd()) {
        const auto [name, value] = step.option();
        fields[name] = std::stol(value);
    }
    target.uid = fields["uid"];
    target.unionid = fields["unionid"];
    target.level = int(fields["level"]);
    target.res = int(fields["res"]);
    target.cur = fields["cur"];
    target.npcid = int(fields["npcid"]);
    return target;
}

}  // namespace

void addDispatchVerbs(Verbs& verbs) {
    verbs["open-dispatch"] = asInput([](Journey& journey, Step& step) {
        journey.rig().client();
        pop.onShowPopDialog(screen::chuzhen, readTarget(step));
    });
    verbs["open-troop"] = asInput([](Journey& journey, Step& step) {
        journey.rig().client();
        pop.onShowPopDialog(screen::armyInfo, dd.myTroops.getLong(int(step.number()), "id"));
    });
}

}  // namespace qelt::drive
