// The base of the screens that list a building's levels. Their layouts hold the component "build_help/levelTable".
#pragma once

#include <string>
#include <vector>

#include "framework/screen.h"

namespace qelt {

class RowTable;
struct BuildingLevelRow;

class LevelTableScreen : public Screen {
protected:
    static constexpr int kMaxColumns = 3;

    // The headers of the columns after the level, in the player's language. Those beyond them are hidden.
    void setHeaders(const std::vector<std::string>& headers);
    // One text for each column; more are ignored.
    void addLevel(int level, const std::vector<std::string>& values, bool current);
    // A row's room with nothing in it, after the last level.
    void addSpareRow();
    void clearLevels();
    RowTable& levels();
    // Between the rows, which otherwise touch.
    void setRowGap(float gap);

    // For a layout with the component "build_help/buildingIntro", by itself or as one of its "pages".
    void showIntro(int bid, int level);

    // From level 1 to the building's highest.
    static std::vector<const BuildingLevelRow*> levelsOf(int bid);
    // The level of the player's first building of that id; 0 without one.
    static int firstLevelOf(int bid);

private:
    struct Line {
        int level = 0;
        std::vector<std::string> values;
        bool current = false;
        bool spare = false;
    };
    void fillLine(Widget& row, const Line& line, int index) const;

    std::size_t _columns = 0;
    std::vector<Line> _lines;
    bool _attached = false;
};

// A stored value of which ten make one percent: 125 is "12.5%".
std::string tenthsAsPercent(std::int64_t tenths);

}  // namespace qelt
