/*
 * Shows the goods, the total and both ends of one transport. The row comes either from the
 * player's own marches, by id, or from a table handed in by the opener, and the two name their
 * columns differently. updateInfo picks the row and the matching column list together, so the rest
 * of it needs no distinction.
 */
#include "game/view/transport/transport_info_layer.h"

#include "engine/ui/label.h"
#include "framework/world_grid.h"
#include "native/net_table.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr const char* kIcon = "images/icon/charge/transport.png";

// The labels stand as oil, wood, food, steel and silver; a march holds its goods by resource id, iron before food.
constexpr const char* kMarchColumns[]{"b1", "b2", "b4", "b3", "b5"};
// These already follow the order of the labels, so they need no swap.
constexpr const char* kViewColumns[]{"res1", "res2", "res3", "res4", "res5"};
// Must agree with kMarchColumns: the third label shows icon 4 and reads b4.
constexpr int kLabelResource[]{1, 2, 4, 3, 5};  // the icon of each label

std::string place(Long cid) {
    return placeInBrackets(MapidToXY(cid));
}

}  // namespace

void transportInfoLayer::onCreate() {
    child<Label>("title").setBold(true);
    for (int i = 0; i < 5; ++i) {
        setPicture(fmt::format("goods/res{}/icon", i + 1),
                   fmt::format("images/icon/res/ic0{}_bk.png", kLabelResource[i]));
    }
}

void transportInfoLayer::onShowTransportInfo(const TransportInfoArgs& args) {
    _id = args.troop;
    _onlyView = args.viewOnly != nullptr;
    // Sharing the table keeps it alive for as long as the screen refers to it.
    _ViewTable = args.viewOnly;
    updateInfo();
}

void transportInfoLayer::freePictures() {
    setPicture("icon", kNoPicture);
}

// A march that has ended leaves the figures empty.
void transportInfoLayer::updateInfo() {
    setPicture("icon", kIcon);
    ConstTableRow row;
    const char* const* columns = kMarchColumns;
    if (_onlyView) {
        setText("title", langString("运输来自"));
        // Rows count from 1, and an empty table leaves the row unset.
        if (_ViewTable && _ViewTable->rowCount() > 0) row = _ViewTable->row(1);
        columns = kViewColumns;
    } else {
        setText("title", langString("{0}的军队", playerText(dd.myinfo.text("name"))));
        row = std::as_const(dd.myTroops).findRow("id", _id);
    }
    Count total = 0;
    for (int i = 0; i < 5; ++i) total += row ? row[columns[i]] : 0;
    setText("to", row ? place(row["to"]) : "");
    setText("from", row ? place(row["from"]) : "");
    // An unset row gives a blank and not a 0, which would read as an empty load.
    setText("total", row ? showKM(total) : "");
    for (int i = 0; i < 5; ++i) {
        setText(fmt::format("goods/res{}/num", i + 1), row ? showKM(row[columns[i]]) : "");
    }
}

}  // namespace qelt
