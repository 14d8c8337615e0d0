// A client that stands in a fake city under a fake HUD, on the desktop unless the test asks for a phone.
#pragma once

#include <gmock/gmock.h>

#include "framework/net_layer.h"
#include "native/connection.h"
#include "tests/support/complaints.h"
#include "tests/support/fake_scene.h"
#include "tests/support/phone_fixture.h"

namespace qelt::test {

inline constexpr const char* kProbeLayout = "test/probe";

class SceneFixture : public PhoneFixture {
protected:
    SceneFixture() { usePhone(RunningPlatform::Desktop); }

    // Starts afresh.
    void usePhone(RunningPlatform platform) {
        startOn(platform);
        qz.set_power = platform == RunningPlatform::Ios ? 1 : 2;
        qz.dbmanager.create(files().bundled() / "data.db", Database::Mode::Scratch);
        qz.qmbNetbase = [this] {
            auto made = std::make_unique<Outbox>(sent);
            _outbox = made.get();
            return made;
        };
        initNet();
        std::filesystem::create_directories(files().home() / "layouts/test");
        writeFileAtomically(files().home() / "layouts/test/probe.json",
                            R"({"panel": "", "children": [{"button": "close", "text": "X"}]})");
        fakeCity = &enterFakeCity();
        fakeHud = &showFakeHud();
    }

    // As if from the server; the pump finds it at its next run.
    void deliver(Message message) { _outbox->deliver(std::move(message)); }

    VirtualClock clock;
    FakeCity* fakeCity = nullptr;
    FakeHud* fakeHud = nullptr;
    std::vector<Message> sent;

private:
    class Outbox final : public Connection {
    public:
        explicit Outbox(std::vector<Message>& messages) : _messages(messages) {}
        using Connection::deliver;

    private:
        void open(const std::string&, int) override { established(); }
        void send(const Message& message) override { _messages.push_back(message); }
        void poll() override {}
        bool waitForInput(Millis) override { return false; }
        void shut() override {}

        std::vector<Message>& _messages;
    };

    Outbox* _outbox = nullptr;
    Subscription _time = useClock(clock);
};

}  // namespace qelt::test
