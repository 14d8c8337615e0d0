/*
 * Runs a three-reel slot machine that stakes chips through the server and shows the crystals won.
 * A spin button pulls the lever and sends the stake; the answer stores the wins, and only then do
 * the reels roll, with the result written into the strips on the way, the prize panel at eight
 * seconds and the machine free again at nine. _leverMoving and isRolling hold back further pulls,
 * while _revealed tells how far the prize grid has been uncovered. The timing rests on tagged
 * actions and a scheduled update, so closing has to stop them and reset the flags they would have
 * cleared.
 */
#include "game/view/props/lottery_layer.h"

#include <array>

#include "engine/anim/skeleton.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/sounds.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/toasts.h"
#include "framework/view_helpers.h"
#include "message/prop_message.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/lottery.h"

namespace qelt {
namespace {

constexpr Id kChip = 1024;
constexpr Code kTooFewChips = 101024;
constexpr std::size_t kPrizeCells = 30;
constexpr std::size_t kPrizeColumns = 6;
constexpr float kCell = 130;
constexpr int kCells = 13;
// Offsets of a strip against its window. The window's top lies at 260 minus the offset, measured
// from the strip's foot: −130 gives 390, the upper edge of cell 11, and −390 gives 650, the upper
// edge of cell 9.
constexpr float kStartOffset = -130, kRestOffset = -390;
// The arm shortens by 1000 a second for 0.2 s, so by 200 of its 220, and the knob travels its 200
// in the same time.
constexpr float kLeverSeconds = 0.33F, kLeverPull = 0.2F, kLeverSpeed = 1000;
constexpr float kKnobTravel = 200, kLeverReturn = 0.12F;
constexpr float kArmLength = 220;
constexpr float kRevealSeconds = 0.2F;
// Seconds after the launch. The last reel starts at 1, rolls for 5.65 and pulses for 1.2, so it is
// done at 7.85, just before the panel comes at 8; longer reel steps need later times here.
constexpr float kPrizeAt = 8, kRollingEnds = 9;
constexpr Tag kRoll = 21, kTitle = 22, kReveal = 23, kHint = 24, kStars = 25, kSpinTimers = 26, kTurn = 27;
constexpr float kTitleSeconds = 2;
constexpr std::array<const char*, 5> kGlows{"White_animation", "Green_animation", "Blue_animation", "Purple_animation",
                                            "Orange_animation"};

// Where the stars may twinkle on the frame of the shortest machine, 600 by 700; a taller machine stretches them along
// its sides.
constexpr Size kStarFrame{600, 700};
constexpr std::array<Vec2, 16> kStarPoints{{{30, 670},
                                            {150, 686},
                                            {300, 690},
                                            {450, 686},
                                            {570, 670},
                                            {586, 520},
                                            {590, 360},
                                            {586, 200},
                                            {570, 30},
                                            {450, 14},
                                            {300, 10},
                                            {150, 14},
                                            {30, 30},
                                            {14, 200},
                                            {10, 360},
                                            {14, 520}}};

int randomSymbol(int reel) {
    const int most = reel == 1 ? 5 : reel == 2 ? 9 : 3;
    return gameRandom().between(1, most);
}

std::string symbolPicture(int reel, int number) {
    const char* stem = reel == 1 ? "pin" : reel == 2 ? "type" : "bei";
    return fmt::format("images/ui/{}{}.png", stem, number);
}

// A crystal's glow, in the track of its colour.
void glow(Node& cell, Id crystal) {
    const CrystalRow* kind = dd.cfgCrystal.find(crystal);
    // An unknown crystal or a colour outside 1 to 5 gets no glow; the colour less one indexes
    // kGlows.
    if (!kind || kind->color < 1 || kind->color > int(kGlows.size())) return;
    auto& shine = cell.add<Skeleton>("images/equipsp/laohuji");
    shine.setName("glow");
    shine.setPosition(cell.size().centre());
    shine.loop(kGlows[std::size_t(kind->color - 1)]);
}

void dropGlow(Node& cell) {
    if (Node* shine = cell.findChild("glow")) shine->removeFromParent();
}

}  // namespace

// Builds the parts that later methods only refill: three strips of thirteen cloned cells and a
// grid of thirty prize cells. Both are addressed by position afterwards, so their number and order
// must hold.
void lotteryLayer::onCreate() {
    _buyView.emplace(child<Widget>("buyView"));
    for (int reel = 1; reel <= 3; ++reel) {
        auto& window = child<Widget>(fmt::format("machine/reel{}", reel));
        auto& made = window.add<Widget>();
        made.setName("strip");
        made.setSize({window.size().width, kCell * kCells});
        Reel& shown = _reels.at(std::size_t(reel - 1));
        shown.strip = made;
        shown.cells.clear();
        for (int cell = 1; cell <= kCells; ++cell) {
            Widget& symbol = made.addClone(child<Widget>("cell"));
            // Cell 1 stands at the top, centred at 130 * 12 + 65 = 1625, and cell 13 at the foot,
            // centred at 65.
            symbol.setPosition({window.size().width / 2, kCell * float(kCells - cell) + kCell / 2});
            shown.cells.emplace_back(symbol);
        }
        setReelSymbols(reel, false);
        placeStrip(reel, kRestOffset);
    }
    auto& grid = child<Widget>("prize/grid");
    const Ref<Widget> box = child<Widget>("prize/grid/box").clone();
    child("prize/grid/box").removeFromParent();
    for (std::size_t i = 0; i < kPrizeCells; ++i) grid.addClone(*box).setVisible(false);
    show("prize", false);

    // The chips that a pull stakes read as every other count does.
    child<Widget>("machine/spin1").setText("count", countText(1));
    child<Widget>("machine/spin10").setText("count", countText(10));
    onTap("buy", [this] { openBuyView(); });
    onTap("machine/spin1", [this] { SlotAction(1); });
    onTap("machine/spin10", [this] { SlotAction(10); });
    // The panel hears every tap, and lets it through to what lies beneath.
    child("prize").setTouchListener(
        {.began = [](const Touch&) { return Claim::Take; }, .ended = [this](const Touch&) { prizeTapped(); }});
}

void lotteryLayer::onShowLottery() {
    onInit();
}

void lotteryLayer::onInit() {
    showLuck(dd.myinfo["lucky"]);
    showCounts();
    _buyView->close();
    startStars();
    Node& light = child("turnlight");
    light.setScale(0.8F);
    light.stopAllActions();
    // One degree each sixtieth of a second makes a full turn in six seconds.
    light.run(act::forever(act::rotateBy(1.0F / 60, 1)), kTurn);
}

void lotteryLayer::onStart() {
    whileOpen(qz.net->registerEvent(Qmb_lottery, [this](const SlotMachineResult& r) { MessageListener(r); }));
    whileOpen(qz.net->registerEvent(Qmb_prop_buy, [this](const PropResult& r) { Buylistener(r); }));
    pop.closeOtherNow(Level::Top);
}

// Brings the machine back to rest from any point of a spin. The steps that would clear isRolling
// and _leverMoving are stopped here, so both flags are cleared by hand; otherwise SlotAction would
// refuse pulls at the next opening.
void lotteryLayer::onEnd() {
    stopAllActions();
    child("machine").stopAllActions();
    child("machine/starLayer").stopAllActions();
    child("machine/starLayer").removeAllChildren();
    child("turnlight").stopAllActions();
    child("machine/lever").unscheduleUpdate();
    _leverMoving = false;
    for (int reel = 1; reel <= 3; ++reel) {
        strip(reel).stopAllActions();
        placeStrip(reel, kRestOffset);
    }
    isRolling = false;
    jeton = 1;
    TitleMove(false);
    resetPrize();
    _buyView->close();
    // When another screen takes this one's place, the selection in the bars is left to stand.
    if (!isBeingReplaced()) hudBars().unSelectBtns();
}

void lotteryLayer::showCounts() {
    setText("chips", getFormatMoney(getToolsCount(kChip)));
    setText("crystals", getFormatMoney(dd.myCrystals.rowCount()));
}

void lotteryLayer::showLuck(Long luck) {
    setPicture("luck", fmt::format("images/ui/round0{}.png", luckDial(luck)));
}

void lotteryLayer::openBuyView() {
    // Price and gold are read once at opening and held by the confirm handler: at a price of 50
    // and 120 gold, two chips are ordered and three lead to the top-up offer.
    const Count price = dd.cfgProp[kChip].value;
    const Count gold = dd.gold();
    _buyView->open({.mode = QuantityDialog::Mode::Buy,
                    .item = int(kChip),
                    .ceiling = 99,
                    .price = price,
                    .budget = gold,
                    .onConfirm =
                        [price, gold](Count count) {
                            if (count * price > gold) return offerTopUp();
                            qz.net->rpc(buyPropRequest(kChip, count), Mask::Clear);
                        },
                    .closesOnConfirm = false,
                    .slideSeconds = 1,
                    .closeSlides = true,
                    .slide = AmountSlider::Slide::Down});
}

void lotteryLayer::Buylistener(const PropResult& result) {
    // Confirming does not close the buy window; it slides away only on a good answer, so a refused
    // purchase leaves it open.
    if (refuse(result.code)) return;
    showCounts();
    _buyView->slideAway();
}

// Either spin button, once it has set the stake.
void lotteryLayer::SlotAction(Count stake) {
    if (_leverMoving || isRolling) return;
    jeton = stake;
    _leverMoving = true;
    _leverTime = 0;
    show("machine/lever/arm2", true);
    child("machine/lever").scheduleUpdate([this](float seconds) { moveLever(seconds); });
    SendMessage(stake);
}

// The arm shortens and the knob comes down, then both go back up.
void lotteryLayer::moveLever(float seconds) {
    _leverTime += seconds;
    // Past 0.2 s both go back, the knob faster: at 0.26 s the arm is still 140 short, while the
    // knob has 100 of its 200 left. The max keeps either from overshooting its rest.
    const float pulled = _leverTime < kLeverPull
                             ? _leverTime * kLeverSpeed
                             : std::max(0.0F, kLeverPull * kLeverSpeed - (_leverTime - kLeverPull) * kLeverSpeed);
    const float travel = _leverTime < kLeverPull
                             ? _leverTime / kLeverPull * kKnobTravel
                             : std::max(0.0F, kKnobTravel * (1 - (_leverTime - kLeverPull) / kLeverReturn));
    auto& arm = child<Widget>("machine/lever/arm");
    arm.setHeight(kArmLength - pulled);
    child<Widget>("machine/lever/arm2").setHeight(kArmLength - pulled);
    Widget& knob = child<Widget>("machine/lever/knob");
    Widget& lever = child<Widget>("machine/lever");
    knob.setPosition(
        {lever.size().width / 2 - knob.size().width / 2, lever.size().height - knob.size().height - travel});
    if (_leverTime < kLeverSeconds) return;
    // The knob is home at 0.32 s, but the arm is still about 70 short when the 0.33 s are up, so
    // the rest heights are set outright.
    arm.setHeight(kArmLength);
    child<Widget>("machine/lever/arm2").setHeight(kArmLength);
    knob.setPosition({lever.size().width / 2 - knob.size().width / 2, lever.size().height - knob.size().height});
    show("machine/lever/arm2", false);
    lever.unscheduleUpdate();
    _leverMoving = false;
}

void lotteryLayer::SendMessage(Count stake) {
    qz.net->rpc(slotMachineRequest(stake), Mask::Clear);
}

void lotteryLayer::MessageListener(const SlotMachineResult& result) {
    // Tested before refuse, so that this code gets a message of its own.
    if (result.code == kTooFewChips) {
        isRolling = false;
        return tip("筹码不足");
    }
    if (refuse(result.code)) {
        isRolling = false;
        return;
    }
    showCounts();
    if (result.kind != 0 && result.kind != 1) return;
    showLuck(result.luck);
    // A spin that won nothing leaves the machine idle.
    if (result.wins.empty()) return;
    // Both lists must be filled before LaunchLotter: the reels read _results while rolling, and
    // the panel reads cryget at eight seconds. cryget may not exceed the thirty cells, as
    // revealNext uses its positions to index the grid.
    _results.clear();
    std::vector<std::pair<Id, Count>> rows;
    for (const auto& win : result.wins) {
        _results.push_back({win.id, win.getnum});
        rows.emplace_back(win.id, win.getnum);
    }
    cryget = crystalsWon(rows, kPrizeCells);
    LaunchLotter();
}

void lotteryLayer::LaunchLotter() {
    isRolling = true;
    playSound(sound::LotteryStart);
    show("prize/single", false);
    showCounts();
    for (int reel = 1; reel <= 3; ++reel) {
        strip(reel).stopAllActions();
        // The reels set off 0, 0.5 and 1 second after the launch, so they also stop one after
        // another.
        const float wait = 0.5F * float(reel - 1);
        strip(reel).run(act::sequence(act::delay(wait), act::call([this, reel] { Roll(reel); })), kRoll);
    }
    TitleMove(true);
    Node& machine = child("machine");
    machine.stopActionByTag(kSpinTimers);
    machine.run(act::sequence(act::delay(kPrizeAt), act::call([this] { showPrize(); }),
                              act::delay(kRollingEnds - kPrizeAt), act::call([this] {
                                  isRolling = false;
                                  TitleMove(false);
                                  showCounts();
                              })),
                kSpinTimers);
}

// The reel's symbols: the pay line's from the first crystal won, those above and below it by chance. Cells 2 to 4
// and 11 to 13 carry the same three, so that the strip can jump back unseen.
void lotteryLayer::setReelSymbols(int reel, bool result) {
    std::array<int, 3> shown{randomSymbol(reel), randomSymbol(reel), randomSymbol(reel)};
    if (result && !_results.empty()) {
        const ReelSymbols line = reelSymbols(_results.front().id, _results.front().getnum);
        // The middle symbol takes the win's colour on reel 1, its kind on reel 2 and its count on
        // reel 3.
        shown[1] = reel == 1 ? line.colour : reel == 2 ? line.kind : line.count;
    }
    const Reel& cells = _reels.at(std::size_t(reel - 1));
    for (int cell = 1; cell <= kCells; ++cell) {
        const bool pinned = (cell >= 2 && cell <= 4) || cell >= 11;
        // Cells 3 and 12 both take shown[1], by 3 − 2 and 12 − 11; cell 1 and cells 5 to 10 are
        // drawn at random one by one.
        const int number = pinned ? shown[std::size_t(cell <= 4 ? cell - 2 : cell - 11)] : randomSymbol(reel);
        cells.cells.at(std::size_t(cell - 1))->setPicture(symbolPicture(reel, number));
    }
}

// An offset of −130 shows cells 11 to 13, and one of −1300 cells 2 to 4 with cell 3 on the pay line.
void lotteryLayer::placeStrip(int reel, float offset) {
    Widget& cells = strip(reel);
    const float window = child<Widget>(fmt::format("machine/reel{}", reel)).size().height;
    cells.setPosition({0, window + kCell * (kCells - 2) + offset - cells.size().height});
}

void lotteryLayer::Roll(int reel) {
    Widget& cells = strip(reel);
    placeStrip(reel, kStartOffset);
    const auto down = [](float distance, float seconds) { return act::moveBy(seconds, {0, -distance}); };
    const auto jumpBack = act::call([this, reel] { placeStrip(reel, kStartOffset); });
    const auto pulse = [this, reel] {
        Widget& line = *_reels.at(std::size_t(reel - 1)).cells.at(2);  // on the pay line
        line.run(act::sequence(act::scaleTo(0.3F, 1.3F), act::scaleTo(0.3F, 1), act::scaleTo(0.3F, 1.3F),
                               act::scaleTo(0.3F, 1)));
    };
    // The distances have to add up to the jumps. After the first rush two moves of 585 lead from
    // −130 to −1300, where the jump back finds the same symbols; 1170 more repeat that, and the
    // last 1200 overshoot to −1330, from which 30 up put cell 3 on the pay line. The result is
    // written at −715, when a window of three cells shows neither cells 2 to 4 nor 11 to 13.
    cells.run(
        act::sequence(act::easeOut(act::moveBy(0.25F, {0, 30}), 1.4F), act::easeIn(down(1280, 2), 1.7F), jumpBack,
                      down(585, 0.425F), act::call([this, reel] { setReelSymbols(reel, true); }), down(585, 0.425F),
                      jumpBack, down(1170, 0.7F), jumpBack, act::easeOut(down(1200, 1.5F), 1.4F),
                      act::call([] { playSound(sound::LotteryStop); }), act::moveBy(0.35F, {0, 30}), act::call(pulse)),
        kRoll);
}

// Out to the left, in again from the right, while the reels run; in the middle when they stop.
void lotteryLayer::TitleMove(bool moving) {
    Widget& title = child<Widget>("machine/display/displayTitle");
    const float width = child<Widget>("machine/display").size().width;
    const float y = title.position().y;
    // This also ends the repeating trip, which carries the same tag as the first one.
    title.stopActionByTag(kTitle);
    if (!moving) return title.setPosition({width / 2, y});
    // For a display 500 wide and a title 200 wide, the title leaves for −100 and comes in from
    // 600, fully outside both times.
    const Vec2 out{-title.size().width / 2, y};
    const Vec2 in{width + title.size().width / 2, y};
    const auto again = [&title, out, in] {
        title.run(act::forever(act::sequence(act::call([&title, in] { title.setPosition(in); }),
                                             act::moveTo(kTitleSeconds, out))),
                  kTitle);
    };
    // The first trip starts from where the title stands; its end starts the loop, which begins
    // each round at the right.
    title.run(act::sequence(act::moveTo(kTitleSeconds, out), act::call(again)), kTitle);
}

void lotteryLayer::showPrize() {
    resetPrize();
    Widget& panel = child<Widget>("prize");
    panel.setVisible(true);
    _prizeShown = true;
    Widget& hint = child<Widget>("prize/hint");
    hint.setVisible(true);
    hint.run(act::forever(act::sequence(act::blink(0.5F, 2), act::delay(1.5F))), kHint);
    // One crystal stands alone on the panel; the grid of cells, empty for it, takes no room.
    show("prize/grid", cryget.size() != 1);
    if (cryget.size() == 1) {
        Widget& single = child<Widget>("prize/single");
        single.setVisible(true);
        setPicture("prize/single/singleIcon", getHuizhangIcon(cryget.front()));
        glow(single, cryget.front());
        playSound(sound::Award);
        // Nothing is left to uncover step by step, so the next tap closes the panel.
        _revealed = -1;
        return;
    }
    auto& cells = child<Widget>("prize/grid").children();
    // The panel holds the lines that the crystals fill; the rest of the grid takes room only once a tap shows it all.
    const std::size_t kept = (cryget.size() + kPrizeColumns - 1) / kPrizeColumns * kPrizeColumns;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto& cell = static_cast<Widget&>(*cells[i]);
        Placement placement = cell.placement();
        // The count is rounded up to whole lines of six: eight crystals keep (8 + 5) / 6 * 6 = 12
        // cells.
        placement.keepsRoom = i < kept;
        cell.setPlacement(placement);
        cell.setVisible(false);
        cell.setScale(3);
        cell.child<Widget>("icon").setPicture(i < cryget.size() ? getHuizhangIcon(cryget[i]) : "");
    }
    _revealed = 0;
    // The first cell comes at once, as the action below begins with its delay.
    revealNext();
    panel.run(act::forever(act::sequence(act::delay(kRevealSeconds), act::call([this] { revealNext(); }))), kReveal);
}

