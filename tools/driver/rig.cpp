#include "tools/driver/rig.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/stack_trace.h"
#include "engine/base/thread_clock.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/transform.h"
#include "engine/platform/window.h"
#include "engine/scene/node.h"
#include "framework/error_report.h"
#include "game/progress/progress.h"
#include "native/http.h"
#include "standin/phone/phone_words.h"
#include "standin/server/inline_connection.h"
#include "standin/server/services/services.h"
#include "state/log.h"
#include "state/qz.h"
#include "tools/driver/script.h"

namespace qelt::drive {
namespace {

constexpr int kFramesPerSecond = 60;
// Three frames are 50 milliseconds of the virtual clock, so a condition that holds for less than
// that can be missed between two looks.
constexpr int kFramesBetweenLooks = 3;
// The services' answers hold names that the game shows; a longer one is a download.
constexpr std::size_t kLongestAnswerRead = 64 * 1024;

// Callers name the type, since it can't be deduced from a braced list. The value is returned as a
// copy because the map is a temporary of the call.
template <class Value>
Value choose(const std::string& name, const std::map<std::string, Value>& choices) {
    if (!choices.contains(name)) throw Error("\"{}\" is not one of the choices", name);
    return choices.at(name);
}

}  // namespace

void RigOptions::set(const std::string& name, const std::string& value) {
    if (name == "city") {
        city = choose<server::City>(value, {{"new", server::City::New}, {"grown", server::City::Grown}});
    } else if (name == "platform") {
        using enum RunningPlatform;
        platform = choose<RunningPlatform>(value, {{"android", Android}, {"desktop", Desktop}, {"ios", Ios}});
    } else if (name == "lang") {
        language = value;
    } else if (name == "size") {
        // Both numbers must be read: "720x" yields one and throws.
        if (std::sscanf(value.c_str(), "%dx%d", &width, &height) != 2) throw Error("a size is like 720x1600");
    } else if (name == "latency") {
        latency = parseDuration(value);
    } else if (name == "seed") {
        seed = unsigned(std::stoul(value));
    } else if (name == "guide") {
        tutorial = choose<bool>(value, {{"on", true}, {"skip", false}});
    } else if (name == "uploads") {
        uploads = choose<bool>(value, {{"on", true}, {"off", false}});
    } else if (name == "testbuild") {
        // Only "1" turns it on; any other value turns it off without an error.
        testBuild = value == "1";
    } else {
        throw Error("there is no option \"{}\"", name);
    }
}

Rig::Rig(const RigOptions& given) : options(given) {
    _replacements.add(useClock(_clock));
    _replacements.add(redirectLog([](const std::string&) {}));
    _replacements.add(
        handleDiagnostics([this](const std::string& text) { complaints.push_back("diagnostic: " + text); }));
    _replacements.add(handleErrors([this](const std::exception& error) { complaints.push_back(error.what()); }));
    // Made once and kept through every launch, so the city and the tutorial are settled here, and
    // what the server holds survives a restart of the app.
    _server =
        std::make_unique<server::Server>(server::Options{.city = options.city, .tutorial = options.tutorial}, _clock);
    _services = std::make_unique<server::Services>(*_server);
    _origins = std::make_unique<Origins>(_server->db);
}

Rig::~Rig() {
    // The client goes first, because its HTTP answers and its connection's listeners call into the
    // origins. The origins refer to the server's database and go next. The replaced clock, log and
    // error handlers go last, so that an error reported while the client ends still finds them.
    stop();
    _origins.reset();
    _replacements.clear();
}

Client& Rig::client() {
    if (!_client) throw Error("the app is not running");
    return *_client;
}

void Rig::launch() {
    stop();
    _origins->expectLanguage(options.language);
    _services->testers = options.testBuild;
    // A prefix is enough, so "zh" and "zh-TW" both match. Without these words, the phone's own
    // labels would be read as strays.
    if (options.language.starts_with("zh")) {
        for (const auto& word : standin::phoneWords()) _origins->learn(word.chinese, word.english);
        for (const auto& word : server::systemWords()) _origins->learn(word.chinese, word.english);
    }
    // The phone's friends and account name come from outside the game, so they count as their own
    // English.
    _origins->cameInParts(standin::kPhoneFriends);
    _origins->cameIn(standin::kPhoneAccountName);
    const ClientSetup setup{.home = home(),
                            .platform = options.platform,
                            .language = options.language,
                            .testBuild = options.testBuild,
                            .connect = [this] { return connect(); }};
    const auto serve = [this](const std::string& url, const std::string& form) {
        Http::Answer answer = _services->answer(url, form);
        if (forgeAnswer) answer = forgeAnswer(url, std::move(answer));
        // Read after any forging, so the origins know the texts that the client will really get.
        // An answer of exactly 65536 bytes is still read.
        if (answer && answer->size() <= kLongestAnswerRead) _origins->cameInParts(*answer);
        return answer;
    };
    // Where pictures decode on threads, the loading screen's background is decoded on one while the client starts, as
    // the game does while its window opens.
    std::optional<PictureAhead> background;
    if (options.uploads) {
        if (const auto file = Files(home()).find(kLoadingBackground))
            background.emplace(std::string(kLoadingBackground), *file);
    }
    auto window = options.uploads ? uploadingWindow(options.width, options.height)
                                  : headlessWindow(options.width, options.height);
    _client = std::make_unique<Client>(setup, std::move(window), makeInlineHttp(serve));
    if (options.uploads) pictures().setLoading(Pictures::Loading::Threaded);
    // Heard here as well as reported: before the login there is no server to tell, and a report is cut short.
    _clientErrors = handleErrors([this](const std::exception& error) {
        complaints.push_back(fmt::format("error report: {}\n{}", error.what(), stackTraceOf(error)));
        __G__TRACKBACK__(error);
    });
    ++_launches;
    _client->start();
    if (background) {
        // Opening a window takes longer than the decoding, so the game's first frame finds the pixels there.
        background->wait();
        pictures().adopt(std::move(*background));
    }
    if (options.screenTimes) options.screenTimes->restart();
}

void Rig::stop() {
    // The connection's times are taken before the client is destroyed, since the connection goes
    // with it and the handle then turns empty. Otherwise the totals would drop, and work timed
    // across the stop would seem longer than it was.
    if (_connection) {
        _pastServerMillis += _connection->serverMillis();
        _pastServerThreadMillis += _connection->serverThreadMillis();
    }
    _client.reset();
    _clientErrors.reset();
}

std::unique_ptr<Connection> Rig::connect() {
    // A client may connect again while its former connection still exists; its times are banked
    // before the handle moves to the new one.
    if (_connection) {
        _pastServerMillis += _connection->serverMillis();
        _pastServerThreadMillis += _connection->serverThreadMillis();
    }
    auto connection = std::make_unique<server::InlineConnection>(*_server, options.latency);
    // The handle lives exactly as long as the connection, which holds this listener.
    const Ref<server::InlineConnection> alive(connection.get(), [](auto*) {});
    _connection = alive;
    // The captured reference keeps `_connection` valid for as long as this listener exists. Its
    // deleter does nothing, because the returned unique_ptr owns the connection and an ordinary
    // deleter would free it a second time.
    connection->onSend = [this, alive](const Message& message) {
        if (options.sentLog) *options.sentLog << describe(message) << '\n';
        sent.push_back(message);
    };
    connection->onDeliver = [this](const Message& message) { _origins->cameIn(message); };
    return connection;
}

void Rig::inject(Message message) {
    if (!_connection) throw Error("the client is not connected");
    _connection->inject(std::move(message));
}

namespace {

// How many screens the shapes of a frame's list cover, each pixel counted as often as it is painted. A shape's area
// within its clip is taken as its share of its bounds that lie there.
double fillOf(const DrawList& list) {
    const Rect screen{0, 0, list.screen().width, list.screen().height};
    double covered = 0;
    for (const Batch& batch : list.batches()) {
        // Narrowed to the screen, so that what a batch paints beyond the edges costs nothing.
        const Rect clip = overlap(batch.clip, screen);
        for (const Quad& quad : list.quads(batch)) {
            double twice = 0;
            float left = quad[0].position.x, right = left, bottom = quad[0].position.y, top = bottom;
            for (std::size_t i = 0; i < quad.size(); ++i) {
                const Vec2 a = quad[i].position, b = quad[(i + 1) % quad.size()].position;
                // The cross products of neighbouring corners add up to twice the area, negative
                // for one winding, hence the `abs` below. The modulo joins the last corner to the
                // first.
                twice += double(a.x) * b.y - double(b.x) * a.y;
                left = std::min(left, a.x), right = std::max(right, a.x);
                bottom = std::min(bottom, a.y), top = std::max(top, a.y);
            }
            const Rect bounds{left, bottom, right - left, top - bottom};
            const double whole = double(bounds.width) * bounds.height;
            // A quad squeezed to a line or a point covers nothing, and would divide by zero below.
            if (whole <= 0) continue;
            const Rect shown = overlap(bounds, clip);
            // A diamond with bounds of 100 by 100 has an area of 5000; with half of its bounds
            // inside the clip it adds 2500.
            covered += std::abs(twice) / 2 * (double(shown.width) * shown.height / whole);
        }
    }
    // Two layers that each fill the screen give 2.
    return covered / (double(screen.width) * screen.height);
}

// Its time, less that of the stand-in server's work within it.
Spent clientTime(const Rig& rig, const std::function<void()>& work) {
    // The server works inside `work`, on this thread, so its growth is subtracted: 12 milliseconds
    // in which the server's total went from 100 to 105 leave 7 for the client.
    const double serverBefore = rig.serverMillis(), serverOwnBefore = rig.serverThreadMillis();
    const double ownBefore = threadMillis();
    const auto start = std::chrono::steady_clock::now();
    work();
    return {.wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() -
                    (rig.serverMillis() - serverBefore),
            .own = threadMillis() - ownBefore - (rig.serverThreadMillis() - serverOwnBefore)};
}

}  // namespace

void Rig::act(const std::function<void()>& work) {
    // A watch takes precedence over screen times. The input's cost is only gathered here, and the
    // next frame adds it to its own.
    if (_watch) {
        const Spent spent = clientTime(*this, work);
        _watch->inputs += spent.wall;
        _watch->ownInputs += spent.own;
        return;
    }
    if (!options.screenTimes) return work();
    timed(false, work);
}

Rig::FrameWatch Rig::endWatch() {
    if (!_watch) throw Error("no frames are being watched");
    // The exchange also ends the watch, so a second call throws until `watchFrames` starts
    // another.
    return *std::exchange(_watch, std::nullopt);
}

// A piece of work within another is the inner one's alone.
void Rig::timed(bool isFrame, const std::function<void()>& work) {
    _inner.emplace_back();
    const Spent spent = clientTime(*this, work);
    const Spent inner = _inner.back();
    _inner.pop_back();
    // The outer work is told the whole span, not the net one, as it must subtract everything
    // within it. With 10 milliseconds around 4 around 1, the records are 1, 3 and 6.
    if (!_inner.empty()) {
        _inner.back().wall += spent.wall;
        _inner.back().own += spent.own;
    }
    options.screenTimes->add({.wall = spent.wall - inner.wall, .own = spent.own - inner.own}, isFrame);
}

double Rig::serverMillis() const {
    return _pastServerMillis + (_connection ? _connection->serverMillis() : 0);
}

double Rig::serverThreadMillis() const {
    return _pastServerThreadMillis + (_connection ? _connection->serverThreadMillis() : 0);
}

void Rig::injectBytes(std::string bytes) {
    if (!_connection) throw Error("the client is not connected");
    _connection->injectBytes(std::move(bytes));
}

void Rig::frame() {
    // Whole milliseconds that add up to exactly one second in sixty frames.
    _clock.advance((_frames + 1) * 1000 / kFramesPerSecond - _frames * 1000 / kFramesPerSecond);
    // Counted even when no app runs, which keeps the steps in their cycle of 16, 17 and 17
    // milliseconds, 50 for three frames.
    ++_frames;
    if (!_client) return;
    if (options.uploads) {
        using RealTime = std::chrono::steady_clock;
        std::this_thread::sleep_until(_due);
        // A late frame makes the next one due at once but no earlier, so lost time is not made up
        // by a burst of frames.
        _due = std::max(_due + std::chrono::microseconds(1'000'000 / kFramesPerSecond), RealTime::now());
    }
    if (_watch) {
        const Spent spent = clientTime(*this, [this] {
            director().step();
            draw();
        });
        // An input of 4 milliseconds before a frame of 10 makes a frame of 14. The exchange
        // empties the sum, so no later frame counts it again.
        const double wall = spent.wall + std::exchange(_watch->inputs, 0);
        const UploadTally uploads = director().window().takeUploadTally();
        // Must come before `longest` is raised below, or the comparison could never hold and the
        // longest frame's details would stay empty.
        if (wall > _watch->longest) {
            _watch->longestUploads = uploads.uploadingMillis;
            _watch->longestOwnUploads = uploads.ownUploadingMillis;
            _watch->longestPainting = uploads.paintingMillis;
            _watch->longestMade = uploads.madeBytes;
            _watch->longestTexture = uploads.longest;
            _watch->longestTextureMillis = uploads.longestMillis;
        }
        _watch->longest = std::max(_watch->longest, wall);
        _watch->uploads = std::max(_watch->uploads, uploads.uploadingMillis);
        _watch->ownUploads = std::max(_watch->ownUploads, uploads.ownUploadingMillis);
        _watch->painting = std::max(_watch->painting, uploads.paintingMillis);
        _watch->madeBytes = std::max(_watch->madeBytes, uploads.madeBytes);
        _watch->atOnce += uploads.atOnce;
        _watch->atOnceBytes += uploads.atOnceBytes;
        _watch->longestOwn = std::max(_watch->longestOwn, spent.own + std::exchange(_watch->ownInputs, 0));
        const DrawList& list = *_drawn;
        // Measured after the timed part, so the counting does not weigh on the frame's time.
        _watch->mostFill = std::max(_watch->mostFill, fillOf(list));
        _watch->mostBatches = std::max(_watch->mostBatches, int(list.batches().size()));
        ++_watch->frames;
    } else if (options.screenTimes) {
        // Asked before the step. Without uploads, the draw list is built only for a frame that the
        // screen times await, and its cost is then part of that frame.
        const bool batches = options.screenTimes->awaitsFrame();
        timed(true, [this, batches] {
            director().step();
            if (batches || options.uploads) draw();
        });
    } else {
        director().step();
        if (options.uploads) draw();
    }
    // Taken every frame, so that a watched one tells only its own.
    if (!_watch) director().window().takeUploadTally();
    if (!_client->hasEnded()) return;
    // `launch` stops the ended client itself and reads the options anew.
    if (_client->wantsRestart()) return launch();
    stop();
}

void Rig::draw() {
    const DrawList& list = director().buildDrawList();
    _drawn = &list;
    // The list is already noted for the watch, so a frame that is held back is still measured,
    // though nothing is decoded or presented.
    if (!options.uploads || pictures().holdsFrame(list)) return;
    pictures().decodeDrawn(list);
    director().window().present(list);
}

void Rig::wait(Millis span) {
    // Rounds up to whole frames: a wait of 20 from the very first frame runs two, of 16 and 17,
    // and ends at 33. A span of zero runs none.
    for (const Millis end = _clock.tick() + span; _clock.tick() < end;) frame();
}

void Rig::skip(Millis span) {
    // The client sees the jump as one step, of the span and a frame's 16 or 17 milliseconds more.
    _clock.advance(span);
    frame();
}

bool Rig::waitUntil(const std::function<bool()>& holds, Millis longest) {
    const Millis end = _clock.tick() + longest;
    // Complaints that were there before don't end the wait, only new ones.
    const std::size_t known = complaints.size();
    // Looked at before the time and the complaints, so a condition that already holds takes no
    // frame, and one that comes true in the last frames still counts.
    while (!holds()) {
        if (_clock.tick() >= end || complaints.size() > known) return false;
        for (int i = 0; i < kFramesBetweenLooks; ++i) frame();
    }
    return true;
}

Sight Rig::look() {
    // Called only to throw when no app runs.
    client();
    return Sight(*_origins);
}

}  // namespace qelt::drive
