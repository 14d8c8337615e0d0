// Opens the HUD's shared dialogs as a screen would. A dialog that calls back shows the toast "confirmed".
#include "framework/popups.h"
#include "framework/screens/city.h"
#include "framework/screens/hud.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "state/icons.h"
#include "tools/driver/journey.h"

namespace qelt::drive {
namespace {

// The openers that pass `confirmed` also announce this text through `fromOutside`, so both sides
// must share the one constant.
constexpr std::string_view kConfirmed = "confirmed";

void confirmed() {
    toasts().onShowTips(std::string(kConfirmed), TipStyle::Good);
}

// What the driver hands a dialog stands for what a server or another player would: it comes from outside the game.
void fromOutside(Journey& journey, std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) journey.rig().origins().cameIn(text);
}

// Takes the next number off the step and narrows it to int. Every call moves the step on, so the
// order of calls is the order of the words in the script.
int whole(Step& step) {
    return int(step.number());
}

// open-buy-resources QUEUE ID AMOUNT
void openBuyResources(Journey& journey, Step& step) {
    fromOutside(journey, {kConfirmed});
    // QUEUE and ID are read into locals first because C++ leaves the order of evaluating arguments
    // open. Only one read, AMOUNT, may stay inside the call: `open-buy-resources 2 7 500` gives
    // queue 2, id 7 and amount 500.
    const auto job = QueueType(step.number());
    const int id = whole(step);
    dialogs().onShowBuyRes(dialogs().node(), job, id, step.number(), confirmed);
}

// open-item-confirm "source text" ITEM COUNT
void openItemConfirm(Journey& journey, Step& step) {
    fromOutside(journey, {kConfirmed});
    const std::string title = step.text();
    const int item = whole(step);
    dialogs().onShowSureUseTools(dialogs().node(), title, item, whole(step), confirmed);
}

// open-candy OUTCOME GOLD
void openCandy(Journey&, Step& step) {
    // This dialog gets no callback, so there is no toast text to announce. OUTCOME is cast as it
    // stands, without a range check.
    const auto outcome = CandyOutcome(step.number());
    dialogs().onShowSureEx(outcome, step.number());
}

void openPeek(Journey& journey, Step&) {
    // These names repeat the ones handed to `showPeek` below; change both together.
    fromOutside(journey, {kConfirmed, "Warden", "Iron Legion", "IRN"});
    dialogs().showPeek(dialogs().node(),
                       {"Warden", 1, "Iron Legion", "IRN", 184'200, 12, getBuildImage(building::Headquarters, 12)},
                       confirmed);
}

// open-share CELL: a city there
void openShare(Journey& journey, Step& step) {
    fromOutside(journey, {"Warden"});
    // Only the cell comes from the step. "Warden" fills both name fields, so announcing it once
    // covers them.
    dialogs().showShare(SharedCell{.cid = whole(step),
                                   .image = getBuildImage(building::Headquarters, 12),
                                   .sharename = "Warden",
                                   .sharelevel = 12,
                                   .res_type = SharedCell::Kind::City,
                                   .share_uname = "Warden",
                                   .level = 12});
}

// gift-notice GIFT [loss]
void showGiftNotice(Journey&, Step& step) {
    // Only the first gift of the pack is shown. It is kept as a copy because the pack is a
    // temporary that is gone after this statement.
    const Gift gift = giftPack(step.text()).at(0);
    const bool loss = step.accept("loss");
    toasts().showGiftNotice(gift, {loss ? 480.F : 180.F, 600}, loss ? GiftSign::Loss : GiftSign::Gain);
}

}  // namespace

void addDialogVerbs(Verbs& verbs) {
    verbs["open-buy-resources"] = openBuyResources;
    verbs["open-picker"] = [](Journey&, Step& step) {
        dialogs().onShowMulTools(dialogs().node(), {.showtype = whole(step)});
    };
    verbs["open-item-confirm"] = openItemConfirm;
    verbs["open-green-card"] = [](Journey&, Step&) { dialogs().onShowTools(); };
    verbs["open-demolish"] = [](Journey&, Step& step) { dialogs().onShowRemove(whole(step)); };
    verbs["open-synthesis"] = [](Journey&, Step& step) { dialogs().showHeChengView(whole(step)); };
    verbs["open-candy"] = openCandy;
    verbs["open-peek"] = openPeek;
    verbs["open-search"] = [](Journey&, Step&) { dialogs().showSearch(); };
    verbs["open-share"] = openShare;
    verbs["open-sign-in"] = [](Journey&, Step&) { pop.onShowPopDialog(screen::Attendance); };
    verbs["open-reward"] = [](Journey&, Step& step) { pop.onShowPopDialog(screen::reward, {giftPack(step.text())}); };
    verbs["open-buffs"] = [](Journey&, Step&) { pop.onShowPopDialog(screen::buffs); };
    verbs["gift-notice"] = showGiftNotice;
    // Runs last, since a verb added after the loop would stay unwrapped. It walks the whole map,
    // so `open-` verbs registered earlier by others are wrapped here too, while `gift-notice`
    // keeps its plain form.
    for (auto& [name, verb] : verbs) {
        if (name.starts_with("open-")) verb = asInput(verb);
    }
}

}  // namespace qelt::drive
