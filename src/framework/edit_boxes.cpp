/*
 * Builds edit boxes from a set of options and enters each in `dd.input`, a map keyed by tag. That
 * map is the chain: moving on from a box looks up the next higher tag, so boxes that follow each
 * other need consecutive tags. Reading a box on Android first fetches what the phone's own field
 * holds.
 */
#include "framework/edit_boxes.h"

#include "framework/platform.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kEditBoxZ = 10;
constexpr int kReturnOffsetUnit = 100;

void setBackground(EditBox& box, const std::string& picture) {
    constexpr float kBorder = 8;
    box.setSkin("none");
    box.setPicture(picture);
    box.setNineSlice({kBorder, kBorder, kBorder, kBorder});
}

}  // namespace

EditBox* addEditBox(Node& container, const EditBoxOptions& options) {
    if (container.findChild(options.tag)) return nullptr;

    const Ref<EditBox> box = makeNode<EditBox>();
    if (!options.background.empty()) setBackground(*box, options.background);
    box->setMultiLine(options.multiLine);
    box->setSize(options.size);
    box->setAnchor(options.anchor);
    container.addChild(box, kEditBoxZ, options.tag);
    box->setPosition(options.position);
    box->setColor(options.color);
    box->setFontSize(float(getFontSize(options.fontSize)));
    // Elsewhere the hundreds are dropped: 302 becomes return type 2.
    box->setReturnType(qz.phone.isAndroid() ? options.returnType : options.returnType % kReturnOffsetUnit);
    // This has to follow `addChild`, which gives the box the tag that serves as its key.
    addInput(*box);
    box->setMaxLength(options.maxLength);
    box->setMaxBytes(options.maxBytes);
    box->setVisible(options.visible);
    box->setEnabled(options.enabled);
    box->setTouchable(options.touchable);
    return box.get();
}

// Were the design 640 wide and the frame 480, 22 and 23 would leave remainders and 24 would give
// exactly 18 pixels. If none of the 100 sizes above fits, the size stays as given.
int getFontSize(int size) {
    constexpr int kMostSteps = 100;
    if (qz.frame_width >= Framework::uiDesignWidth) return size;
    for (int tried = size; tried <= size + kMostSteps; ++tried) {
        if (tried * qz.frame_width % Framework::uiDesignWidth == 0) return tried;
    }
    return size;
}

void addInput(EditBox& box) {
    dd.input[int(box.tag())] = box;
}

// A box that takes no input keeps its text, and the keyboard moves on past it.
void nextInput(int tag) {
    // From tag 4, a disabled box 5 is passed over for 6. A gap in the tags ends the search, as
    // does a box that is gone or hidden.
    for (auto next = dd.input.find(tag + 1); next != dd.input.end(); next = dd.input.find(next->first + 1)) {
        EditBox* box = next->second.get();
        if (!box || !box->isShown()) return;
        if (!box->isEnabled() || !box->isTouchable()) continue;
        box->setText("");
        box->beginEditing();
        return;
    }
}

std::string takeTypedText(EditBox& box) {
    if (qz.phone.isAndroid() && platform_isInputVisable()) {
        if (const auto typed = platform_updateInputText()) box.setText(*typed);
        platform_clearInput();
    }
    return box.text();
}

}  // namespace qelt
