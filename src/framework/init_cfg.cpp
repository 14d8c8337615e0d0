/*
 * Fills the config tables of dd from a database in one of two ways. readConfigAhead starts a
 * thread that loads a separate Config from a file, and initCfg later takes that result or, if it
 * can't be used, runs the loaders on the spot. initCfgInSteps instead queues the loaders as timed
 * actions. The thread hands its tables over only through the future in configAhead, so
 * readConfigAhead helps only when it is called before initCfg.
 */
#include "framework/init_cfg.h"

#include <sys/stat.h>

#include <future>
#include <optional>
#include <utility>

#include "engine/base/diagnostics.h"
#include "engine/gfx/pictures.h"
#include "engine/scene/actions.h"
#include "engine/scene/node.h"
#include "framework/upward/loading_layer.h"
#include "native/database.h"
#include "state/config/config.h"
#include "state/config/loader.h"
#include "state/dd.h"
#include "state/log.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr float kStepWait = 0.1f;
constexpr float kWaitAfterProgress = 0.5f;
constexpr float kWaitBeforeEnd = 1.1f;
constexpr float kWaitBeforeLogin = 1;
constexpr std::size_t kLoadersBeforeProgress = 8;
constexpr int kProgress = 60;

void runLoader(const ConfigLoader& loader) {
    if (loader.logLine) cclog("{}", loader.logLine);
    loader.load(dd, qz.dbmanager);
}

// What tells one state of a file from another: a write changes its time, a replacement its node.
struct FileStamp {
    dev_t device = 0;
    ino_t node = 0;
    off_t size = 0;
    std::int64_t modified = 0;  // in nanoseconds

    bool operator==(const FileStamp&) const = default;
};

// Empty when stat fails, so a file that has gone never equals a stamp taken earlier.
std::optional<FileStamp> stampOf(const Path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return std::nullopt;
    return FileStamp{.device = status.st_dev,
                     .node = status.st_ino,
                     .size = status.st_size,
                     .modified = std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

struct ConfigRead {
    Path file;
    FileStamp stamp;
    Config config;
    std::vector<std::string> diagnostics;  // told again when the tables are taken
};

// The one slot for a read under way. Assigning over an unfinished one waits for its thread, as
// futures of std::async do.
std::future<std::optional<ConfigRead>>& configAhead() {
    static std::future<std::optional<ConfigRead>> ahead;
    return ahead;
}

// Empty when the file could not be read whole, or changed while it was.
std::optional<ConfigRead> readConfig(const Path& file) {
    ConfigRead read{.file = file};
    const Subscription told = handleDiagnostics([&](const std::string& text) { read.diagnostics.push_back(text); });
    try {
        // Taken before the open and compared again after the close, so that a write in between
        // discards the read instead of mixing old and new rows.
        const auto before = stampOf(file);
        Database database;
        if (!before || !database.create(file, Database::Mode::ReadOnly)) return std::nullopt;
        loadConfig(read.config, database);
        database.close();
        if (stampOf(file) != before) return std::nullopt;
        read.stamp = *before;
        return read;
    } catch (const std::exception&) {
        return std::nullopt;  // read again on the main thread, which reports it
    }
}

// The tables read ahead from the file that the database has open, if that file is as they were read from it.
std::optional<ConfigRead> takeConfigAhead(const Database& database) {
    // The exchange empties the slot, so a second initCfg runs the loaders. The get below waits if
    // the thread is still reading.
    std::future<std::optional<ConfigRead>> ahead = std::exchange(configAhead(), {});
    if (!ahead.valid()) return std::nullopt;
    std::optional<ConfigRead> read = ahead.get();
    if (!read || database.file() != read->file || stampOf(read->file) != read->stamp) return std::nullopt;
    return read;
}

}  // namespace

void initCfg() {
    cclog("initcfg....");
    if (std::optional<ConfigRead> read = takeConfigAhead(qz.dbmanager)) {
        for (const ConfigLoader& loader : configLoaders()) {
            // The loaders don't run here, but the log still gets their lines.
            if (loader.logLine) cclog("{}", loader.logLine);
        }
        for (const std::string& text : read->diagnostics) emitDiagnostic(text);
        // Replaces only the Config part of dd.
        static_cast<Config&>(dd) = std::move(read->config);
    } else {
        for (const ConfigLoader& loader : configLoaders()) runLoader(loader);
    }
    cclog("end init....");
}

void readConfigAhead(const Path& file) {
    if (!pictures().preparesAhead() || !stampOf(file)) return;
    configAhead() = std::async(std::launch::async, [file] { return readConfig(file); });
}

void initCfgInSteps(LoadingLayer& layer, std::function<void()> loginBegin) {
    cclog("initcfg....");
    std::vector<Action> steps;
    const auto after = [&steps](float wait, std::function<void()> step) {
        steps.push_back(act::delay(wait));
        steps.push_back(act::call(std::move(step)));
    };

    const auto loaders = configLoaders();
    // Each wait counts from the step before. With 10 loaders, eight run 0.1 s apart, the progress
    // is set after another 0.1, the ninth loader follows after 0.5 and the tenth after 0.1. The
    // end line comes 1.1 later and loginBegin 1 after that, about 3.6 s in all. With eight loaders
    // or fewer the progress step is never queued.
    for (std::size_t done = 0; done < loaders.size(); ++done) {
        const bool progressFirst = done == kLoadersBeforeProgress;
        if (progressFirst) after(kStepWait, [&layer] { layer.setProgress(kProgress); });
        after(progressFirst ? kWaitAfterProgress : kStepWait, [loader = loaders[done]] { runLoader(loader); });
    }
    after(kWaitBeforeEnd, [] { cclog("end init ios...."); });
    after(kWaitBeforeLogin, std::move(loginBegin));

    // This only starts the sequence, so the line below is logged before the first table is loaded.
    layer.node().run(act::sequence(std::move(steps)));
    cclog("end init....");
}

}  // namespace qelt
