// The alliance protocol. Its forty commands lie in union/, by topic; include the one you need.
#pragma once

namespace qelt {

void union_addEventListener();

}  // namespace qelt
