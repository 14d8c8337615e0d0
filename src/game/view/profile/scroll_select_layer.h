// The scroll picker: a wheel of texts that comes to rest with one in the middle, and OK, which hands that one's
// position to the opener. The wheel holds the texts a hundred times over and opens in the middle of them, so that it
// turns like an endless one either way.
#pragma once

#include "framework/screen.h"
#include "framework/screens/profile.h"

namespace qelt {

class scrollSelectLayer : public Screen {
public:
    static constexpr int kCopies = 100;

    bool onShowSelectScroll(const ScrollChoices& choices);

private:
    void onCreate() override;
    void onStart() override;

    void showChoice();  // the one to start from, in the middle
    void onSure();

    ScrollChoices _choices;
};

}  // namespace qelt
