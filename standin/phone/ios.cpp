// The stand-in's iOS core.
#include "engine/scene/director.h"
#include "standin/phone/device.h"

namespace qelt::standin {
namespace {

// The iOS calls take no callbacks: sign-ins and purchases come back as events from the director,
// by the names "gamecenter", "facebook" and "iap". The device must outlive this object.
class Ios final : public IosCore {
public:
    explicit Ios(Device& device) : _device(device) {}

    int getLuaBaseVersion() override { return kDataVersion; }
    std::string getAppVersion() override { return kAppVersionName; }
    int showServers() override { return _device.isTestBuild(); }
    void clearInput() override { _device.record("clearInput"); }
    void showDialog(Text title, Text text, DialogCode code) override {
        _device.record("showDialog", int(code), title, text);
        // With no callback, OK restarts or quits the game, as the code says.
        _device.showDialog(title, text, code, nullptr);
    }
    void addNotification(int type, int delay, Text text) override {
        _device.record("addNotification", type, delay, text);
    }
    void clearNotifications() override { _device.record("clearNotifications"); }
    void setIconTag(int count) override { _device.record("setIconTag", count); }

    void showSNSAccount(SocialKind kind) override {
        _device.askToSignIn(kind, [kind](Text answer) {
            // Every kind but Game Center is announced as "facebook". A cancelled sign-in is sent
            // too, as "me:-2".
            director().events().emit(kind == SocialKind::GameCenter ? "gamecenter" : "facebook", "me:" + answer);
        });
    }
    void initPay(Text products) override {
        _device.record("initPay");
        _device.openStore(products, [](const Purchase& purchase) {
            // For a product "gem" the event reads "pid=gem,signature=order:…,product:gem", the
            // whole receipt serving as the signature.
            director().events().emit("iap", fmt::format("pid={},signature={}", purchase.product, purchase.receipt));
        });
    }
    void buyItem(Text product, Text gold) override { _device.offer(product, gold); }
    void finishPay(Text product) override {
        _device.record("finishPay", product);
        // The game names just the product here, so with two unfinished purchases of it the newest
        // is finished and the other is delivered again when the store next opens.
        _device.finishPurchase([&](const Purchase& purchase) { return purchase.product == product; });
    }

    void CountlyRecord(Text event, int level) override { _device.record("CountlyRecord", event, level); }
    void feedback(int serverId, std::int64_t uid, int version) override {
        _device.record("feedback", serverId, uid, version);
    }
    void openUrl(Text address) override { _device.record("openUrl", address); }
    void showHelpShift(HelpDeskPage page, Text text) override { _device.record("showHelpShift", int(page), text); }

private:
    Device& _device;
};

}  // namespace

std::unique_ptr<IosCore> makeIosCore(Device& device) {
    return std::make_unique<Ios>(device);
}

}  // namespace qelt::standin
