// What the readers of the general pushes share.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "message/global_message.h"
#include "state/dd.h"
#include "state/gift_list.h"
#include "state/tables/tables.h"

namespace qelt::pushes {

// A push's first field. The connection is the player's own, so it is not compared.
inline void skipUid(Message& m) {
    m.skip();
}

// Reads one long for each column, then writes them all into `row`; nowhere, when that was not found.
void readInto(Message& m, TableRow row, const TableColumns& columns);
// Writes each number into its column of `row` as `TableRow::assign` does: nowhere when the row was not found, and
// into no column that the table lacks.
void assignColumns(TableRow row, std::initializer_list<std::pair<std::string_view, Long>> cells);
// Reads one record of `shape`, and writes it over the row of `table` that has its key, or into a new one.
TableRow readUpsert(Message& m, NetTable& table, NetTable shape, std::string_view key);

// Kind, id and count.
Gift readGift(Message& m);

void addUserEventListener(NetLayer& net);
void addCityListeners(NetLayer& net);
void addArmyListeners(NetLayer& net);
void addNoticeListeners(NetLayer& net);
void addRewardListeners(NetLayer& net);
void addOfferListeners(NetLayer& net);
void addEventListeners(NetLayer& net);

}  // namespace qelt::pushes
