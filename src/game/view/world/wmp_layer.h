// The overview map: the whole world with its strongholds and the alliance's cities. A tap goes there.
#pragma once

#include "framework/screen.h"
#include "game/world/overview_chart.h"
#include "message/world_map_message.h"

namespace qelt {

class wmpLayer : public Screen {
public:
    void onShowWmp();

private:
    struct Ally {
        Id uid = 0;
        int gid = 0;  // the cell of their city
        bool master = false;
    };

    void onCreate() override;
    void onEnd() override;
    void freePictures() override;

    Widget& picture() const;
    void showLand();
    Widget& addMarker(std::string_view layer, std::string_view model, Vec2 at);
    void addStrongholds();
    // The part of the screen between the title bar and the check boxes, in screen points.
    Rect openArea() const;
    void addOwnCity();
    void updateNowPos(int cid);
    void onShowRes(bool shown);

    void showUnionMember();
    void onGetUnions(const AllyMap& alliance);
    void onShowUnion(bool shown);
    void showUnions(bool shown);
    void onGetStrongholdLists(const StrongholdList& list);

    void onGo(Vec2 screenPoint);
    void goTo(int cid, Vec2 screenPoint, float seconds);

    OverviewChart _chart;
    std::vector<Ally> _data;
};

}  // namespace qelt
