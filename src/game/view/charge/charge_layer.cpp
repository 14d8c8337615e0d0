#include "game/view/charge/charge_layer.h"

#include "engine/anim/skeleton.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/list_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/store.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "framework/upward/tutorial.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "game/view/buildings/builds_list_layer.h"
#include "game/view/buildings/upgrade_layer.h"
#include "game/view/charge/purchase.h"
#include "message/global_message.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/purchases.h"

namespace qelt {
namespace {

constexpr std::size_t kCells = 5;
constexpr std::size_t kBuiltAtOnce = 3;
constexpr Id kBank = 35;
// An offer that brings nothing beyond its gold gives its card's room to its picture, whose well takes the card's
// whole height, and to its button, which stands under the gold where the card's foot would leave half of it empty.
constexpr float kIconSide = 230;
constexpr Size kBareWell{300, 500};
constexpr float kBareScale = 360 / kIconSide;

// Kinds 1 to 4 are store rows; the timed offers of the HUD come as 0 and are not listed here.
bool isStoreRow(const OfferList::Offer& offer) {
    return offer.type >= 1 && offer.type <= 4;
}

struct Art {
    const char* skeleton;
    const char* animation;
};

Art getChargeSpine(int pic) {
    switch (pic) {
        case 101:
        case 201: return {"zhoumotehui", "ZMTH_animation"};
        case 301: return {"jieritehui", "JRTH_animation"};
        case 901: return {"putong_3", "PTCZ3_animation"};
        case 902: return {"putong_2", "PTCZ2_animation"};
        default: return {"putong_1", "PTCZ1_animation"};
    }
}

// What the offer holds: the bonus gold, the alliance's gift box, then the rest.
std::vector<Gift> contentsOf(const ChargeRow& config) {
    return packContents(config.moregold, config.leaguebox, config.otherthing);
}

}  // namespace

void chargeLayer::onCreate() {
    child<Widget>("chargeItem").setText("caption", langString("充值后你将获得以下物品") + "!");
}

void chargeLayer::onShowChargeLayer() {
    child<ListView>("list").scrollToTop();
}

bool chargeLayer::onBefore() {
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_charge_GetTopupLists, [this](const OfferList& list) { onGetChargeLists(list); }));
    whileOpen(net.registerEvent(Qmb_charge_TestCharge, [this](Code code) { onTestCharge(code); }));
    whileOpen(net.registerEvent(Qmb_notify_SNCharge, [this](const Topup& topup) { onSNCharge(topup); }));
    child<ListView>("list").scrollToTop();
    return true;
}

void chargeLayer::onStart() {
    _justopen = true;
    getChargeLists();
    eachSecond([this] { showAction(); });
}

// Outside iOS, whose screens go whole, the rows give up their art so that its pictures can be freed.
void chargeLayer::onEnd() {
    _staging.reset();
    _justopen = false;
    _flown = 0;
}

void chargeLayer::freePictures() {
    auto& list = child<ListView>("list");
    for (std::size_t place = 0; place < list.itemCount(); ++place) {
        Widget& row = list.item(place);
        row.child("icon").removeAllChildren();
        row.child<GiftRow>("gifts").setGifts({});
    }
}

void chargeLayer::getChargeLists() {
    qz.net->rpc(chargeListsRequest(), Mask::Clear);
}

void chargeLayer::onGetChargeLists(const OfferList& list) {
    if (refuse(list.code)) return;
    _clists = list.offers;
    updateList(std::exchange(_justopen, false));
}

