/*
 * Keeps the rows of a level table in _lines and lets a RowTable draw them, with up to kMaxColumns
 * values a row. Each change to _lines is followed by a refresh, and levels() hands over the
 * callbacks on first use. setHeaders fixes the number of columns that rows show, so it should come
 * before the rows are added.
 */
#include "game/view/build_help/level_table_screen.h"

#include <utility>

#include "game/kit/building_picture.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"

namespace qelt {
namespace {

void fillColumns(Widget& row, const std::vector<std::string>& texts, std::size_t shown, std::size_t all) {
    // Goes through all the columns and not just those in use, as a reused row may hold older
    // texts. A column within shown but past the end of texts stays visible and blank.
    for (std::size_t index = 0; index < all; ++index) {
        auto& cell = row.child<Widget>(fmt::format("value{}", index + 1));
        cell.setVisible(index < shown);
        cell.setText(index < texts.size() ? texts[index] : "");
    }
}

}  // namespace

RowTable& LevelTableScreen::levels() {
    auto& table = child<RowTable>("table/levels");
    // The exchange gives the old flag and sets it, so the callbacks are attached only at the first
    // call.
    if (!std::exchange(_attached, true)) {
        table.setRows({.count = [this] { return int(_lines.size()); },
                       .fill = [this](Widget& row, int index) { fillLine(row, _lines[std::size_t(index)], index); },
                       .model = [this](int index) { return _lines[std::size_t(index)].current ? "current" : "item"; }});
    }
    return table;
}

void LevelTableScreen::setRowGap(float gap) {
    RowTable& table = levels();
    Flow flow = table.innerContainer().flow();
    flow.gap = gap;
    table.innerContainer().setFlow(flow);
    table.refresh();
}

void LevelTableScreen::setHeaders(const std::vector<std::string>& headers) {
    _columns = headers.size();
    fillColumns(child<Widget>("table/header"), headers, _columns, kMaxColumns);
}

void LevelTableScreen::addLevel(int level, const std::vector<std::string>& values, bool current) {
    _lines.push_back({.level = level, .values = values, .current = current});
    levels().refresh();
}

void LevelTableScreen::addSpareRow() {
    _lines.push_back({.spare = true});
    levels().refresh();
}

void LevelTableScreen::clearLevels() {
    _lines.clear();
    levels().refresh();
    levels().scrollToTop();
}

// Rows take turns of shade by their place in the table, the player's own level and the spare room aside.
void LevelTableScreen::fillLine(Widget& row, const Line& line, int index) const {
    if (line.spare) {
        row.setSkin("none");
        row.setText("level", "");
        fillColumns(row, {}, 0, kMaxColumns);
        return;
    }
    // The current level's row is left with the look of its own model.
    if (!line.current) stripe(row, std::size_t(index) + 1);
    row.setText("level", std::to_string(line.level));
    fillColumns(row, line.values, _columns, kMaxColumns);
}

void LevelTableScreen::showIntro(int bid, int level) {
    const BuildingRow& kind = dd.cfgBuilding[bid];
    auto& intro = child<Widget>(findChild("pages") ? "pages/intro" : "intro");
    // A level of 0 takes the picture of level 1, and one above maxlevel takes that of maxlevel.
    // The caption below still gets the level as it came.
    showBuildingPicture(intro.child<Widget>("icon"), bid, std::max(1, std::min(level, kind.maxlevel)));
    intro.setText("level", levelText(partOf(level, kind.maxlevel)));
    intro.setText("tips", langString(kind.tips));
}

std::vector<const BuildingLevelRow*> LevelTableScreen::levelsOf(int bid) {
    std::vector<const BuildingLevelRow*> rows;
    for (int level = 1; level <= dd.cfgBuilding[bid].maxlevel; ++level) {
        // A level without a config row is left out, so the list may be shorter than maxlevel.
        if (const BuildingLevelRow* row = dd.cfgBuildingUp.find(bid, level)) rows.push_back(row);
    }
    return rows;
}

int LevelTableScreen::firstLevelOf(int bid) {
    return dd.mybuilds.findRow("bid", bid).as<int>("level");
}

std::string tenthsAsPercent(std::int64_t tenths) {
    constexpr std::int64_t kFirstShortened = 1000;
    const std::int64_t whole = tenths / 10;
    // 125 tenths are passed on as 12.5. From 1000 percent up only the whole part goes to showKM,
    // so 10005 tenths count as 1000.
    return (whole >= kFirstShortened ? showKM(whole) : TextParam(double(tenths) / 10).text) + "%";
}

}  // namespace qelt
