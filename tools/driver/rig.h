// Everything a journey plays against: a home folder, a virtual clock, the stand-in server and the whole client,
// all in this thread.
#pragma once

#include <chrono>
#include <deque>
#include <iosfwd>
#include <memory>

#include "app/client.h"
#include "engine/base/clock.h"
#include "native/http.h"
#include "native/message.h"
#include "standin/server/server.h"
#include "tests/support/temp_folder.h"
#include "tools/driver/origins.h"
#include "tools/driver/screen_times.h"
#include "tools/driver/sight.h"

namespace qelt::server {
class InlineConnection;
class Services;
}  // namespace qelt::server

namespace qelt::drive {

struct RigOptions {
    server::City city = server::City::New;
    RunningPlatform platform = RunningPlatform::Android;
    std::string language = "en";
    int width = 720;
    int height = 1280;
    Millis latency = 0;
    bool testBuild = false;
    bool tutorial = false;  // a new city plays its tutorial; journeys not about it start past it
    // A benchmark's: pictures decode on threads, as in the game, each frame uploads what it draws into a renderer with
    // no display, and frames come no faster than a window's, sixty a second of real time, so that the decoding
    // threads keep pace with them as they do there.
    bool uploads = false;
    unsigned seed = 1;                   // of the monkey and of the nonsense fed to readers
    ScreenTimes* screenTimes = nullptr;  // which then times the openings of screens
    std::ostream* sentLog = nullptr;     // which then gets every message the client sends, a line each

    void set(const std::string& name, const std::string& value);  // throws when it knows neither
};

class Rig {
public:
    // How long a step waits for what it expects: long enough for an effect, a reply and the city's next tick.
    static constexpr Millis kPatience = 3000;

    explicit Rig(const RigOptions& options);
    ~Rig();

    RigOptions options;                  // changes take effect at the next launch
    std::deque<Message> sent;            // by the client, and not yet matched by a step
    std::deque<std::string> complaints;  // error reports and diagnostics, not yet expected by a step
    // When set, it sees each answer of the HTTP services and a download's content, and may put another in its place.
    std::function<Http::Answer(const std::string& url, Http::Answer honest)> forgeAnswer;

    const Path& home() const { return _home.path(); }
    server::Server& server() { return *_server; }
    Client& client();  // throws when the app isn't running
    bool isRunning() const { return bool(_client); }
    // False once the connection is closed, until the client opens another.
    bool isConnected() const { return bool(_connection); }
    int launches() const { return _launches; }

    // Ends the app if it runs, and starts it in the same home folder.
    void launch();
    // Ends the app as a kill would have, had it come in a copy of this process.
    void stop();
    void inject(Message message);
    double serverMillis() const;        // spent in the stand-in server so far, which isn't the client's work
    double serverThreadMillis() const;  // the same on the thread's clock
    void injectBytes(std::string bytes);

    void frame();
    // The frame's draw list, and where the window uploads, its pictures decoded and uploaded.
    void draw();
    // An input, or a call that may open a screen. It is timed when screens are.
    void act(const std::function<void()>& work);
    void wait(Millis span);
    // Moves the clock with no frames in between.
    void skip(Millis span);
    // Runs frames until `holds`; false when the time is up or something complains first.
    bool waitUntil(const std::function<bool()>& holds, Millis longest = kPatience);

    Sight look();
    Origins& origins() { return *_origins; }

    // The longest frame since `watchFrames`, drawing and the inputs handled before it included, and how many there
    // were. The stand-in server's work is left out. The thread's clock leaves out the waits for a core on a busy
    // machine, and the waits for the decoding threads too.
    struct FrameWatch {
        double longest = 0;
        double longestOwn = 0;  // by the thread's clock
        int frames = 0;
        double inputs = 0;  // the work of the inputs since the last frame
        double ownInputs = 0;
        // The most that one frame spent uploading textures, and making the pixels of those that were not made ahead
        // (texts and emoji, pictures decoded on the spot), and the textures' memory that the renderer made in one
        // frame, as the window's frame statistics tell them.
        double uploads = 0;
        double ownUploads = 0;  // on the thread's own clock
        double painting = 0;
        std::size_t madeBytes = 0;
        // What the longest frame spent so.
        double longestUploads = 0;
        double longestOwnUploads = 0;
        double longestPainting = 0;
        std::size_t longestMade = 0;
        std::string longestTexture;  // of the longest frame's, by its painting and uploading, and what it cost
        double longestTextureMillis = 0;
        // The textures larger than a part that went up in one piece, as a frame that draws them before their parts
        // are in must.
        int atOnce = 0;
        std::size_t atOnceBytes = 0;
        // What the most demanding frame asked of the rasteriser: the pixels that its shapes cover, counted as often
        // as they are painted over, in screens, and its draw calls. With no graphics card a frame's cost beyond its
        // own thread grows with both, and a busy machine does not change them.
        double mostFill = 0;
        int mostBatches = 0;
    };
    void watchFrames() { _watch.emplace(); }
    FrameWatch endWatch();

private:
    std::unique_ptr<Connection> connect();
    void timed(bool isFrame, const std::function<void()>& work);

    test::TempFolder _home;
    VirtualClock _clock;
    Scope _replacements;
    std::unique_ptr<server::Server> _server;
    std::unique_ptr<server::Services> _services;
    std::unique_ptr<Client> _client;
    Subscription _clientErrors;
    Handle<server::InlineConnection> _connection;
    std::unique_ptr<Origins> _origins;
    int _launches = 0;
    std::int64_t _frames = 0;
    std::chrono::steady_clock::time_point _due;  // of the next frame, where frames keep a window's pace
    double _pastServerMillis = 0;                // of the connections that have gone
    double _pastServerThreadMillis = 0;
    std::vector<Spent> _inner;  // of the work timed inside each piece of timed work
    std::optional<FrameWatch> _watch;
    const DrawList* _drawn = nullptr;  // the last frame's
};

}  // namespace qelt::drive
