// The two stores of a stronghold that the player's alliance holds: its specialities, and its resource sites, a
// purchase of which takes the player to the new site on the world map.
#pragma once

#include "framework/screen.h"
#include "message/events/strongholds.h"

namespace qelt {

class StrongholdInfoEx : public Screen {
public:
    void onShowStrongholdInfoEx(int id);

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void selectTypeEx(int type);
    void selectType(int type);
    void showListInfo();
    void fillRow(Widget& made, int pos);  // from 1
    void showOpen(Widget& made, const StoreRow& row) const;
    void update();
    // The rows of the store that the page lists, and when it may sell again; none while it has no rows.
    const std::vector<StoreRow>* shownRows() const;
    Seconds shownCooldown() const;
    void onBuy(int pos);
    void onItemStore(const ItemStoreDetail& store);
    void onMineStore(const MineStoreDetail& store);

    int _id = 0;
    int _type = 1;
    int _typeEx = 1;
    ItemStoreDetail _items;
    MineStoreDetail _mines;
};

// The config entry of a store's row: 100 or 200 and its place in the list, from 1.
int storeRowEntry(int store, int pos);

}  // namespace qelt
