/*
 * Leads the player through a chain of steps, with `curId` as the current one. GuideCheck leads to
 * DoCheck, which tests the step and goes on to pass or to fail; pass readies the screen and has
 * drawCurrent draw after a delay. From then on `_inGuide` turns further checks away, until
 * stepEnded or waitEnded sets the next step and clears it. A step in hand holds the mask, the ban
 * on touch moves and `_inGuide`, and a way out has to let go of all three, or the screen stays
 * blocked. init has to run before a check does anything.
 */
#include "game/guide/guide_control.h"

#include <charconv>

#include "engine/base/preferences.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/touch_dispatcher.h"
#include "framework/camera.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/screens/social.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/hud_alerts.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/hud_layers.h"
#include "framework/upward/scene_layer.h"
#include "game/city/city_intro.h"
#include "game/guide/lessons.h"
#include "game/pve/pve_layer.h"
#include "native/reply.h"
#include "protocol/city.h"
#include "state/config/guide_queries.h"
#include "state/config/ids.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/guide_steps.h"

namespace qelt {
namespace {

// Where the answered cell is put: mid-width, clear of the bottom bar and the queue strip above it, and of the
// step's text at the top.
constexpr Vec2 kPlacedCell{360, 420};
// The phone's native side sets the first on an emulator; the second marks its gift notice as read; the third keeps
// the highest step that analytics has been told of, across accounts.
constexpr std::string_view kOnEmulator = "emulator";
constexpr std::string_view kGiftSeen = "emulatorGift";
constexpr std::string_view kReported = "guideReported";
constexpr Reply<int> kPositionAnswer{kGuidePosition.reply()};  // the city's outskirts module reads it

// Posted; it has no reply.
Message saveStepRequest(int step) {
    return encode(kSaveGuideStep, dd.uid, {step});
}

int number(const NetTable& rows, int row, std::string_view column) {
    const std::string text = rows.getString(row, column);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// `std::stod` throws on an empty or wordy text and on a number out of range, and all of these
// count as 0.
double real(const NetTable& rows, int row, std::string_view column) {
    try {
        return std::stod(rows.getString(row, column));
    } catch (const std::exception&) {
        return 0;
    }
}

Node* guideContainer() {
    return director().scene().findChild(GuideControl::kContainerTag);
}

void enableTouchMove(bool enabled) {
    director().touches().setMovesEnabled(enabled);
}

// A zombie's step frames its zombie, which the field places a while after it opens and fades in: until then the
// frame would stand on empty ground.
bool zombieStillComing(int zombie) {
    const pveLayer* field = zombie > 0 ? findPve() : nullptr;
    if (!field) return false;
    const Sprite* figure = field->figureOf(zombie);
    return !figure || figure->opacity() < 255;
}

}  // namespace

void showEmulatorGiftNotice() {
    if (!qz.phone.isAndroid() || preferences().getInteger(kOnEmulator) != 1 || preferences().getInteger(kGiftSeen) != 0)
        return;
    if (!dd.mainUI) return;
    dialogs().onShowSure(dialogs().node(), {.title = langString("查看礼物"),
                                            .text = langString("欢迎来到Qelt，我们为您准备了一份礼物，请到邮箱查收。"),
                                            .onConfirm =
                                                [] {
                                                    // Set on the confirming tap and not when the notice
                                                    // opens, so one that was left unconfirmed is shown
                                                    // again at a later call.
                                                    preferences().setInteger(kGiftSeen, 1);
                                                    pop.onShowPopDialog(screen::mail, MailTab::Notices);
                                                },
                                            .look = SureLook::RedTitle,
                                            .buttons = SureButtons::OkOnly});
}

void GuideControl::loadData() {
    // Steps are loaded once. With the database closed or the table absent the map stays empty, and
    // checkGuideStart then ends the tutorial unless it is at the first step.
    if (!cfg_guideData.empty() || !qz.dbmanager.isOpen() || !qz.dbmanager.hasTable("client_guide")) return;
    const NetTable rows = guideStepRows(qz.dbmanager);
    for (int row = 1; row <= rows.rowCount(); ++row) {
        GuideStep step{
            .id = number(rows, row, "id"),
            .sceneId = number(rows, row, "sceneid"),
            .guideType = number(rows, row, "guidetype"),
            .popname = rows.getString(row, "popname"),
            .factorType = number(rows, row, "factortype"),
            .factorId = number(rows, row, "factorid"),
            .factorLv = number(rows, row, "factorlv"),
            .sceneMovePos = rows.getString(row, "scenemovepos"),
            .waitime = real(rows, row, "waitime"),
            .stopId = number(rows, row, "stopid"),
            .skipid = number(rows, row, "skipid"),
            .datum = number(rows, row, "datum"),
            .arrowPos = rows.getString(row, "arrowpos"),
            .clickRect = rows.getString(row, "clickrect"),
            .mapPos = number(rows, row, "mappos"),
            .bid = number(rows, row, "bid"),
            .scale = number(rows, row, "scale"),
            .step = number(rows, row, "step"),
            .key = number(rows, row, "key"),
            .mask = number(rows, row, "mask"),
            .countly = rows.getString(row, "event"),
            .speak = number(rows, row, "speak"),
            .guideInfo = rows.getString(row, qz.lang == -1 ? "guideinfo" : "guideinfo_lan"),
            .infoRect = rows.getString(row, "inforect"),
            .nextId = number(rows, row, "nextid"),
        };
        if (step.guideInfo == "0") step.guideInfo.clear();
        addStep(std::move(step));
    }
}

bool GuideControl::init() {
    if (!_init) {
        loadData();
        _inGuide = false;
        _init = true;
    }
    // Runs at each call, unlike the loading above, so a tutorial that isn't over takes its step
    // anew from `myinfo`.
    checkGuideStart();
    return _isOver;
}

void GuideControl::checkGuideStart() {
    if (_isOver) {
        curId = kSkipped;
        return;
    }
    curId = dd.myinfo ? dd.myinfo.as<int>("newbie") : kSkipped;
    // A number of 0 or less is a player who has not begun. The server is told of the first step
    // and `myinfo` gets it too, so a second start doesn't land here again.
    if (curId <= 0 && curId != kSkipped) {
        if (qz.net) qz.net->postMessage(saveStepRequest(kFirstStep));
        curId = kFirstStep;
        dd.myinfo.set("newbie", kFirstStep);
    }
    countly = int(preferences().getInteger(kReported));
    // The first step may lack a row, for GuideCheck leaves it alone; any other unknown step has
    // nothing to draw and ends the tutorial.
    if (curId == kSkipped || (curId != kFirstStep && !find(curId))) {
        _isOver = true;
        return;
    }
    if (qz.net)  // in place of an earlier start's
        _levelListener = qz.net->bindProperty("level", [this](const FieldChange&) {
            if (!lessonOf(curId).ignoresLevelChanges) GuideCheck();
        });
}

void GuideControl::addStep(GuideStep step) {
    // `std::move` is only a cast, so `step.id` can still be read for the key. A repeated id
    // replaces the earlier step.
    cfg_guideData[step.id] = std::move(step);
}

void GuideControl::resumeAt(int step) {
    curId = step;
}

void GuideControl::stepEnded(int next) {
    const GuideStep* following = find(next);
    _inGuide = false;
    curId = next;
    // The table holds percent: 80 becomes 0.8. Without a following step it is 0.
    _scale = following && next != 0 ? float(following->scale) / 100 : 0;
    // A click left over from the ended step would let checkNextGuide pass over the new one.
    isButtonClick = false;
}

void GuideControl::waitEnded(int next) {
    curId = next;
    _inGuide = false;
}

GuideStep* GuideControl::find(int id) {
    const auto found = cfg_guideData.find(id);
    return found == cfg_guideData.end() ? nullptr : &found->second;
}

bool GuideControl::GuideCheck(std::optional<int> pos) {
    if (_isOver || curId == kFirstStep || !_init) return false;
    if (curId == kFinished) {
        GuideIsOver();
        return false;
    }
    return DoCheck(pos);
}

void GuideControl::GuideIsOver() {
    if (GuideLayer* layer = std::exchange(_curGuideLayer, {}).get()) layer->node().removeFromParent();
    // Has to come before `_isOver` is set, after which ShowMaskLayer does nothing and the mask
    // would stay up.
    ShowMaskLayer(false);
    _isOver = true;
    _inGuide = false;
    enableTouchMove(true);
    if (dd.mainUI) hudAlerts().checkGuide();
}

void GuideControl::LevelListener() {
    if (!lessonOf(curId).ignoresLevelChanges) GuideCheck();
}

bool GuideControl::DoCheck(std::optional<int> pos) {
    if (_isOver) {
        enableTouchMove(true);
        return false;
    }
    if (_inGuide) return false;
    // CheckLevel may move `curId`, and fail needs the step that the check began with.
    const int startedAt = curId;
    if (!CheckScene()) return fail(startedAt);
    GuideStep& step = *find(curId);
    if (!CheckLayer(step) || !CheckLevel(step) || !IdCheck(step)) return fail(startedAt);
    return pass(step, pos);
}

const Lesson& GuideControl::lessonOf(int step) const {
    static const Lesson plain;
    // Before the views are installed every step gets the plain lesson, so callers can read one
    // without asking.
    return _views ? _views->lesson(step) : plain;
}

bool GuideControl::pass(GuideStep& step, std::optional<int> pos) {
    // Holds off taps while the step is prepared; drawCurrent lowers it once the step is drawn.
    ShowMaskLayer(true);
    preId = curId;
    Node* container = guideContainer();
    if (!_curGuideLayer && _views && container) {
        const Ref<Node> made = _views->createGuideLayer();
        if (auto* layer = dynamic_cast<GuideLayer*>(made.get())) {
            container->addChild(made, kLayerOrder, kLayerTag);
            _curGuideLayer = Handle<GuideLayer>(*made, *layer);
        }
    }
    if (pos && *pos > 0) step.mapPos = *pos;
    enableTouchMove(false);
    _inGuide = true;

    GuideLayer* layer = _curGuideLayer.get();
    if (!layer) {
        // With nowhere to draw the step, it would hold the screen for good.
        _inGuide = false;
        // IdCheck would otherwise refuse the same step at the next check, as `preId` has just been
        // set to it.
        preId.reset();
        enableTouchMove(true);
        ShowMaskLayer(false);
        return false;
    }
    // Looks the step up again when the delay ends instead of keeping `step`, since `curId` may
    // have moved by then.
    const auto draw = [this] { drawCurrent(); };
    {
        Node& node = layer->node();
        const auto point = guide_steps::pointOf(step.sceneMovePos);
        if (point && point->x > 0 && point->y > 0) {
            MoveMapTo(*point, 1, step.scale > 0 ? float(step.scale) / 100 : 0);
            const Lesson& lesson = lessonOf(step.id);
            if (lesson.landsPlane && _views) _views->landPlane();
            performWithDelay(node, draw, lesson.drawnAtOnce ? 0.01F : 1.01F);
        } else {
            // `waitime` counts only for these keys and for a step that doesn't move the map; 1.5
            // then waits 1.5 seconds, and other such steps are drawn after 0.01.
            const bool delayed = (step.key == 8 || step.key == 3 || step.key == -3) && step.waitime > 0;
            performWithDelay(node, draw, delayed ? float(step.waitime) : 0.01F);
        }
    }
    if (dd.mainUI) hudBars().scrollTabsHome();
    // A replayed step is not reported again: with 20 stored, step 20 or 15 sends nothing and 21
    // raises the mark. An event name of three characters or fewer raises it without a report.
    if (curId > countly) {
        countly = curId;
        preferences().setInteger(kReported, countly);
        if (step.countly.size() > 3) platform_taskFinish(step.countly, 0);
    }
    if (dd.mainUI) hudBars().showTaskArrow(false);
    return true;
}

void GuideControl::drawCurrent(int looksLeft) {
    // The layer may have been removed during the delay, and the step changed to one without a row.
    GuideStep* step = find(curId);
    GuideLayer* layer = _curGuideLayer.get();
    if (!step || !layer) return;
    // It looks again a while, but not for ever: a zombie that the field never shows leaves the frame on its spot.
    if (looksLeft > 0 && zombieStillComing(lessonOf(step->id).zombie)) {
        constexpr float kLookAgain = 0.1F;
        // With 20 looks left and the zombie still missing, the step is drawn after about 2
        // seconds.
        performWithDelay(
            layer->node(), [this, looksLeft] { drawCurrent(looksLeft - 1); }, kLookAgain);
        return;
    }
    if (dd.mainUI) {
        hudAlerts().checkGuide();
        // A task bar with no task to recommend stays hidden: it would show an empty plate.
        hudBars().showTaskBar(step->guideType != 1 && hudBars().getRecommendTaskID());
    }
    layer->Draw(*step);
    ShowMaskLayer(false);
    if (lessonOf(step->id).showsIntroStart && dd.mainUI) showIntroStart();
    // The former step's line is cut off first, so that two don't sound together. A step without
    // speech stores `None`, which leaves nothing to stop next time.
    if (_lastEffect != SoundId::None) audio().stopEffect(_lastEffect);
    _lastEffect = step->speak > 0 && qz.set_sound ? audio().playEffect(getSounds(step->speak)) : SoundId::None;
}

bool GuideControl::fail(int startedAt) {
    enableTouchMove(true);
    ShowMaskLayer(false);
    // A talk kept up for the step after it goes with that step's failing check (one passed over for want of the
    // item it is about, say): no tap on it would lead anywhere.
    if (GuideLayer* layer = _curGuideLayer.get(); layer && layer->drawnStep() != curId) layer->widgetHide(false);
    // A step with `step` 1 that can't be shown takes the layer down with it, and the HUD alerts
    // are asked to look again.
    if (const GuideStep* step = find(curId); step && step->step == 1) {
        if (GuideLayer* layer = std::exchange(_curGuideLayer, {}).get()) layer->node().removeFromParent();
        if (dd.mainUI) hudAlerts().checkGuide();
        if (lessonOf(curId).giftNoticeAtEnd) showEmulatorGiftNotice();
    }
    // The move leads to a step on the screen that is already open, where nothing else checks again.
    if (const int next = lessonOf(startedAt).checkedAtOnce; next != 0 && curId == next) GuideCheck();
    return false;
}

void GuideControl::checkNextGuide() {
    if (!_init) return;
    // `isButtonClick` is cleared as it is read, so one click moves on by one step at most.
    if (_isOver || !std::exchange(isButtonClick, false)) return;
    if (GuideLayer* layer = _curGuideLayer.get()) layer->goNextGuide();
    ShowMaskLayer(true);
}

// Also when a scene's exit takes the layer away: a step in preparation must not keep the screen.
void GuideControl::stopGuide() {
    if (GuideLayer* layer = std::exchange(_curGuideLayer, {}).get()) layer->node().removeFromParent();
    _inGuide = false;
    // `curId` stays, and with `preId` empty the same step can be drawn again when the guide is
    // next checked.
    preId.reset();
    // The direct form, as the mask has to go even when the tutorial is over.
    ShowMaskLayerEx(false);
    enableTouchMove(true);
}

void GuideControl::restart() {
    stopGuide();
    // `curId` is left alone; the next init reads it from `myinfo` now that `_isOver` no longer
    // stops it.
    _isOver = false;
}

void GuideControl::viewShown(Handle<Node> view) {
    _curView = std::move(view);
    GuideCheck();
}

bool GuideControl::inIntro() const {
    return Lessons::inIntro(curId);
}

bool GuideControl::speaksOverMusic() const {
    return Lessons::speaksOverMusic(curId);
}

void GuideControl::troopsOrdered() {
    Lessons::troopsOrdered();
}

bool GuideControl::isStepShowing() const {
    GuideLayer* layer = _curGuideLayer.get();
    // skip hides the layer but keeps it, so being there is not enough.
    return layer && layer->node().isVisible();
}

void GuideControl::checkDelay() {
    if (GuideLayer* layer = _curGuideLayer.get()) layer->checkDelay();
}

void GuideControl::goNextGuide() {
    if (GuideLayer* layer = _curGuideLayer.get()) layer->goNextGuide();
}

// After the end of the tutorial the mask is left to the callers of ShowMaskLayerEx, such as
// ShowBeautyOnce, and late calls from the steps can't touch it.
void GuideControl::ShowMaskLayer(bool shown) {
    if (!_isOver) ShowMaskLayerEx(shown);
}

void GuideControl::ShowMaskLayerEx(bool shown) {
    if (!dd.mainUI) return;
    Node& owner = hudLayers().root();
    Node* mask = owner.findChild("guidemask");
    if (!mask && !shown) return;
    if (!mask) {
        if (!_views) return;
        const Ref<Node> made = _views->createGuideMaskLayer();
        made->setName("guidemask");
        owner.addChild(made, kMaskOrder);
        mask = made.get();
    }
    mask->setVisible(shown);
    // A hidden mask that still swallowed would block the screen unseen, so both change together.
    if (auto* guard = dynamic_cast<GuideMask*>(mask)) guard->setSwallow(shown);
}

bool GuideControl::isMaskShowing() const {
    if (!dd.mainUI) return false;
    const Node* mask = hudLayers().root().findChild("guidemask");
    return mask && mask->isVisible();
}

void GuideControl::QueryMinePos() {
    // Registered before the query goes out, so that the answer finds its handler.
    _positionAnswer = qz.net->registerEvent(kPositionAnswer, [this](int cell) {
        // A refused query has no cell to show: the step ends rather than placing the map nowhere.
        if (cell <= 0) return stopGuide();
        gid47 = cell;
        // The answer counts cells from 1 and the map from 0, so cell 47 is passed as 46.
        if (dd.worldLayer) dd.worldLayer->placeGidAt(cell - 1LL, kPlacedCell);
        if (_curGuideLayer) {
            // Comes before the check, which is turned away as long as `_inGuide` is set.
            goNextGuide();
            GuideCheck();
        }
    });
    qz.net->rpc(encode(kGuidePosition, dd.uid, {}), Mask::Clear);
}

void GuideControl::ShowBeautyOnce(const std::string& text, std::function<void()> onTouch) {
    ShowMaskLayerEx(true);
    Node* container = guideContainer();
    if (!_curGuideLayerEx && _views && container) {
        const Ref<Node> made = _views->createGuideLayerEx(std::move(onTouch));
        if (auto* panel = dynamic_cast<GuideLayerEx*>(made.get())) {
            container->addChild(made, kLayerOrder, kLayerExTag);
            _curGuideLayerEx = Handle<GuideLayerEx>(*made, *panel);
        }
    }
    if (GuideLayerEx* panel = _curGuideLayerEx.get()) panel->showText(text);
}

void GuideControl::stopGuideEx() {
    if (GuideLayerEx* panel = std::exchange(_curGuideLayerEx, {}).get()) panel->node().removeFromParent();
    ShowMaskLayerEx(false);
}

void GuideControl::skip() {
    ShowMaskLayerEx(false);
    if (qz.net) qz.net->postMessage(saveStepRequest(kSkipped));
    _isOver = true;
    curId = kSkipped;
    _inGuide = false;
    // The server, `myinfo` and `curId` all get `kSkipped`, so a later init finds the tutorial
    // over.
    if (dd.myinfo) dd.myinfo.set("newbie", kSkipped);
    platform_taskFinish("skip", 0);
    if (GuideLayer* layer = _curGuideLayer.get()) layer->node().setVisible(false);
    if (dd.mainUI) hudAlerts().checkGuide();
    enableTouchMove(true);
}

GuideControl& guide() {
    if (!dd.guide) dd.guide = std::make_shared<GuideControl>();
    // Only the game installs a tutorial, and this is the one that it installs.
    return static_cast<GuideControl&>(*dd.guide);
}

void installGuideControl() {
    installTutorial([]() -> std::shared_ptr<Tutorial> { return std::make_shared<GuideControl>(); });
}

bool canShowHandArrow() {
    // The mask counts as well, for it is up while a step is prepared and its layer may not be
    // drawn yet.
    return !guide().isMaskShowing() && !guide().isStepShowing();
}

}  // namespace qelt
