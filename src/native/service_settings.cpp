/*
 * Builds service addresses by putting a host name into the one configured address.
 */
#include "native/service_settings.h"

namespace qelt {

std::string ServiceSettings::addressOf(std::string_view host) const {
    constexpr std::string_view kPlaceholder = "{host}";
    std::string result = address;
    if (const auto at = result.find(kPlaceholder); at != result.npos) result.replace(at, kPlaceholder.size(), host);
    return result.ends_with('/') ? result : result + '/';
}

std::vector<std::string> ServiceSettings::allAddresses() const {
    using namespace service_host;
    std::vector<std::string> addresses;
    for (auto host : {kTest, kCandidate, kCandidateIos, kLive, kLiveEmulator, kUpdate, kUpdateIos}) {
        addresses.push_back(addressOf(host));
    }
    return addresses;
}

}  // namespace qelt