// Cell by cell, every 0.2 s, until the last crystal.
void lotteryLayer::revealNext() {
    if (_revealed < 0) return;
    auto& cells = child<Widget>("prize/grid").children();
    // One call past the last crystal ends the run: for eight crystals the ninth call sets −1, and
    // a tap then closes the panel instead of revealing.
    if (std::size_t(_revealed) >= cryget.size()) {
        _revealed = -1;
        child("prize").stopActionByTag(kReveal);
        return;
    }
    auto& cell = static_cast<Widget&>(*cells[std::size_t(_revealed)]);
    cell.setVisible(true);
    cell.run(act::scaleTo(kRevealSeconds, 1));
    glow(cell, cryget[std::size_t(_revealed)]);
    if (_revealed > 0) playSound(sound::LotteryStop);
    ++_revealed;
}

// Finishes the reveal at once and also shows the cells past the last crystal, which have no
// picture.
void lotteryLayer::revealAll() {
    child("prize").stopActionByTag(kReveal);
    auto& cells = child<Widget>("prize/grid").children();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto& cell = static_cast<Widget&>(*cells[i]);
        cell.stopAllActions();
        cell.setScale(1);
        cell.setVisible(true);
        // Cells before _revealed got their glow from revealNext; a second one would outlast
        // dropGlow, which removes a single child.
        if (i >= std::size_t(std::max(_revealed, 0)) && i < cryget.size()) glow(cell, cryget[i]);
    }
    _revealed = -1;
}

