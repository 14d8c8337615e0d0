/*
 * Finishes the login and keeps the output of resource buildings current. `city_onInitGame` binds
 * the listener groups and posts the finishing request; its reply sets the keep-alive and the
 * server clock and logs into the chat, unless it demands a restart. A later relogin push can
 * repeat the chat login or restart the platform. Output pushes are merged into `dd.myResInfo` by
 * plot, and the reply to a collection comes back as a `ResourceGain`.
 */
#include "message/city_message.h"

#include "framework/net_layer.h"
#include "framework/platform.h"
#include "message/city/affairs.h"
#include "message/city/outskirts.h"
#include "message/city/queues.h"
#include "message/events/activities.h"
#include "message/events/military.h"
#include "message/events/rewards.h"
#include "message/events/strongholds.h"
#include "message/events/towers.h"
#include "message/march_message.h"
#include "message/request.h"
#include "protocol/city.h"
#include "protocol/session.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Millis kReferencePeriod = 100'000;

// Lies between 0 and 99,999, so two values can only be compared modulo the period, as the ping
// does.
Millis referenceTime() {
    return gameClock().tick() % kReferencePeriod;
}

void logIntoChat() {
    if (qz.chat_login) qz.chat_login();
}

void city_login_finish(Message& m) {
    // Set before the code is checked, so a refused login also counts as inited and the city does
    // not ask again.
    dd.inited = true;
    if (!m.getCode().ok()) return;
    const auto head = decode<LoginFinished::Head>(m);
    if (head.action != 0 || head.keepAlive <= 0) return;
    const auto clock = decode<LoginFinished::Clock>(m);

    qz.net->setKeepAlive(head.keepAlive, dd.uid);
    // Adding the period keeps the difference from going negative when the tick wrapped in between:
    // sent at 99,950 and answered at 30 gives 30 - 99,950 + 100,000 = 80 ms. A round trip of 100 s
    // or more loses its whole periods.
    dd.serverTime.ping = (referenceTime() - head.reference % kReferencePeriod + kReferencePeriod) % kReferencePeriod;
    dd.serverTime.zone = clock.zone;
    dd.serverTime.zero = clock.dayStart;
    if (clock.mustRestart == 1) return platform_restart();
    logIntoChat();
}

void city_relogin(Message& m) {
    const Id uid = m.getLong();
    const auto relogin = decode<Relogin>(m);
    if (uid != dd.uid) return;
    if (relogin.kind == ReloginKind::Restart) platform_restart();
    if (relogin.kind == ReloginKind::Chat) logIntoChat();
}

ResourceOutput readOutput(Message& m) {
    ResourceOutput output;
    m.read(output.pos, output.type, output.lastUpdate, output.nowNum, output.pro, output.limit);
    return output;
}

void onSNResourceOutput(Message& m) {
    m.skip();
    for (ResourceOutput output : m.getList(readOutput)) {
        // A plot seen for the first time is inserted as it came, and the next two lines change
        // nothing. For a known plot the stored type stays, and only a strictly later `lastUpdate`
        // replaces the rest: with 500 stored, a push of 480 or 500 is dropped.
        ResourceOutput& known = dd.myResInfo.try_emplace(output.pos, output).first->second;
        output.type = known.type;
        if (output.lastUpdate > known.lastUpdate) known = output;
    }
}

ResourceGain onResourceGain(Message& m) {
    const Code code = m.getCode();
    // A refusal still names the plot, so the receiver can tell which collection failed.
    if (!code.ok()) return {.code = code, .pos = m.getLong()};
    const auto collected = decode<Collected>(m);
    const ResourceGain gain{.code = code,
                            .pos = collected.pos,
                            .bid = collected.bid,
                            .amount = collected.amount,
                            .item = std::max<Id>(collected.item, 0)};
    setToolCount(gain.item, collected.held);
    return gain;
}

}  // namespace

Message guideStepRequest(int step) {
    return request(kSaveGuideStep, {step});
}

Message collectRequest(Long pos) {
    return request(kCollect, {pos});
}

void city_onInitGame() {
    // Binding comes first, so that the reply to the request posted next finds its listener.
    for (const auto addEventListeners : qz.listenerGroups) addEventListeners();
    qz.net->postMessage(request(kLoginFinish, {0, referenceTime()}));
}

void city_addEventListener() {
    qz.net->addEventListener(Qmb_Server_Relogin, city_relogin);
    qz.net->addEventListener(Qmb_Login_Finished, city_login_finish);
    qz.net->addEventListener(Qmb_SNResourceOutput, onSNResourceOutput);
    qz.net->addEventListener(Qmb_ResourceGain, onResourceGain);
    addQueueListeners();
    addAffairListeners();
    addOutskirtListeners();
    addActivityListeners();
    addTowerListeners();
    addRewardCodeListeners();
    addMarchListeners();
    addMilitaryListeners();
    addStrongholdListeners();
}

}  // namespace qelt