// The rows are kept by hand rather than through the kit's table: each row's skeleton loops from when it was made, and
// a table would hand it to another offer or make it again as the row came back into view.
void chargeLayer::updateList(bool staged) {
    _staging.reset();
    auto& list = child<ListView>("list");
    // Rows of other kinds, and rows without a config row, take no room.
    std::vector<OfferList::Offer> shown;
    for (const auto& offer : _clists) {
        if (isStoreRow(offer) && dd.cfgCharge.find(offer.id)) shown.push_back(offer);
    }
    // The rows are kept, and the list takes back only as many as it needs.
    while (list.itemCount() > shown.size()) list.removeItem(list.itemCount() - 1);
    if (staged) list.scrollToTop();

    const auto build = [this, shown](std::size_t place) {
        auto& rows = child<ListView>("list");
        if (place >= rows.itemCount()) rows.insertItem(child<Widget>("chargeItem").clone(), place);
        if (const ChargeRow* config = dd.cfgCharge.find(shown[place].id))
            addItem(rows.item(place), shown[place], *config);
    };
    const std::size_t atOnce = staged ? std::min(kBuiltAtOnce, shown.size()) : shown.size();
    for (std::size_t place = 0; place < atOnce; ++place) build(place);
    if (atOnce == shown.size()) return;

    auto next = std::make_shared<std::size_t>(atOnce);
    _staging = director().scheduler().every(0.01F, [this, build, next, total = shown.size()] {
        build((*next)++);
        if (*next == total) _staging.reset();
    });
}

void chargeLayer::addItem(Widget& row, const OfferList::Offer& offer, const ChargeRow& config) {
    row.setName(std::to_string(offer.id));
    auto& icon = row.child<Widget>("icon");
    const int pic = offer.type == 4 ? 101 : config.pic;
    if (icon.findChild(Tag(pic)) == nullptr) {
        icon.removeAllChildren();
        const Art art = getChargeSpine(pic);
        auto& spine = icon.add<Skeleton>(fmt::format("images/effect/charge/{}", art.skeleton));
        spine.setTag(pic);
        spine.loop(art.animation);
    }
    row.setText("title", langString(config.name));
    row.setText("gold", std::to_string(config.getgold));

    const std::string price = priceText(config.fuhao, config.goldforshow);
    const bool struck = config.yuanjia > 0;
    row.show("prices", struck);
    if (struck) {
        row.setText("prices/old", priceText(config.fuhao, config.yuanjia));
        row.setText("prices/price", price);
    }
    row.setText("buy", struck ? langString("购买") : price);

    row.show("sale", config.value > 0);
    row.setText("sale", fmt::format("{}%", config.value));

    const Seconds left = offer.endtime - getServerTime();
    row.show("time", left > 0);
    auto& time = row.child<Countdown>("time");
    time.setFormat(captionedTime("限时"));
    if (left > 0) time.showUntil(offer.endtime);
    time.countWhileOpen(*this, [this, &row]() -> std::optional<Seconds> {
        const OfferList::Offer* offer = offerOf(row);
        if (!offer || offer->endtime <= getServerTime()) return std::nullopt;
        return offer->endtime;
    });

    auto& strip = row.child<GiftRow>("gifts");
    std::vector<Gift> gifts = contentsOf(config);
    if (gifts.size() > kCells) gifts.resize(kCells);
    const bool bare = gifts.empty() && !struck;
    row.show("caption", !gifts.empty());
    strip.setVisible(!gifts.empty());
    icon.setSize(bare ? kBareWell : Size{kIconSide, kIconSide});
    auto& spine = icon.child<Node>(Tag(pic));
    spine.setPosition(icon.size().centre() + Vec2{0, 40});
    spine.setScale(bare ? kBareScale : 1);
    strip.setGifts(gifts, kCells);
    strip.onGiftTap([this, id = offer.id](GiftSlot&) { showGifts(id); });
    row.onTap("info", [this, id = offer.id] { showGifts(id); });
    auto& buy = row.child<Widget>("buy");
    // Pooled rows change their offer, so the button goes back to the foot as readily as it leaves it.
    Node& foot = *row.child("prices").parent();
    Node& side = *row.child("time").parent();
    if (Node& home = bare ? side : foot; buy.parent() != &home) home.addChild(buy.detach());
    foot.setVisible(!bare);
    buy.onTap([this, id = offer.id, &buy] { onCharge(id, buy); });
}

// The timed offer that a row shows while its time does.
const OfferList::Offer* chargeLayer::offerOf(const Widget& row) const {
    if (!row.child("time").isVisible()) return nullptr;
    for (const auto& offer : _clists) {
        if (offer.endtime == 0 || !isStoreRow(offer) || std::to_string(offer.id) != row.name()) continue;
        return &offer;
    }
    return nullptr;
}