// While the grid is still filling, a tap completes it; the next one closes the panel.
void lotteryLayer::prizeTapped() {
    if (!_prizeShown) return;
    if (_revealed >= 0) return revealAll();
    closePrize();
}

void lotteryLayer::closePrize() {
    resetPrize();
    cryget.clear();
    _results.clear();
}

// Puts the panel back to its hidden state but leaves cryget and _results alone: showPrize calls
// this first and then reads cryget, so the lists are emptied in closePrize instead.
void lotteryLayer::resetPrize() {
    Widget& panel = child<Widget>("prize");
    panel.stopActionByTag(kReveal);
    panel.setVisible(false);
    _prizeShown = false;
    _revealed = -1;
    Widget& hint = child<Widget>("prize/hint");
    hint.stopActionByTag(kHint);
    hint.setVisible(false);
    Widget& single = child<Widget>("prize/single");
    dropGlow(single);
    single.setVisible(false);
    for (const auto& node : child<Widget>("prize/grid").children()) {
        auto& cell = static_cast<Widget&>(*node);
        cell.stopAllActions();
        dropGlow(cell);
        cell.child<Widget>("icon").setPicture("");
        cell.setScale(1);
        cell.setVisible(false);
    }
}

// Every half second a star may come up on one of the frame's points, unless one is there already.
void lotteryLayer::startStars() {
    Node& layer = child("machine/starLayer");
    layer.stopActionByTag(kStars);
    layer.removeAllChildren();
    _stars.assign(kStarPoints.size(), nullptr);
    layer.run(
        act::forever(act::sequence(act::delay(0.5F), act::call([this, &layer] {
                                       const auto point =
                                           std::size_t(gameRandom().between(0, int(kStarPoints.size()) - 1));
                                       if (_stars[point]) return;
                                       const Ref<Sprite> made = newSpriteFromUI("images/ui/lightEffect.png");
                                       _stars[point] = made;
                                       const Size frame = layer.size();
                                       // The points stretch with the frame: on one of 600 by 1050
                                       // the point 590, 360 moves to 590, 540.
                                       made->setPosition({kStarPoints[point].x * frame.width / kStarFrame.width,
                                                          kStarPoints[point].y * frame.height / kStarFrame.height});
                                       made->setScale(0.1F);
                                       layer.addChild(made);
                                       const float turn = gameRandom().between(0, 1) == 0 ? 900 : -900;
                                       // Growing, holding and shrinking take 2.5 s together, as
                                       // long as the turn below, so the star spins until it
                                       // removes itself.
                                       made->run(act::sequence(act::scaleTo(1, 1.6F), act::delay(0.5F),
                                                               act::scaleTo(1, 0.2F), act::removeSelf()));
                                       made->run(act::rotateTo(2.5F, turn));
                                   }))),
        kStars);
}

}  // namespace qelt
