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
    int language = 0;
    std::optional<TextTable> texts;  // until taken
    std::optional<Config> config;
    std::vector<std::string> diagnostics;  // of the config tables, told again when they are taken
};

// What is being read, and what was read until it is taken.
struct ReadAhead {
    std::future<std::optional<ConfigRead>> reading;
    std::optional<ConfigRead> read;
};

ReadAhead& readAhead() {
    static ReadAhead ahead;
    return ahead;
}

// Empty when the file could not be read whole, or changed while it was.
std::optional<ConfigRead> readConfig(const Path& file, int language) {
    ConfigRead read{.file = file, .language = language, .texts = TextTable(), .config = Config()};
    const Subscription told = handleDiagnostics([&](const std::string& text) { read.diagnostics.push_back(text); });
    try {
        const auto before = stampOf(file);
        Database database;
        if (!before || !database.create(file, Database::Mode::ReadOnly)) return std::nullopt;
        read.texts->setLang(database, language);
        loadConfig(*read.config, database);
        database.close();
        if (stampOf(file) != before) return std::nullopt;
        read.stamp = *before;
        return read;
    } catch (const std::exception&) {
        return std::nullopt;  // read again on the main thread, which reports it
    }
}

// What was read ahead from the file that the database has open, if that file is as it was read from it.
ConfigRead* finishedRead(const Database& database) {
    ReadAhead& ahead = readAhead();
    if (ahead.reading.valid()) ahead.read = ahead.reading.get();
    ConfigRead* read = ahead.read ? &*ahead.read : nullptr;
    if (!read || database.file() != read->file || stampOf(read->file) != read->stamp) return nullptr;
    return read;
}

std::optional<Config> takeConfigAhead(const Database& database, std::vector<std::string>& diagnostics) {
    ConfigRead* read = finishedRead(database);
    std::optional<Config> config = read ? std::exchange(read->config, std::nullopt) : std::nullopt;
    if (config) diagnostics = std::move(read->diagnostics);
    readAhead().read.reset();  // what the texts had not taken is of no more use
    return config;
}

}  // namespace

void initCfg() {
    cclog("initcfg....");
    std::vector<std::string> diagnostics;
    if (std::optional<Config> config = takeConfigAhead(qz.dbmanager, diagnostics)) {
        for (const ConfigLoader& loader : configLoaders()) {
            if (loader.logLine) cclog("{}", loader.logLine);
        }
        for (const std::string& text : diagnostics) emitDiagnostic(text);
        static_cast<Config&>(dd) = std::move(*config);
    } else {
        for (const ConfigLoader& loader : configLoaders()) runLoader(loader);
    }
    cclog("end init....");
}

void readConfigAhead(const Path& file, int language) {
    if (!pictures().preparesAhead() || !stampOf(file)) return;
    ReadAhead& ahead = readAhead();
    ahead.read.reset();
    ahead.reading = std::async(std::launch::async, [file, language] { return readConfig(file, language); });
}

std::optional<TextTable> takeTextsAhead(const Database& database, int language) {
    ConfigRead* read = finishedRead(database);
    if (!read || read->language != language) return std::nullopt;
    return std::exchange(read->texts, std::nullopt);
}

void initCfgInSteps(LoadingLayer& layer, std::function<void()> loginBegin) {
    cclog("initcfg....");
    std::vector<Action> steps;
    const auto after = [&steps](float wait, std::function<void()> step) {
        steps.push_back(act::delay(wait));
        steps.push_back(act::call(std::move(step)));
    };

    const auto loaders = configLoaders();
    for (std::size_t done = 0; done < loaders.size(); ++done) {
        const bool progressFirst = done == kLoadersBeforeProgress;
        if (progressFirst) after(kStepWait, [&layer] { layer.setProgress(kProgress); });
        after(progressFirst ? kWaitAfterProgress : kStepWait, [loader = loaders[done]] { runLoader(loader); });
    }
    after(kWaitBeforeEnd, [] { cclog("end init ios...."); });
    after(kWaitBeforeLogin, std::move(loginBegin));

    layer.node().run(act::sequence(std::move(steps)));
    cclog("end init....");
}

}  // namespace qelt
