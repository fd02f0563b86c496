// The private copy's network test and link opener, which let the host answer
// first.
#include "ZarnelKernel/Source/Platform/FrontEnds.h"

#if ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/Network/NetworkStatus.h"
#include "ZarnelKernel/Source/Platform/Host.h"

namespace ZK_NS {

bool IsNetworkAvailable() {
    if (std::shared_ptr<INetworkStatus> status = GetNetworkStatus()) return status->IsConnected();
    if (IHost* host = GetHost()) return host->IsNetworkAvailable();
    return true;
}

bool OpenUrlExternal(const std::string& url, bool flag) {
    if (IHost* host = GetHost())
        if (host->OpenUrl(url, flag)) return true;
    return OpenUrl(url);
}

}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY
