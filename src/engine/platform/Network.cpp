/*
 * Decides reachability from the "network" setting, looking at the machine's interfaces only when
 * that says "system".
 */
#include "engine/platform/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

#include "engine/platform/Installation.h"

namespace kerbside::Network {
namespace {

/// An interface that is up and running, has an address, and is not the loopback one.
bool HasOutsideConnection() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // The whole list is released through its first entry, also when the loop returns early.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const unsigned wanted = IFF_UP | IFF_RUNNING;
        // An entry may come without an address, so the pointer is tested before the family is
        // read. Both wanted flags must be set: an interface that is up but has no cable is passed
        // over.
        if (!entry->ifa_addr || (entry->ifa_flags & wanted) != wanted || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        if (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6) return true;
    }
    return false;
}

}  // namespace

Reach Reachability() {
    const std::string mode = Installation::Setting("network").AsString("online");
    if (mode == "offline") return Reach::None;
    if (mode == "system") return HasOutsideConnection() ? Reach::LocalArea : Reach::None;
    // Any other word ends here, so an unknown mode counts as online.
    return Reach::LocalArea;
}

}  // namespace kerbside::Network
