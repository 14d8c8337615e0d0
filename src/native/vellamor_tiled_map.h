// The world map widget: an isometric map with what the server has reported on it. Only the cells and marches in view
// have nodes. It belongs in the inner container of a scroll view, whose bounds are that view.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/gfx/kept_uploads.h"
#include "engine/scene/node.h"
#include "native/map/map_plan.h"
#include "native/map/map_store.h"

namespace qelt {

class MapGround;
class MarchLayer;

// The values of `getMapResIndex`.
namespace terrain_index {
enum Id : int { Open = 1, Forest = 501, Mountain = 601, Lake = 651, StrongSpace = 701, Tower = 702, Stronghold = 703 };

constexpr bool isSelectable(int index) {
    return index < 500 || index > 899 || index == 800;
}
}  // namespace terrain_index

// From one cell to another.
struct Bearing {
    bool show = false;  // it is too far to be in sight
    float rate = 0;     // degrees clockwise from straight up, above -90 and up to 270
    std::string dis;
};

// The sheet of the marching figures.
std::string marchSheet(MapSeason season);

// The sheets "world" and "mapback" must be loaded before one is made.
class vellamorTiledMap : public Node, public MapContent {
public:
    explicit vellamorTiledMap(MapPlan plan);
    ~vellamorTiledMap() override;

    void addMapBackGroud(std::string_view picture, Size tile);
    // Begins to show things, and raises the core event "world ok" on a later frame.
    void start();

    // The tile under a point measured from the scroll view's lower left corner. It may lie off the map.
    CellXY inTilePos(Vec2 viewPoint) const;
    // The lower left corner of a tile's box: in the parent's space, and in the map's own.
    Vec2 getMapPos(CellXY tile) const;
    Vec2 getMapPosByCid(int cid) const;
    Vec2 cellCentre(int cid) const { return _plan.centreOf(cid); }  // in its own space
    std::optional<Bearing> getRotate(int from, int to) const;

    int getMapResIndex(int cid) const;
    std::string getCidImage(int index) const;  // "" off the map

    // Both in its own space.
    std::optional<MapMarch> isTouchTroops(Vec2 point) const;
    std::optional<Vec2> getFlowTroop(Id march) const;

    void saveData(int area, const std::vector<MapCell>& cells, Id myUid, const std::vector<MapUser>& users,
                  const std::vector<MapUnion>& unions, const std::vector<MapOther>& other) override;
    void changeData(int area, const MapCell& cell, Id myUid, const std::optional<MapUser>& user) override;
    void changeOther(int area, const MapOther& npc) override;
    void delCache(int cid) override;
    void delArea(int area) override;
    std::optional<CellRecord> getMapData(int cid) const override;
    void addTroops(const std::vector<MapMarch>& marches) override;
    void delTroop(int area, Id march) override;
    void addEffect(int cid, int effect) override;
    void setMyUnionID(Id before, Id now, Id myUid) override;
    void setUnionShip(Id unionid, Relation relation) override;

protected:
    void tick(float seconds) override;
    void draw(DrawList& list) override;
    void drawTree(DrawList& list, const Pen& inherited) override;
    void handleEvent(NodeEvent event) override;

private:
    struct ShownCell {
        Handle<Node> body, plate;
        bool stale = true;
        bool inView = false;

        void clear();
    };

    bool hasCell(int cid) const { return cid >= 1 && cid <= _plan.width * _plan.width; }
    Rect areaInView() const;
    void showWhatIsInView();
    void showCell(CellXY at);
    void changeRelations(const MapStore::Diplomacy& relationOf);

    const MapPlan _plan;
    MapStore _store;
    std::unique_ptr<MapGround> _ground;
    Node& _bodies;
    Node& _plates;
    MarchLayer& _marches;
    std::unordered_map<int, ShownCell> _shown;
    bool _started = false;
    // A march may come into sight at any moment while the map is shown.
    std::optional<KeptUpload> _marchPictures;
};

}  // namespace qelt
