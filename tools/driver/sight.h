// What a player can see at one moment: the nodes that are on the screen and not hidden behind a solid panel.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace qelt {
class Node;
class WordList;
}  // namespace qelt

namespace qelt::drive {

class Origins;

struct Seen {
    Node* node;
    Rect area;                        // the part of it that is on the screen and inside its clipping ancestors
    std::string text;                 // of a label or an edit box, in English
    std::vector<std::string> strays;  // what a label shows that came neither from the text table nor from outside
};

// Good until the next frame. Lists are in drawing order, so the last is in front.
class Sight {
public:
    explicit Sight(Origins& origins);

    // Those with exactly that text or, when there are none, those that contain it.
    std::vector<Seen> withText(std::string_view text) const;
    // "box/sure" is a node named "sure" anywhere inside one named "box"; "@101" in place of a name is a tag.
    std::vector<Seen> atPath(std::string_view path) const;
    // Those named any of these.
    std::vector<Seen> named(std::initializer_list<std::string_view> names) const;

    // One line for each label whose text sticks out of its box.
    std::vector<std::string> spills() const;
    // One line for each label that shows a stray.
    std::vector<std::string> strays() const;
    // One line for each label of the English game that glues a letter to a digit or a bracket, as "Lv8", "x3" or
    // "Field(X:1", or holds two spaces in a row: such a text was composed in code rather than in the text table.
    std::vector<std::string> glues() const;
    // One line for each label that shows a config table's formula as it stands, "$(" or "$（" and all: in any
    // language, since a translation may break one that the English fills in.
    std::vector<std::string> formulas() const;
    // One line for each label that breaks one of these words across two lines, but for a word too wide for its line.
    std::vector<std::string> brokenWords(const WordList& words) const;
    // The named nodes and the texts, indented.
    std::string tree() const;

private:
    void collect(Node& node, Rect clip, Origins& origins);
    void add(Node& node, Rect area, Origins& origins);

    std::vector<Seen> _seen;
    const Origins* _origins;
};

}  // namespace qelt::drive
