/*
 * Reads result codes and answers them with toasts: a refusal gets its coded tip, and a success
 * text appears only after an ok code.
 */
#include "message/reply_tips.h"

#include "framework/upward/toasts.h"
#include "native/message.h"
#include "state/lang.h"

namespace qelt {

void showSuccess(std::string_view source) {
    tip(source, TipStyle::Good);
}

Code getCodeWithTip(Message& m) {
    const Code code = m.getCode();
    refuse(code);
    return code;
}

Code readOutcome(Message& m, std::string_view success) {
    const Code code = getCodeWithTip(m);
    if (code.ok()) showSuccess(success);
    return code;
}

}  // namespace qelt
