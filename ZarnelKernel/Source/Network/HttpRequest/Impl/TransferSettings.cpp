#include "ZarnelKernel/Source/Network/HttpRequest/Impl/TransferSettings.h"

#include <mutex>

namespace ZK_NS {
namespace HttpRequestImpl {
namespace {

std::mutex& SettingsLock() {
    static std::mutex lock;
    return lock;
}

TransferSettings& Settings() {
    static TransferSettings settings;
    return settings;
}

}  // namespace

void SetTransferSettings(const TransferSettings& settings) {
    std::lock_guard<std::mutex> lock(SettingsLock());
    Settings() = settings;
}

TransferSettings GetTransferSettings() {
    std::lock_guard<std::mutex> lock(SettingsLock());
    return Settings();
}

}  // namespace HttpRequestImpl
}  // namespace ZK_NS
