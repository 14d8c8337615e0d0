// Spoilt bytes from outside, through the rig's stand-ins: frames on the game connection, the answers of the account
// and version services, and the archives that the client downloads. Each round is repeatable from the rig's seed.
#include <sys/resource.h>

#include "framework/net_layer.h"
#include "native/archive.h"
#include "native/wire.h"
#include "standin/server/services/zip_writer.h"
#include "state/dd.h"
#include "state/qz.h"
#include "tools/driver/stress.h"

namespace qelt::drive {
namespace {

constexpr Millis kDelivery = 40;
constexpr Millis kLongestLaunch = 30'000;
constexpr int kInputsBetweenTaps = 10;

void putNumber(std::string& bytes, std::size_t at, std::uint32_t number) {
    for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = char(number >> (24 - 8 * i));
}

std::uint32_t numberAt(const std::string& bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (int i = 0; i < 4; ++i) number = number << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
    return number;
}

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// ---- Frames

// Taps whatever the phone's dialog offers; true when there was one.
bool answerDialog(Rig& rig) {
    for (const char* button : {"OK", "Retry", "Confirm", "Accept", "Login"}) {
        const auto seen = rig.look().withText(button);
        if (seen.empty()) continue;
        tapAt(rig, seen.front().area.centre());
        return true;
    }
    return false;
}

// Pieces to inject one after another, each on its own frame. Seven in ten spoil the stream; the other three come in
// pieces of any size, and one of those has an id that nobody reads.
std::vector<std::string> spoilFrame(Dice& dice, std::string frame) {
    constexpr std::uint32_t kFrameHeader = 12;  // length, id and session
    const auto size = numberAt(frame, 0);
    switch (dice.below(10)) {
        case 0: {  // a text that claims more bytes than any frame holds
            std::string text;
            text += char(NET_STRING);
            text += std::string(4, '\xff') + std::string("\x7f\xff\xff\xf0", 4) + "abc";
            frame += text;
            putNumber(frame, 0, size + std::uint32_t(text.size()));
            return {frame};
        }
        case 1: putNumber(frame, 0, size - std::uint32_t(dice.below(std::min<std::uint32_t>(size, 24)) + 1)); break;
        case 2: {  // junk inside the frame's end
            const auto junk = std::size_t(dice.below(64) + 1);
            frame += dice.bytes(junk);
            putNumber(frame, 0, size + std::uint32_t(junk));
            return {frame};
        }
        case 3:
            putNumber(frame, 0, std::uint32_t(dice.below(2) ? kMaxFrameSize + 1 : numberAt(dice.bytes(4), 0)));
            break;
        case 4: putNumber(frame, 0, std::uint32_t(dice.below(int(kFrameHeader)))); break;
        case 5: return {frame.substr(0, std::size_t(dice.below(frame.size())))};  // the rest never comes
        case 6: return {dice.bytes(std::size_t(dice.below(2000) + 1))};
        case 7: putNumber(frame, 4, numberAt(dice.bytes(4), 0)); break;  // an id that nobody reads
        default: break;
    }
    std::vector<std::string> pieces;
    for (std::size_t left = frame.size(); left > 0;) {
        const auto piece = std::min(left, std::size_t(dice.below(std::max<std::size_t>(frame.size() / 3, 1)) + 1));
        pieces.push_back(frame.substr(frame.size() - left, piece));
        left -= piece;
    }
    return pieces;
}

bool isLost() {
    return qz.net && qz.net->isLost();
}

// The phone's dialog is answered. The desktop shows none and logs in again by itself; should it not, its player
// starts again.
void settle(Journey& journey) {
    Rig& rig = journey.rig();
    rig.complaints.clear();
    if (answerDialog(rig)) rig.wait(kDelivery);
    if (rig.options.platform == RunningPlatform::Desktop && isLost()) rig.launch();
    waitPatiently(
        rig, [&] { return isPlaying(rig) || !rig.isRunning(); }, kLongestLaunch);
    carryOn(journey);
}

// A frame that never ends holds back the replies until the wait for one gives up, so the first tap may only bring
// the overlay of a request; the tap after the wait must be answered.
void expectAnswersTapAfterAll(Journey& journey) {
    Rig& rig = journey.rig();
    for (int tries = 1;; ++tries) {
        waitPatiently(
            rig, [&] { return isFree(rig) || isLost(); }, kLongestOverlay);
        settle(journey);
        try {
            return expectAnswersTap(journey);
        } catch (const Error&) {
            if (tries == 2) throw;
        }
    }
}

// A broken stream closes the connection; once the player has started again, a tap is answered as before.
void feedFrames(Journey& journey, std::int64_t inputs) {
    Rig& rig = journey.rig();
    Dice dice(rig.options.seed + unsigned(rig.launches()));
    carryOn(journey);
    const std::vector<Cmd> ids = qz.net->readerIds();
    std::int64_t pieces = 0;
    for (std::int64_t input = 1; input <= inputs; ++input) {
        try {
            const std::string frame = encodeFrame(Message(dice.pick(ids), randomFields(dice)));
            for (std::string& piece : spoilFrame(dice, frame)) {
                // A broken piece closes the connection, and the rest has nowhere to go.
                if (!rig.isConnected()) break;
                rig.injectBytes(std::move(piece));
                rig.frame();
                ++pieces;
            }
            rig.wait(kDelivery);
            settle(journey);
            if (input % kInputsBetweenTaps == 0) expectAnswersTapAfterAll(journey);
        } catch (const Error& error) {
            throw Error("seed {}, input {}: {}", rig.options.seed, input, error.what());
        }
    }
    expectAnswersTapAfterAll(journey);
    rig.complaints.clear();
    journey.perform("relaunch");
    fmt::print("frames: {} inputs in {} pieces, {} launches so far, peak {} MB\n", inputs, pieces, rig.launches(),
               peakMegabytes());
}

// ---- Answers of the services

std::string spoilAnswer(Dice& dice, const std::string& honest) {
    constexpr const char* kSeparators[]{",", ":", "^", "|", "~", "=", "&"};
    switch (dice.below(12)) {
        case 0: return "";
        case 1: return honest.substr(0, std::size_t(dice.below(honest.size() + 1)));
        case 2: return dice.bytes(std::size_t(dice.below(300)));
        case 3: return "<html><body>502 Bad Gateway</body></html>";
        case 4: {  // huge, and made of its own pairs
            std::string huge;
            while (huge.size() < (1U << 20)) huge += honest + ",";
            return huge;
        }
        case 5: return honest + std::string("\xff\xfe\xc3\x28\0\x80", 6);
        case 6: return std::string(kSeparators[dice.below(std::size(kSeparators))]) + honest;
        default: break;
    }
    // The honest answer with one of its values, or one of its separators, changed.
    std::vector<std::size_t> values;
    for (std::size_t at = 0; at < honest.size(); ++at) {
        if (honest[at] == ':' || honest[at] == '^' || honest[at] == '=') values.push_back(at + 1);
    }
    if (values.empty()) return dice.pick(kOddTexts);
    const std::size_t start = dice.pick(values);
    const std::size_t end = std::min(honest.find_first_of(",^&|", start), honest.size());
    constexpr const char* kValues[]{"",    "-1",  "0",  "2147483648", "-2147483649", "99999999999999999999",
                                    "1e9", "NaN", " 7", "0x10",       "名字",        "../../x"};
    if (dice.below(4) == 0) return honest.substr(0, start - 1) + dice.pick(kSeparators) + honest.substr(start);
    return honest.substr(0, start) + dice.pick(kValues) + honest.substr(end);
}

// A launch in which one answer is spoilt, then one with honest answers, which must reach a city that answers taps.
void launchThroughSpoilt(Journey& journey, std::function<Http::Answer(const std::string&, Http::Answer)> forge) {
    constexpr Millis kSpoiltLaunch = 12'000;
    Rig& rig = journey.rig();
    rig.forgeAnswer = std::move(forge);
    rig.launch();
    waitPatiently(
        rig, [&] { return isPlaying(rig) || !rig.isRunning(); }, kSpoiltLaunch);
    if (rig.isRunning() && !isPlaying(rig) && answerDialog(rig)) rig.wait(kDelivery);
    rig.forgeAnswer = nullptr;
    rig.complaints.clear();
    if (isPlaying(rig)) {
        expectNotStuck(rig);
        expectAnswersTap(journey);
    }
    // A login answer that lacks the social ids empties them, so the phone may ask to sign in again.
    constexpr int kMostQuestions = 3;
    rig.complaints.clear();
    rig.launch();
    for (int questions = 0; questions < kMostQuestions && !isPlaying(rig); ++questions) {
        rig.waitUntil([&] { return isPlaying(rig) || !rig.look().withText("Login").empty(); }, kLongestLaunch);
        if (!isPlaying(rig)) answerDialog(rig);
    }
    journey.perform("await-city");
}

// The version service's answer, offering a newer database ("db:") or package ("cur:").
Http::Answer offeringNewer(const Http::Answer& honest, const std::string& key, std::int64_t version) {
    if (!honest || !honest->starts_with("min:")) return honest;
    const auto at = honest->find(key);
    if (at == std::string::npos) return honest;
    const auto end = std::min(honest->find(',', at), honest->size());
    return honest->substr(0, at) + key + std::to_string(version) + honest->substr(end);
}

constexpr std::int64_t kNewerVersions = 100'000;

// A launch of a grown city asks the account and the version service; one that fetches a database also asks where.
void feedServices(Journey& journey, std::int64_t inputs) {
    Rig& rig = journey.rig();
    Dice dice(rig.options.seed + unsigned(rig.launches()));
    int spoilt = 0;
    int launchPosts = 2;  // fewer on a platform that skips a question
    for (std::int64_t input = 1; input <= inputs; ++input) {
        int posts = 0;
        const bool fetchDatabase = dice.chance(30);
        const int victim = dice.below(std::size_t(launchPosts + (fetchDatabase ? 1 : 0)));
        const auto forge = [&, victim, fetchDatabase, input](const std::string& url, Http::Answer honest) {
            if (url.ends_with(".zip")) return honest;
            if (fetchDatabase) honest = offeringNewer(honest, "db:", kNewerVersions + input);
            if (posts++ != victim) return honest;
            ++spoilt;
            if (!honest || dice.below(8) == 0) return dice.below(2) ? Http::Answer() : Http::Answer("");
            return Http::Answer(spoilAnswer(dice, *honest));
        };
        const int spoiltBefore = spoilt;
        try {
            launchThroughSpoilt(journey, forge);
        } catch (const Error& error) {
            throw Error("seed {}, input {}: {}", rig.options.seed, input, error.what());
        }
        if (spoilt == spoiltBefore) launchPosts = std::max(1, posts - (fetchDatabase ? 1 : 0));
    }
    fmt::print("services: {} launches, {} answers spoilt, peak {} MB\n", inputs, spoilt, peakMegabytes());
}

// ---- Archives

constexpr const char* kEscapes[]{"../../escaped.txt", "/tmp/qelt-escaped.txt", "images/../../../escaped.txt",
                                 "..\\..\\escaped.txt", "C:escaped.txt"};

// Made once, as it takes a while: it unpacks to more than any archive may.
const std::string& zipBomb() {
    static const std::string bomb = server::makeZipBomb(kLargestUnpackedSize + (1 << 20));
    return bomb;
}

std::string spoilArchive(Dice& dice, const std::string& honest, const std::string& entry) {
    std::string spoilt = honest;
    switch (dice.below(9)) {
        case 0: return honest.substr(0, std::size_t(dice.below(honest.size())));
        case 1: spoilt[std::size_t(dice.below(spoilt.size()))] ^= char(1 + dice.below(255)); return spoilt;
        case 2: return server::makeZip({{entry, "unspoilt"}, {dice.pick(kEscapes), "out"}});
        case 3: return server::declaringSize(server::makeZip({{entry, "unspoilt"}}), 0xfffffff0);
        case 4: return zipBomb();
        case 5: return dice.bytes(std::size_t(dice.below(4000)));
        case 6: return server::makeZip({{entry, std::string("SQLite format 3") + '\0' + dice.bytes(600)}});
        case 7: return server::makeZip({{entry, "images", true}});
        default: return "";
    }
}

void expectNothingEscaped(Rig& rig) {
    for (const Path& file : {rig.home() / "escaped.txt", rig.home().parent_path() / "escaped.txt",
                             Path("/tmp/qelt-escaped.txt"), rig.home() / "downloads" / "incoming.zip"}) {
        if (std::filesystem::exists(file)) throw Error("{} was written", file.string());
    }
}

// Each launch is offered a newer database or package, and gets a spoilt archive.
void feedArchives(Journey& journey, std::int64_t inputs) {
    Rig& rig = journey.rig();
    Dice dice(rig.options.seed + unsigned(rig.launches()));
    for (std::int64_t input = 1; input <= inputs; ++input) {
        const bool package = dice.below(2);
        const auto forge = [&, package, input](const std::string& url, Http::Answer honest) -> Http::Answer {
            if (url.ends_with(".zip")) {
                const std::string sound = package ? server::makeZip({{"version.json", "{}"}}) : honest.value_or("");
                return spoilArchive(dice, sound, package ? "version.json" : "data.db");
            }
            return offeringNewer(honest, package ? "cur:" : "db:", kNewerVersions + input);
        };
        try {
            launchThroughSpoilt(journey, forge);
            expectNothingEscaped(rig);
        } catch (const Error& error) {
            throw Error("seed {}, input {}: {}", rig.options.seed, input, error.what());
        }
    }
    fmt::print("archives: {} launches, peak {} MB\n", inputs, peakMegabytes());
}

}  // namespace

void addRawVerbs(Verbs& verbs) {
    verbs["feed-frames"] = [](Journey& journey, Step& step) { feedFrames(journey, step.number()); };
    verbs["feed-services"] = [](Journey& journey, Step& step) { feedServices(journey, step.number()); };
    verbs["feed-archives"] = [](Journey& journey, Step& step) { feedArchives(journey, step.number()); };
}

}  // namespace qelt::drive
