// Plays the steps of one journey. Each verbs_*.cpp file adds the verbs of one topic.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "tools/driver/rig.h"
#include "tools/driver/script.h"

namespace qelt::drive {

struct JourneyOptions {
    Path shots;
    // From the command line; they hold over the journey's own.
    std::map<std::string, std::string> overrides;
    ScreenTimes* screenTimes = nullptr;
    std::ostream* sentLog = nullptr;  // when set, gets every message the client sends, a line each
};

class Journey {
public:
    explicit Journey(JourneyOptions options) : _options(std::move(options)) {}

    // Prints what went wrong and where, and leaves a screenshot and the widget tree. False then.
    bool play(const std::string& name, const std::string& script);

    // Plays the steps of another journey until `done` holds after one of them; throws when they end first.
    void playUntil(const std::string& name, const std::string& script, const std::function<bool()>& done);

    // For the verbs.
    Rig& rig();
    // Reads the rest of the step as options. The first call makes the rig.
    Rig& setUp(Step& step);
    // Plays one more step, with the checks that follow every step.
    void perform(std::string_view source);
    Path shoot(const std::string& file);
    // Where `mark` found its target, for a later `tap-mark`.
    std::optional<Vec2> marked;

private:
    void run(Step& step, bool complaintIsNext);
    void leaveEvidence(const std::string& name);

    JourneyOptions _options;
    std::unique_ptr<Rig> _rig;
};

// A verb throws when the game does not do what the step says.
using Verb = std::function<void(Journey&, Step&)>;
using Verbs = std::map<std::string, Verb>;

// For a verb that opens something at once, as a tap would, and runs no frames: times it as an input.
Verb asInput(Verb verb);

#define VERB_GROUP(function) void function(Verbs& verbs);
#include "tools/driver/verbs.inc"
#undef VERB_GROUP

// Waits until the step's target stands still and can be reached, and gives the point to touch.
Vec2 aimAt(Rig& rig, Step& step);
void tapAt(Rig& rig, Vec2 point);

}  // namespace qelt::drive
