// The crystal upgrade's picker: the crystals that may go into one slot of the screen, and the detail of the one
// looked at. It rises over the screen and holds the back key while it shows; the choice goes back to the screen,
// which fills the slot with it. Its layout is `equip/cryPicker`, with the cell `equip/cryCell`.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/handle.h"
#include "game/kit/inner_panel.h"
#include "state/rules/equipment_care.h"

namespace qelt {

class Screen;
class Widget;

class CrystalPicker {
public:
    struct Choices {
        std::function<void(Id cid)> select;  // "确定", with the crystal looked at
        std::function<void()> clear;         // "清空"
    };

    // `panel` is the screen's `equip/cryPicker`, `shade` the mask that shows with it.
    void attach(Screen& screen, Widget& panel, Widget& shade, Choices choices);

    // Lists the crystals that may go into `slot` beside those in `slots`, none for slot 0, the first of them looked
    // at; the clear button is for the fed slots only.
    void refresh(const CrystalSlots& slots, int slot);
    // How many the last refresh listed.
    std::size_t eligible() const { return _cellCrystals.size(); }

    void show() { _panel.show(); }
    void hide() { _panel.hide(); }
    bool closeOnBack() { return _panel.closeOnBack(); }
    // For the screen's `freePictures`.
    void freePictures();

private:
    // May this crystal go into `slot`, beside those in `slots`?
    static bool isCondition(const CrystalSlots& slots, int slot, ConstTableRow crystal);
    void updateByCryRow();
    void onSelectCry(std::size_t cell);
    void select();

    InnerPanel _panel;
    Choices _choices;
    Id _cryid = 0;                        // the crystal looked at
    std::vector<Handle<Widget>> _citems;  // the cells, the empty ones too
    std::vector<Id> _cellCrystals;        // the crystal of each cell that shows one, from the first
};

}  // namespace qelt
