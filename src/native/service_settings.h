// The one setting that all the addresses of the service entries come from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qelt {

// The deployments' hosts, by the names that stand for "{host}" in the service address.
namespace service_host {
inline constexpr std::string_view kTest = "test";
inline constexpr std::string_view kCandidate = "rc";
inline constexpr std::string_view kCandidateIos = "rc-ios";
inline constexpr std::string_view kLive = "live1";
inline constexpr std::string_view kLiveEmulator = "live2";
inline constexpr std::string_view kUpdate = "update";
inline constexpr std::string_view kUpdateIos = "update-ios";
inline constexpr std::string_view kSite = "www";  // the maker's web site, with the terms and the privacy policy
}  // namespace service_host

struct ServiceSettings {
    // As "https://{host}.example.com". Without "{host}", every entry goes to the same place.
    std::string address = "http://127.0.0.1:8080/{host}";
    // The game servers of the internal test entries: the second has `secondGamePort`, the others `gamePort`.
    std::string gameAddress = "127.0.0.1";
    int gamePort = 8112;
    int secondGamePort = 8723;

    std::string addressOf(std::string_view host) const;  // ends in "/"
    std::vector<std::string> allAddresses() const;       // for the UrlPolicy
};

}  // namespace qelt
