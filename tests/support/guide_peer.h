// Puts the tutorial's controller into the state that a test starts from; the game itself only tells it what
// happened.
#pragma once

#include <map>

#include "game/guide/guide_control.h"

namespace qelt {

struct GuideControlPeer {
    static void setStep(int step) { guide().curId = step; }
    static void setOver(bool over) { guide()._isOver = over; }
    static void setLoaded() { guide()._init = true; }
    static void setInGuide(bool inGuide) { guide()._inGuide = inGuide; }
    static void setShownView(Handle<Node> view) { guide()._curView = std::move(view); }
    static std::map<int, GuideStep>& steps() { return guide().cfg_guideData; }
    static const std::optional<int>& preId() { return guide().preId; }
    static bool isButtonClick() { return guide().isButtonClick; }
};

}  // namespace qelt
