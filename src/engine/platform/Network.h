#pragma once

namespace kerbside {

/// Whether the game may use the network, by the "network" setting: "online" (the default) always, "offline" never,
/// and "system" when the machine has a connection other than to itself. Web refuses requests when it may not.
namespace Network {

enum class Reach { None, Carrier, LocalArea };

Reach Reachability();
inline bool IsReachable() { return Reachability() != Reach::None; }

}  // namespace Network
}  // namespace kerbside
