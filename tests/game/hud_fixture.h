// The real HUD over a fake city, for a player of level 15 with empty tables, who is past the tutorial.
#pragma once

#include "engine/audio/audio.h"
#include "game/guide/guide_control.h"
#include "game/hud/city_ui_layer.h"
#include "game/hud/hud_element.h"
#include "tests/support/reader_fixture.h"

namespace qelt::test {

class HudFixture : public ReaderFixture {
protected:
    HudFixture() {
        dd.myinfo.set("level", 15);
        guide().GuideIsOver();
        guide().resumeAt(GuideControl::kSkipped);
        buildHud();
    }

    // As after an in-game restart.
    void buildHud() {
        hud().node().removeFromParent();
        dd.mainUI.reset();
        addCityUI().attachTo(scene());
        hud().onShow(false);
        hud().checkGuide();
    }

    static Widget& at(std::string_view path) { return cityUI().child<Widget>(path); }
    static std::string textAt(std::string_view path) { return at(path).text(); }
    void passSeconds(Seconds seconds) { clock.advance(seconds * 1000); }
};

}  // namespace qelt::test
