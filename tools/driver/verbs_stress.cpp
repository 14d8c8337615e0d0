// A monkey at the screen and a server gone mad, both repeatable from the rig's seed.
#include <cstdio>
#include <random>

#include "framework/upward/hud.h"
#include "framework/wating_layer.h"
#include "state/dd.h"
#include "state/qz.h"
#include "tools/driver/journey.h"

namespace qelt::drive {
namespace {

class Dice {
public:
    explicit Dice(unsigned seed) : _engine(seed) {}

    int below(std::size_t limit) { return int(_engine() % limit); }
    template <class Choices>
    auto pick(const Choices& choices) {
        return choices[below(std::size(choices))];
    }

private:
    std::mt19937 _engine;
};

constexpr const char* kOddTexts[]{"",        "0",     "-5",    "99999999999", "3.7",
                                  "a,b|c^d", "{0}%s", "../..", "名字🙂",  "@SYS@"};

bool isPlaying(Rig& rig) {
    return rig.isRunning() && dd.inited && dd.mainUI;
}

// Quitting and restarting are things that a monkey may do.
void carryOn(Journey& journey) {
    if (!journey.rig().isRunning()) journey.rig().launch();
    if (!isPlaying(journey.rig())) journey.perform("await-city");
}

void expectNotStuck(Rig& rig) {
    constexpr Millis kLongestWait = 25'000;
    const auto isFree = [&] {
        return !isPlaying(rig) || (!initWating().parent() && !hud().node().child("mask").isVisible());
    };
    if (!rig.waitUntil(isFree, kLongestWait) && rig.complaints.empty())
        throw Error("stuck behind an overlay or a mask");
}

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

// Mostly a success for this player with short lists, so that readers get far; then any number of 32 bits.
std::vector<Field> randomFields(Dice& dice) {
    constexpr Long kEdges[]{-1, 13, 101, 401, 1001, 65'536, 1'000'000, INT32_MAX, INT32_MIN};
    std::vector<Field> fields{dice.below(2) ? 0 : dd.uid};
    const int wildness = dice.below(40);
    for (int left = dice.below(2) ? dice.below(12) : 160; left > 0; --left)
        fields.emplace_back(dice.below(100) < wildness ? dice.pick(kEdges) : dice.below(4));
    return fields;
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

// Error reports are in order here; a crash, a hang and a blocked screen are not. The tables hold nonsense
// afterwards, so it ends with a fresh start.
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
    journey.perform("relaunch");
    fmt::print("readers: {} ids, {} messages\n", ids.size(), inputs);
}

}  // namespace

void addStressVerbs(Verbs& verbs) {
    verbs["monkey"] = [](Journey& journey, Step& step) { monkey(journey, step.number()); };
    verbs["feed-readers"] = [](Journey& journey, Step& step) { feedReaders(journey, step.number()); };
}

}  // namespace qelt::drive
