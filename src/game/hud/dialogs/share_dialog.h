// Asks where a map cell or a fight report is to be shared, and sends it or hands it to the chat or the mail.
#pragma once

#include <optional>

#include "framework/screens/social.h"
#include "game/hud/dialogs/sheet_dialog.h"

namespace qelt {

struct FightReport;
struct SharedCell;

class ShareDialog : public SheetDialog {
public:
    static constexpr HudSlot kSlot{"share", "hudShare", HudDepth::Dialog};

    void showShare(const SharedCell& cell);
    void showShare(const FightReport& report);

private:
    void onCreate() override;
    void onShow(SceneKind scene, bool slideIn) override;
    void onEnd() override;

    void ask(std::optional<PendingShare> link, const std::string& text);
    void onSureShare();

    std::optional<PendingShare> _link;  // none for what cannot be shared
};

}  // namespace qelt
