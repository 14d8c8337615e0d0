/*
 * Turns errors and diagnostic text into client reports for the server. `cclog3` and the error
 * handler each fill in a `ClientReport`; `postReport` adds the player's id, the platform and the
 * stored version numbers, and posts it over `qz.net`. `guardErrors` registers the handler and
 * hands the registration to its caller.
 */
#include "framework/error_report.h"

#include <cstdio>

#include "engine/base/preferences.h"
#include "engine/base/stack_trace.h"
#include "framework/net_layer.h"
#include "framework/version.h"
#include "native/phone.h"
#include "protocol/session.h"
#include "state/dd.h"
#include "state/log.h"
#include "state/qz.h"
#include "state/split.h"

namespace qelt {
namespace {

// 0 when the version text is not a number.
Long buildNumber() {
    return parseLong(getVersion2()).value_or(0);
}

}  // namespace

void postReport(const ClientReport& report) {
    if (!qz.net) return;
    const Preferences& stored = preferences();
    qz.net->postMessage(encode(kErrorReport, dd.uid,
                               {.testAccount = stored.getInteger("testacount"),
                                .dbVersion = stored.getInteger("dbversion"),
                                .version = stored.getInteger("version"),
                                .kind = report.kind,
                                .platform = Long(qz.phone.platform()),
                                .detail1 = report.detail1,
                                .detail2 = report.detail2,
                                .isFeedback = report.isFeedback,
                                .text = report.text}));
}

void cclog3(std::string_view text) {
    cclog("{}", text);
    postReport({.text = text, .kind = qz.set_power, .detail1 = buildNumber(), .detail2 = qz.acount});
}

void __G__TRACKBACK__(const std::exception& error) noexcept {
    try {
        const std::string text = fmt::format("{}\n{}", error.what(), stackTraceOf(error));
        // Posted ahead of the logging, so that a failure there can't cost the server its report.
        postReport({.text = text, .kind = qz.set_power, .detail2 = buildNumber()});
        const std::string banner = fmt::format("{0}\nERROR: {1}{0}", std::string(40, '-'), text);
        cclog("send error.....................");
        cclog("{}", banner);
        if (qz.phone.android) qz.phone.android->cclog(banner);
    } catch (...) {
        // Formatting, the stack trace or the post can throw too. Leaving a noexcept function that
        // way would end the program, so stderr gets the bare message.
        std::fprintf(stderr, "could not report: %s\n", error.what());
    }
}

Subscription guardErrors() {
    return handleErrors(__G__TRACKBACK__);
}

}  // namespace qelt
