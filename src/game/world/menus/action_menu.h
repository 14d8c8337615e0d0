// The ring of buttons around the selected cell or march. It stands still in the middle of the map's view, and the map
// brings its subject there. A touch beside it closes it.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/hud/hud_element.h"
#include "game/world/menus/menu_choices.h"

namespace qelt {

struct Gathering;

enum class MenuKind { Cell = 1, March = 2, Detail = 3, Castle = 4 };

struct MenuContent {
    MenuKind kind = MenuKind::Cell;
    Id subject = 0;  // the cell or the march
    std::string title = {};
    int place = 0;  // the cell whose coordinates are shown
    MenuChoices choices = {};
    bool shareable = false;
    std::string icon = {};      // beside the title
    std::string picture = {};   // over the cell
    bool sizedByPlace = false;  // empty land's box is as wide as its coordinates
    bool overBadge = false;     // the site's contest badge stands where the title would: the title goes higher
};

class ActionMenu : public HudElement {
public:
    static constexpr HudSlot kSlot{"map", "worldMenu", HudDepth::MapPanels};

    // It shows a moment later.
    void open(const MenuContent& content);
    void hide();

    MenuKind kind() const { return _kind; }
    Id subject() const { return _subject; }
    void noteDetailShown() { _kind = MenuKind::Detail; }

    void setTitle(std::string_view title);
    void setIcon(std::string_view picture);  // "" for none
    // Shows what is left in the field as the title.
    void countDown(const Gathering& field);
    void stopCountdown();

private:
    // The info box: 60 high, and 40 wider than its title, 120 beside an icon, or 40 wider than the coordinates.
    void fitInfo();
    void onCreate() override;

    Widget& ring() const { return child<Widget>("map"); }
    void setChoices(const MenuChoices& choices);
    void highlight();
    void unfold(bool shareable);
    // Where each button goes: its usual seat, unless that covers a mark on the map.
    std::vector<std::pair<std::string_view, Vec2>> chooseSeats();
    // Moves the title's row from where it stands to the nearest place where `covering` says it hides the least.
    void seatTitle(Node& info, const std::function<float(const Rect&)>& covering);
    void onClick(Widget& button);

    MenuKind _kind = MenuKind::Cell;
    bool _sizedByPlace = false;
    Id _subject = 0;
    std::optional<Vec2> _titleSeat;  // where the layout puts the title's row
};

}  // namespace qelt
