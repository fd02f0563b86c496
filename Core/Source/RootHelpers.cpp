#include "Core/Source/RootHelpers.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <mutex>
#include <vector>

namespace zk {
namespace {

std::mutex& CallbackLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::function<void()>>& Callbacks() {
    static std::vector<std::function<void()>> callbacks;
    return callbacks;
}

}  // namespace

bool LoadXmlDocument(const std::string& fileName, SXmlDocument& document) {
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    std::shared_ptr<IStreamReader> reader = fileSystem ? fileSystem->ReadStream(fileName) : nullptr;
    if (!reader) {
        LogError(__FILE__, __LINE__, "zk::LoadXmlDocument", 0, "Failed to read XML file \"%s\"", fileName.c_str());
        return false;
    }
    const std::string bytes = reader->ReadAll();
    if (!ParseXmlDocument(bytes.data(), bytes.size(), document)) {
        LogError(__FILE__, __LINE__, "zk::LoadXmlDocument", 0, "Failed to parse XML file \"%s\": %s", fileName.c_str(),
                 document.error.c_str());
        return false;
    }
    return true;
}

void AddFinalizeCallback(std::function<void()> callback) {
    std::lock_guard<std::mutex> lock(CallbackLock());
    Callbacks().push_back(std::move(callback));
}

void RunFinalizeCallbacks() {
    std::vector<std::function<void()>> callbacks;
    {
        std::lock_guard<std::mutex> lock(CallbackLock());
        callbacks.swap(Callbacks());
    }
    for (const auto& callback : callbacks)
        if (callback) callback();
}

}  // namespace zk
