// A long list that makes widgets only for the rows in view and reuses them as the player scrolls.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/table_view.h"

namespace qelt {

// In a layout, a "kit/table" whose children are the models of its rows: each row is a clone of one of them, and
// rows of different models may follow each other. A model gives its row's height (its width in a horizontal table).
// The row of index i, while in view, sits in a holder tagged i + 1 (or as `Rows::tag` says), so that a path such as
// "list/@3" names it as it named the third row of a list made by hand.
//
//     {"kit/table": "list", "grow": 1, "gap": 6, "children": [
//       {"kit/row": "item", "h": 120, "children": [...]},
//       {"kit/row": "header", "h": 48, "children": [...]}]}
//
// A model without a fixed length may make rows as long as their content, as a flowing list's are: see `fitted`.
class RowTable : public TableView {
public:
    struct Rows {
        std::function<int()> count;
        // The row's widget is a clone of its model, which may have shown another row of that model before: a fill
        // that finds its own row there already (by a tag it set, say) may leave most of it alone.
        std::function<void(Widget& row, int index)> fill;
        // The name of the row's model; by default the first.
        std::function<std::string(int index)> model;
        // The row's height or width; by default its model's.
        std::function<float(int index)> length;
        // A row of a model that gives no fixed length is as long as its content once filled, at the width that the
        // table gives its rows, its margins and limits included: each is filled and measured in a row of its model
        // kept for that and never shown. Without this such a model is a mistake.
        bool fitted = false;
        // The tag of the holder of the row, by which a path names it; by default its place from 1. For rows that
        // a hand-made list named otherwise, as one that came before the first that it counted.
        std::function<Tag(int index)> tag;
        // Whether the row takes the room that the others leave in the view, when that is more than its own length:
        // at most one row, a card whose content grows with a taller phone rather than leave the view's foot empty
        // under a short list.
        std::function<bool(int index)> roomy;
    };

    // Shows the first row.
    void setRows(Rows rows);
    // Counts, measures and fills the rows in view again, keeping the scroll position as far as the rows reach: for
    // a change of the data behind them. Rows added at the end or removed there leave those above where they were.
    void refresh() {
        _dropped = false;
        reloadData();
    }
    // Shows no rows, and lets go of their widgets, shown or kept for reuse, until the next `refresh` or `setRows`,
    // which starts again from the first row: for `onEnd` or `freePictures`, so that a kept screen holds no pictures
    // of its rows.
    void dropRows();
    // The widget that shows the row, while it is in view.
    Widget* findRow(int index) const;
    const Widget& model(std::string_view name = {}) const;

    // A pull or a fling past that end, once per pull, also when the rows don't fill the view: to ask for a page.
    void onBounceTop(std::function<void()> handler) { _bounceTop = std::move(handler); }
    void onBounceBottom(std::function<void()> handler) { _bounceBottom = std::move(handler); }

protected:
    void ready() override;
    void sizeChildren() override;

private:
    const Widget& modelOf(int index) const { return model(_modelName ? _modelName(index) : std::string()); }
    Widget& rowIn(Widget& holder, int index) const;
    float fittedLength(const Widget& model, int index);
    std::function<float(int)> roomyLength(std::function<bool(int)> roomy, std::function<int()> count,
                                          std::function<float(int)> length);

    std::vector<Ref<Widget>> _models;
    std::function<std::string(int)> _modelName;
    std::function<void()> _bounceTop;
    std::function<void()> _bounceBottom;
    std::function<void(Widget&, int)> _fill;
    std::function<Tag(int)> _tag;
    std::map<std::string, Ref<Widget>, std::less<>> _measures;  // a row of each fitted model, to measure
    bool _fitted = false;
    float _fittedAt = 0;  // the width that the fitted rows were measured at
    bool _roomy = false;
    float _roomyAt = 0;  // the view's length that the roomy row was given its room in
    bool _dropped = false;
};

}  // namespace qelt
