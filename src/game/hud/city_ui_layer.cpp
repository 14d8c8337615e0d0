// The HUD's own life: its making, its elements, and what concerns them all. The calls that it passes on are in
// elements.cpp and shared_dialogs.cpp.
#include "game/hud/city_ui_layer.h"

#include "engine/scene/director.h"
#include "engine/ui/layout.h"
#include "framework/back_key.h"
#include "framework/popups.h"
#include "framework/screens/profile.h"
#include "framework/upward/scene_layer.h"
#include "game/hud/holiday_look.h"
#include "game/hud/hud_element.h"
#include "state/dd.h"

namespace qelt {
namespace {

struct Container {
    std::string_view name;
    HudDepth depth;
};

// In the order of `HudLayers::Layer`.
constexpr Container kLayers[]{
    {"pop2", HudDepth::Pop2}, {"pop3", HudDepth::Pop3}, {"pop4", HudDepth::Pop4}, {"effect", HudDepth::Effect}};

// The strips under the top bar, and what floats over the bottom of the map.
constexpr const char* kOverTop[]{"top", "top/notice", "top/topworld"};
constexpr const char* kOverBottom[]{"action/navi", "mainBtns/task/tips"};
constexpr const char* kOverRight[]{"mainBtns/buttonlist", "mainBtns/buttonlist1"};

// A visible node under a hidden parent is not on show, so the whole chain of parents is checked.
bool isOnShow(const Node* node) {
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

bool closeScrollPicker() {
    Screen* picker = pop.getShowing(screen::selectScroll);
    if (picker) pop.closeNow(*picker);
    return picker != nullptr;
}

}  // namespace

CityUILayer& addCityUI() {
    if (dd.mainUI) return cityUI();
    const auto layer = makeNode<CityUILayer>();
    director().scene().addChild(layer, CityUILayer::kZOrder, CityUILayer::kTag);
    // Set before initUI, so that a call of addCityUI while the elements are being made returns
    // this layer and builds no second one.
    dd.mainUI = layer;
    layer->initUI();
    return *layer;
}

CityUILayer& cityUI() {
    return dynamic_cast<CityUILayer&>(hud());
}

void CityUILayer::initUI() {
    setName("CityUILayer");
    loadLayoutInto(*this, "hud");
    // Stays hidden until attachTo puts it in a scene.
    setVisible(false);
    for (const auto& [name, depth] : kLayers) child(name).setZOrder(int(depth));
    child("mask").setZOrder(int(HudDepth::Mask));
    decorateMapArea(child("mapArea"));

    addStandingElements();
    _backKey = director().backKey.connect(onReleasKey);
}

void CityUILayer::attachTo(Node& scene) {
    if (parent() != &scene) scene.addChild(detach(), kZOrder, kTag);
    setVisible(true);
}

HudElement* CityUILayer::findElement(const std::type_info& type) const {
    for (const auto& held : _elements) {
        HudElement& element = *held;
        // Compares the exact type: an element of a derived class is not found under its base.
        if (typeid(element) == type) return &element;
    }
    return nullptr;
}

HudElement& CityUILayer::addElement(const HudSlot& slot, Ref<HudElement> element) {
    element->setName(std::string(slot.name));
    loadLayoutInto(*element, slot.layout);
    (slot.within.empty() ? *this : child(slot.within)).addChild(element, int(slot.depth));
    // Held before onCreate and initEvent run, so that findElement already finds the element from
    // inside them. Its layout has to be loaded by then too, as onCreate looks up children by name.
    _elements.push_back(element);

    // A dialog's ways back are its close routine; any other element's are its back key, as a screen's are.
    if (auto* dialog = dynamic_cast<HudDialog*>(element.get())) {
        // Dialogs start hidden, because showingDialog takes a visible one for an open one.
        dialog->setVisible(false);
        wireWaysBack(*dialog, [dialog] { dialog->dismiss(); });
    } else {
        wireWaysBack(*element);
    }
    element->onCreate();
    element->initEvent();
    return *element;
}

void attachHud(Node& scene) {
    cityUI().attachTo(scene);
}

void bindHudEvents() {
    cityUI().initEvent();
}

MusicRotation& hudMusic() {
    return cityUI().music;
}

void CityUILayer::initEvent() {
    // Goes over a copy, since an element may add another and so move the vector's storage. The
    // newcomer misses nothing: addElement has called its initEvent.
    for (const auto& element : std::vector(_elements)) {
        // The old bindings go first, or a second call would leave the element listening twice.
        element->_bindings.clear();
        element->initEvent();
    }
}

void CityUILayer::onShow(bool slideIn) {
    layer(Layer::Effect).removeAllChildren();
    for (const Layer popups : {Layer::Pop2, Layer::Pop3, Layer::Pop4}) layer(popups).setVisible(true);
    const SceneKind scene = dd.currentLayer->kind();
    for (const auto& element : std::vector(_elements)) guarded([&] { element->onShow(scene, slideIn); });
}

Node& CityUILayer::layer(Layer which) {
    return child(kLayers[int(which)].name);
}

Rect CityUILayer::mapArea() {
    return child("mapArea").bounds();
}

// Starts from the whole map area and moves its edges inwards past what is on show over it, with y
// growing upwards. On a map from y 100 to 1000, a top strip that starts at 900 and a bottom one
// that ends at 180 leave 180 to 900, a height of 720.
Rect CityUILayer::openMapArea() {
    const Rect map = child("mapArea").screenBounds();
    float bottom = map.y;
    float top = map.top();
    for (const char* name : kOverTop) {
        if (const Node* bar = findChild(name); isOnShow(bar)) top = std::min(top, bar->screenBounds().y);
    }
    for (const char* name : kOverBottom) {
        if (const Node* bar = findChild(name); isOnShow(bar)) bottom = std::max(bottom, bar->screenBounds().top());
    }
    // The event buttons stand over the map's right side: a bubble half under them reads as cut.
    float right = map.right();
    for (const char* name : kOverRight) {
        const Node* list = findChild(name);
        if (!isOnShow(list)) continue;
        for (const auto& button : list->children()) {
            // The buttons are measured and not their list, so a list without visible buttons takes
            // nothing off the width.
            if (button->isVisible()) right = std::min(right, button->screenBounds().x);
        }
    }
    // Strips that cross each other would give a negative size; it becomes 0 instead.
    return {map.x, bottom, std::max(0.0F, right - map.x), std::max(0.0F, top - bottom)};
}

void CityUILayer::showMask(bool shown) {
    show("mask", shown);
}

HudDialog* CityUILayer::showingDialog(int closeOrder) const {
    for (const auto& element : _elements) {
        auto* dialog = dynamic_cast<HudDialog*>(element.get());
        if (dialog && int(dialog->closeOrder()) == closeOrder && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

// Relies on dismissNow hiding the dialog at once, as showingDialog would otherwise return the same
// one again.
void CityUILayer::dismissDialogs(CloseOrder order) {
    while (HudDialog* dialog = showingDialog(int(order))) dialog->dismissNow();
}

// Goes up through the closing order and stops short of Never. Unforced, it closes the first thing
// it finds and returns true. Forced, it closes everything below Peek except the Sure dialogs, and
// returns true only on reaching an open dialog at Peek or above, which it dismisses before it
// stops.
bool CityUILayer::closePublic(bool force) {
    for (int order = 0; order < int(CloseOrder::Never); ++order) {
        // A forced close leaves the confirm box and its question on show.
        if (order == int(CloseOrder::Sure) && force) continue;
        if (order == int(CloseOrder::ScrollPicker) && closeScrollPicker() && !force) return true;
        while (HudDialog* dialog = showingDialog(order)) {
            dialog->dismiss();
            if (!force || order >= int(CloseOrder::Peek)) return true;
            if (dialog->isVisible()) dialog->dismissNow();  // without waiting for its close effect
            // Hidden in any case, or the loop would find the same dialog again and not end.
            dialog->setVisible(false);
        }
    }
    return false;
}

}  // namespace qelt
