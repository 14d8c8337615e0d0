// The ground of the city: 16 by 9 tiles, loaded all at once or, to save memory at entry, from the middle outwards.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace qelt {

class CityTiles : public Node {
public:
    struct Place {
        int row;  // from the top
        int column;

        friend bool operator==(Place, Place) = default;
    };

    // With `stepwise` only the middle is there at first.
    explicit CityTiles(bool stepwise);

    // Adds the rest, one tile every 0.01 s.
    void startLoading();

    // The tiles outside the middle, in the order in which they are added.
    static std::deque<Place> outerTiles();
    // The pictures of the middle, which are there from the start.
    static std::vector<std::string> middleFiles();

private:
    static std::string fileOf(Place place);
    void addTile(Place place);
    void asyncBack();

    std::deque<Place> _unshow;
};

}  // namespace qelt
