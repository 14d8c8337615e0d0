// A logged-in client with the real config, empty tables and every reader bound, to be fed messages field by field.
//
//     const auto result = receive(Qmb_ResourceGain, 0, 401, 26, 50, 0, 0, 0);
#pragma once

#include "app/listener_groups.h"
#include "framework/init_cfg.h"
#include "state/tables/tables.h"
#include "tests/framework/scene_fixture.h"

namespace qelt::test {

class ReaderFixture : public SceneFixture {
protected:
    static constexpr Id kUid = 7;

    ReaderFixture();

    // Hands the message to the pump, and gives what the callbacks were given. A field is a number, a `SuperLong`,
    // a `FixedText`, or a vector of `Field`s.
    template <class Result, class... Fields>
    Result receive(Reply<Result> reply, const Fields&... fields) {
        if constexpr (std::is_void_v<Result>) {
            pump(Message(reply.id, fields...));
        } else {
            std::optional<Result> result;
            const auto listening = qz.net->registerEvent(reply, [&](const Result& r) { result.emplace(r); });
            pump(Message(reply.id, fields...));
            if (!result) throw Error("{:#x} reached no callback", reply.id);
            return std::move(*result);
        }
    }
    void pump(Message message);
};

}  // namespace qelt::test
