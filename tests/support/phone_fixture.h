// A started framework on the stand-in phone, in a fresh home folder, whose posts the test answers.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/preferences.h"
#include "framework/hif.h"
#include "framework/popups.h"
#include "framework/start.h"
#include "native/http.h"
#include "standin/phone/stand_in_phone.h"
#include "state/dd.h"
#include "state/log.h"
#include "state/qz.h"
#include "tests/support/stage.h"
#include "tests/support/temp_folder.h"

namespace qelt::test {

// The order of the members matters: they are destroyed from the last to the first, so the
// subscriptions go before `_http`, and `_http` before the `serve` and `posts` that its callback
// uses.
class PhoneFixture : public testing::Test, public Stage {
protected:
    struct Post {
        std::string url;
        std::string form;
    };

    // The body runs while the members and the stage still exist, so `qz` and `phone` are reset
    // before the `_http` they were given is destroyed.
    ~PhoneFixture() override { forget(); }

    // May be called again, for another device.
    void startOn(RunningPlatform platform) {
        // The state of the earlier device goes first, because `home.emplace()` then removes its
        // folder from the disk.
        forget();
        files() = Files(home.emplace().path());
        preferences().setString("uuid", "KEY");
        phone.emplace(standin::PhoneOptions{.platform = platform, .http = _http.get()});
        qz.phone = phone->phone();
        qz.platform = qz.phone.isIos() ? qz.kPlatformIos : 0;
        qz.http = _http.get();
        qz.service.address = "https://{host}.test";
        initFramework({720, float(testPhoneHeight())});
        hif().init();
    }

    void answerWith(const Http::Answer& answer) {
        // Holds its own copy of the answer and ignores the url and the form, so each later post
        // gets the same one until `serve` is set again.
        serve = [answer](const std::string&, const std::string&) { return answer; };
    }
    bool called(std::string_view call) const { return phone->wasCalled(call); }

    InlineService serve;
    std::vector<Post> posts;
    std::optional<TempFolder> home;
    std::optional<standin::StandInPhone> phone;

private:
    void forget() {
        scene().removeAllChildren();
        pop = {};
        dd.reset();
        qz.reset();
        phone.reset();
        posts.clear();
        preferences() = Preferences();
        files() = Files();
    }

    // The post is recorded before it is answered, so `posts` holds it even if `serve` throws.
    std::unique_ptr<Http> _http = makeInlineHttp([this](const std::string& url, const std::string& form) {
        posts.push_back({url, form});
        return serve(url, form);
    });
    Subscription _polling = director().scheduler().eachFrame([this](float) { _http->poll(); });
    Subscription _quiet = redirectLog([](const std::string&) {});
};

}  // namespace qelt::test
