#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <memory>
#include <optional>

#include "app/options.h"
#include "engine/audio/audio.h"
#include "engine/base/start_trace.h"
#include "engine/gfx/pictures.h"
#include "engine/text/text.h"
#include "framework/start.h"
#include "game/progress/progress.h"
#include "native/http.h"
#include "standin/server/local_server.h"
#include "state/qz.h"

namespace qelt {
namespace {

// Two games in one folder would overwrite each other's progress. The lock lasts as long as the process.
void claimHome(const Path& home) {
    std::error_code ignored;
    std::filesystem::create_directories(home, ignored);
    const int lock = ::open((home / "lock").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0 || ::access(home.c_str(), W_OK) != 0) throw Error("cannot write to the home folder {}", home.string());
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) throw Error("another game is running in {}", home.string());
}

// The desktop variant has no update check, and downloads its database only when there is none.
void dropStaleDatabase(const Path& home) {
    const auto built = readFile(bundledDataFolder() / "data.version");
    if (!built || built == readFile(home / "data.version")) return;
    std::filesystem::remove(home / "data.db");
    writeFileAtomically(home / "data.version", *built);
}

// A decoded picture lives only until it is on the graphics card. By default glibc raises its threshold for mapping a
// block of its own to the size of each such block freed, so later pictures of that size come from the heap and their
// memory stays with the process once they are gone. A fixed threshold hands every large block back when it is freed.
void returnLargeBlocks() {
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

// glibc gives each new thread a heap of its own, up to eight a core, and what is freed there stays with it. Short-lived
// threads, such as the decoding ones, and the graphics driver's many would each keep one. A few shared heaps are
// enough: only the main thread allocates much, and the others seldom at once.
void shareHeaps() {
    constexpr int kHeaps = 4;
    mallopt(M_ARENA_MAX, kHeaps);
}

// The sizes of type that the loading screen uses beyond the usual ones, looked up among the fonts while the window
// opens. Its layout is made once they are, and the launch's first step and wait begin then, so the HUD's sizes are left
// to the loading screen's frames (`Client`). One that is missing here only costs its look-up when it is first used.
std::vector<TypeSize> loadingTypeSizes() {
    return {{25, false}, {132, true}, {26, true}, {24, true}, {18, false}, {25, true}, {24, false}};
}

// True when the app wants to be started again. A stand-in server that could not be made ends it at the next frame,
// with its reason: its ports are served from the start, so the client would otherwise wait for it without end.
bool runClient(ClientSetup setup, Size windowSize, const server::LocalServer* standIn) {
    // The loading screen's first frame would decode its background after the window has opened.
    std::optional<PictureAhead> background;
    if (const auto file = Files(setup.home).find(kLoadingBackground))
        background.emplace(std::string(kLoadingBackground), *file);
    // The window opens beside the launch's first steps and waits, which need none. The sound starts first, since no
    // two parts of SDL may start at once.
    audio().openDevice();
    auto window = openWindowAside(kWindowTitle, int(windowSize.width), int(windowSize.height));
    Client client(setup, std::move(window), makeCurlHttp(UrlPolicy(setup.service.allAddresses())));
    pictures().setLoading(Pictures::Loading::Threaded);
    if (!client.start()) throw Error("the game could not start");
    // Its first request comes after the launch's first wait. Loaded any sooner, it would hold up the libraries that the
    // sound and the window load meanwhile.
    loadCurlAhead();
    if (background) pictures().adopt(std::move(*background));
    std::exception_ptr failed;
    const Subscription watching = director().scheduler().eachFrame([&](float) {
        if (standIn && !failed && (failed = standIn->failure())) director().quit();
    });
    director().run();
    if (failed) std::rethrow_exception(failed);
    return client.wantsRestart();
}

void play(Options options) {
    const Path& home = options.client.home;
    claimHome(home);
    dropStaleDatabase(home);
    loadFontsAhead(loadingTypeSizes());
    // The stand-in takes its ports at once and gets ready on a thread of its own while the client starts.
    std::unique_ptr<server::LocalServer> standIn;
    if (options.ownServer) {
        standIn = std::make_unique<server::LocalServer>(
            server::Options{.city = options.grownCity ? server::City::Grown : server::City::New,
                            .saveFile = home / "server.json",
                            .testers = options.client.testBuild});
        const int port = standIn->gamePort();
        options.client.service = {.address = standIn->address(), .gamePort = port, .secondGamePort = port};
    }
    const Size windowSize{float(options.windowWidth), float(options.windowHeight)};
    while (runClient(options.client, windowSize, standIn.get())) continue;
}

}  // namespace
}  // namespace qelt

int main(int argc, char** argv) try {
    qelt::traceStart("main");
    std::signal(SIGPIPE, SIG_IGN);
    qelt::returnLargeBlocks();
    qelt::shareHeaps();
    qelt::play(qelt::parseOptions(argc, argv));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "qelt: {}\n", error.what());
    return 1;
}
