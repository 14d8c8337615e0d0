/*
 * Shows the blacksmith's panel for one plot of the city and keeps its forging strip in step with
 * the forge queue. onShowEquipBuild stores the plot, and onInit reads the building's row for it
 * and resets the panel. onStart draws the strip at once, and the callback set in onBefore then
 * repeats updatemake every second. _start mirrors whether the strip shows, so whatever hides or
 * shows the strip must set the flag with it.
 */
#include "game/view/buildings/equip/equipbuild_layer.h"

#include <algorithm>

#include "engine/ui/progress.h"
#include "engine/ui/scroll_view.h"
#include "framework/popups.h"
#include "framework/screens/city.h"
#include "framework/screens/items.h"
#include "game/kit/countdown.h"
#include "game/view/buildings/equip/forge_queue.h"
#include "state/config/ids.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"

namespace qelt {
namespace {

constexpr float kScrollSeconds = 0.5F;

}  // namespace

void equipbuildLayer::onCreate() {
    setPanelName("equipbuildLayer");
    onTap("info/help", [this] { pop.onShowPopDialog(screen::buildHelp, {.bid = _bid, .level = _lv}); });
    onTap("forgeinfo/speedup", [] { speedUpForging(); });
    onTap("forgeinfo/cancel", [] { cancelForging(); });
    for (const char* entry : {"mainarea/forge", "mainarea/inlay", "mainarea/fusion", "mainarea/warehouse"})
        child<Widget>(entry).onTap([this](Widget& item) { openOther(item.tag()); });
}

// Each entry of the list goes to its popup, by the tag the layout gives it.
void equipbuildLayer::openOther(int tag) {
    // A tag without a case, such as 4, opens nothing.
    switch (tag) {
        case 1: pop.onShowPopDialog(screen::equipforge); break;
        case 2: pop.onShowPopDialog(screen::equipgem, 0); break;
        case 3: pop.onShowPopDialog(screen::equipcompose); break;
        case 5: pop.onShowPopDialog(screen::warehouse); break;
        default: break;
    }
}

void equipbuildLayer::onShowEquipBuild(const PlotArgs& plot) {
    _pos = plot.pos;
    onInit();
}

void equipbuildLayer::onInit() {
    // A plot without a row leaves _bid and _lv as they were; the picture below still asks for
    // level 1 at least.
    if (const auto built = dd.mybuilds.findRow("pos", _pos)) {
        _bid = built.as<int>("bid");
        _lv = built.as<int>("level");
    }
    setText("info/tip", langString("点击查看建筑效果"));
    child<Widget>("info/building").setPicture(getBuildImage(building::Blacksmith, std::max(_lv, 1)));
    show("forgeinfo", false);
    child<ScrollView>("mainarea").scrollToTop(kScrollSeconds);
    _start = false;
}

bool equipbuildLayer::onBefore() {
    eachSecond([this] { updatemake(); });
    return false;  // the building menu shows it
}

void equipbuildLayer::onStart() {
    updatemake();
    // Blank once the work is done, when the panel hides anyway.
    countBarWhileOpen(
        *this, child<ProgressBar>("forgeinfo/bar"), "time",
        []() -> std::optional<Period> {
            if (const auto job = forgeJob()) return Period{job["start"], job["end"]};
            return std::nullopt;
        },
        true)
        .setFormat(blankWhenDone);
}

// The level table is a screen of its own, so it closes through the manager, which runs its end too.
void equipbuildLayer::onEnd() {
    pop.onClosePopDialog(screen::buildHelp);
}

void equipbuildLayer::updatemake() {
    Seconds left = 0;
    if (const auto job = forgeJob()) {
        // With an end at 500 and the server clock at 470, 30 seconds are left and the strip shows.
        // From 500 on, left is 0 or less and the strip hides, just as it does without a job.
        left = job["end"] - getServerTime();
        if (const std::string name = forgedName(job["param1"]); !name.empty()) {
            setText("forgeinfo/making", langString("{0}制作中", playerText(name)));
        }
    }
    // The widget is touched only when the state differs from _start. The flag is updated last
    // because both tests need its former value.
    if (left > 0 && !_start) show("forgeinfo");
    if (left <= 0 && _start) show("forgeinfo", false);
    _start = left > 0;
}

}  // namespace qelt
