// Whom a mail or a share goes to.
#pragma once

#include "native/message.h"

namespace qelt {

struct Addressee {
    Id uid = 0;  // 0 for a name that was typed: the server looks it up
    std::string name;
};

inline Message& addAddressees(Message& message, const std::vector<Addressee>& addressees) {
    message.add(addressees.size());
    for (const Addressee& to : addressees) message.add(to.uid, FixedText{to.name, 15});
    return message;
}

}  // namespace qelt
