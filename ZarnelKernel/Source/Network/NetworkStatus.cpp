#include "ZarnelKernel/Source/Network/NetworkStatus.h"

#include "ZarnelKernel/Source/Platform/Host.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace ZK_NS {
namespace {

// -1 when the interface list cannot be read, else 1 or 0.
int ReadConnectedState() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return -1;
    constexpr unsigned kActive = IFF_UP | IFF_RUNNING;
    bool connected = false;
    for (const ifaddrs* entry = interfaces; entry && !connected; entry = entry->ifa_next) {
        if (!entry->ifa_addr) continue;
        const int family = entry->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        if (entry->ifa_flags & IFF_LOOPBACK) continue;
        connected = (entry->ifa_flags & kActive) == kActive;
    }
    freeifaddrs(interfaces);
    return connected ? 1 : 0;
}

}  // namespace

namespace Internal {

bool NetworkStatusImpl::Initialize(const std::shared_ptr<NetworkStatusImpl>& owner) {
    if (!owner) return false;
    return ReadConnectedState() >= 0;
}

bool NetworkStatusImpl::IsConnected() { return ReadConnectedState() == 1; }

}  // namespace Internal

std::shared_ptr<INetworkStatus> GetNetworkStatus() {
    if (IHost* host = GetHost()) {
        if (std::shared_ptr<INetworkStatus> service = host->GetNetworkStatus()) return service;
    }
    auto service = std::make_shared<Internal::NetworkStatusImpl>();
    if (!service->Initialize(service)) return {};
    return service;
}

}  // namespace ZK_NS
