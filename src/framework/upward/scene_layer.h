// What lower layers may ask of the scene on show: of any scene, of the city, and of the world map.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "native/numbers.h"
#include "state/scene_slots.h"

namespace qelt {

// The game keeps one engine scene and swaps its child with this tag.
inline constexpr int kSceneLayerTag = 1;

// `dd.currentLayer`.
class SceneLayer {
public:
    virtual Node& node() = 0;
    virtual SceneKind kind() const = 0;

    // The host of the building screens: the city's building menu puts itself here when it first opens.
    Handle<BuildingMenu> _pop;

protected:
    ~SceneLayer() = default;
};

// A scene whose map scrolls and zooms.
class MapScene : public SceneLayer {
public:
    // Zooms about a point of the map's view.
    virtual void setZoomScale(Vec2 centre, float seconds, float scale) = 0;

protected:
    ~MapScene() = default;
};

// `dd.cityLayer`.
class CityScene : public MapScene {
public:
    static constexpr Size kMapSize{4096, 2208};

    SceneKind kind() const final { return SceneKind::City; }

    virtual Vec2 mapOffset() const = 0;  // where the map's corner lies in its view
    virtual float mapScale() const = 0;
    virtual void setZoomMove(Vec2 offset, float seconds, float scale) = 0;

    virtual void updateCityArmys() = 0;  // redraws the soldiers standing in the city
    virtual void playArmysEffect(int pos, Count figures, int soldierType) = 0;
    virtual void closeFlash() = 0;  // of every building

protected:
    ~CityScene() = default;
};

// `dd.worldLayer`.
class WorldScene : public MapScene {
public:
    SceneKind kind() const final { return SceneKind::World; }

    virtual void joinWorldComplete() = 0;
    // `cellIndex` counts from 0. With `requestArea` the next update asks the server for the area.
    virtual void setSceneCenterByGid(std::int64_t cellIndex, bool requestArea = false) = 0;
    virtual void showGid(int cid) = 0;  // opens the cell's panel
    // Moves the map so that the cell stands at that point of the screen (from its bottom left).
    virtual void placeGidAt(std::int64_t cellIndex, Vec2 screenPoint) = 0;
    // The back key with no screen open: closes the ring of a cell or march and the details it opened. False when
    // neither shows.
    virtual bool closeMenuOnBack() = 0;

protected:
    ~WorldScene() = default;
};

bool isCurrentScene(SceneKind kind);

}  // namespace qelt
