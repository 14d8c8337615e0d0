// The alliance home: its info, notice, board, war and gift cards, the manager bar that opens the alliance's other
// screens, and the shop and diplomacy screens embedded as its second and third tabs.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/screen.h"
#include "framework/screens/alliance.h"
#include "game/kit/inner_panel.h"
#include "message/answer.h"
#include "native/numbers.h"
#include "state/rules/alliance_home.h"

namespace qelt {

struct AdvertKept;
using Advert = Answer<AdvertKept>;
struct BoardPageResult;
struct GiftBoxResult;

class unionLayer : public Screen, public UnionView {
public:
    void onShowUnion(UnionTab index);
    bool onReturn() override;

    bool onClose(bool force = false) override;
    void selectPoints() override;
    void selectMember() override;
    void selectHome() override;
    void closeGiftClear() override;
    void updateInfo(bool update = true) override;
    UnionManager managerIndex() const override { return _managerIndex; }
    void setManagerIndex(UnionManager index) override { _managerIndex = index; }
    void forgetMessages() override { _messageid = {0, 0}; }

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    void freePictures() override;

    // The frame.
    Widget& cards() const { return child<Widget>("manager/scroll/cards"); }
    void fitLayout();
    void selectTab(UnionTab tab);
    void showTab(UnionTab tab);
    void closeEmbedded();
    void selectMainMenu();
    void selectShop();
    void selectRank();
    void leaveHomeTab();
    void onManagerSelect(int button);
    void selectInnerRank();
    void selectTecs();
    void selectOption();
    void openManager(UnionManager index);
    void closeManager();
    bool closeManagerScreen();
    void setTabsTouchable(bool touchable);
    void updateFunds();
    void onGetMyAllyInfo(Code code);
    void onGetGiftList(Code code);

    // The notice and the advert.
    void gateByRank();
    void showNotice();
    void closeNotice();
    void clearNotice();
    void saveNotice();
    void onEditAllyBBS(Code code);
    void showAD();
    void closeAD();
    void clearAd();
    void saveAd();
    void adUnion();
    void onAllyAdvertise(const Advert& result);
    void updateAD();
    void hideMask();

    // The board preview, the war summary and the gift boxes.
    void updateMessage();
    void updateUMessage(const BoardPageResult& result);
    void onShowMessage();
    void dealAction();
    void showUnionBattlePannel();
    void initGift();
    void openGifts();
    void updateGiftList();
    void onUnionGiftAction(const GiftBoxResult& result);

    InnerPanel _notice, _advert;   // over the home tab, behind the shade "mask"
    std::optional<UnionTab> _tab;  // none until the opening has chosen one
    UnionManager _managerIndex = UnionManager::None;
    std::pair<Seconds, std::string> _adinfo{-1, ""};  // the advert's end of wait, and its text
    BattleCursor _battle;                             // `lastStep` is the time of the last step
    std::pair<Long, Long> _messageid{0, 0};
};

}  // namespace qelt
