// Recording stand-ins for the HUD, the scenes and the building menu, for tests of the layers below them.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget.h"
#include "framework/upward/building_menu.h"
#include "framework/upward/hud.h"
#include "framework/upward/scene_layer.h"

namespace qelt::test {

// Each call as its name and its arguments, separated by blanks: "onShowCodeTips 10".
using Calls = std::vector<std::string>;

// Stands in for the whole HUD and is its own node, so it can be laid out and added like a widget.
// Requests are recorded, not carried out: no dialog appears, and nothing is confirmed until the
// test runs the kept callback. The recorded name is mostly the method's own, but showSure,
// showBuyRes, showMulTools and showSureUseTools are written with "onShow" in front, and
// showPeekCard as "showPeek" with the card's name.
class FakeHud : public Widget, public Hud {
public:
    struct Tip {
        std::string text;
        TipStyle style = TipStyle::Warning;

        // Lets a test compare the whole list of tips with the one it expects.
        friend bool operator==(const Tip&, const Tip&) = default;
    };

    FakeHud();

    Calls calls;  // all but toasts, the mask and the queries
    // In the order shown. Tips raised by code are not here but among the calls, as their text is
    // not looked up.
    std::vector<Tip> tips;
    Sure sure;                      // the latest confirm box
    std::function<void()> confirm;  // the callback of the latest dialog of any kind
    // The latest choice of items, kept whole so that a test can look into it or act on it.
    ItemPick pick;
    // The last state asked for; masks are not counted, so one call to hide undoes several to show.
    bool masked = false;
    bool hasDialog = false;     // for `closePublic` to close
    const Node* tip = nullptr;  // the task bar's plate, where a test has put one

    Node& node() override { return *this; }
    // Only the layers that the constructor adds can be found.
    Node& layer(Layer which) override { return child(Tag(which)); }
    Node& root() override { return *this; }
    Rect mapArea() override;
    // No panel ever covers the map here, so the open part is all of it.
    Rect openMapArea() override { return mapArea(); }
    void showMask(bool shown) override { masked = shown; }

    // The duration is dropped, so a test cannot check how long a tip stays.
    void onShowTips(const std::string& text, TipStyle style, float) override { tips.push_back({text, style}); }
    void onShowCodeTips(Code code) override { record("onShowCodeTips", {code}); }
    void showGiftNotice(const Gift& gift, Vec2 at, GiftSign sign) override;
    void showGetItem(int item) override { record("showGetItem", {item}); }
    void closeWarnings() override { record("closeWarnings"); }

    void showSure(Sure box) override;
    // The outcome is written as its number, before the gold.
    void onShowSureEx(CandyOutcome outcome, Long gold) override { record("onShowSureEx", {Long(outcome), gold}); }
    void showBuyRes(QueueType job, int id, Long amount, std::function<void()> onPaid) override;
    void showMulTools(ItemPick items) override;
    void closeMulTools() override { record("closeMulTools"); }
    // Stays false even after showMulTools(), so code that asks first will open the choice again.
    bool isMulToolsShowing() override { return false; }
    void showSureUseTools(const std::string& title, int item, int count, std::function<void()> onConfirm) override;
    void onShowTools() override { record("onShowTools"); }
    void onShowRemove(int pos) override { record("onShowRemove", {pos}); }
    void showHeChengView(int recipe) override { record("showHeChengView", {recipe}); }
    void showPeekCard(const PeekCard& card, std::function<void()> onScout) override;
    void showSearch() override { record("showSearch"); }
    void showShare(const SharedCell& cell) override { record("showShare", {cell.cid}); }
    // Both kinds of sharing record the same name; only that of a cell is followed by a number.
    void showShare(const FightReport&) override { record("showShare"); }
    bool closePublic(bool force) override;

    void closeBuilds() override { record("closeBuilds"); }
    void closeBuildsNow() override { record("closeBuildsNow"); }

    void onShow(bool slideIn) override { record("onShow", {slideIn}); }
    void unSelectBtns() override { record("unSelectBtns"); }
    void canTouchSelectBtns() override { record("canTouchSelectBtns"); }
    void pulseGold() override { record("pulseGold"); }
    void scrollTabsHome() override { record("scrollTabsHome"); }
    void showTaskBar(bool shown) override { record("showTaskBar", {shown}); }
    void showTaskArrow(bool shown) override { record("showTaskArrow", {shown}); }
    // No task is ever recommended, so code that depends on one takes its empty path.
    std::optional<RecommendedTask> getRecommendTaskID() override { return std::nullopt; }
    const Node* taskTip() override { return tip; }
    bool isQueueListFolded() override { return false; }

