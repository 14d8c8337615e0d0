/*
 * Builds the side of the phone that the chosen platform needs and lets scripts drive and check it.
 * Both sides work on one shared Device, which holds the options and the record of calls. Script
 * lines are split into words; a check that fails and an unknown command both end in a thrown
 * Error.
 */
#include "standin/phone/stand_in_phone.h"

#include "engine/base/diagnostics.h"
#include "engine/base/preferences.h"
#include "engine/scene/director.h"
#include "native/form.h"
#include "standin/phone/device.h"

namespace qelt::standin {
namespace {

// The first word, and what follows it.
std::pair<std::string, std::string> firstWord(std::string_view text) {
    // Without a blank both cuts stop at the end of the text, since substr throws beyond it:
    // "restart" gives "restart" and "", while "event a b c" gives "event" and "a b c".
    const auto blank = std::min(text.find(' '), text.size());
    return {std::string(text.substr(0, blank)), std::string(text.substr(std::min(blank + 1, text.size())))};
}

}  // namespace

StandInPhone::StandInPhone(PhoneOptions options) : _device(std::make_unique<Device>(std::move(options))) {
    // An identifier that is already there is kept, so the game goes on as the same device.
    if (preferences().getString("uuid").empty()) preferences().setString("uuid", secureRandomId());
    // This replaces the restart given in the options, so the `restart` command emits the event on
    // iOS too.
    if (_device->options.platform == RunningPlatform::Ios) {
        _ios = makeIosCore(*_device);
        // An iOS app cannot start itself again; the game restarts inside it.
        _device->options.restart = [] { director().events().emit("restart"); };
    }
    if (_device->options.platform == RunningPlatform::Android) {
        _android = makeAndroidSide(*_device);
        // The version is only ever raised; an equal or higher one stays as it is.
        if (preferences().getInteger("version") < kDataVersion) preferences().setInteger("version", kDataVersion);
    }
}

// Defined here because the header only declares Device, and unique_ptr needs the whole type to
// delete it.
StandInPhone::~StandInPhone() = default;

const std::deque<std::string>& StandInPhone::calls() const {
    return _device->calls();
}

bool StandInPhone::wasCalled(std::string_view start) const {
    return timesCalled(start) > 0;
}

std::size_t StandInPhone::timesCalled(std::string_view start) const {
    return std::count_if(calls().begin(), calls().end(), [start](const std::string& call) {
        // The match must end at a word's end: "showDialog 2" counts "showDialog 2 x" but not
        // "showDialog 25". The size is compared first, so the index stays within the call.
        return call.starts_with(start) && (call.size() == start.size() || call[start.size()] == ' ');
    });
}

void StandInPhone::run(std::string_view line) {
    const auto [command, rest] = firstWord(line);
    const auto [first, others] = firstWord(rest);
    if (command == "called" || command == "not-called") {
        // "called showDialog 2 times 1" counts them
        constexpr std::string_view kTimes = " times ";
        // The last " times " is taken, so the call's own arguments may contain one too. If no
        // whole number follows it, the entire rest is the call to look for.
        const auto times = rest.rfind(kTimes);
        const auto wanted = times == rest.npos ? std::nullopt : wholeNumber(rest.substr(times + kTimes.size()));
        const std::string start = wanted ? rest.substr(0, times) : rest;
        const std::size_t made = timesCalled(start);
        if (wanted ? std::int64_t(made) == *wanted : (made > 0) == (command == "called")) return;
        throw Error("it was called {} times; the phone's calls were:\n{}", made, fmt::join(calls(), "\n"));
    }
    if (command == "has") {
        // `others` keeps its blanks, so a value may be several words; with no value given, the
        // preference must be empty.
        if (preferences().getString(first) == others) return;
        throw Error("the preference \"{}\" is not \"{}\"", first, others);
    }
    if (command == "set") return preferences().setString(first, others);
    if (command == "event") return director().events().emit(first, others);
    if (command == "buy") return _device->offer(first, others);
    if (command == "restart") return _device->options.restart();
    throw Error("the phone has no command \"{}\"", command);
}

}  // namespace qelt::standin
