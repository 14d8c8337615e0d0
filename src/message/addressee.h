// Whom a mail or a share goes to.
#pragma once

#include "native/message.h"

namespace qelt {

struct Addressee {
    Id uid = 0;  // 0 for a name that was typed: the server looks it up
    std::string name;
};

}  // namespace qelt
