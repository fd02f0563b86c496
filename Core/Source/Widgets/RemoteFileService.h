#pragma once
// IRemoteFileService: the feature pack's cache of files fetched over the
// network (`IFeaturePack::GetRemoteFileService`). This system creates none;
// with a pack that offers one, the carousel reads its cached descriptor and
// asks for a fresh copy.

#include <functional>
#include <memory>
#include <string>

namespace zk {

class IRemoteFileService {
public:
    virtual ~IRemoteFileService() = default;
    // The cached text under the key; whether one was found.
    virtual bool Read(const std::string& key, std::string& out, bool flag) = 0;
    // Fetches the address and keeps what validate accepts under the key;
    // onReceived and validate are called on the main thread.
    virtual void Request(const std::string& url, const std::string& key,
                         std::function<void(bool, const std::string&)> onReceived,
                         std::function<bool(const std::string&)> validate, int flags) = 0;
};

// The installed feature pack's service; empty without a pack or service.
std::shared_ptr<IRemoteFileService> GetRemoteFileService();

}  // namespace zk
