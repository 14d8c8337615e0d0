// The rules by which a widget gets its size and place from its parent, and gives its children theirs.
#pragma once

#include <algorithm>
#include <optional>

#include "engine/gfx/draw_list.h"

namespace qelt {

// A share of the parent's room plus design units: "50%-20" is {-20, 0.5}.
struct Length {
    float units = 0;
    float share = 0;

    float of(float room) const { return units + share * room; }
};

// One direction of a placement. `start` is the distance from the parent's left or top edge, `end` from its right or
// bottom edge, and `centre` is that of the widget's middle from the left or top.
struct Extent {
    std::optional<Length> size;
    std::optional<Length> start;
    std::optional<Length> end;
    std::optional<Length> centre;
    float min = 0;
    float minShare = 0;  // of the parent's room, added to `min`: "100%-720" keeps 720 for the widget's neighbours
    std::optional<float> max;

    bool isAnchored() const { return start || end || centre; }
    // The least size in a room of that length; a share of a room not yet known counts as nothing.
    float least(std::optional<float> room) const {
        return minShare == 0 ? min : std::max(min + minShare * room.value_or(0), 0.0F);
    }
};

struct Placement {
    Extent across;
    Extent down;
    float grow = 0;          // its share of the room left over in a row or column
    bool keepsRoom = false;  // holds its place in a row or column while hidden
};

enum class Direction {
    Free,  // children lie by their anchors, centred without any
    Row,
    Column,
    Grid,
    Manual,  // children get their sizes, and someone else places them
};

// `Auto` centres, but lets the widgets that fill a column do so.
enum class Align { Start, Centre, End, Stretch, Spread, Auto };

struct Flow {
    Direction direction = Direction::Free;
    float gap = 0;
    Insets padding;
    Align align = Align::Auto;     // across the direction
    Align justify = Align::Start;  // along it
    int columns = 1;               // of a grid
    std::optional<float> lineGap;  // between a grid's lines, when not the gap
};

constexpr Rect inside(const Rect& box, const Insets& insets) {
    return {box.x + insets.left, box.y + insets.bottom, box.width - insets.left - insets.right,
            box.height - insets.top - insets.bottom};
}

}  // namespace qelt
