// The alloy inlay: the chosen piece of equipment with its three holes, and the alloys of the bag that fit it. An alloy
// goes into the first free hole, and one in a hole comes out again for a fee in silver.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/screen.h"
#include "game/kit/cell_grid.h"
#include "message/answer.h"
#include "native/numbers.h"

namespace qelt {

struct GemSet;
using SetGemResult = Answer<GemSet>;

class equipgemLayer : public Screen {
public:
    void onShowEquipGem(int row);

private:
    struct Gem {
        Id id = 0;
        Count count = 0;
        int level = 0;
    };

    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    void freePictures() override;

    void InitData(int row);
    bool hasPiece() const;
    void openPop();
    void onEquipChoice();
    void onGetGemsInfo();
    void showGems(int more);
    void updateView();
    void getMoreGems();
    void selectGem(Widget& cell);
    void closeGemTip();
    void showGemsInfo();
    void gemOn();
    void onGemOn(Id gem);
    void onHoleTap(int hole);
    void closeHoleTip();
    void gemDown();
    void onSetGems(const SetGemResult& result);
    void playInlay();

    int _equipIndex = 0;
    std::vector<Gem> _gems;
    int _index = 0;
    std::array<Id, 3> _holeGems{};
    int _removeHole = 0;
    std::optional<CellGrid> _grid;
};

}  // namespace qelt
