/*
 * Asks for the coordinates of a cell and moves the world map there. The box opens with the last
 * numbers read, kept in _x and _y, or with the player's city while both are 0. Players count cells
 * from 1 and CellXY from 0, hence the steps of 1 both ways.
 */
#include "game/hud/dialogs/cell_search.h"

#include "framework/edit_boxes.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/upward/scene_layer.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/rules/world_cells.h"
#include "state/split.h"

namespace qelt {
namespace {

// What is still in the phone's own field has not reached the box.
std::optional<Long> typedNumber(const EditBox& box) {
    if (qz.phone.isAndroid()) {
        // The phone's field goes first, but text that is no number, or not above 0, falls back to
        // the box.
        const auto number = parseLong(platform_updateInputText(int(box.tag())).value_or(""));
        if (number > 0) return number;
    }
    return parseLong(box.text());
}

}  // namespace

void CellSearch::onCreate() {
    onTap("view/close", [this] { onCloseSearch(); });
    onTap("view/btn1", [this] { onWorldGo(); });
    for (const char* name : {"view/input_x", "view/input_y"}) {
        auto& input = child<EditBox>(name);
        addInput(input);
        input.onEdit([](EditBox& box, EditEvent event) {
            if (event == EditEvent::Began) box.setText("");
        });
    }
}

void CellSearch::showSearch() {
    if (_x == 0 && _y == 0) {
        const CellXY home = cellXY(dd.mycity.as<int>("cid"), qz.world_maplayerSize.width);
        _x = home.x + 1;
        _y = home.y + 1;
    }
    setText("view/input_x", std::to_string(_x));
    setText("view/input_y", std::to_string(_y));
    open();
    // Above the middle, so that the phone's keyboard leaves it in sight.
    constexpr float kAboveCentre = 200;
    Node& box = child("view");
    box.setPosition(size().centre() + Vec2{0, kAboveCentre});
    pop.showPopEffect(Effect::Zoom, box);
}

void CellSearch::onWorldGo() {
    // Closed first, so the box goes even when its fields hold no number.
    dismiss();
    worldGo();
}

void CellSearch::worldGo() {
    const auto x = typedNumber(child<EditBox>("view/input_x"));
    const auto y = typedNumber(child<EditBox>("view/input_y"));
    if (!x) return;
    // Kept for the next opening even if y does not read.
    _x = *x;
    if (!y) return;
    _y = *y;
    platform_clearInput();
    if (!dd.worldLayer) return;

    const auto [width, height] = qz.world_maplayerSize;
    // On a map 600 wide, a typed 700 is limited to 600 and becomes column 599. _x itself is not
    // limited.
    const int cid = cellId({int(std::clamp<Long>(_x, 1, width)) - 1, int(std::clamp<Long>(_y, 1, height)) - 1}, width);
    dd.worldLayer->setSceneCenterByGid(cid - 1LL, true);
    dd.worldLayer->showGid(cid);
}

}  // namespace qelt
