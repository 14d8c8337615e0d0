// The stand-in server as a program of its own. It runs until it is interrupted.
#include <CLI/CLI.hpp>
#include <csignal>

#include "standin/server/local_server.h"

int main(int argc, char** argv) {
    using namespace qelt;

    std::string city = "new";
    Path saveFile = "server.json";
    int gamePort = 8112;
    int httpPort = 8080;
    int crowd = 0;
    bool testers = false;
    CLI::App app("The stand-in game server and HTTP services, on loopback");
    // Must come before the options are added, as they copy these defaults when they are created.
    // It makes the help show the initial values of the variables.
    app.option_defaults()->always_capture_default();
    // The check refuses other words, so the choice of `kind` below need only test for one of the
    // two.
    app.add_option("--city", city, "What a new player starts with")->check(CLI::IsMember({"new", "grown"}));
    app.add_option("--save", saveFile, "The file that holds the world");
    app.add_option("--port", gamePort, "The game port; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--http-port", httpPort, "The services' port; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--crowd", crowd, "Marches that wander around the player, to load the world map")
        ->check(CLI::Range(0, 100'000));
    app.add_flag("--test-builds", testers, "Let the clients in on the internal test entries: for a --test-build");
    // Returns from `main` by itself after a bad argument or a request for help.
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only `sigwait` sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that starts them, so the hosts' threads block these
    // signals too.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // `guarded` tells whether the block ran through, hence the negation: 0 for a normal stop, 1
    // after an error.
    return !guarded([&] {
        const server::City kind = city == "grown" ? server::City::Grown : server::City::New;
        server::LocalServer running({.city = kind, .saveFile = absolute(saveFile), .testers = testers}, gamePort,
                                    httpPort);
        // Throws if the server could not be made, so the line with the addresses is printed only
        // for one that is ready.
        running.awaitReady();
        if (crowd > 0) running.run(fmt::format("crowd {}", crowd));
        fmt::print("services at {}, game on port {}\n", running.address(), running.gamePort());
        // Output to a pipe is buffered, and without the flush a program waiting for this line
        // would not see it while this one sleeps in `sigwait`.
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
    });
}
