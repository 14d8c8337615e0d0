#include "app/client.h"

#include "app/listener_groups.h"
#include "app/scenes.h"
#include "app/screens/screens.h"
#include "engine/audio/audio.h"
#include "engine/base/preferences.h"
#include "engine/text/text.h"
#include "engine/text/words.h"
#include "engine/ui/layout.h"
#include "framework/error_report.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/start.h"
#include "game/guide/guide_views.h"
#include "game/kit/kit.h"
#include "game/progress/progress.h"
#include "native/connection.h"
#include "native/http.h"
#include "standin/phone/stand_in_phone.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

// The phone's store lists each product under the name of the offer that sells it.
std::string storeListingTitle(const std::string& product) {
    for (const ChargeRow& offer : dd.cfgCharge)
        if (offer.product == product) return langString(offer.name);
    return "";
}

// The sizes of type that the HUD and the city's first frame use beyond those of the loading screen, and then those that
// screens use most, most used first. Each would otherwise be looked up among the fonts, for a millisecond or more, in
// the city's first frame or in the opening of the first screen to use it, as the alliance's looked up five. The loading
// screen's frames, which mostly wait for the server, look them up one a frame, the HUD's long before the city needs
// them. Rarer ones, and those of single pictures drawn from emoji, are left to their screens.
constexpr TypeSize kLaterTypeSizes[] = {
    {28, true},  {20, true},  {14, true},   {18, true}, {20, false}, {17, true},     {36, false},
    {32, true},  {60, true},  {150, false}, {34, true}, {30, true},  {16.8F, false}, {18.4F, false},
    {23, false}, {19, false}, {21, false},  {19, true}, {23, true},  {26, false},    {30, false},
    {28, false}, {21, true},  {40, false},  {36, true}, {40, true},  {44, false}};
constexpr std::size_t kCitySizes = 12;  // those of the HUD and of the panels that the city's start makes

// The emoji of the HUD's bars, at their sides, which the city's first frame would paint: the first of them also opens
// the colour font. They are painted after the city's sizes of type, one a frame.
constexpr std::pair<std::string_view, float> kHudEmoji[] = {{"🔨", 28},      {"📣", 28},       {"🚩", 28}, {"🪵", 30},
                                                            {"🌾", 30},      {"🛢️", 30}, {"🔩", 30}, {"🪙", 30},
                                                            {"⚔️", 30}, {"💰", 30}};

}  // namespace

Client::Client(const ClientSetup& setup, std::unique_ptr<Window> window, std::unique_ptr<Http> http)
    : _director(std::move(window)), _http(std::move(http)) {
    files() = Files(setup.home);
    preferences() = Preferences(setup.home / kPreferencesFile);

    const auto end = [this](bool restart) {
        _restart = restart;
        _director.quit();
    };
    _phone = std::make_unique<standin::StandInPhone>(standin::PhoneOptions{.platform = setup.platform,
                                                                           .language = setup.language,
                                                                           .testBuild = setup.testBuild,
                                                                           .http = _http.get(),
                                                                           .productTitle = storeListingTitle,
                                                                           .restart = [end] { end(true); },
                                                                           .quit = [end] { end(false); }});
    qz.phone = _phone->phone();
    qz.locale = setup.language;
    qz.http = _http.get();
    qz.service = setup.service;
    qz.qmbNetbase = setup.connect;

    _wiring.add(guardErrors());
    _wiring.add(useTranslator([](const std::string& source) { return langString(source); }));
    _wiring.add(useTitleTranslator([](const std::string& source) { return langTitle(source); }));
    _wiring.add(useWholeWords([]() -> const WordList& { return qz.texts.words(); }));
    _wiring.add(_director.scheduler().eachFrame([this](float) { _http->poll(); }));
    // One a frame from the second on, while the loading scene mostly waits for the server, after the frame's timers:
    // the login's polls, which end in one, needn't wait for it.
    _wiring.add(_director.scheduler().eachFrameLast(
        [this, next = std::size_t(0), emoji = std::size_t(0), first = true]() mutable {
            if (std::exchange(first, false) || next == std::size(kLaterTypeSizes)) return;
            if (next == kCitySizes && emoji < std::size(kHudEmoji)) {
                const auto& [picture, side] = kHudEmoji[emoji++];
                return paintEmojiAhead(picture, side, _director.pixelsPerUnit());
            }
            lookUpTypeSize(kLaterTypeSizes[next++]);
        }));

    registerKit();
    registerScreens();
    installListenerGroups();
    installScenes();
    installGuideViews();
}

Client::~Client() {
    // The scene leaves first: its exit handlers still use the globals.
    _director.leaveScene();
    clearNet();
    pop = {};
    dd.reset();
    _phone.reset();
    _director.leaveScene();
    qz.reset();
    _wiring.clear();
    audio() = Audio();
    preferences() = Preferences();
    files() = Files();
}

bool Client::start() {
    return startClient(_director.window().frameSize(), runProgressScene);
}

}  // namespace qelt
