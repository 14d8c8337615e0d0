#include "game/guide/guide_layer.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/base/clock.h"
#include "engine/gfx/hole_node.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "framework/layouts.h"
#include "framework/net_layer.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/scene_layer.h"
#include "game/guide/guide_character.h"
#include "game/guide/lessons.h"
#include "game/hud/toast_lane.h"
#include "game/pve/pve_layer.h"
#include "message/city_message.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/rules/guide_steps.h"

namespace qelt {
namespace {

namespace gs = guide_steps;

constexpr Tag kDimTag = 10001;
constexpr Tag kPortraitTag = 102;
constexpr float kBoxFrameSeconds = 0.1F;
constexpr int kFrames = 15;
constexpr Vec2 kSkipPlace{90, 140};
constexpr float kSkipBelowTop = 190 - kSkipPlace.y;  // in the words' box of the layout, 190 high
constexpr std::uint8_t kDimAlpha = 100;
constexpr float kSideArrowGap = 40;
constexpr float kSideArrowLift = 20;  // a turned arrow hangs below the point that holds it

std::vector<Frame> framesOf(const std::string& family) {
    std::vector<Frame> frames;
    for (int n = 0; n < kFrames; ++n) frames.push_back(pictures().get(family + std::to_string(n) + ".png"));
    return frames;
}

// The scene's map zoom and its map's offset within the map area, for the scenes that scroll a city map.
struct MapView {
    float zoom = 1;
    Vec2 offset;
    float mapAreaBottom = gs::kMapAreaBottom;
    float mapAreaHeight = 0;
};

std::optional<MapView> cityView() {
    if (!dd.cityLayer || !dd.mainUI) return std::nullopt;
    const Rect area = hudBars().mapArea();
    return MapView{dd.cityLayer->mapScale(), dd.cityLayer->mapOffset(), area.y, area.height};
}

}  // namespace

Ref<Node> createMaskSprite(Size size, Ref<Node> source, const Rect& stencil) {
    constexpr float kSmallest = 100;
    auto dim = makeNode<HoleNode>();
    dim->setSize({size.width < kSmallest ? 720 : size.width, size.height < kSmallest ? 1280 : size.height});
    dim->setHole(stencil);
    dim->addChild(std::move(source));
    return dim;
}

StepLayer::StepLayer() {
    setName("GuideLayer");
    setSize(director().screenSize());
    initUI();
}

Node* StepLayer::infoView() {
    return ui_infoview;
}

void StepLayer::initUI() {
    _ui = loadUi("guide");
    if (!_ui) return;
    _ui->setSize(director().screenSize());
    addChild(_ui, 0);
    ui_arrow = &_ui->child<Widget>("img_arrow");
    ui_prompt = &_ui->child<Widget>("img_prompt");
    ui_infoview = &_ui->child<Widget>("infoview");
    ui_besure = &_ui->child<Widget>("besure");
    ui_besure->setVisible(false);
    ui_besure->setSize(director().screenSize());
    ui_besure->setPosition(0, 0);
    ui_besure->onTap("warning/cacel", [this] { onPopCancel(); });
    ui_besure->onTap("warning/sure", [this] { onPopSure(); });
    pictures().addSheet("images/guide/guide_box/guide_box0.plist");
    ui_arrow->setVisible(false);
    ui_prompt->setVisible(false);
    ui_infoview->setVisible(false);
    ui_infoview->setAnchor({0, 0});
    if (const Ref<Widget> skip = loadUi("guideClose")) {
        skip->setPosition(kSkipPlace);
        skip->onTap([this] { onSkip(); });
        ui_infoview->addChild(skip, 20);
    }
}

void StepLayer::Draw(GuideStep& step) {
    curGuidData = &step;
    removeChildByTag(kBoxTag);
    Node* skip = ui_infoview ? ui_infoview->findChild("close") : nullptr;
    // The mask's skip, over this one, keeps out of the opening steps as this one does.
    Node* maskSkip = ui_infoview ? ui_infoview->findChild("maskclose") : nullptr;
    if (maskSkip) maskSkip->setVisible(step.id >= 100);
    Node* holder = ui_infoview ? ui_infoview->findChild("nvren") : nullptr;
    if (step.id < 100) {
        const int portrait = std::exchange(step.bid, 0);
        if (skip) skip->setVisible(false);
        if (_xsyd && holder) {
            const bool painted = portrait >= 1 && portrait <= 3;
            _xsyd->setVisible(!painted);
            holder->removeChildByTag(kPortraitTag);
            if (painted) showPortrait(*holder, portrait);
        }
    } else {
        if (skip) skip->setVisible(true);
        if (_xsyd) _xsyd->setVisible(true);
        if (holder) holder->removeChildByTag(kPortraitTag);
    }
    setAnyPosByData(step);
    setVisible(true);
    _forWaiting = false;
    widgetHide(true);
    showPrompt();
    showArrow();
    showGuideInfo();
    setDelayCall();
    globalMark();
    if (step.stopId > 0) saveStopId();
}

void StepLayer::setDelayCall() {
    if (curGuidData->waitime > 0 && curGuidData->key != 8) _forWaiting = true;
}

void StepLayer::globalMark() {
    if (ui_infoview) ui_infoview->show("quanjv", curGuidData->guideType == 1);
}

void StepLayer::setAnyPosByData(const GuideStep& step) {
    const gs::Placement placed =
        gs::place(step.arrowPos, step.clickRect, step.infoRect, step.datum, director().screenSize().height);
    _arrowPos = placed.arrow;
    if (placed.arrowDir) _arrowDir = *placed.arrowDir;
    _clickRect = placed.hole;
    _clickRectParsed = placed.hole;
    _holeShift = placed.shift;
    _infoRect = placed.info;
}

void StepLayer::CreateGuideBox() {
    GuideStep* current = guide().find(guide().step());
    const std::optional<MapView> view = cityView();
    if (current && view) {
        const float s = dd.pveLayer ? 1 : 0.8F;
        std::optional<Vec2> mapPoint;
        if (current->mapPos > 0) {
            if (const PlotRow* plot = dd.cfgPos.find(current->mapPos)) {
                const bool lifted = current->key != 2 && dd.mybuilds.findRow("pos", current->mapPos);
                mapPoint = gs::plotPoint(plot->pos, plot->x, plot->y, plot->mod, lifted);
            }
        }
        Vec2 offset = view->offset;
        const auto moved = gs::pointOf(current->sceneMovePos);
        if (!mapPoint && current->mapPos <= 0 && moved && moved->x > 0 && moved->y > 0) {
            mapPoint = *moved;
            offset = gs::centredOffset(*moved, view->zoom, director().screenSize().width, view->mapAreaHeight);
        }
        if (mapPoint) {
            const Vec2 onScreen = *mapPoint * view->zoom + offset + Vec2{0, view->mapAreaBottom};
            const bool raised = current->mapPos > 0 && current->key == 2;
            _clickRect = gs::holeAt(onScreen, _clickRect.size(), view->zoom, s, raised, _holeShift);
            _arrowPos = gs::arrowOver(_clickRect);
        }
    }
    const float height = director().screenSize().height;
    const Lesson& lesson = Lessons::of(current ? current->id : 0);
    if (current && lesson.hole == Lesson::Hole::WorldCentre && dd.worldLayer) {
        // The row's own y moves the hole from there, as a taller hole would otherwise rise past the ring's button.
        _clickRect.y = gs::kMapAreaBottom + (height - gs::kMapAreaBottom - HudBars::kTopBarHeight) / 2 +
                       _clickRect.height / 2 + _holeShift.y;
    }
    if (current && lesson.nextWithoutQueues && dd.mainUI) {
        if (hudBars().isQueueListFolded()) current->nextId = lesson.nextWithoutQueues;
    }
    if (current && lesson.hole == Lesson::Hole::FieldCentre && dd.pveLayer) {
        _clickRect.y -= (1280 - height) / 2;
    }
    _fitsTaskTip = false;
    if (_clickRect.width > 0 && _clickRect.height > 0 && dd.mainUI && curGuidData && curGuidData->key == -4) {
        if (const Node* tip = taskTip()) {
            _clickRect.width = tip->screenBounds().right() - _clickRect.x;
            _fitsTaskTip = true;
            // Above the bar lie the queue buttons: an arrow from the side points at its end, wherever that is.
            if (_arrowDir == 2)
                _arrowPos = {_clickRect.right() + kSideArrowGap, _clickRect.centre().y + kSideArrowLift};
        }
    }
    setTicking(true);  // a task tip may change its width, and a passing notice may cross the frame

    if (_clickRect.width <= 0 || _clickRect.height <= 0) return;
    const auto box = makeNode();
    for (const gs::BoxPiece& piece : gs::boxPieces(_clickRect)) {
        auto sprite = makeNode<Sprite>();
        sprite->run(act::forever(act::animate(framesOf(piece.family), kBoxFrameSeconds)));
        const bool whole = piece.shown == Rect{0, 0, piece.size.width, piece.size.height};
        if (whole) {
            sprite->setPosition(piece.centre);
            box->addChild(sprite);
            continue;
        }
        // A cut piece shows through a window of its visible size.
        auto window = makeNode();
        window->setClipsChildren(true);
        window->setSize(piece.shown.size());
        const Vec2 corner = piece.centre - piece.size.centre();
        window->setPosition(corner + piece.shown.origin());
        sprite->setPosition(piece.size.centre() - piece.shown.origin());
        window->addChild(sprite);
        box->addChild(window);
    }
    addChild(box, 1, kBoxTag);
}

const Node* StepLayer::taskTip() const {
    return dd.mainUI ? hudBars().taskTip() : nullptr;
}

// The task bar's plate grows and shrinks with its description and its claim mark, which often change just after the
// step that frames it was drawn: the frame follows it.
void StepLayer::tick(float) {
    stepAsideForNotices();
    if (!_fitsTaskTip || !curGuidData || curGuidData->id != guide().step()) return;
    const Node* tip = taskTip();
    // The same width as the drawing gave it: anything else would build the frame afresh on every frame, and its
    // pieces would never get past their first picture.
    if (!tip || tip->screenBounds().right() - _clickRect.x == _clickRect.width) return;
    const bool shown = promptLayer.get() && promptLayer.get()->isVisible();
    removeChildByTag(kBoxTag);
    showPrompt();
    showArrow();
    if (Node* dim = promptLayer.get()) dim->setVisible(shown);
}

Rect StepLayer::frameRect() const {
    constexpr float kHalfCorner = 35;  // the corner pieces stand out of the hole by half their size
    return {_clickRect.x - kHalfCorner, _clickRect.y - kHalfCorner, _clickRect.width + 2 * kHalfCorner,
            _clickRect.height + 2 * kHalfCorner};
}

std::optional<Rect> StepLayer::frameArea() const {
    const Node* box = findChild(kBoxTag);
    if (!box || !box->isVisible() || !isVisible()) return std::nullopt;
    return frameRect();
}

// A passing notice (a building's new level, a toast) is read whole: the frame and the arrow that would cross it
// wait until it has gone.
void StepLayer::stepAsideForNotices() {
    Node* box = findChild(kBoxTag);
    if (!box && !_arrowHeld) return;
    constexpr float kBounce = 80;
    bool crossed = box && passingNoticeOver(frameRect());
    if (ui_arrow && (ui_arrow->isVisible() || _arrowHeld)) {
        const Rect arrow = ui_arrow->screenBounds();
        crossed = crossed || passingNoticeOver({arrow.x - kBounce, arrow.y - kBounce, arrow.width + 2 * kBounce,
                                                arrow.height + 2 * kBounce});
    }
    if (box) box->setVisible(!crossed);
    if (crossed && ui_arrow && ui_arrow->isVisible()) {
        ui_arrow->setVisible(false);
        _arrowHeld = true;
    } else if (!crossed && _arrowHeld) {
        if (ui_arrow) ui_arrow->setVisible(true);
        _arrowHeld = false;
    }
}

void StepLayer::showPrompt() {
    removeChildByTag(kDimTag);
    promptLayer.reset();
    CreateGuideBox();
    if (_clickRect.width < 0 || _clickRect.height < 0) return;
    const Size screen = director().screenSize();
    const GuideStep* current = guide().find(guide().step());
    const std::uint8_t alpha = current && current->mask == 1 ? 0 : kDimAlpha;
    const Ref<Node> dim =
        createMaskSprite(screen, makeNode<ColorNode>(Color::hex(0x000000, alpha), screen), _clickRect);
    promptLayer = Handle<Node>(dim);
    addChild(dim, -1, kDimTag);
}

void StepLayer::showArrow() {
    _arrowHeld = false;
    if (!ui_arrow) return;
    ui_arrow->setPosition(_arrowPos);
    ui_arrow->setVisible(_arrowPos.x >= 0 && _arrowPos.y >= 0);
    ui_arrow->stopAllActions();
    constexpr float kSeconds = 0.6F;
    switch (_arrowDir) {
        case 0: ui_arrow->setVisible(false); break;
        case 1: {
            ui_arrow->setRotation(0);
            const float travel = arrowTravel();
            ui_arrow->run(act::forever(
                act::sequence(act::moveBy(0, {0, travel}), act::moveBy(kSeconds, {0, -travel}), act::delay(kSeconds))));
            break;
        }
        case 2: {
            ui_arrow->setRotation(90);
            const float travel = arrowTravel();
            ui_arrow->run(act::forever(
                act::sequence(act::moveBy(0, {travel, 0}), act::moveBy(kSeconds, {-travel, 0}), act::delay(kSeconds))));
            break;
        }
        case 3: {
            ui_arrow->setRotation(-90);
            const float travel = arrowTravel();
            ui_arrow->run(act::forever(act::sequence(act::moveTo(0, _arrowPos - Vec2{travel, 0}),
                                                     act::moveBy(kSeconds, {travel, 0}), act::delay(kSeconds))));
            break;
        }
        default: break;
    }
}

// An arrow bounces back from its point, away from the hole, as far as the screen has room: one beside a button at
// the screen's edge bounces less rather than leave the screen.
float StepLayer::arrowTravel() const {
    constexpr float kTravel = 80;
    const Rect arrow = ui_arrow->screenBounds();
    const Size screen = director().screenSize();
    float room = kTravel;
    switch (_arrowDir) {
        case 1: room = screen.height - arrow.top(); break;
        case 2: room = screen.width - arrow.right(); break;
        case 3: room = arrow.x; break;
        default: break;
    }
    return std::clamp(room, 0.0F, kTravel);
}

void StepLayer::showGuideInfo() {
    if (!ui_infoview || !curGuidData) return;
    if (!curGuidData->guideInfo.empty()) {
        ui_infoview->setPosition(_infoRect.origin());
        // A step may size its words to cover a bar whole, so that nothing of it peeks out at their edges; the skip
        // button keeps its place under the box's top edge.
        if (_infoRect.width > 0 && _infoRect.height > 0) {
            ui_infoview->setSize(_infoRect.size());
            if (Node* skip = ui_infoview->findChild("close"))
                skip->setPosition({kSkipPlace.x, _infoRect.height - kSkipBelowTop});
        }
        // The figure stands in the middle of the box's height, whatever height the step gives it.
        if (Skeleton* figure = _xsyd.get()) figure->setPosition({figure->position().x, ui_infoview->size().height / 2});
        ui_infoview->setVisible(true);
        ui_infoview->setText("lab_info", guideText(curGuidData->guideInfo));
    } else {
        ui_infoview->setVisible(false);
    }
    if (!_first) return;
    _first = false;
    Node& holder = ui_infoview->child("nvren");
    _xsyd = makeGuideCharacter(holder);
    if (guide().step() < 100) {
        if (_xsyd) _xsyd->setVisible(false);
        showPortrait(holder, 1);
    }
}

void StepLayer::widgetHide(bool shown) {
    _arrowHeld = false;
    if (ui_infoview) ui_infoview->setVisible(shown);
    if (ui_arrow) ui_arrow->setVisible(shown);
    if (Node* dim = promptLayer.get()) dim->setVisible(shown);
}

void StepLayer::saveStopId() {
    if (qz.net) qz.net->postMessage(guideStepRequest(curGuidData->stopId));
    dd.myinfo.set("newbie", curGuidData->stopId);
}

}  // namespace qelt
