// For tools that follow how the texts on the screen were made, so that they can make the same in another language.
#pragma once

#include "engine/base/subscription.h"
#include "state/lang.h"

namespace qelt {

// Is told how `langString` and the fills make every text. It is never told of the texts that it makes itself while
// it is told.
class TextWitness {
public:
    virtual ~TextWitness() = default;
    // `shown` is the text of `id`, before its parameters are filled in.
    virtual void lookedUp(std::string_view shown, Id id) = 0;
    // `shown` is the text of an id that is the same in every language.
    virtual void kept(std::string_view shown) = 0;
    // `shown` is the title form of `untitled`, a text that was looked up (the same text in a language that has no
    // such form).
    virtual void titled(std::string_view shown, std::string_view untitled) = 0;
    // `shown` is `text` with `params` filled in, in one pass when `once`.
    virtual void filled(std::string_view shown, std::string_view text, const TextParams& params, bool once) = 0;
};

// Until the subscription ends.
Subscription witnessTexts(TextWitness& witness);

}  // namespace qelt
