// What a screen or a reader may open of the HUD's shared dialogs: the confirm box, the item picker, the payment and
// item confirmations, the scout's card, the share dialog and the few that only show. The HUD implements it; a file
// that opens a dialog and asks nothing else of the HUD includes this and not `hud.h`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "state/enums.h"

namespace qelt {

class Node;
struct FightReport;

enum class CandyOutcome { TooLate = 0, Gold = 1, SurpriseOffer = 2 };

enum class SureButtons {
    OkCancel,  // OK confirms
    Offer,     // a green button with its own label confirms; OK only closes
    OkOnly,
};

// How the confirm box looks. A step that costs or loses something is asked as a `Warning`.
enum class SureLook {
    Plain,
    Warning,   // the warning sign over a red title
    RedTitle,  // a red title alone
    SignOnly,  // the warning sign over a calm title
};

// The confirm box. Its texts are shown as they are given.
struct Sure {
    std::string title;
    std::string text;
    std::function<void()> onConfirm = nullptr;
    SureLook look = SureLook::Plain;
    SureButtons buttons = SureButtons::OkCancel;
    std::string offerLabel = {};
};

// The item picker. Without `onPick` the chosen item is used at once.
struct ItemPick {
    int showtype = 0;
    std::function<void(int item)> onPick = nullptr;
    bool closeAfterUse = false;
};

// The card of a player who is about to be scouted.
struct PeekCard {
    std::string name;
    std::int64_t unionid = 0;
    std::string uname;  // the alliance's name
    std::string tag;    // and its short form
    std::int64_t power = 0;
    int level = 0;
    std::string image;
};

// A world cell on its way to a chat channel.
struct SharedCell {
    enum class Kind { Empty = 0, Resource = 1, City = 2, Camp = 3 };  // other values cannot be shared

    int cid = 0;
    std::string image;
    std::string sharename;
    int sharelevel = 0;
    Kind res_type = Kind::Empty;
    int res_id = 0;
    int res_level = 0;
    std::string share_uname;  // the owner
    int level = 0;
};

class Dialogs {
public:
    // The HUD's own node, which also owns the answer of a dialog that no screen asks for.
    virtual Node& node() = 0;

    // Those that answer take their `owner`, the screen or widget that asks: the dialog outlives it, and its answer
    // does nothing once the owner has gone or the owner's screen has closed (`keptBy`).
    void onShowSure(Node& owner, Sure box);
    virtual void onShowSureEx(CandyOutcome outcome, std::int64_t gold) = 0;
    // `id` is a building, a research level or a soldier; `amount` the building's level or the number of soldiers.
    void onShowBuyRes(Node& owner, QueueType job, int id, std::int64_t amount, std::function<void()> onPaid);
    void onShowMulTools(Node& owner, ItemPick pick);
    virtual void closeMulTools() = 0;
    virtual bool isMulToolsShowing() = 0;
    // `title` is a source text.
    void onShowSureUseTools(Node& owner, const std::string& title, int item, int count,
                            std::function<void()> onConfirm);
    virtual void onShowTools() = 0;
    virtual void onShowRemove(int pos) = 0;
    virtual void showHeChengView(int recipe) = 0;
    void showPeek(Node& owner, const PeekCard& card, std::function<void()> onScout);
    virtual void showSearch() = 0;
    virtual void showShare(const SharedCell& cell) = 0;
    virtual void showShare(const FightReport& report) = 0;
    // Closes the first shared dialog on show and tells whether there was one. With `force` it hides them at once.
    virtual bool closePublic(bool force = false) = 0;

protected:
    ~Dialogs() = default;

    // The dialogs themselves, given answers that are already kept by their owners.
    virtual void showSure(Sure box) = 0;
    virtual void showBuyRes(QueueType job, int id, std::int64_t amount, std::function<void()> onPaid) = 0;
    virtual void showMulTools(ItemPick pick) = 0;
    virtual void showSureUseTools(const std::string& title, int item, int count, std::function<void()> onConfirm) = 0;
    virtual void showPeekCard(const PeekCard& card, std::function<void()> onScout) = 0;
};

// For scenes and screens, which exist only while the HUD does. Throws when there is none.
Dialogs& dialogs();
// For readers, which also run under the loading scene: the dialogs of the current scene layer's HUD, or null.
Dialogs* sceneDialogs();

}  // namespace qelt
