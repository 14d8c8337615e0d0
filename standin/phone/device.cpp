/*
 * Keeps the phone's state behind both platform sides: the record of calls, the social accounts and
 * a simulated store. Questions go to the screen as sheets whose choices carry the follow-up, and
 * later() puts answers off to the next frame. A purchase runs from openStore(), which sets prices
 * and the receiver, through offer(), which stores a receipt and delivers it, to finishPurchase(),
 * which removes it. Receipts live in the preferences, so an unfinished purchase survives a
 * restart.
 */
#include "standin/phone/device.h"

#include <sys/random.h>

#include "engine/base/diagnostics.h"
#include "engine/base/preferences.h"
#include "engine/scene/director.h"
#include "native/form.h"
#include "standin/phone/phone_words.h"

namespace qelt::standin {
namespace {

constexpr std::size_t kCallsKept = 2000;
constexpr int kLastCodeWithoutCancel = 3;
constexpr const char* kUnfinishedKey = "phone_unfinished";  // one receipt a line

Purchase readPurchase(const std::string& receipt) {
    const auto pairs = AnswerPairs::read(receipt);
    return {pairs.text("order"), pairs.text("product"), receipt};
}

std::vector<std::string> unfinishedReceipts() {
    return splitText(preferences().getString(kUnfinishedKey), "\n");
}

void storeUnfinished(const std::vector<std::string>& receipts) {
    preferences().setString(kUnfinishedKey, fmt::format("{}", fmt::join(receipts, "\n")));
}

const char* networkName(SocialKind kind) {
    if (kind == SocialKind::Google) return "Play Games";
    return kind == SocialKind::Facebook ? "Facebook" : "Game Center";
}

}  // namespace

std::string secureRandomId() {
    std::array<unsigned char, 16> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0) throw Error("the system has no random source");
    // Two digits a byte, with 5 written "05", keep the length at 32.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

void Device::keep(std::string call) {
    // At the limit the oldest call makes room, so the record holds the latest 2000.
    if (_calls.size() == kCallsKept) _calls.pop_front();
    _calls.push_back(std::move(call));
}

bool Device::isTestBuild() const {
    return options.testBuild || preferences().getBool("phone_test_build");
}

void Device::showDialog(const std::string& title, const std::string& text, DialogCode code, PhoneCallback callback) {
    const auto confirm = [this, code, callback = std::move(callback)] {
        // A callback replaces the built-in actions altogether; the code then decides just the icon
        // and whether there is a Cancel.
        if (callback) return callback("");
        if (code == DialogCode::StoreUpdate) record("openStorePage");
        // The last digit picks the action, so codes 2 and 12 do the same, but 12 is above 3 and
        // also gets a Cancel.
        const bool restarts = int(code) % 10 == int(DialogCode::Restart);
        restarts ? options.restart() : options.quit();
    };
    Sheet sheet{code == DialogCode::Quit ? "⚠️" : "💬", title, text, {{say("OK"), confirm}}};
    // Cancel goes in front because the back key takes the first choice. With OK alone, the back
    // key leaves the sheet up.
    if (int(code) > kLastCodeWithoutCancel) sheet.choices.insert(sheet.choices.begin(), {say("Cancel")});
    screen.ask(std::move(sheet));
}

std::string Device::say(std::string_view english) const {
    return standin::say(options.language, english);
}

void Device::later(std::function<void()> answer) {
    _answers.add(director().scheduler().after(0, std::move(answer)));
}

std::string Device::socialAnswer(SocialKind kind) const {
    const std::string key = fmt::format("phone_account_{}", int(kind));
    // The id is made on first use and kept per network, so later sign-ins give the same account.
    // The answer's order is kind, name, id.
    if (!preferences().has(key)) preferences().setString(key, secureRandomId());
    return fmt::format("{1}{0}{3}{0}{2}", kPhoneSeparator, int(kind), preferences().getString(key),
                       standin::kPhoneAccountName);
}

void Device::askToSignIn(SocialKind kind, PhoneCallback answer) {
    screen.ask(
        {"👤",
         say(networkName(kind)),
         say("Sign in as Commander?"),
         {{say("Cancel"), [answer] { answer("-2"); }}, {say("Sign in"), [=, this] { answer(socialAnswer(kind)); }}}});
}

void Device::openStore(const std::string& products, std::function<void(const Purchase&)> deliver) {
    _prices.clear();
    for (const auto& item : splitText(products, ";")) {
        const auto parts = splitText(item, ",");
        const auto cents = parts.size() == 2 ? wholeNumber(parts[1]) : std::nullopt;
        // "gem,499" becomes "$4.99", and 5 cents "$0.05". Items without exactly two parts or a
        // whole price are left out, and offer() then refuses them.
        if (cents) _prices[parts[0]] = fmt::format("${}.{:02}", *cents / 100, *cents % 100);
    }
    _deliver = std::move(deliver);
    later([this] {
        for (const auto& receipt : unfinishedReceipts()) _deliver(readPurchase(receipt));
    });
}

// The price shown is the product list's; what the game passes beside the product is not shown.
void Device::offer(const std::string& product, const std::string&) {
    const auto price = _prices.find(product);
    if (price == _prices.end())
        return screen.ask({"🛒", say("Store"), say("This item is not for sale."), {{say("OK")}}});
    const auto buy = [product, this] {
        // The receipt is stored before delivery, because the receiver may finish the purchase at
        // once and finishPurchase() reads the stored list. Its "order:…,product:…" form is what
        // readPurchase() takes apart.
        auto receipts = unfinishedReceipts();
        receipts.push_back(fmt::format("order:{},product:{}", secureRandomId(), product));
        storeUnfinished(receipts);
        _deliver(readPurchase(receipts.back()));
    };
    std::string title = options.productTitle ? options.productTitle(product) : "";
    if (title.empty()) title = product;
    screen.ask({"💰",
                std::move(title),
                say("A simulated purchase: nothing is charged."),
                {{say("Cancel")}, {say("Buy for ") + price->second, buy}}});
}

void Device::finishPurchase(const std::function<bool(const Purchase&)>& which) {
    auto receipts = unfinishedReceipts();
    const auto found = std::find_if(receipts.rbegin(), receipts.rend(),
                                    [&](const std::string& receipt) { return which(readPurchase(receipt)); });
    // The search runs from the newest receipt and removes one at most. base() points one past a
    // reverse iterator's element, hence the step with next(): for the last of two receipts it
    // gives the second, not the end.
    if (found != receipts.rend()) receipts.erase(std::next(found).base());
    storeUnfinished(receipts);
}

std::string Device::priceList() const {
    std::string list;
    for (const auto& [product, price] : _prices)
        list += fmt::format("{}{},{}", list.empty() ? "" : ";", product, price);
    return list;
}

}  // namespace qelt::standin
