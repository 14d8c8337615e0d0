/*
 * Draws the phone's own parts above the game's scenes: loading bar, notices, waiting indicator and
 * question sheets. part() loads each from its layout when first needed and finds it by tag
 * afterwards. Sheets wait in a queue of which just the front one is drawn; choose() removes it,
 * shows the next and then runs the chosen action. The back key goes to back(), which acts on the
 * front sheet.
 */
#include "standin/phone/phone_screen.h"

#include "engine/scene/director.h"
#include "engine/scene/overlay.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/progress.h"
#include "standin/phone/phone_words.h"

namespace qelt::standin {
namespace {

constexpr int kAboveTheGame = 1'000'000;
// part() uses a Part's value as the index here and as the view's depth and tag, so this order must
// match Part's, and later entries lie above earlier ones.
constexpr const char* kLayouts[] = {"phone_bar", "phone_notices", "phone_waiting", "phone_sheet"};
// The game keeps the indicator up while a screen's opening motion runs, a second at most; only a wait longer than any
// of them need be seen.
constexpr float kSpinnerDelay = 1.2F;
constexpr float kSpinnerDegreesPerSecond = 180;

}  // namespace

PhoneScreen::PhoneScreen() : _root(makeNode<Widget>()) {
    _root->setName("phone");
    _onTop = keepAboveScenes(_root, kAboveTheGame);
    _backKey = takeBackKeyFirst([this] { return back(); });
}

PhoneScreen::~PhoneScreen() = default;

Widget& PhoneScreen::part(Part which) {
    const int z = int(which);
    // Checked at each use, so the root follows a changed screen size.
    if (_root->size() != director().screenSize()) _root->setSize(director().screenSize());
    if (!_root->findChild(Tag(z))) {
        auto view = loadLayout(kLayouts[z]);
        if (which == Part::Notices) view->setText("title", say(locale, "What's new"));
        _root->addChild(std::move(view), z, z);
    }
    return _root->child<Widget>(Tag(z));
}

void PhoneScreen::ask(Sheet sheet) {
    for (const Sheet& other : _sheets) {
        // A question already waiting with the same title and text is not asked twice; the new
        // sheet is dropped with its actions.
        if (other.title == sheet.title && other.text == sheet.text) return;
    }
    _sheets.push_back(std::move(sheet));
    if (_sheets.size() == 1) showFirstSheet();
}

// Puts a sheet before the current one, which stays in the queue and is drawn again afterwards.
// Pressing back repeatedly does not pile up the same question.
void PhoneScreen::askFirst(Sheet sheet) {
    if (!_sheets.empty() && _sheets.front().title == sheet.title && _sheets.front().text == sheet.text) return;
    _sheets.push_front(std::move(sheet));
    showFirstSheet();
}

void PhoneScreen::showFirstSheet() {
    // The old view goes first, so part() loads a fresh layout without the last sheet's buttons.
    _root->removeChildByTag(Tag(Part::Sheet));
    if (_sheets.empty()) return;
    const Sheet& sheet = _sheets.front();
    Widget& view = part(Part::Sheet);
    view.setPicture("icon", sheet.icon);
    view.setText("title", sheet.title);
    view.setText("text", sheet.text);

    const bool many = sheet.choices.size() > 2;
    auto& holder = view.child<Widget>(many ? "list" : "pair");
    holder.setVisible(true);
    for (const Choice& choice : sheet.choices) {
        Widget& button = holder.addClone(holder.child<Widget>("choice"));
        // The copy loses its name so that the next search for "choice" finds the template.
        button.setName({});
        button.setText(choice.label);
        if (!many && &choice == &sheet.choices.back()) button.setSkin("green");
        // The choice is captured by copy, because choose() removes the sheet that holds the
        // original.
        button.onTap([this, choice] { choose(choice); });
    }
}

bool PhoneScreen::back() {
    if (_sheets.empty()) return false;
    // A copy, so that the action may change the queue while it runs.
    if (const auto own = _sheets.front().back) {
        own();
        return true;
    }
    const std::vector<Choice>& choices = _sheets.front().choices;
    // Back means the first of several choices. A lone choice is taken if it has no action; one
    // with an action must be tapped, so the sheet stays. The copy is needed as choose() pops the
    // front sheet before using its argument.
    if (choices.size() > 1 || (choices.size() == 1 && !choices.front().chosen)) choose(Choice(choices.front()));
    return true;
}

void PhoneScreen::choose(const Choice& choice) {
    _sheets.pop_front();
    // The queue is up to date before the action runs, so the action may ask a new question.
    showFirstSheet();
    if (choice.chosen) choice.chosen();
}

void PhoneScreen::setBarState(LoadingBarState state) {
    // Hiding the bar also drops the notices, and the next use starts again with an empty list and
    // the usual title.
    if (state == LoadingBarState::Hidden) _root->removeChildByTag(Tag(Part::Notices));
    Widget& view = part(Part::Bar);
    view.setVisible(state != LoadingBarState::Hidden);
    view.child<ProgressBar>("bar").setFill(state == LoadingBarState::Failed ? "fillRed" : "fillGold");
}

void PhoneScreen::setBarPercent(double percent) {
    part(Part::Bar).child<ProgressBar>("bar").setPercent(percent);
}

void PhoneScreen::setBarText(std::string_view label, const std::string& text) {
    part(Part::Bar).setText(label, text);
}

void PhoneScreen::setBarTipColor(Color colour) {
    part(Part::Bar).child("tip").setColor(colour);
}

void PhoneScreen::showMaintenance() {
    part(Part::Notices).setText("title", say(locale, "Server maintenance"));
    part(Part::Notices).setPicture("icon", "🛠️");
}

void PhoneScreen::addNotice(const std::string& text, Color colour) {
    auto& lines = part(Part::Notices).child<Widget>("lines");
    Widget& line = lines.addClone(lines.child<Widget>("line"));
    line.setText(text);
    line.setColor(colour);
}

void PhoneScreen::showWaiting(bool show, bool blocking) {
    // The previous frame callback must end first, or it would turn the spinner on again after a
    // hide.
    _spinner.reset();
    Widget& view = part(Part::Waiting);
    view.setVisible(show);
    // Touches are blocked from the start, though the spinner appears after 1.2 seconds.
    view.setTouchable(blocking);
    view.show("spinner", false);
    if (!show) return;
    // The closure keeps a reference to the view, which holds because the waiting part is not
    // removed once loaded. Time counts from zero at each call, so showing again restarts the
    // delay.
    _spinner = director().scheduler().eachFrame([&view, waited = 0.0F](float seconds) mutable {
        waited += seconds;
        view.show("spinner", waited > kSpinnerDelay);
        view.child("spinner/glass").setRotation(waited * kSpinnerDegreesPerSecond);
    });
}

}  // namespace qelt::standin
