// The city scene: the map in its view, and the life of one visit. What is on the map lives in classes of its own.
#pragma once

#include "engine/gfx/texture.h"
#include "engine/scene/node.h"
#include "game/city/city_map.h"

namespace qelt {

class BuildingSprite;
class CityBuildings;
class CityObjects;
class CitySoldiers;
class CityTiles;
class CityWalkers;
class MapNotices;
class PlotMarkers;
class vellamorScrollView;

// At the higher memory setting one layer serves every visit, and keeps its tiles and plots.
class CityLayer : public Node, public CityScene {
public:
    // Which notice the HUD's ticker shows next, and how far it has come with it.
    struct Broadcast {
        enum class Phase { Title, Body, Ending };

        std::size_t notice = 0;
        Phase phase = Phase::Title;
    };

    CityLayer();

    Broadcast broadState;

    Node& map() const { return *_map; }
    CityBuildings& buildings() const { return *_building; }
    PlotMarkers& markers();  // made when first needed
    CityObjects& objects();
    CityWalkers& walkers() const { return *_effect; }
    MapNotices& notices() const { return *_notices; }
    BuildingSprite* findPlot(Long pos) const;

    // Puts a new node on the map until the player leaves the city.
    template <class T, class... Args>
    T& addForVisit(int depth, Args&&... args) {
        const Ref<T> made = makeNode<T>(std::forward<Args>(args)...);
        keepForVisit(made, depth);
        return *made;
    }
    void whileShowing(Subscription subscription) { _visit.add(std::move(subscription)); }

    // Starts the one-second tick and what goes with it.
    void startServices();
    // While the top bar is hidden, the map reaches up to the top of the screen in its place.
    void reachUnderTopBar(bool reaches);

    Node& node() override { return *this; }
    Vec2 mapOffset() const override;
    float mapScale() const override { return _map->scale(); }
    void setZoomMove(Vec2 offset, float seconds, float scale) override;
    void setZoomScale(Vec2 centre, float seconds, float scale) override;
    void updateCityArmys() override;
    void playArmysEffect(int pos, Count figures, int soldierType) override;
    void closeFlash() override;

private:
    friend void runCityScene(bool first);
    friend void prepareCityPictures();

    void initCity();
    void handleEvent(NodeEvent event) override;
    void onEnter();
    void startGame();
    void enterFinish();
    void onEnd();

    void keepForVisit(const Ref<Node>& node, int depth);
    void showMiddle(float zoom);
    void finishLoading();
    void checkFrame();
    void checkEntry();
    void starNewbie();

    Handle<vellamorScrollView> _scroll;
    Handle<Node> _map;
    Handle<CityTiles> _tiles;
    Handle<CityBuildings> _building;
    Handle<MapNotices> _notices;
    Handle<CityWalkers> _effect;
    Handle<CitySoldiers> _cityarmys;
    PlotMarkers* _level = nullptr;
    CityObjects* _objects = nullptr;
    Scope _visit;
    bool _firstEntry = false;
    int _soundeffect = 0;  // the player's switch, which is off while the city is being entered
};

// `first`: after the login, in place of the loading scene. Otherwise in place of the running scene's layer.
void runCityScene(bool first);
// Before a return to the kept city: decodes again what it shows and its sheets, where the window has let go of them.
void prepareCityPictures();
// The pictures of the buildings that the first entry after a login shows, kept for a later start to decode while it
// waits for the server to tell what stands on the plots; and those that the last such entry kept.
void rememberBuildings();
std::vector<Ref<Texture>> lastEntrysBuildings();

// Null outside the city.
CityLayer* findCity();
// For what is on the map; throws outside the city.
CityLayer& city();

}  // namespace qelt
