/*
 * Fills the level tables of four buildings along one path. An onShow method hands setUp the
 * building's id and column headers, and the rows follow when onStart reaches initInfo, which uses
 * the id that setUp stored. A subclass varies the table through valuesOf and endsOnSpareRow; the
 * headquarters also adds a pager with its own title and arrows.
 */
#include "game/view/build_help/own_level_tables.h"

#include "engine/ui/page_view.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"

namespace qelt {

void OwnLevelTable::setUp(int bid, const std::vector<std::string>& headers) {
    _bid = bid;
    setText("title", langString(dd.cfgBuilding[bid].name));
    showIntro(bid, firstLevelOf(bid));
    setHeaders(headers);
    clearLevels();
}

std::vector<std::string> OwnLevelTable::valuesOf(const BuildingLevelRow& level) const {
    return {showKM(level.value1)};
}

// Clears again before filling, so a repeated start cannot double the rows. With no such building
// lv is 0, and since the levels count from 1 no row is marked as current.
void OwnLevelTable::initInfo() {
    const int lv = firstLevelOf(_bid);
    clearLevels();
    for (const BuildingLevelRow* row : levelsOf(_bid)) addLevel(row->level, valuesOf(*row), row->level == lv);
    if (endsOnSpareRow()) addSpareRow();
}

void embassyHelpLayer::onShowEmbassyHelp() {
    setUp(building::Embassy, {langString("援军容量")});
}

void hospitalHelpLayer::onShowHospitalHelp() {
    setUp(building::Hospital, {langString("伤兵容量")});
}

void warHouseHelpLayer::onShowWarHouseHelp() {
    setUp(building::JointOperations, {langString("集结上限")});
}

void mainBaseHelpLayer::onCreate() {
    pager().onPageTurned([this](PageView&) { turningPage(); });
    onTap("previous", [this] { showPrePage(); });
    onTap("next", [this] { showNextPage(); });
}

void mainBaseHelpLayer::onShowMainBaseHelp() {
    setUp(building::Headquarters, {langString("出战队列"), langString("出征上限")});
    pager().turnTo(0, 0);
    // Called directly, so the title and arrows are right even if the pager reports no turn.
    turningPage();
}

// The order must match the headers given in onShowMainBaseHelp: value2 under the first, value1
// under the second.
std::vector<std::string> mainBaseHelpLayer::valuesOf(const BuildingLevelRow& level) const {
    return {std::to_string(level.value2), showKM(level.value1)};
}

PageView& mainBaseHelpLayer::pager() const {
    return child<PageView>("pages");
}

// The page number indexes kTitles, so the layout may hold at most three pages. On page 0 of 3 only
// "next" shows, on page 2 only "previous".
void mainBaseHelpLayer::turningPage() {
    constexpr std::string_view kTitles[]{"司令部", "守备部长", "内政部长"};
    const int page = pager().currentPage();
    setText("pageTitle", langString(kTitles[page]));
    show("previous", page > 0);
    show("next", page + 1 < pager().pageCount());
}

void mainBaseHelpLayer::showPrePage() {
    pager().turnTo(pager().currentPage() - 1);
}

void mainBaseHelpLayer::showNextPage() {
    pager().turnTo(pager().currentPage() + 1);
}

}  // namespace qelt
