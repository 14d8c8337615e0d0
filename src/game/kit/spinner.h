// The loading spinner of lists and title bars: the twelve frames of "of_native_loader_progress_NN.png" in the sheet
// "images/mv/normaleffect.plist", looped at 0.1 s a frame, inside a place of the layout.
#pragma once

#include <vector>

#include "engine/gfx/texture.h"

namespace qelt {

class Node;

class Spinner {
public:
    // Puts the spinner into the place, as large as it is, and keeps it still. `box` is what `spin` shows and
    // hides: the place itself, or the panel around it.
    void attach(Node& place, Node* box = nullptr);
    // Also shows or hides the box.
    void spin(bool on);

private:
    std::vector<Frame> _frames;
    Node* _box = nullptr;
    Node* _sprite = nullptr;
};

}  // namespace qelt
