// The speech bubbles, offers and holiday decorations that stand over the city map.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace qelt {

enum class OfferKind;

// Part of the map, so it lasts as long as that does.
class MapNotices : public Node {
public:
    MapNotices() { setName("notices"); }

    // Every second: makes, rewrites and removes them as the tables say.
    void checkCityEffects();

private:
    struct Bubble {
        const char* name;
        Vec2 at;
        int z;
        bool blinks = false;
    };
    using Text = std::optional<std::string>;  // nothing while it is not due
    // The columns of `dd.mygifts` that say whether it is on offer and until when, and the name of its tap area.
    struct Offer {
        const char* idColumn;
        const char* timeColumn;
        const char* area;
    };

    // True when a blinking bubble has just gone dark.
    bool showBubble(const Bubble& bubble, const Text& text);
    void showOffer(const Offer& offer, std::string_view title, OfferKind kind, std::string_view skeleton,
                   std::string_view animation);
    void decorate(std::string_view skeleton, std::string_view animation, Vec2 corner);

    // Each frame, so that they follow the map as it moves.
    void keepBubblesInView();
    // Each bubble whole in `open`; one that this moves off its home stands clear of the bubbles over it and of the
    // offers' tap areas.
    void placeBubbles(const Rect& open);

    std::map<std::string_view, int> _blinks;  // refreshes since each blinking bubble came
    std::map<std::string_view, Vec2> _homes;  // where each bubble that stands belongs on the map
    std::optional<Rect> _openArea;            // of the map, once a refresh needs it
};

}  // namespace qelt
