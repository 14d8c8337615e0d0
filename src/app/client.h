// One run of the app, from its start to its end: the engine, the phone and every layer of the game, wired together.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/files.h"
#include "engine/scene/director.h"
#include "native/running_platform.h"
#include "native/service_settings.h"

namespace qelt {

class Connection;
class Http;
namespace standin {
class StandInPhone;
}

struct ClientSetup {
    Path home;
    RunningPlatform platform = RunningPlatform::Android;
    std::string language = "en";  // the phone's
    bool testBuild = false;
    ServiceSettings service;
    std::function<std::unique_ptr<Connection>()> connect;  // TCP when empty
};

// One at a time: it fills `qz`, `dd` and `pop`, and leaves them as in a new process.
class Client {
public:
    Client(const ClientSetup& setup, std::unique_ptr<Window> window, std::unique_ptr<Http> http);
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client();

    // Shows the loading scene, from where the game goes on by itself as the director steps. False after an error.
    bool start();

    // The app asked to end, and whether to be started again. Whoever runs the frames does so after the current one.
    bool hasEnded() const { return _director.isQuitting(); }
    bool wantsRestart() const { return _restart; }

    standin::StandInPhone& phone() { return *_phone; }

private:
    Director _director;
    std::unique_ptr<Http> _http;
    std::unique_ptr<standin::StandInPhone> _phone;
    Scope _wiring;
    bool _restart = false;
};

}  // namespace qelt
