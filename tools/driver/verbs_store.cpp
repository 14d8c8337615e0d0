// Opens the screens of the store, the offers and VIP as their openers in other screens do.
#include "framework/popups.h"
#include "framework/screens/store.h"
#include "framework/upward/toasts.h"
#include "tools/driver/journey.h"

namespace qelt::drive {
namespace {

// open-gifts GIFTS [claim]: with "claim", its button shows the toast "claimed".
void openGifts(Journey& journey, Step& step) {
    journey.rig().origins().cameIn("claimed");  // the driver's own word, as a server's would be
    GiftPreview preview{giftPack(step.atEnd() ? "" : step.text())};
    if (step.accept("claim")) preview.callback = [] { toasts().onShowTips("claimed", TipStyle::Good); };
    pop.onShowPopDialog(screen::gifts, preview);
}

// open-offer KIND [ID]
void openOffer(Journey&, Step& step) {
    OfferArgs args{.kind = OfferKind(step.number())};
    if (!step.atEnd()) args.id = int(step.number());
    pop.onShowPopDialog(screen::SurpriseRecharge, args);
}

}  // namespace

void addStoreVerbs(Verbs& verbs) {
    verbs["open-gifts"] = asInput(openGifts);
    verbs["open-offer"] = asInput(openOffer);
    verbs["open-card"] = asInput([](Journey&, Step&) { pop.onShowPopDialog(screen::card); });
    verbs["open-topup"] =
        asInput([](Journey&, Step& step) { pop.onShowPopDialog(screen::sdchong, TopUpEvent(step.number())); });
    verbs["open-rating"] = asInput([](Journey&, Step&) { pop.onShowPopDialog(screen::gameStar); });
    verbs["open-charge"] = asInput([](Journey&, Step&) { pop.onShowPopDialog(screen::charge); });
}

}  // namespace qelt::drive
