// The marches on the world map: a dotted line for each, and a walking figure for those in view.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/gfx/texture.h"
#include "engine/scene/node.h"
#include "native/map/map_plan.h"
#include "native/map/map_store.h"

namespace qelt {

// A figure is drawn facing these five ways, and mirrored for the right.
enum class Heading { Up = 1, Down, DownLeft, Left, UpLeft };
inline constexpr int kMarchFigures = 5;

// The endless walk of a figure, from 1, for a sprite. The march sheet must be loaded.
Action marchAnimation(int figure, Heading heading);

class MarchLayer : public Node {
public:
    MarchLayer(const MapPlan& plan, const MapStore& store);

    // A march that is known already is replaced, and now belongs to this area too.
    void put(MapMarch march);
    void remove(Id march);
    // Those that no other area has reported go with it.
    void leaveArea(int area);
    void changeRelations(const MapStore::Diplomacy& relationOf);
    // The name plate that a cell shows, when it shows one: a march's name gives way to it as it passes.
    void seePlatesBy(std::function<const Node*(int cid)> plateOf) { _sitePlate = std::move(plateOf); }

    // Moves the figures to where they are now, and keeps only those in the area.
    void show(const Rect& area);
    // Nothing once it has arrived.
    std::optional<Vec2> pointOf(Id march) const;
    // The nearest within a finger's reach.
    std::optional<MapMarch> marchAt(Vec2 point) const;
    std::size_t size() const { return _marches.size(); }  // those known, in view or not

protected:
    void draw(DrawList& list) override;

private:
    struct Entry {
        MapMarch row;
        std::vector<int> areas;  // that have reported it: one or two, and each area's pushes look here
        Vec2 from, to;
        Millis setOut = 0;  // on the game's tick
        Handle<Node> figure;
        Handle<Node> plate;  // the figure's name plate, found once rather than by name at every frame

        std::optional<Vec2> pointAt(Millis tick) const;
        void dropFigure();
    };

    Color colorOf(const MapMarch& march) const;
    // Whether its name, at that point, would stand on a site's own name plate.
    bool besidePlate(const Entry& entry, Vec2 point, const Node& plate) const;
    Ref<Node> makeFigure(const Entry& entry) const;
    void drawLine(DrawList& list, const Entry& entry, float flow) const;

    // The map shows its marches at its tick and again before it draws; when neither the view, the clock nor the
    // marches have changed in between, the second finds everything in place.
    struct Shown {
        Rect area;
        Millis tick;
    };

    const MapPlan& _plan;
    const MapStore& _store;
    Frame _dot;
    Rect _area;
    std::map<Id, Entry> _marches;
    // The marches that each area has reported, so that leaving an area walks only its own: the view leaves several at
    // every step across the map, each holding a few of hundreds.
    std::map<int, std::set<Id>> _byArea;
    std::optional<Shown> _lastShown;  // forgotten at every change to the marches
    std::function<const Node*(int cid)> _sitePlate;
};

}  // namespace qelt
