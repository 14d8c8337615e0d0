// Lets any screen spend an item without the shop: a choice among those of one show type, or one that is given.
#pragma once

#include "framework/upward/dialogs.h"
#include "game/hud/dialogs/sheet_dialog.h"

namespace qelt {

enum class ItemSource;
struct PropResult;

class ItemPicker : public SheetDialog {
public:
    static constexpr HudSlot kSlot{"multools", "hudMulTools", HudDepth::Dialog};

    ItemPicker() : SheetDialog(CloseOrder::MulTools) {}
    // It stays closed when there is nothing to choose from.
    void onShowMulTools(ItemPick pick);

private:
    void onCreate() override;
    void showResource();
    void use(int item, ItemSource source);
    void onUsed(const PropResult& result);

    ItemPick _pick;
};

// Shows what an action will take, and what is missing of it costs. The caller sends the request.
class ItemConfirm : public SheetDialog {
public:
    static constexpr HudSlot kSlot{"usetools", "hudUseTools", HudDepth::Dialog};

    ItemConfirm() : SheetDialog(CloseOrder::UseTools) {}
    void onShowSureUseTools(const std::string& tips, int item, int count, std::function<void()> onConfirm);

private:
    void onCreate() override;
    void confirm();

    std::function<void()> _callback;
};

}  // namespace qelt
