// What the stand-in phone draws above the game: sheets that ask something, the loading bar, the notice board and the
// busy indicator. Each part is made when it is first needed.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/base/subscription.h"
#include "native/phone_codes.h"

namespace qelt {
class Widget;
}

namespace qelt::standin {

struct Choice {
    std::string label;
    std::function<void()> chosen = nullptr;
};

// Two choices stand side by side, more stand in a column. Any of them closes the sheet.
struct Sheet {
    std::string icon;  // an emoji
    std::string title;
    std::string text;
    std::vector<Choice> choices;
    // What the back key does in place of the first choice; the sheet stays.
    std::function<void()> back = nullptr;
};

class PhoneScreen {
public:
    PhoneScreen();
    ~PhoneScreen();

    std::string locale = "en";  // of the phone, whose words the sheets say

    // Sheets take turns. One that is already showing or waiting is not shown twice.
    void ask(Sheet sheet);
    // Shows it over the one that shows, which comes back once it is answered.
    void askFirst(Sheet sheet);
    // A press of the back key while a sheet shows is the sheet's, as on a phone, and never reaches the game. It
    // does what the sheet says, or else chooses the first of two or more choices (the one that declines) and closes
    // a notice whose only choice does nothing; a sheet whose only choice acts stays until it is answered.
    bool back();

    void setBarState(LoadingBarState state);
    void setBarPercent(double percent);
    void setBarText(std::string_view label, const std::string& text);  // "tip", "tip2" or "version"
    void setBarTipColor(Color colour);

    void showMaintenance();
    void addNotice(const std::string& text, Color colour);

    void showWaiting(bool show, bool blocking);

private:
    enum class Part { Bar, Notices, Waiting, Sheet };

    Widget& part(Part which);
    void showFirstSheet();
    void choose(const Choice& choice);

    Ref<Widget> _root;
    std::deque<Sheet> _sheets;
    Subscription _onTop;
    Subscription _backKey;
    Subscription _spinner;
};

}  // namespace qelt::standin
