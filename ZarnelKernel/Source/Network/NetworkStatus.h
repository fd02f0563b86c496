#pragma once
// Whether the machine has a network connection. The application host may
// supply its own answer; otherwise the kernel asks the system.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <memory>

namespace ZK_NS {

class INetworkStatus {
public:
    INetworkStatus() = default;
    virtual ~INetworkStatus() = default;
    INetworkStatus(const INetworkStatus&) = delete;
    INetworkStatus& operator=(const INetworkStatus&) = delete;

    virtual bool IsConnected() = 0;
};

// The registered host's service when it has one, else a new service of the
// kernel's own; empty when the system cannot be asked. Nothing is logged.
std::shared_ptr<INetworkStatus> GetNetworkStatus();

namespace Internal {

// Connected while some interface other than loopback is up and running and
// has an IPv4 or IPv6 address.
class NetworkStatusImpl final : public INetworkStatus {
public:
    // Succeeds when the owner is set and the system answers the question.
    bool Initialize(const std::shared_ptr<NetworkStatusImpl>& owner);
    bool IsConnected() override;
};

}  // namespace Internal

}  // namespace ZK_NS
