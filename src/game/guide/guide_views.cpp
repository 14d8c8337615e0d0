/*
 * Builds the nodes that the tutorial asks for through `GuideViews`, and passes their touches back
 * to it. `installGuideViews` registers one `Views` object, whose makers return a new node at each
 * call. The mask and the announcement panel are sized to the screen when they are made, and both
 * load their widgets by name, doing without them where a load fails.
 */
#include "game/guide/guide_views.h"

#include "engine/gfx/hole_node.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/widget.h"
#include "framework/layouts.h"
#include "framework/upward/hud_bars.h"
#include "game/city/city_layer.h"
#include "game/city/city_objects.h"
#include "game/guide/guide_character.h"
#include "game/guide/guide_layer.h"
#include "game/guide/lessons.h"
#include "game/world/gathering_lesson.h"
#include "state/dd.h"

namespace qelt {
namespace {

constexpr Tag kDimTag = 10001;
constexpr Vec2 kSkipPlace{90, 140};
constexpr std::string_view kSkipName = "maskclose";
constexpr std::uint8_t kDimAlpha = 100;

class Views final : public GuideViews {
public:
    const Lesson& lesson(int step) const override { return Lessons::of(step); }
    Ref<Node> createGuideLayer() override { return makeNode<StepLayer>(); }
    Ref<Node> createGuideMaskLayer() override { return makeNode<GuideMaskLayer>(); }
    Ref<Node> createGuideLayerEx(std::function<void()> onTouch) override {
        return makeNode<GuideLayerExNode>(std::move(onTouch));
    }
    // Without a city layer the call does nothing, and nothing here repeats it later.
    void landPlane() override {
        if (CityLayer* city = findCity()) city->objects().addFj(true);
    }
    void playGuideArmature() override {
        if (dd.worldLayer) qelt::playGuideArmature(dd.worldLayer->node(), [] { guide().QueryMinePos(); });
    }
};

}  // namespace

GuideMaskLayer::GuideMaskLayer() {
    setName("GuideMaskLayer");
    setSize(director().screenSize());
    if (GuideLayer* layer = guide().stepLayer()) placeSkip(*layer);
}

// Over the layer's own skip, which asks first; this one skips at once. Only a layer that stands when the mask is
// made gets it: the tutorial makes its mask before its first layer, so its players meet the question.
void GuideMaskLayer::placeSkip(GuideLayer& layer) {
    Node* info = layer.infoView();
    // Each early return leaves `closeBtn` empty, and the mask then stands without a button of its
    // own.
    if (!info) return;
    const Ref<Widget> skip = loadUi("guideClose");
    if (!skip) return;
    skip->setName(std::string(kSkipName));
    skip->setPosition(kSkipPlace);
    skip->onTap([this] { onSkip(); });
    info->addChild(skip, 21);
    closeBtn = Handle<Widget>(skip);
}

// With no step layer up there is no step to skip, so the tap only takes the mask down.
void GuideMaskLayer::onSkip() {
    if (!guide().stepLayer()) {
        guide().ShowMaskLayer(false);
        return;
    }
    guide().skip();
}

GuideLayerExNode::GuideLayerExNode(std::function<void()> onTouch) : _callback(std::move(onTouch)) {
    setName("GuideLayerEx");
    const Size screen = director().screenSize();
    setSize(screen);
    _ui = loadUi("guide");
    // Without its layout the node has no dim and `ui_infoview` stays null, which `showText`
    // checks; touches still reach the callback.
    if (!_ui) return;
    _ui->setSize(screen);
    addChild(_ui, 0);
    _ui->show("img_arrow", false);
    _ui->show("img_prompt", false);
    ui_infoview = &_ui->child<Widget>("infoview");
    ui_infoview->setAnchor({0, 0});
    ui_infoview->setPosition(10, HudBars::kBottomBarHeight + 16);
    ui_infoview->setVisible(false);
    // Order -1 puts the dim beneath the panel, which is added at 0.
    addChild(createMaskSprite(screen, makeNode<ColorNode>(Color::hex(0x000000, kDimAlpha), screen), {}), -1, kDimTag);
}

void GuideLayerExNode::showText(const std::string& text) {
    if (!ui_infoview) return;
    Node& holder = ui_infoview->child("nvren");
    // A second announcement would otherwise add another character over the first.
    holder.removeAllChildren();
    ui_infoview->setVisible(true);
    ui_infoview->setText("lab_info", text);
    makeGuideCharacter(holder);
}

// Visibility is tested again because the node may have been hidden since the touch began.
void GuideLayerExNode::touchEnded(const Touch&) {
    if (isVisible() && _callback) _callback();
}

void installGuideViews() {
    installGuideControl();
    // Static, so that the object outlives this call: `installViews` is given the object itself,
    // not a temporary.
    static Views views;
    guide().installViews(views);
}

}  // namespace qelt
