// The framework's global table: defaults, settings, and the objects through which the client reaches outside.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "native/database.h"
#include "native/running_platform.h"
#include "native/service_settings.h"
#include "state/sound_key.h"
#include "state/text_table.h"

namespace qelt {

class Connection;
class Http;
class HttpIf;
class KeptUpload;
class NetLayer;

struct WorldSize {
    int width = 640;  // in cells
    int height = 640;
};

struct Framework {
    static constexpr int uiDesignWidth = 720;
    static constexpr int uiDesignHeight = 1280;
    static constexpr int kPlatformIos = 1;

    // Put in place by the app.
    Phone phone;
    std::string locale;  // the device's, as "zh_CN", where no Android side tells it
    Http* http = nullptr;
    ServiceSettings service;
    std::function<std::unique_ptr<Connection>()> qmbNetbase;  // TCP when empty
    std::vector<void (*)()> listenerGroups;                   // each binds the readers of one message module
    std::function<void()> chat_login;                         // the chat module's

    Database dbmanager;
    TextTable texts;
    std::shared_ptr<HttpIf> hif;
    std::shared_ptr<NetLayer> net;  // from the login's start until a restart

    // Raised by the observable tables of `dd`. Screens subscribe through `net`.
    Signal<const FieldChange&> fieldChanged;
    Signal<const RowDeletion&> rowDeleted;

    // From the account service.
    std::string addr = "127.0.0.1";
    int port = 8112;
    Id acount = 0;
    Id account_id = 0;
    int serverid = 1;
    int partner = 0;
    std::string gameKey;  // a secret: never logged
    std::string email;

    int apk_version = 1220;
    std::string apk_version_name = "1.07";
    int db_version = 0;
    int old_version = 0;  // before an update
    bool needUpdate = false;
    bool restart = false;  // from an in-game restart until the city is up again
    bool debug = false;
    bool show_servers = false;
    bool show_loadplayer = false;  // the app's first run
    bool showbar = false;
    int memory = 0;  // as the Android side reports it

    int frame_width = 540;
    int frame_height = 960;
    int width = 0;  // the logical screen
    int height = 0;
    int platform = 0;  // `kPlatformIos`, or 0 everywhere else

    int lang = 0;
    std::string mkey;  // the machine key

    int set_warn_help = 1;
    int set_warn_battle = 1;
    bool set_music = true;
    int set_sound = 1;
    int set_3d = 0;
    int set_lan = 0;
    int set_trans_lan = 0;
    std::string set_bind_mail;
    int set_power = 1;  // 1 frees panels and sheets after use, 2 keeps them
    // The push switches, which the server keeps.
    int set_battle = 1;
    int set_schedule = 1;
    int set_alliance = 0;
    int set_system = 0;

    // By sound id: its file, its playing effect, its music channel.
    std::map<SoundKey, std::string> sounds;
    std::map<int, int> effects;
    std::map<int, int> chanels;
    bool sounds_open = false;

    WorldSize world_maplayerSize;

    // The loading screen's background, whose upload the window keeps for an in-game restart's loading screen.
    std::shared_ptr<KeptUpload> loadingBackground;
    // The pictures that the login's image preload has asked for and that are not decoded yet.
    int imagesLoading = 0;

    // Whether panels, sheets and scenes are freed after use, as on a device short of memory.
    bool savesMemory() const { return set_power <= 1; }
    void reset();  // as in a new process
};

extern Framework qz;

// The file of a sound on the running platform.
std::string getSounds(const SoundKey& sound);

}  // namespace qelt
