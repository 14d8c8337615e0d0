// Carries out the placements and flows of widgets. Only `Widget` and the layout loader call it.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/placement.h"

namespace qelt {

class Widget;

// Widths are settled first and heights after them, since a text's height depends on its width.
class Arranger {
public:
    enum class Change {
        Content,
        Placement,
        // Content whose measure is the same at any width, as a line of text: while the measure stays, as a
        // countdown's does from one second to the next, the parent keeps its arrangement.
        SameAtAnyWidth,
    };

    // Lays out again as much of the tree as the change can affect.
    static void update(Widget& widget, Change change);
    // Gives the children their sizes and places within the widget's present size.
    static void arrange(Widget& widget);
    // The room that the children need, with the padding.
    static Size contentSize(Widget& widget, std::optional<float> width);

private:
    // Absent while a parent is being measured.
    using Room = std::optional<float>;

    // A child, and its box within the padding, y downwards.
    struct Item {
        Widget* widget;
        Rect box;
    };

    Arranger(Widget& parent, Room width, Room height);

    static bool manages(const Widget& parent, const Widget& child);
    static Size natural(Widget& widget, Room width);
    static bool keepsMeasure(Widget& widget, Change change, std::optional<Size> before);
    static float widthOf(Widget& widget, Room room, bool fills);
    static float heightOf(Widget& widget, float width, Room room, bool fills);
    static Rect freeBox(Widget& widget, Room width, Room height);
    static void resize(Widget& widget, Size size);
    static void place(Widget& widget, const Rect& box, float parentHeight);
    static void layOutAlone(Widget& widget);

    bool fillsColumn(const Widget& widget) const;
    Size sizeInColumn(Widget& widget, Room width) const;
    float gaps() const;
    void spread(float Rect::*start, float Rect::*length, Room room, float used);
    void squeezeRow(float excess);

    Size plan();
    Size planFree();
    Size planRow();
    Size planColumn();
    Size planGrid();
    void apply();

    Widget& _parent;
    const Flow& _flow;
    Room _width;
    Room _height;
    std::vector<Item> _items;
    std::vector<Widget*> _floating;
    std::vector<Widget*> _hidden;
};

}  // namespace qelt
