// Where a screen's widgets stand, checked against a table at each phone height, so that a change of look cannot move
// a fixed position or size unseen.
//
//     using TreeGeometry = AtPhoneHeights<HeroScreensTest>;
//     TEST_P(TreeGeometry, …) {
//         open the screen, set its state;
//         expectPlaces(screen, {{"tree", {16, 104, 688, height() - 305.0F}}});
//     }
//     INSTANTIATE_TEST_SUITE_P(Phones, TreeGeometry, testing::ValuesIn(kPhoneHeights));
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/support/stage.h"

namespace qelt::test {

inline constexpr int kPhoneHeights[] = {1280, 1600};
// A side of a rectangle that the table leaves open.
inline constexpr float kAny = std::numeric_limits<float>::quiet_NaN();

// A path of names, in which "@15" is the child tagged 15 and "#2" the second of those that show, counting from 1:
// "tree/@14" is the cell of skill 14, "list/#3" the third row. The rectangle is the lower left corner and the size,
// in the parent's space: y points up, as positions in code do.
struct Place {
    std::string_view path;
    Rect expected;
};

inline Node& placeAt(const Node& root, std::string_view path) {
    const Node* at = &root;
    while (!path.empty()) {
        const auto cut = path.find('/');
        const std::string_view part = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
        const auto number = [&] { return std::stoll(std::string(part.substr(1))); };
        if (part.starts_with('@')) {
            at = &at->child(Tag(number()));
        } else if (part.starts_with('#')) {
            long long left = number();
            const Node* found = nullptr;
            for (const auto& child : at->content().children()) {
                if (child->isVisible() && --left == 0) found = child.get();
                if (found) break;
            }
            if (!found) throw std::out_of_range(std::string(part) + " is past the end");
            at = found;
        } else {
            at = &at->child(part);
        }
    }
    return const_cast<Node&>(*at);
}

inline void expectPlaces(const Node& root, int height, std::initializer_list<Place> places) {
    for (const Place& place : places) {
        const Rect at = placeAt(root, place.path).bounds();
        const auto near = [](float want, float got) { return std::isnan(want) || std::abs(want - got) < 0.01F; };
        EXPECT_TRUE(near(place.expected.x, at.x) && near(place.expected.y, at.y) &&
                    near(place.expected.width, at.width) && near(place.expected.height, at.height))
            << place.path << " at height " << height << " is (" << at.x << ", " << at.y << ") " << at.width << " by "
            << at.height << ", not (" << place.expected.x << ", " << place.expected.y << ") " << place.expected.width
            << " by " << place.expected.height;
    }
}

// As expectPlaces, with each rectangle in the root's own space, however deep the widget stands.
inline void expectPlacesIn(const Node& root, int height, std::initializer_list<Place> places) {
    const Rect origin = root.screenBounds();
    for (const Place& place : places) {
        Rect at = placeAt(root, place.path).screenBounds();
        at.x -= origin.x;
        at.y -= origin.y;
        const auto near = [](float want, float got) { return std::isnan(want) || std::abs(want - got) < 0.01F; };
        EXPECT_TRUE(near(place.expected.x, at.x) && near(place.expected.y, at.y) &&
                    near(place.expected.width, at.width) && near(place.expected.height, at.height))
            << place.path << " at height " << height << " stands at (" << at.x << ", " << at.y << ") " << at.width
            << " by " << at.height << " in its screen, not (" << place.expected.x << ", " << place.expected.y << ") "
            << place.expected.width << " by " << place.expected.height;
    }
}

// Sets the height before the fixture starts its client, and puts it back after.
struct PhoneOfParamHeight {
    PhoneOfParamHeight() { testPhoneHeight() = testing::WithParamInterface<int>::GetParam(); }
    ~PhoneOfParamHeight() { testPhoneHeight() = 1280; }
    PhoneOfParamHeight(const PhoneOfParamHeight&) = delete;
    PhoneOfParamHeight& operator=(const PhoneOfParamHeight&) = delete;
};

// A fixture on a phone of the test's parameter's height, from its start.
template <class Fixture>
class AtPhoneHeights : private PhoneOfParamHeight, public Fixture, public testing::WithParamInterface<int> {
protected:
    int height() const { return this->GetParam(); }
    float heightMinus(float units) const { return float(height()) - units; }

    void expectPlaces(const Node& root, std::initializer_list<Place> places) const {
        test::expectPlaces(root, height(), places);
    }
    void expectPlacesIn(const Node& root, std::initializer_list<Place> places) const {
        test::expectPlacesIn(root, height(), places);
    }
};

// The share of the area's height that nothing it shows lies across: no text, picture or button of it, in the
// area's bounds, at any point of that height. A picture counts as the square that it is drawn in, centred in its
// box, as emoji and icons are. A screen that leaves a taller phone's room empty scores high.
inline float emptyShare(const Node& area) {
    const Rect box = area.screenBounds();
    std::vector<std::pair<float, float>> spans;
    // A button counts whole, unless it is a card that takes taps: one that holds rows or columns of its own.
    const auto control = [](const Node& node) {
        if (!dynamic_cast<const Button*>(&node)) return false;
        return std::none_of(node.children().begin(), node.children().end(),
                            [](const auto& child) { return !child->children().empty(); });
    };
    const auto collect = [&](const Node& node, const auto& self) -> void {
        for (const auto& child : node.children()) {
            if (!child->isVisible()) continue;
            const auto* label = dynamic_cast<const Label*>(child.get());
            const bool shown =
                (label && !label->text().empty()) || control(*child) ||
                (dynamic_cast<const Image*>(child.get()) && !static_cast<const Image&>(*child).picture().empty());
            if (shown) {
                Rect r = child->screenBounds();
                if (dynamic_cast<const Image*>(child.get()) && r.height > r.width) {
                    r.y += (r.height - r.width) / 2;
                    r.height = r.width;
                }
                const float low = std::max(r.y, box.y), high = std::min(r.top(), box.top());
                if (high > low) spans.emplace_back(low, high);
            }
            if (!control(*child)) self(*child, self);
        }
    };
    collect(area, collect);
    std::sort(spans.begin(), spans.end());
    float covered = 0, reach = box.y;
    for (const auto& [low, high] : spans) {
        if (high <= reach) continue;
        covered += high - std::max(low, reach);
        reach = high;
    }
    return box.height > 0 ? 1 - covered / box.height : 0;
}

// The shown widgets under the area whose picture is an emoji drawn larger than the colour emoji font's own pictures,
// 136 pixels, which then look soft: a picture that grows with a tall phone is drawn in shapes instead.
inline std::vector<std::string> softEmoji(const Node& area) {
    constexpr float kSharpest = 136;
    std::vector<std::string> soft;
    const auto collect = [&](const Node& node, const auto& self) -> void {
        for (const auto& child : node.children()) {
            if (!child->isVisible()) continue;
            const auto* widget = dynamic_cast<const Widget*>(child.get());
            const bool emoji = widget && !widget->picture().empty() && (widget->picture().front() & 0x80) != 0;
            if (emoji && std::min(widget->size().width, widget->size().height) > kSharpest)
                soft.push_back(child->path());
            self(*child, self);
        }
    };
    collect(area, collect);
    return soft;
}

}  // namespace qelt::test
