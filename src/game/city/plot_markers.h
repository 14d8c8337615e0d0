// The small markers over the plots: name, upgrade arrow, level badge, ready tag and production boost.
#pragma once

#include <map>
#include <unordered_map>

#include "engine/base/clock.h"
#include "engine/gfx/texture.h"
#include "engine/scene/node.h"

namespace qelt {

// All but the names come from one sheet, so they are drawn together. Offsets are from a plot's origin. A marker is
// placed when it is made, and asking again for one that is there costs next to nothing.
class PlotMarkers : public Node {
public:
    static constexpr std::string_view kSheet = "images/city/effect/sjlayer.plist";

    PlotMarkers();

    void addLevel(int pos, int level, Vec2 offset);
    bool isLevelShow(int pos) const { return find(pos, Kind::Badge); }
    void addLevelName(int pos, int bid, float x);
    void removeLevelName(int pos) { remove(pos, Kind::Name); }
    void showUpLevel(bool show, int pos, Vec2 offset);
    bool isUpLevelShow(int pos) const { return find(pos, Kind::Arrow); }
    void showResBuff(bool show, int pos, Vec2 offset);
    void removeAll(int pos);

    // A tag that was hidden by a collection comes back if it is still asked for ten seconds later.
    void addResTag(int pos, int bid, Vec2 offset);
    void removeResTag(int pos) { remove(pos, Kind::Ready); }
    bool hasResTag(int pos) const { return find(pos, Kind::Ready); }
    bool isResTagShowing(int pos) const;
    void hideResTag(int pos);
    void restoreResTag(int pos);

private:
    enum class Kind { Name = 1, Arrow, Badge, Ready, Boost };

    // Wide, as a plot number from the server may be any int.
    static Tag tagOf(int pos, Kind kind) { return Tag(pos) * 1000 + int(kind); }
    Node* find(int pos, Kind kind) const;
    void remove(int pos, Kind kind);
    Node& place(Ref<Node> marker, int pos, Kind kind, Vec2 at);

    // A drag that begins on a ready tag collects every one that it passes.
    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override { touchMoved(touch); }
    std::vector<int> readyPlotsAt(Vec2 screenPoint) const;

    std::vector<Frame> _sjeffect;
    std::vector<Frame> _buffeffect;
    std::map<int, Seconds> _tick;  // when each hidden tag was tapped
    // Each marker by its tag: the city asks after every plot's markers each second, and there are hundreds.
    std::unordered_map<Tag, Handle<Node>> _placed;
};

}  // namespace qelt
