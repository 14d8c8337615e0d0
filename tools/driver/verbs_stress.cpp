// A monkey at the screen and a server gone mad, both repeatable from the rig's seed.
#include "tools/driver/stress.h"

#include <cstdio>
#include <optional>

#include "framework/popups.h"
#include "framework/upward/hud.h"
#include "framework/upward/scene_layer.h"
#include "framework/wating_layer.h"
#include "game/view/buildings/builds_list_layer.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt::drive {

bool isPlaying(Rig& rig) {
    return rig.isRunning() && dd.inited && dd.mainUI;
}

void carryOn(Journey& journey) {
    if (!journey.rig().isRunning()) journey.rig().launch();
    if (!isPlaying(journey.rig())) journey.perform("await-city");
}

bool isFree(Rig& rig) {
    return !isPlaying(rig) || (!initWating().parent() && !hud().node().child("mask").isVisible());
}

// The Cancel of a sheet of the phone's own, if one stands.
std::optional<Vec2> phoneCancel(Rig& rig) {
    const auto cancel = rig.look().withText("Cancel");
    if (cancel.empty() || !cancel.back().node->path().starts_with("phone/")) return std::nullopt;
    return cancel.back().area.centre();
}

// A sheet of the phone's own, such as a sign-in, holds the game behind its overlay until the player answers it: when
// the overlay outlasts its longest wait, the monkey answers such a sheet Cancel, as a player who meant none of it
// would, and then the overlay must go.
void expectNotStuck(Rig& rig) {
    const auto free = [&] { return isFree(rig); };
    if (rig.waitUntil(free, kLongestOverlay)) return;
    if (const std::optional<Vec2> cancel = phoneCancel(rig)) {
        tapAt(rig, *cancel);
        if (rig.waitUntil(free, kLongestOverlay)) return;
    }
    if (rig.complaints.empty()) throw Error("stuck behind an overlay or a mask");
}

// Error reports are in order here, as a screen may show what was fed to it.
void performPatiently(Journey& journey, std::string_view step) {
    try {
        journey.perform(step);
    } catch (const Error&) {
        if (journey.rig().complaints.empty()) throw;
    }
    journey.rig().complaints.clear();
}

bool waitPatiently(Rig& rig, const std::function<bool()>& holds, Millis longest) {
    const Millis end = gameClock().tick() + longest;
    for (;;) {
        rig.complaints.clear();
        if (rig.waitUntil(holds, std::max<Millis>(end - gameClock().tick(), 0))) return true;
        if (gameClock().tick() >= end) return false;
    }
}

// A tap on the headquarters opens the building's menu; in the world, the bar's button leads to the city first. A
// dialog that the fed messages bring meanwhile is closed with the back key as a player would, and the tap tried again.
// The back key's question whether to quit comes a moment after the key; a player who meant to close a screen
// answers Cancel.
void answerQuitQuestion(Rig& rig) {
    constexpr Millis kSheetComes = 300;
    rig.wait(kSheetComes);
    const std::optional<Vec2> cancel = phoneCancel(rig);
    if (!cancel) return;
    tapAt(rig, *cancel);
    rig.wait(kSheetComes);
}

void expectAnswersTap(Journey& journey) {
    constexpr int kMostBacks = 12;
    constexpr int kMostTries = 3;
    Rig& rig = journey.rig();
    // The HUD's own dialogs are no screens of the popup manager; some raise the mask.
    const auto covered = [] { return pop.showCount() > 0 || hud().node().child("mask").isVisible(); };
    const auto& menu = hudElement<buildsListLayer>();
    for (int tries = 1; !menu.isVisible(); ++tries) {
        if (tries > kMostTries) throw Error("a tap on the headquarters opens nothing");
        if (tries > 1) {
            // It closes what covered the headquarters, or else asks whether to quit.
            performPatiently(journey, "back");
            answerQuitQuestion(rig);
        }
        for (int backs = 0; backs < kMostBacks && covered(); ++backs) {
            performPatiently(journey, "back");
            // Some screens keep no back handler (the bookmark popup, a replay's result, where the back key asks
            // whether to quit); a player then answers Cancel and taps the close button in front. The zombie fight
            // has none either, and during a fight no close button: its way out is "End now", then the result's.
            answerQuitQuestion(rig);
            if (!covered()) break;
            // The tutorial's Skip asks first; a player who wants out answers OK.
            if (const auto skip = rig.look().atPath("besure/sure"); !skip.empty()) {
                tapAt(rig, skip.back().area.centre());
                continue;
            }
            if (const auto close = rig.look().named({"close", "btnClose", "endNow", "winClose", "loseClose"});
                covered() && !close.empty())
                tapAt(rig, close.back().area.centre());
        }
        if (covered()) {
            std::vector<std::string> open;
            for (const ScreenName key : pop.keys()) {
                if (pop.isShowing(key)) open.emplace_back(key.name);
            }
            throw Error("the back key leaves {} screens ({}) and the mask", pop.showCount(), fmt::join(open, " "));
        }
        if (!isCurrentScene(SceneKind::City)) {
            // A HUD dialog that raises no mask (the candy box) covers the button or takes the tap: the next try's
            // back key closes it.
            try {
                performPatiently(journey, "tap btn01World");
            } catch (const Error&) {
                if (tries == kMostTries) throw;
                continue;
            }
            if (!waitPatiently(rig, [&] { return isCurrentScene(SceneKind::City) && isPlaying(rig); })) {
                if (tries == kMostTries) throw Error("a tap on the bar's button does not lead to the city");
                continue;
            }
        }
        try {
            performPatiently(journey, "tap-plot 101");  // the headquarters' plot
        } catch (const Error&) {
            if (tries == kMostTries) throw;  // covered, most likely by what came meanwhile
        }
        waitPatiently(rig, [&] { return menu.isVisible(); });
    }
    performPatiently(journey, "back");
}

