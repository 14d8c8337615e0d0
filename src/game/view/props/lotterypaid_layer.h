// The prize wheel, and in its holiday form the holiday wheel: sixteen prizes, a draw for a coin or for gold, and a
// pointer that runs round the ring and stops on the prize won.
#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "framework/screen.h"
#include "framework/screens/items.h"
#include "native/numbers.h"

namespace qelt {

class NetTable;
struct WheelResult;
enum class WheelAction;

class lotterypaidLayer : public Screen {
public:
    void onShowLotteryPaid(Wheel type);

    int pointerSlot() const { return _currValue; }
    bool isSpinning() const { return _isStarted; }

private:
    void onCreate() override;
    void growRing();
    float ringHeight() const;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    const NetTable& prizes() const;
    void InitData();
    void getItems();
    void showAward();
    void lotteryOnce();
    void lotteryTen();
    void sendDraw(WheelAction action, int type);
    void offerGoldFor(Count coins, WheelAction action, int type);
    void onGetRetInfo(const WheelResult& result);
    void onGetInfo(Code code);
    void startAction();
    void update();
    void showLights(int left);
    void setItemPos(int pos, bool stopped);
    void finish();
    void CloseGet();
    void startCenter();
    void endCenter();
    void halfSecond();
    void onShowTips(int slot);
    void unShowTips();
    void sparkle(Node& layer, Rect box, int count, bool burst);

    Widget& slot(int number) const;
    Widget& light(int number) const;

    bool _Active = false;
    Id _itemId = 2041;
    Count _coin = 0;
    int _type = 0;
    int _award = 0;
    Count _awardCnt = 0;
    int _currValue = 0;
    int _showIndex = 1;
    int _targetValue = 0;
    int _temptargetValueCount = 0;
    int _getTick = 0;
    int _tagCount = 1;
    bool _isStarted = false;
    int _time = 1;
    int _count = 1;
    std::vector<Widget*> _posItem;
    SoundId _effect = SoundId::None;  // the one that closing stops
};

}  // namespace qelt
