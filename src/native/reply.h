// The id of a reply or push, together with the type that its reader gives and its callbacks take.
#pragma once

#include "native/numbers.h"

namespace qelt {

// `Reply<Result>`; `Reply<std::optional<Result>>` where the reader may give none; `Reply<>` where it never gives one.
template <class Result = void>
struct Reply {
    Cmd id;

    constexpr operator Cmd() const { return id; }
};

}  // namespace qelt
