// The app's life, time, and the stand-ins' scripts.
#include "engine/base/preferences.h"
#include "framework/upward/scene_layer.h"
#include "standin/phone/stand_in_phone.h"
#include "state/dd.h"
#include "tools/driver/journey.h"

namespace qelt::drive {
namespace {

constexpr Millis kLongestLaunch = 30'000;
constexpr Millis kSettling = 1500;  // the entrance effects and the city's first tick

// Satisfied as soon as the player's data has a row; the city may still be loading, and no settling
// time follows. isRunning() comes first, so dd is read only while the client runs.
void awaitLogin(Rig& rig) {
    const auto loaded = [&] { return rig.isRunning() && dd.myinfo.rowCount() > 0; };
    if (!rig.waitUntil(loaded, kLongestLaunch)) throw Error("the player is not logged in");
}

void awaitCity(Rig& rig) {
    // All three must hold at once. The settling wait starts only after that, so that the next step
    // does not land in the entrance effects.
    const auto entered = [&] { return rig.isRunning() && dd.inited && isCurrentScene(SceneKind::City); };
    if (!rig.waitUntil(entered, kLongestLaunch)) throw Error("the city does not come up");
    rig.wait(kSettling);
}

// As a player who has answered the phone's questions before.
void start(Rig& rig) {
    // Stored before the launch, so that the answers are already there when the client starts.
    Preferences stored(rig.home() / kPreferencesFile);
    stored.setInteger("privacy", 1);
    stored.setString("facebook", std::string(32, '7'));
    rig.launch();
    awaitCity(rig);
}

void background(Rig& rig, Millis away) {
    rig.client();
    // The time is skipped between the two events, so that it passes while the client is minimised;
    // the frame at the end lets the client run once after its return.
    rig.act([] { director().handle(input::Minimised{}); });
    rig.skip(away);
    rig.act([] { director().handle(input::Restored{}); });
    rig.frame();
}

void expectReport(Rig& rig, const std::string& text) {
    const auto matches = [&](const std::string& complaint) { return complaint.find(text) != std::string::npos; };
    // The test also removes each matching complaint, so an expected report does not stay in the
    // list. Two reports with the same text go together, and a second expect-report then needs a
    // new one.
    const auto made = [&] { return std::erase_if(rig.complaints, matches) > 0; };
    if (!rig.waitUntil(made)) throw Error("there is no such report");
}

void expectFile(Rig& rig, const std::string& name, bool wanted) {
    // Looks once, without waiting: a file that is written a moment later still counts as missing.
    if (std::filesystem::exists(rig.home() / name) != wanted) throw Error("it is {}", wanted ? "missing" : "there");
}

}  // namespace

void addAppVerbs(Verbs& verbs) {
    verbs["setup"] = [](Journey& journey, Step& step) { journey.setUp(step); };
    verbs["launch"] = [](Journey& journey, Step& step) { journey.setUp(step).launch(); };
    verbs["start"] = [](Journey& journey, Step& step) { start(journey.setUp(step)); };
    // Waits for the city as start does, but stores no answers first: it takes the preferences as
    // setUp() leaves them.
    verbs["relaunch"] = [](Journey& journey, Step& step) {
        journey.setUp(step).launch();
        awaitCity(journey.rig());
    };
    verbs["await-login"] = [](Journey& journey, Step&) { awaitLogin(journey.rig()); };
    verbs["await-city"] = [](Journey& journey, Step&) { awaitCity(journey.rig()); };
    verbs["await-quit"] = [](Journey& journey, Step&) {
        if (!journey.rig().waitUntil([&] { return !journey.rig().isRunning(); })) throw Error("the app still runs");
    };
    verbs["launches"] = [](Journey& journey, Step& step) {
        Rig& rig = journey.rig();
        const auto wanted = step.number();
        // The count must be equal, not merely reached: 3 launches do not meet a wanted 2, and the
        // step fails once the wait runs out.
        if (!rig.waitUntil([&] { return rig.launches() == wanted; })) throw Error("there were {}", rig.launches());
    };
    verbs["background"] = [](Journey& journey, Step& step) { background(journey.rig(), step.duration()); };

    verbs["wait"] = [](Journey& journey, Step& step) { journey.rig().wait(step.duration()); };
    verbs["skip"] = [](Journey& journey, Step& step) { journey.rig().skip(step.duration()); };

    verbs["server"] = [](Journey& journey, Step& step) {
        journey.rig().server().run(step.rest());
        journey.rig().frame();
    };
    verbs["phone"] = [](Journey& journey, Step& step) {
        journey.rig().client().phone().run(step.rest());
        journey.rig().frame();
    };
    verbs["expect-report"] = [](Journey& journey, Step& step) { expectReport(journey.rig(), step.text()); };
    verbs["file"] = [](Journey& journey, Step& step) { expectFile(journey.rig(), step.text(), true); };
    verbs["no-file"] = [](Journey& journey, Step& step) { expectFile(journey.rig(), step.text(), false); };
}

}  // namespace qelt::drive
