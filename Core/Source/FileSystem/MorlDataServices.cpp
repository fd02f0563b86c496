// The engine root's data services: the option store and the file system,
// and the reason a start-up failed.
#include "Core/Source/FileSystem/DataServices.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Morl.h"

#include <mutex>

namespace zk {
namespace {

struct DataServices {
    std::mutex mutex;
    std::shared_ptr<IConfig> config;
    std::shared_ptr<IFileSystem> fileSystem;
    std::string failureReason;
};

DataServices& Services() {
    static DataServices services;
    return services;
}

}  // namespace

std::shared_ptr<IConfig> GetConfig() {
    std::lock_guard<std::mutex> lock(Services().mutex);
    return Services().config;
}

std::shared_ptr<IFileSystem> GetFileSystem() {
    std::lock_guard<std::mutex> lock(Services().mutex);
    return Services().fileSystem;
}

void SetInitFailureReason(const std::string& reason) {
    std::lock_guard<std::mutex> lock(Services().mutex);
    Services().failureReason = reason;
}

std::string GetInitFailureReason() {
    std::lock_guard<std::mutex> lock(Services().mutex);
    return Services().failureReason;
}

void SetDataServices(std::shared_ptr<IConfig> config, std::shared_ptr<IFileSystem> fileSystem) {
    std::lock_guard<std::mutex> lock(Services().mutex);
    Services().config = std::move(config);
    Services().fileSystem = std::move(fileSystem);
}

}  // namespace zk
