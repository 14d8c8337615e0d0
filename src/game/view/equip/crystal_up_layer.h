// Crystal upgrade: one crystal is raised by feeding up to six others into it. The screen decides which crystal may go
// into which slot and what each brings; the server works out the levels gained. Its picker is a part of its own.
#pragma once

#include "engine/base/handle.h"
#include "framework/screen.h"
#include "game/view/equip/crystal_picker.h"
#include "native/numbers.h"
#include "state/rules/equipment_care.h"

namespace qelt {

class Skeleton;
struct PropList;

class crystalUpLayer : public Screen {
public:
    void onShowCrystalUpLayer(std::int64_t cid);

private:
    void onCreate() override;
    void onStart() override;
    void onEnd() override;
    void freePictures() override;
    bool onReturn() override;
    void growRing();  // on a taller phone

    ConstTableRow crystalOf(Id cid) const;
    Id getCrystalCid(Id cid) const;
    Long getCrystalLevel(Id cid) const;
    Count getCrystalExp(Id cid) const;
    int colourOf(Id cid) const;
    Id target() const { return _selectcrys[kTargetSlot - 1]; }

    void updates();
    void updateInfo();
    void showEffectTips();
    void onSlotTap(int slot);
    void fillSlot(Id cid);
    void clearSlot();
    void selectTone(int tone);
    void autoSelectByColor();
    void toUp();
    void clearPos(int slot);
    void clearActions();
    void checkSpine();

    void onCrystalUpgrade(Code code);
    void onGetMyCrystalInfo(const PropList& result);
    void playAnimation();
    void actionEnd();

    CrystalPicker _picker;
    CrystalSlots _selectcrys{};
    int _crypos = 0;  // the slot that the picker fills
    int _selectTone = 1;
    bool _inProgress = false;
    bool _expUp = false;
    Long _oldLevel = 0;
    Handle<Skeleton> _spine;  // the burst over the target, until the screen ends
};

}  // namespace qelt
