// Appointing one of the player's heroes to an office of the headquarters, or dismissing the one who holds it.
#pragma once

#include "framework/screen.h"
#include "message/answer.h"
#include "native/numbers.h"

namespace qelt {

struct HeroOfficeOrder;
using HeroOfficeResult = Answer<HeroOfficeOrder>;

class selectHeroLayer : public Screen {
public:
    void onShowSelectHeroLayer(int office);

private:
    void onCreate() override;
    void onEnd() override;
    void freePictures() override;
    void onInit();
    void updateList();
    void fillHero(Widget& row, int number);
    void appoint(Id hid);
    void dismiss(Id hid);
    void onSetHeroPosition(const HeroOfficeResult& result);

    int _type = 2;
    int _lastAct = 0;   // 0 dismissed, 1 appointed
    Id _appointed = 0;  // the hero whose appointment the screen waits for
};

}  // namespace qelt
