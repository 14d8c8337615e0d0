// The player's soldiers on the city map: standing on the assembly ground, and marching there from their buildings.
#pragma once

#include <array>
#include <map>
#include <set>

#include "engine/scene/node.h"
#include "native/numbers.h"

namespace qelt {

// How many figures stand for that many soldiers. A threshold of 0 ends the list.
int figuresFor(Count soldiers, const std::vector<Count>& thresholds);

// Where a figure of a marching group stands in it, by the group's size and facing (1 to 4); y up.
Vec2 formationPlace(std::size_t figures, int facing, std::size_t figure);
// A march's last leg ends here, at the assembly ground.
inline constexpr Vec2 kMarchEnd{2750, 908};

// It also draws the pieces of wall that the marches pass behind. Everything comes from one sheet.
class CitySoldiers : public Node {
public:
    CitySoldiers();

    // Fades in and out only the difference.
    void updateCityArmys();
    void playArmysEffect(int pos, Count soldiers, int soldierType);

private:
    static constexpr int kGroups = 3;
    static constexpr int kBlocks = 5;

    struct Point {
        Vec2 at;
        int plot;  // whose soldiers start here
    };
    struct Leg {
        Long target;
        int facing;
        float seconds;
    };

    void initCityArmys();
    void loadRoutes();
    void stand(int group, int block, int figure);
    void beginPlayArmys(Node& march, Long route, int type, std::size_t leg);
    void follow(Vec2 point, float seconds, float zoom = 0) const;

    std::array<std::array<Vec2, kBlocks>, kGroups> _show{};
    std::array<std::vector<Count>, kGroups> _staging;
    std::map<Long, Point> _armysPos;
    std::map<Long, std::vector<Leg>> _armysPath;  // by the point at which each starts
    std::set<Tag> _lastArmy;
    bool _flowEye = false;  // the camera follows the march
};

}  // namespace qelt