// After the rows' countdowns on the beat: an offer whose time is up has the lists asked for again.
void chargeLayer::showAction() {
    auto& list = child<ListView>("list");
    for (const auto& offer : _clists) {
        if (offer.endtime == 0 || !isStoreRow(offer)) continue;
        const auto* row = list.findChild<Widget>(std::to_string(offer.id));
        if (!row || !row->child("time").isVisible()) continue;
        if (offer.endtime <= getServerTime()) return getChargeLists();
    }
}

void chargeLayer::showGifts(Id charge) {
    if (const ChargeRow* config = dd.cfgCharge.find(charge)) pop.onShowPopDialog(screen::gifts, {contentsOf(*config)});
}

void chargeLayer::onCharge(Id charge, Widget& button) {
    if (startPurchase(charge, {.delayedOn = &button}) == PurchaseRoad::TestCharge) _lastId = charge;
    tutorial().GuideCheck();
}

void chargeLayer::onTestCharge(Code code) {
    if (refuse(code)) return;
    flyCoinsFrom(_lastId);
    getChargeLists();
}

void chargeLayer::onSNCharge(const Topup& topup) {
    if (topup.charge == 401 || topup.charge == 402) return;
    // A store purchase has no simulated top-up's reply, so its coins fly now.
    if (std::exchange(_flown, 0) != topup.charge) flyCoinsFrom(topup.charge);
    showTopupReward(topup);
    getChargeLists();
    auto* menu = findHudElement<buildsListLayer>();
    upgradeLayer* upgrade = menu ? menu->upgrade() : nullptr;
    if (upgrade && upgrade->bid() == kBank) upgrade->updateRes(RowKind::Item);
}

void chargeLayer::flyCoinsFrom(Id charge) {
    auto* row = child<ListView>("list").findChild<Widget>(std::to_string(charge));
    if (!row) return;
    _flown = charge;
    flyCoins(row->child<Widget>("icon"));
}

void chargeLayer::flyCoins(const Widget& from) {
    constexpr Vec2 kStarts[] = {{150, 100}, {110, 130}, {200, 150}, {130, 200}, {150, 100}, {110, 130}};
    const Vec2 origin = toLocal(from.screenBounds().centre());
    for (std::size_t n = 0; n < std::size(kStarts); ++n) addAnimation(origin + kStarts[n], 0.1F * float(n));
}

// One coin, in a straight line to just below and left of the gold's icon. One that would start in the title bar, or
// just under it, stays hidden.
void chargeLayer::addAnimation(Vec2 start, float after) {
    constexpr float kSpeed = 1000;
    constexpr float kTitleBar = 105, kUnderBar = 30;
    constexpr int kFrames = 9;
    auto& gold = child<Widget>("gold/icon");
    const Vec2 target = toLocal(gold.screenBounds().centre() - Vec2{70, 70});
    // Measured from the title bar's lower edge, not from the gold's icon, which stands in the bar's middle.
    const float barBottom = size().height - kTitleBar - kUnderBar;

    std::vector<Frame> frames;
    for (int n = 0; n < kFrames; ++n) frames.push_back(pictures().get(fmt::format("charge_jinbi_{}.png", n)));
    auto& coin = add<Sprite>("charge_jinbi_0.png");
    coin.setZOrder(100);
    coin.setPosition(start);
    coin.setVisible(false);
    const float seconds = (target - start).length() / kSpeed;
    const auto land = [this](Node& self) {
        self.setVisible(false);
        playToScal();
    };
    coin.run(act::forever(act::animate(std::move(frames), 0.05F)));
    coin.run(act::sequence(act::delay(after), start.y > barBottom ? act::hide() : act::show(),
                           act::moveTo(seconds, target), act::call(land), act::delay(0.1F), act::removeSelf()));
}

// The gold's icon swells as a coin lands.
void chargeLayer::playToScal() {
    auto& gold = child<Widget>("gold/icon");
    gold.stopAllActions();
    gold.run(act::sequence(act::scaleTo(0.02F, 1.1F), act::scaleTo(0.02F, 1)));
    playSound(sound::Coin);
}

}  // namespace qelt
