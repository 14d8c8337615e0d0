/*
 * Reads the arguments, plays each script in a Journey of its own and prints how many passed. The
 * files are only collected at first, so options may stand before or after them and hold for all.
 * The exit code is 0 when every journey passed, 1 when one failed, and 2 when an error ended the
 * run, such as a script that cannot be read.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/screens/screens.h"
#include "framework/popups.h"
#include "tools/driver/journey.h"

namespace qelt::drive {
namespace {

std::string readScript(const std::string& file) {
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    if (auto script = readFile(file)) return *script;
    throw Error("cannot read {}", file);
}

// The keys of the popup registry, one a line.
void listScreens() {
    // Emptied before and after, so the list holds just what registerScreens() adds and nothing
    // stays behind.
    pop = {};
    registerScreens();
    for (const ScreenName key : pop.keys()) fmt::print("{}\n", key.name);
    pop = {};
}

bool playAll(const std::vector<std::string>& arguments) {
    JourneyOptions options{.shots = bundledDataFolder().parent_path() / "shots"};
    std::optional<ScreenTimes> screenTimes;
    std::optional<ScreensOpened> screensOpened;
    std::ofstream sentLog;
    std::vector<std::string> journeys;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (!argument->starts_with("--")) {
            journeys.push_back(*argument);
            continue;
        }
        if (*argument == "--time-screens") {
            // The pointer leads into the local `screenTimes`, which outlives the journeys, so the
            // times of all of them add up in one place.
            options.screenTimes = &screenTimes.emplace();
            continue;
        }
        if (*argument == "--list-opened") {
            screensOpened.emplace();
            continue;
        }
        if (*argument == "--list-screens") {
            listScreens();
            return true;
        }
        const std::string name = argument->substr(2);
        // Takes the next argument as the value whatever it looks like: in `--lang --size`, the
        // value of `lang` is "--size".
        if (++argument == arguments.end()) throw Error("--{} needs a value", name);
        if (name == "shots") {
            options.shots = *argument;
        } else if (name == "sent-log") {
            // Opened for appending, so the messages of earlier runs stay in the file.
            sentLog.open(*argument, std::ios::app);
            if (!sentLog) throw Error("cannot write {}", *argument);
            options.sentLog = &sentLog;
        } else {
            // The name is not checked here; it reaches the rig's options when a journey calls
            // setUp().
            options.overrides[name] = *argument;
        }
    }
    if (journeys.empty()) {
        throw Error(
            "usage: tools/drive [--lang L] [--size WxH] [--shots DIR] [--sent-log FILE] [--time-screens] "
            "[--list-opened] FILE...\n"
            "       tools/drive --list-screens");
    }

    std::size_t passed = 0;
    for (const std::string& file : journeys) {
        // Adds 1 for a pass and 0 for a failure, so a failed journey does not keep the next from
        // playing.
        passed += Journey(options).play(file, readScript(file));
        if (screensOpened) screensOpened->printAndForget(file);
    }
    fmt::print("{} of {} journeys passed\n", passed, journeys.size());
    if (screenTimes) screenTimes->print();
    return passed == journeys.size();
}

}  // namespace
}  // namespace qelt::drive

// Under the sanitizers, one allocation larger than any the game needs is a runaway, and stops the run with a report.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=0:max_allocation_size_mb=64";
}

int main(int argc, char** argv) try {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return qelt::drive::playAll({argv + 1, argv + argc}) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "drive: {}\n", error.what());
    return 2;
}
