// The festival's exchanges: the recipes that need one item, and the letter game, whose four words each win a packet.
#pragma once

#include <vector>

#include "framework/screen.h"
#include "native/numbers.h"

namespace qelt {

class Widget;

// The recipes of the letter game have the ids of their words.
inline constexpr int kFirstWord = 5521, kLastWord = 5524;
constexpr bool isLetterRecipe(Id recipe) {
    return recipe >= kFirstWord && recipe <= kLastWord;
}

class hechengJumpLayer : public Screen {
public:
    void onShowhechengJump(int item);

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void showList();
    void fillRow(Widget& row, int recipe);
    void onHeCheng(int recipe);
    void onItemExchange(Code code);

    int _tid = 0;
    std::vector<int> _recipes;  // listed, in the config's order
};

class hechengexLayer : public Screen {
public:
    void onShowhechengex();

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void showList();
    struct Word {
        int target = 0;  // the packet that it makes
        int recipe = 0;
    };
    void fillWord(Widget& row, const Word& word);
    void fillBubble(Widget& bubble);
    void selectItem(int target);
    void updatePosition();
    void onHeCheng();
    void onItemExchange(Code code);

    int _index = 0;            // the word shown in the bubble
    std::vector<Word> _words;  // the words listed, from the top
};

}  // namespace qelt
