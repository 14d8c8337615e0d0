// The gift-list popup: what a reward holds before the player gets it, and with a callback a claim of it.
#pragma once

#include "framework/screen.h"
#include "framework/screens/store.h"

namespace qelt {

class giftsLayer : public Screen {
public:
    static constexpr std::size_t kColumns = 5;
    // Lines of the list that show without scrolling.
    static std::size_t visibleLines(std::size_t gifts);

    void onShowGifts(const GiftPreview& preview);

private:
    void onCreate() override;
    void onEnd() override;

    std::function<void()> _callBack;
};

}  // namespace qelt
