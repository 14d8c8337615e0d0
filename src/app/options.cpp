/*
 * Turns the command line into `Options`. CLI11 fills plain strings and flags first; the code after
 * it picks the platform and the home folder, and checks the size and the service's address. A bad
 * option leaves as an `Error`, which `main` prints before it exits with 1.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "engine/base/diagnostics.h"

namespace qelt {
namespace {

// A `std::string` can't be made from the null that `getenv` returns for an unset variable. Unset
// and empty therefore look the same to the caller.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Each city has a folder of its own, so the two keep separate progress and can run side by side.
// With HOME=/home/me and no XDG_DATA_HOME, the grown city lives in
// /home/me/.local/share/qelt/grown.
Path defaultHome(const std::string& city) {
    if (const Path data = environment("XDG_DATA_HOME"); !data.empty()) return data / "qelt" / city;
    if (const Path home = environment("HOME"); !home.empty()) return home / ".local/share/qelt" / city;
    throw Error("there is no $HOME: choose a folder with --home");
}

}  // namespace

Options parseOptions(int argc, char** argv) {
    static const std::map<std::string, RunningPlatform> kPlatforms{
        {"android", RunningPlatform::Android}, {"desktop", RunningPlatform::Desktop}, {"ios", RunningPlatform::Ios}};
    Options options;
    std::string city = "new";
    std::string platform = "android";
    std::string home;
    std::string service;
    std::string size;

    CLI::App app;
    app.set_help_flag();  // ./play has the help, so that it needs no build
    app.add_option("--city", city)->check(CLI::IsMember({"new", "grown"}));
    app.add_option("--platform", platform)->check(CLI::IsMember(kPlatforms));
    app.add_option("--lang", options.client.language);
    app.add_option("--home", home);
    app.add_option("--service", service);
    app.add_option("--size", size);
    app.add_flag("--test-build", options.client.testBuild);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        throw Error("{} (see ./play --help)", error.what());
    }

    options.grownCity = city == "grown";
    // `at` can't throw: the option's check lets through only keys of this map, and the default is
    // one of them.
    options.client.platform = kPlatforms.at(platform);
    // A folder given with --home is used as it is, without the city's name after it.
    options.client.home = home.empty() ? defaultHome(city) : std::filesystem::absolute(home);
    if (!size.empty()) {
        char end = 0;
        // The `%c` catches anything after the height: "720x1600" reads two values and passes,
        // "720x1600px" reads three and "720" only one, so both are refused.
        if (std::sscanf(size.c_str(), "%dx%d%c", &options.windowWidth, &options.windowHeight, &end) != 2 ||
            options.windowWidth < 200 || options.windowHeight < 200) {
            throw Error("--size takes a width and a height, such as 720x1600");
        }
    }
    // Without --service the address stays empty here, and `play` fills it in once its own server
    // has its ports.
    options.ownServer = service.empty();
    if (!options.ownServer) {
        if (!service.starts_with("http://") && !service.starts_with("https://")) {
            throw Error("--service takes an http:// or https:// address");
        }
        options.client.service.address = service;
    }
    return options;
}

}  // namespace qelt
