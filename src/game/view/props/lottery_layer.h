// The slot machine: chips bought with gold, a pull of the lever for one or ten, three reels that stop on the
// colour, kind and count of the first crystal won, and a panel of every crystal won.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/screen.h"
#include "game/view/props/quantity_dialog.h"
#include "message/answer.h"
#include "native/numbers.h"

namespace qelt {

struct PropResult;
struct SlotMachineDone;
using SlotMachineResult = Answer<SlotMachineDone>;

class lotteryLayer : public Screen {
public:
    void onShowLottery();

private:
    struct Spin {
        Id id = 0;
        Count getnum = 0;
    };

    void onCreate() override;
    void onStart() override;
    void onEnd() override;

    void onInit();
    void showCounts();
    void showLuck(Long luck);
    void openBuyView();
    void Buylistener(const PropResult& result);
    void SlotAction(Count stake);
    void SendMessage(Count stake);
    void MessageListener(const SlotMachineResult& result);
    void LaunchLotter();
    void Roll(int reel);
    void setReelSymbols(int reel, bool result);
    void placeStrip(int reel, float offset);
    void TitleMove(bool moving);
    void showPrize();
    void revealNext();
    void revealAll();
    void closePrize();
    void prizeTapped();
    void resetPrize();
    void startStars();
    Widget& strip(int reel) const { return *_reels.at(std::size_t(reel - 1)).strip; }
    void moveLever(float seconds);

    // A reel's strip of symbols, which slides under its window; the cells count from the strip's foot.
    struct Reel {
        Handle<Widget> strip;
        std::vector<Handle<Widget>> cells;
    };
    std::array<Reel, 3> _reels;
    std::vector<Handle<Node>> _stars;  // on the frame's points, each while it shows

    std::optional<QuantityDialog> _buyView;
    Count jeton = 1;
    bool isRolling = false;
    bool _leverMoving = false;
    float _leverTime = 0;
    std::vector<Spin> _results;
    std::vector<Id> cryget;
    int _revealed = 0;  // cells shown so far; -1 once the reveal is over
    bool _prizeShown = false;
};

}  // namespace qelt
