// The one test with real sockets, real HTTP and real time from end to end.
#include <thread>

#include "app/client.h"
#include "engine/base/preferences.h"
#include "framework/hif.h"
#include "native/connection.h"
#include "native/http.h"
#include "standin/phone/stand_in_phone.h"
#include "standin/server/local_server.h"
#include "state/dd.h"
#include "state/log.h"
#include "state/qz.h"
#include "tests/support/temp_folder.h"

namespace qelt {
namespace {

TEST(RealLaunch, AFirstAndroidStartDownloadsTheDatabaseLogsInAndNoticesADrop) {
    server::LocalServer server({});
    server.run("service down live1");
    server.run("service package 1601");
    const test::TempFolder home;
    // Written to the home folder before the client exists, so that it finds these answers when it
    // starts.
    Preferences answered(home / kPreferencesFile);
    answered.setInteger("privacy", 1);
    answered.setBool("phone_signed_in", true);

    std::string log;
    // Declared after `log`, so the redirection is destroyed before the string it writes to.
    const auto logging = redirectLog([&](const std::string& line) { log += line; });
    Client client({.home = home.path(), .service = {.address = server.address()}}, headlessWindow(),
                  makeCurlHttp(UrlPolicy()));
    qz.debug = true;
    ASSERT_TRUE(client.start());
    // Both waits below share this one limit of 60 seconds. stepUntil returns quietly when time
    // runs out, so the checks after it must decide whether the awaited thing happened.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const auto stepUntil = [&](const std::function<bool()>& done) {
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            director().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    stepUntil([] { return dd.myinfo.rowCount() > 0; });

    // Stops the test here, as the later checks mean little without a login.
    ASSERT_EQ(dd.myinfo.rowCount(), 1);
    EXPECT_EQ(hif().row(), 2);
    EXPECT_EQ(preferences().getInteger("version"), 1601);
    EXPECT_EQ(preferences().getInteger("dbversion"), wholeNumber(*files().read("data.version")));
    for (const auto& secret : {qz.mkey, qz.gameKey, preferences().getString("google")}) {
        // The length shows that the key was really set, so its absence from the log says
        // something.
        EXPECT_EQ(secret.size(), 32U);
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
    }

    // A dropped socket is a lost connection.
    stepUntil([] { return dd.inited; });
    server.run("drop");
    const std::function<bool()> told = [&] { return client.phone().timesCalled("showAndroidDialog 2 Network") > 0; };
    stepUntil(told);
    // Asked again because the wait may have ended by timeout.
    EXPECT_TRUE(told());
}

}  // namespace
}  // namespace qelt
