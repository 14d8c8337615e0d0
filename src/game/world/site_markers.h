// The labels that stand over the map's sites, and the mark of a city that holds a captured hero.
#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "state/site_records.h"

namespace qelt {

class Node;
class Widget;
class WorldDataHost;

class SiteMarkers {
public:
    explicit SiteMarkers(WorldDataHost& host) : _host(host) {}

    void showCaptive(int cid, bool held);
    void showTower(int cid, const TowerRecord& tower);
    // `cells` along a side of the site's square.
    void showStronghold(int cid, const StrongholdRecord& site, int cells);
    void hideStronghold(int cid);
    void clear();

private:
    enum class Kind { State, Holder, Repair, Captive };

    Widget& obtain(Kind kind, int cid, std::string_view layout, float above);
    void remove(Kind kind, int cid);

    WorldDataHost& _host;
    std::map<std::pair<Kind, int>, Handle<Widget>> _shown;
};

}  // namespace qelt
