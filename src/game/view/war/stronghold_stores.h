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
    void update();
    const StrongholdStoreInfo* shownStore() const;
    void onBuy(int pos);
    void onItemStore(const StrongholdStoreInfo& store);
    void onMineStore(const StrongholdStoreInfo& store);

    int _id = 0;
    int _type = 1;
    int _typeEx = 1;
    StrongholdStoreInfo _info1;  // the item store, with its rows
    StrongholdStoreInfo _info2;  // the mine store
};

// The config entry of a store's row: 100 or 200 and its place in the list, from 1.
int storeRowEntry(int store, int pos);

}  // namespace qelt