// Mostly a success for this player with short lists, so that readers get far; then any number of 32 bits.
std::vector<Field> randomFields(Dice& dice) {
    constexpr Long kEdges[]{-1, 13, 101, 401, 1001, 65'536, 1'000'000, INT32_MAX, INT32_MIN};
    std::vector<Field> fields{dice.below(2) ? 0 : dd.uid};
    const int wildness = dice.below(40);
    for (int left = dice.below(2) ? dice.below(12) : 160; left > 0; --left)
        fields.emplace_back(dice.below(100) < wildness ? dice.pick(kEdges) : dice.below(4));
    return fields;
}

namespace {

std::string monkeyStep(Rig& rig, Dice& dice) {
    if (director().hasTextFocus() && dice.below(2)) return fmt::format("type \"{}\"", dice.pick(kOddTexts));
    const Size screen = director().screenSize();
    Vec2 at{float(dice.below(std::size_t(screen.width))), float(dice.below(std::size_t(screen.height)))};
    const int choice = dice.below(100);
    if (const auto seen = rig.look().withText(""); choice < 45 && !seen.empty()) at = dice.pick(seen).area.centre();

    if (choice < 70) return fmt::format("tap {} {}", int(at.x), int(at.y));
    if (choice < 78)
        return fmt::format("fling {} {} {} {}", int(at.x), int(at.y), dice.below(720), 300 + dice.below(700));
    if (choice < 84) return "back";
    if (choice < 86) return fmt::format("skip {}s", dice.below(900));
    return fmt::format("wait {}ms", dice.below(1200));
}

void monkey(Journey& journey, std::int64_t steps) {
    constexpr int kStepsBetweenChecks = 25;
    Rig& rig = journey.rig();
    Dice dice(rig.options.seed + unsigned(rig.launches()));
    for (int done = 1; done <= steps; ++done) {
        const std::string step = monkeyStep(rig, dice);
        try {
            journey.perform(step);
            if (done % kStepsBetweenChecks == 0) expectNotStuck(rig);
            carryOn(journey);
        } catch (const Error& error) {
            throw Error("seed {}, step {}, {}: {}", rig.options.seed, done, step, error.what());
        }
    }
    fmt::print("monkey: {} steps\n", steps);
}

// A reader that meets a field of the wrong kind says which it wanted. False when there is nothing to learn.
bool mendKind(std::vector<Field>& fields, const std::deque<std::string>& complaints, Dice& dice) {
    for (const std::string& complaint : complaints) {
        const auto at = complaint.find(": field ");
        std::size_t number = 0;
        char wanted = 0;
        if (at == std::string::npos ||
            std::sscanf(&complaint[at], ": field %zu is a long, read as a %c", &number, &wanted) != 2)
            continue;
        if (number > fields.size()) return false;
        Field& field = fields[number - 1];
        field = wanted == 's' ? Field(SuperLong{field.number}) : Field(FixedText{dice.pick(kOddTexts), kAnyWidth});
        return true;
    }
    return false;
}

// Error reports are in order here; a crash, a hang, a blocked screen and a dead tap are not. The tables hold
// nonsense afterwards, so it ends with a fresh start.
void feedReaders(Journey& journey, std::int64_t rounds) {
    constexpr int kMostMends = 12;
    constexpr Millis kDelivery = 40;
    Rig& rig = journey.rig();
    Dice dice(rig.options.seed + unsigned(rig.launches()));
    const std::vector<Cmd> ids = qz.net->readerIds();
    int inputs = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const Cmd id : ids) {
            std::vector<Field> fields = randomFields(dice);
            for (int mends = 0; mends <= kMostMends; ++mends) {
                rig.complaints.clear();
                carryOn(journey);
                rig.inject(Message(id, fields));
                rig.wait(kDelivery);
                ++inputs;
                if (!mendKind(fields, rig.complaints, dice)) break;
            }
        }
    }
    rig.complaints.clear();
    carryOn(journey);
    expectNotStuck(rig);
    rig.complaints.clear();
    expectAnswersTap(journey);
    rig.complaints.clear();
    journey.perform("relaunch");
    fmt::print("readers: {} ids, {} messages\n", ids.size(), inputs);
}

}  // namespace

void addStressVerbs(Verbs& verbs) {
    verbs["monkey"] = [](Journey& journey, Step& step) { monkey(journey, step.number()); };
    verbs["feed-readers"] = [](Journey& journey, Step& step) { feedReaders(journey, step.number()); };
}

}  // namespace qelt::drive
