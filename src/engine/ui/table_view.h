// A list of any length that keeps only the cells in view, and fills them again as they scroll by.
#pragma once

#include <map>

#include "engine/ui/scroll_view.h"

namespace qelt {

// Rows count from 0, from the top or the left. The padding keeps them off the content's edges, and the gap parts them.
class TableView : public ScrollView {
public:
    struct Source {
        std::function<int()> count;
        // A row's height, or its width in a horizontal table.
        std::function<float(int row)> length;
        std::function<Ref<Widget>()> makeCell;
        // The cell may have shown another row before.
        std::function<void(Widget& cell, int row)> fill;
    };

    using ScrollView::ScrollView;

    // Both load the rows and show the first.
    void setSource(Source source);
    // Every cell is a clone of `model`, and as long.
    void setSource(const Widget& model, std::function<int()> count, std::function<void(Widget& cell, int row)> fill);
    // Counts, measures and fills again, keeping the scroll position as far as the rows reach.
    void reloadData();
    // Lets go of every cell it has made, in view or kept for reuse, and counts and shows the first rows again with new
    // ones.
    void dropCells();

    int rowCount() const { return int(_ends.size()); }
    // Null while the row is out of view.
    Widget* findCell(int row) const;
    void scrollToRow(int row, float seconds = 0);
    // By as little as brings the whole row into view, as `scrollIntoView` would move for its cell.
    void scrollRowIntoView(int row, float seconds = 0);
    // A tap on a row that no widget in its cell has taken.
    void onRowTap(std::function<void(int row)> handler) { _rowTapped = std::move(handler); }

    // A wheel: after the player has scrolled it, it glides to rest with the nearest row in the middle.
    void setCentring(bool centring) { _centring = centring; }
    void scrollRowToMiddle(int row, float seconds = 0);
    // From the content's top to the row's middle, whether the row is in view or not.
    float middleOf(int row) const;
    // The row in the middle of the view, or -1 when there is none.
    int middleRow() const;

protected:
    // A table's cells belong to its source, so it is left out of clones.
    Ref<Node> copy() const override { return nullptr; }
    void viewChanged() override;
    void touched(TouchPhase phase) override;
    void released(Vec2 velocity) override;
    void tick(float seconds) override;

private:
    bool isVertical() const { return axis() != ScrollAxis::Horizontal; }
    // From the first row's start, which the padding's leading side keeps off the content's.
    float startOf(int row) const { return row == 0 ? 0 : _ends[row - 1]; }
    float lead() const {
        const Insets& pad = innerContainer().flow().padding;
        return isVertical() ? pad.top : pad.left;
    }
    float trail() const {
        const Insets& pad = innerContainer().flow().padding;
        return isVertical() ? pad.bottom : pad.right;
    }
    // Of a point of the view, from the first row's start.
    float distanceAt(Vec2 local) const;
    int rowAt(float distance) const;
    void showRow(int row);
    void placeCell(Widget& cell, int row);
    // The row's cell, in the content.
    Rect boxOf(int row) const;

    Source _source;
    std::function<void(int)> _rowTapped;
    std::vector<float> _ends;  // where each row ends
    std::map<int, Ref<Widget>> _shown;
    std::vector<Ref<Widget>> _spare;
    bool _updating = false;
    bool _centring = false;
    bool _toRest = false;  // released, and not yet centred
};

}  // namespace qelt
