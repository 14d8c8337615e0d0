/*
 * Dresses the HUD by the holiday number in `dd.HolidayAppearance`, which is read afresh on each
 * call. A table gives a holiday its icon suffix, garland files and heights; a holiday without a
 * row leaves the bottom bar as it was. The functions swap pictures or add sprites and take nothing
 * down again. Sprites hung through `decorate` carry a tag, so a repeated call doesn't stack them.
 */
#include "game/hud/holiday_look.h"

#include "engine/anim/snowfall.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/widget.h"
#include "state/dd.h"

namespace qelt {
namespace {

// `holiday()` casts the stored number straight to this, so the values must stay as they are. A
// number without a name here finds no dress and looks like None.
enum class Holiday { None = 0, Plain = 1, Winter = 2, Easter = 3, MothersDay = 4, Vines = 5 };

constexpr int kDecorationZ = 99;
constexpr Tag kUpperGarland = 88888;
constexpr Tag kLowerGarland = 88887;
constexpr Tag kSnowCap = 88886;

struct Dress {
    Holiday holiday;
    std::string_view suffix;   // of its icons' files
    std::string_view garland;  // "1.png" and "2.png" after it
    float upperY;
    float lowerY;
};

constexpr Dress kDresses[]{{Holiday::Winter, "", "xue", 178, 110},
                           {Holiday::Easter, "4", "fuhuo", 165, 40},
                           {Holiday::MothersDay, "5", "mather", 165, 73},
                           {Holiday::Vines, "", "tengman", 160, 73}};

Holiday holiday() {
    return Holiday(dd.HolidayAppearance);
}

const Dress* currentDress() {
    for (const Dress& dress : kDresses) {
        if (dress.holiday == holiday()) return &dress;
    }
    return nullptr;
}

void decorate(Node& parent, std::string_view file, Vec2 corner, Tag tag) {
    if (parent.findChild(tag)) return;
    const auto sprite = makeNode<Sprite>(fmt::format("images/active/{}", file));
    sprite->setAnchor({});
    sprite->setPosition(corner);
    parent.addChild(sprite, kDecorationZ, tag);
}

}  // namespace

void decorateMapArea(Node& area) {
    if (holiday() != Holiday::Winter) return;
    // The snowfall gets no tag to check for, so each call in winter adds another one.
    area.add<Snowfall>("images/active/snow.png").setPosition(area.size().width / 2, area.size().height + 150);
}

void decorateBottomBar(Widget& bar) {
    const Dress* dress = currentDress();
    if (!dress) return;
    int number = 0;
    for (const char* tab : {"quests", "items", "alliance", "mail", "setting"}) {
        // The order of the tabs numbers the files. At Easter "mail" is fourth and the suffix is
        // "4", which gives "menu044.png"; in winter it is "menu04.png".
        bar.setPicture(fmt::format("btns/{}/icon", tab),
                       fmt::format("images/active/menu0{}{}.png", ++number, dress->suffix));
    }
    if (holiday() == Holiday::Winter) bar.setPicture("btns/rank/icon", "images/active/menu07.png");
    decorate(bar, fmt::format("{}1.png", dress->garland), {0, dress->upperY}, kUpperGarland);
    decorate(bar, fmt::format("{}2.png", dress->garland), {0, dress->lowerY}, kLowerGarland);
}

void decorateQueuePanel(Widget& panel) {
    if (holiday() != Holiday::Winter) return;
    decorate(panel, "xue3.png", {panel.size().width - 62, 50}, kSnowCap);
    for (const char* tab : {"navi/queue1", "navi/queue2", "navi/queue3"}) {
        // One tag serves all the caps because each hangs on a different parent.
        decorate(panel.child(tab), "xue4.png", {13, 52}, kSnowCap);
    }
}

std::string sceneSwitchPicture(bool toWorld) {
    const char* target = toWorld ? "world" : "city";
    const Dress* dress = currentDress();
    // Plain has no row in the table but still uses the holiday folder. For the world, None gives
    // "v2/world.png", Plain "images/active/world.png" and Easter "images/active/world4.png".
    if (!dress && holiday() != Holiday::Plain) return fmt::format("v2/{}.png", target);
    return fmt::format("images/active/{}{}.png", target, dress ? dress->suffix : "");
}

}  // namespace qelt
