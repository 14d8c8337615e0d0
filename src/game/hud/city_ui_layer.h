// The HUD: one widget above every scene, from the first city entry to an in-game restart. It only holds its elements
// (hud_element.h) and passes calls on to them. See docs/hud.md.
#pragma once

#include <typeinfo>
#include <vector>

#include "engine/ui/widget.h"
#include "framework/upward/hud.h"
#include "game/hud/hud_entry.h"
#include "game/hud/music.h"

namespace qelt {

enum class CloseOrder;
class HudDialog;
class HudElement;
struct HudSlot;

class CityUILayer : public Widget, public Hud {
public:
    static constexpr int kZOrder = 9;
    static constexpr Tag kTag = 20;

    MusicRotation music;

    // Makes it a child of the scene, wherever it was, and shows it.
    void attachTo(Node& scene);
    // Binds the listeners of every element afresh.
    void initEvent();
    // What a tap on the plot opens.
    void onShowBuildsList(int pos);

    // Those that hold this place in the order of closing.
    void dismissDialogs(CloseOrder order);

    HudElement* findElement(const std::type_info& type) const;
    HudElement& addElement(const HudSlot& slot, Ref<HudElement> element);

    Node& node() override { return *this; }
    Node& layer(Layer which) override;
    Node& root() override { return *this; }
    Rect mapArea() override;
    Rect openMapArea() override;
    void showMask(bool shown) override;

    void onShowTips(const std::string& text, TipStyle style = TipStyle::Warning, float seconds = 2) override;
    void onShowCodeTips(Code code) override;
    void showGiftNotice(const Gift& gift, Vec2 at, GiftSign sign = GiftSign::Gain) override;
    void showGetItem(int item) override;
    void closeWarnings() override;

    void onShowSureEx(CandyOutcome outcome, std::int64_t gold) override;
    void closeMulTools() override;
    bool isMulToolsShowing() override;
    void onShowTools() override;
    void onShowRemove(int pos) override;
    void showHeChengView(int recipe) override;
    void showSearch() override;
    void showShare(const SharedCell& cell) override;
    void showShare(const FightReport& report) override;
    bool closePublic(bool force = false) override;

    void closeBuilds() override;
    void closeBuildsNow() override;

    void onShow(bool slideIn) override;
    void unSelectBtns() override;
    void canTouchSelectBtns() override;
    void scrollTabsHome() override;
    void pulseGold() override;
    void showTaskBar(bool shown) override;
    void showTaskArrow(bool shown) override;
    std::optional<RecommendedTask> getRecommendTaskID() override;
    const Node* taskTip() override;
    bool isQueueListFolded() override;

    void checkTags() override;
    void checkBattles() override;
    void checkGuide() override;
    void showDangrous(Alarm alarm) override;
    void clearDangrous() override;

    void onChating(int channel, std::optional<int> newLines = std::nullopt) override;
    void onChatingChannel(int channel) override;
    void foldSignInPanel() override;

private:
    void showSure(Sure box) override;
    void showBuyRes(QueueType job, int id, std::int64_t amount, std::function<void()> onPaid) override;
    void showMulTools(ItemPick pick) override;
    void showSureUseTools(const std::string& title, int item, int count, std::function<void()> onConfirm) override;
    void showPeekCard(const PeekCard& card, std::function<void()> onScout) override;

    friend CityUILayer& addCityUI();

    void initUI();
    void addStandingElements();
    HudDialog* showingDialog(int closeOrder) const;

    std::vector<Ref<HudElement>> _elements;
    Subscription _backKey;
};

// Throws when there is none.
CityUILayer& cityUI();

}  // namespace qelt
