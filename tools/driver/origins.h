// Follows how every text on the screen was made, from which texts of the table and with what in them, and makes the
// same in English alongside: so that one journey names its texts in English and plays in every language. What a
// label shows in another language than English that came neither from the table nor from outside the game, such as a
// word written into a layout or the code, is a stray.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "state/text_witness.h"
#include "tools/driver/english.h"

namespace qelt {
class Database;
class Label;
class Message;
}  // namespace qelt

namespace qelt::drive {

class Origins final : public TextWitness {
public:
    struct Reading {
        std::string english;
        std::vector<std::string> strays;
    };

    // `texts` holds the table of texts in every language. Until it ends, this follows what the game makes.
    explicit Origins(const Database& texts);

    // What the label shows, or a text that no label was given.
    Reading read(const Label& label);
    Reading read(std::string_view shown);

    // Whether the phone's language is another than English, which the game will then speak once it knows it.
    void expectLanguage(std::string_view locale) { _watchesLabels = !locale.starts_with("en"); }
    // A text that something else than the game shows in its language, such as the phone's own words, and its English.
    void learn(std::string_view shown, std::string_view english);
    // The texts that came from outside: from the server, or typed by the player.
    void cameIn(const Message& message);
    void cameIn(std::string_view text);
    // Each of the parts of an answer from a service, such as "serverName:Ironhold|status:1".
    void cameInParts(std::string_view answer);

    // Whether the piece lies within a text that came from outside, such as a player's name.
    bool cameFromOutside(std::string_view piece) const;

    void lookedUp(std::string_view shown, Id id) override;
    void kept(std::string_view shown) override;
    void titled(std::string_view shown, std::string_view untitled) override;
    void filled(std::string_view shown, std::string_view text, const TextParams& params, bool once) override;

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    bool follows();  // while the game is in another language than English
    void remember(std::string_view shown, std::string english);
    // Of a piece between those that were made or came in.
    void readUnknown(std::string_view piece, bool strict, Reading& reading);
    bool beginsOutside(std::string_view piece) const;
    const std::pair<const std::string, std::string>* cutShort(std::string_view shown) const;
    // By the pieces that were made alone.
    std::string englishOfMade(std::string_view shown) const;

    const Database& _texts;
    bool _watchesLabels = false;
    int _language = 0;  // that `_reverse` and `_ownWords` are of
    std::unordered_map<Id, std::string> _englishOfId;
    // What the game made from its table, in its language, and the same in English. Those from outside are their own
    // English.
    Texts _made;
    Texts _learnt;  // which stay when `_made` is emptied
    Texts _outside;
    Texts _fixed;  // which stay when `_outside` is emptied
    // What came in since `_outside` was last emptied, each with its pieces there.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_set<std::string, TextHash, std::equal_to<>> _heard;
    // The words in Latin letters that the language's own texts hold, such as "VIP".
    std::set<std::string, std::less<>> _ownWords;
    // The last text that each label was given, as it was read then: a text of the game's language can stand for two
    // English ones, and the label knows which.
    std::unordered_map<const Label*, std::pair<std::string, Reading>> _labels;
    // For the texts, or the pieces of them, that the game made before this saw them.
    English _reverse;
    Subscription _witness;
    Subscription _labelWatch;
};

}  // namespace qelt::drive
