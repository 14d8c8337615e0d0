/*
 * Builds the fakes and puts them into the running scene and into dd, where the code under test
 * looks for them. Calls are written down as text, while callbacks are kept for the test to run
 * itself. The HUD and a city or world have to be in place before openFakeMenu(), which hangs its
 * menu on the one and registers it with the other.
 */
#include "tests/support/fake_scene.h"

#include "engine/scene/director.h"
#include "framework/cloud.h"
#include "state/dd.h"
#include "state/gift_list.h"

namespace qelt::test {
namespace {

// Replaces whatever layer the scene had under the tag, so at most one is in place. The dd fields
// are set after clearScene(), so they hold the new layer whatever that call resets.
template <class Layer>
Layer& enter() {
    Node& scene = director().scene();
    scene.removeChildByTag(kSceneLayerTag);
    const Ref<Layer> layer = makeNode<Layer>();
    scene.addChild(layer, 1, kSceneLayerTag);
    clearScene();
    dd.currentScene = scene;
    dd.currentLayer = layer;
    return *layer;
}

}  // namespace

FakeHud::FakeHud() {
    setSize(director().screenSize());
    // layer() finds these containers by tag, so a layer left out of this list cannot be asked for.
    for (const Layer which : {Layer::Pop2, Layer::Pop3, Layer::Pop4, Layer::Effect}) {
        auto& container = add<Widget>();
        container.setName(fmt::format("layer{}", int(which)));
        container.setSize(size());
        container.setTag(Tag(which));
    }
}

Rect FakeHud::mapArea() {
    return {0, kBottomBarHeight, size().width, size().height - kBottomBarHeight - kTopBarHeight};
}

// A loss is recorded with a negative count, and the position loses its fractions.
void FakeHud::showGiftNotice(const Gift& gift, Vec2 at, GiftSign sign) {
    const Long count = sign == GiftSign::Gain ? gift.count : -gift.count;
    record("showGiftNotice", {Long(gift.kind), gift.id, count, Long(at.x), Long(at.y)});
}

void FakeHud::showSure(Sure box) {
    record("onShowSure");
    sure = std::move(box);
    // Copied from the stored box, because the argument has been moved from by now.
    confirm = sure.onConfirm;
}

void FakeHud::showBuyRes(QueueType job, int id, Long amount, std::function<void()> onPaid) {
    record("onShowBuyRes", {job, id, amount});
    confirm = std::move(onPaid);
}

void FakeHud::showMulTools(ItemPick items) {
    // Has to be written before the move below. The callback in confirm stays that of the earlier
    // dialog.
    record("onShowMulTools", {items.showtype});
    pick = std::move(items);
}

void FakeHud::showSureUseTools(const std::string&, int item, int count, std::function<void()> onConfirm) {
    record("onShowSureUseTools", {item, count});
    confirm = std::move(onConfirm);
}

void FakeHud::showPeekCard(const PeekCard& card, std::function<void()> onScout) {
    record("showPeek " + card.name);
    confirm = std::move(onScout);
}

bool FakeHud::closePublic(bool force) {
    record("closePublic", {force});
    // Answers whether a dialog was open and closes it, so a second call returns false.
    return std::exchange(hasDialog, false);
}

void FakeHud::record(std::string name, const std::vector<Long>& arguments) {
    // Arguments are all Long, so a flag reads as 1 or 0.
    for (const Long argument : arguments) name += fmt::format(" {}", argument);
    calls.push_back(std::move(name));
}

void FakeCity::setZoomMove(Vec2 to, float seconds, float scale) {
    offset = to;
    moveSeconds = seconds;
    zoom = scale;
}

void FakeCity::playArmysEffect(int pos, Count figures, int soldierType) {
    calls.push_back(fmt::format("playArmysEffect {} {} {}", pos, figures, soldierType));
}

void FakeWorld::setSceneCenterByGid(std::int64_t cellIndex, bool requestArea) {
    calls.push_back(fmt::format("setSceneCenterByGid {} {}", cellIndex, int(requestArea)));
}

FakeHud& showFakeHud() {
    constexpr int kHudZ = 9;
    // The earlier HUD leaves the scene first; otherwise two would lie on top of each other.
    if (dd.mainUI) hud().node().removeFromParent();
    const Ref<FakeHud> fake = makeNode<FakeHud>();
    director().scene().addChild(fake, kHudZ);
    dd.mainUI = fake;
    return *fake;
}

FakeCity& enterFakeCity() {
    auto& city = enter<FakeCity>();
    // Set after enter(), which clears the scene.
    dd.cityLayer = city;
    return city;
}

FakeWorld& enterFakeWorld() {
    auto& world = enter<FakeWorld>();
    dd.worldLayer = world;
    return world;
}

FakeMenu& openFakeMenu() {
    auto& menu = hud().node().add<FakeMenu>();
    menu.setSize(hud().node().size());
    // Needs a current layer; a second call adds another menu and makes that one the host's.
    dd.currentLayer->_pop = menu;
    return menu;
}

}  // namespace qelt::test