    void checkTags() override { record("checkTags"); }
    void checkBattles() override { record("checkBattles"); }
    void checkGuide() override { record("checkGuide"); }
    void showDangrous(Alarm alarm) override { record("showDangrous", {Long(alarm)}); }
    void clearDangrous() override { record("clearDangrous"); }

    // The second argument is left out of the record.
    void onChating(int channel, std::optional<int>) override { record("onChating", {channel}); }
    void onChatingChannel(int channel) override { record("onChatingChannel", {channel}); }
    void foldSignInPanel() override { record("foldSignInPanel"); }

private:
    // Appends the arguments to the name, each after a blank, and adds the line to calls.
    void record(std::string name, const std::vector<Long>& arguments = {});
};

// Its camera is there at once.
class FakeCity : public Node, public CityScene {
public:
    // Holds the armies and the flash only; camera moves are read from the fields below.
    Calls calls;
    // A test may set the camera directly, since mapOffset() and mapScale() answer from these
    // fields.
    Vec2 offset;
    float zoom = 1;
    // The time asked for by the last move. It is kept apart from zoomSeconds, so a test can tell a
    // move from a zoom.
    float moveSeconds = 0;
    Vec2 zoomAbout;  // the point of the last zoom, and its time
    float zoomSeconds = 0;

    Node& node() override { return *this; }
    // Changes the scale but not the offset, even when the zoom is about another point.
    void setZoomScale(Vec2 about, float seconds, float scale) override {
        zoomAbout = about;
        zoomSeconds = seconds;
        zoom = scale;
    }
    Vec2 mapOffset() const override { return offset; }
    float mapScale() const override { return zoom; }
    // Takes offset and scale over immediately; the seconds are only noted.
    void setZoomMove(Vec2 to, float seconds, float scale) override;
    void updateCityArmys() override { calls.push_back("updateCityArmys"); }
    void playArmysEffect(int pos, Count figures, int soldierType) override;
    void closeFlash() override { calls.push_back("closeFlash"); }
};

// Records where the map is sent. Zooms overwrite the fields below and leave no entry in calls.
class FakeWorld : public Node, public WorldScene {
public:
    Calls calls;
    // Only the latest zoom can be read back.
    float zoom = 1;
    Vec2 zoomAbout;
    float zoomSeconds = 0;

    Node& node() override { return *this; }
    void setZoomScale(Vec2 about, float seconds, float scale) override {
        zoomAbout = about;
        zoomSeconds = seconds;
        zoom = scale;
    }
    void joinWorldComplete() override { calls.push_back("joinWorldComplete"); }
    void setSceneCenterByGid(std::int64_t cellIndex, bool requestArea) override;
    void showGid(int cid) override { calls.push_back(fmt::format("showGid {}", cid)); }
    // The position keeps its fractions, unlike that of a gift notice on the HUD.
    void placeGidAt(std::int64_t cellIndex, Vec2 at) override {
        calls.push_back(fmt::format("placeGidAt {} {} {}", cellIndex, at.x, at.y));
    }
    // Set by a test to play an open menu, which the next closeMenuOnBack() closes.
    bool menuOpen = false;
    // Recorded even when no menu is open. The answer is true once for each time menuOpen was set,
    // as with a back key that the menu uses up.
    bool closeMenuOnBack() override {
        calls.push_back("closeMenuOnBack");
        return std::exchange(menuOpen, false);
    }
};

// A building menu with nothing in it, for screens that need a host. It does not open or slide by
// itself; a test sets the state it should report.
class FakeMenu : public Widget, public BuildingMenu {
public:
    Calls calls;
    // Set it to check what a screen does while its host is still moving.
    bool slidingIn = false;

    Node& node() override { return *this; }
    bool isSlidingIn() override { return slidingIn; }
    bool isUpgradeShowing() override { return false; }
    Node* hostedView() override { return hosted.get(); }
    // Only noted: hosted keeps its node, so a test that needs the screen gone must clear it.
    void endHosting() override { calls.push_back("endHosting"); }

    Handle<Node> hosted;  // a building's own screen within it
};

// These put the fake into the running scene and into `dd`, in place of what was there. They need a director.
FakeHud& showFakeHud();
// Takes the place of a city or world entered before, as both use the same tag in the scene.
FakeCity& enterFakeCity();
FakeWorld& enterFakeWorld();
// Call showFakeHud() and one of the enter functions first, since the menu needs both a HUD and a
// current layer.
FakeMenu& openFakeMenu();  // on the HUD, as the host of the current scene

}  // namespace qelt::test
