// Edit boxes made in code, the chain that moves the keyboard from the box with one tag to that with the next, and
// reading what was typed.
#pragma once

#include <string>

#include "engine/ui/edit_box.h"

namespace qelt {

struct EditBoxOptions {
    int tag = 0;
    Size size;
    Vec2 position = {};
    Vec2 anchor = kAnchorCentre;
    std::string background = {};  // a picture, drawn in nine slices; "" keeps the theme's look
    Color color = {};
    int fontSize = 22;
    bool multiLine = false;
    int returnType = kReturnDone;  // on Android, plus 100 times the offset of the native input view
    int maxLength = 0;             // in characters; 0 for no limit
    int maxBytes = 0;              // of UTF-8, the width of the field that the text is sent in; 0 for no limit
    bool visible = true;
    bool enabled = true;
    bool touchable = true;
};

// Null when the container has a child with that tag already.
EditBox* addEditBox(Node& container, const EditBoxOptions& options);

// On a screen narrower than the design: the first size from `size` up that is a whole number of pixels.
int getFontSize(int size);

// Puts a box into the chain under its tag, in place of any other. `addEditBox` does; a layout's boxes need the call.
void addInput(EditBox& box);
// Empties the box with the next tag and gives it the keyboard.
void nextInput(int tag);

// The box's text. On Android, while the phone's own input field shows, its text goes into the box first and the
// field closes.
std::string takeTypedText(EditBox& box);

}  // namespace qelt
