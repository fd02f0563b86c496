#include "ZarnelKernel/Source/Platform/StorageRegistry.h"

#include <atomic>
#include <cstring>

namespace ZK_NS {
namespace {

std::atomic<VirtualFileSystem::IStorage*> g_httpStorage{nullptr};

constexpr char kHttpPrefix[] = "http:";
constexpr size_t kHttpPrefixLength = sizeof(kHttpPrefix) - 1;

}  // namespace

void SetHttpStorage(VirtualFileSystem::IStorage* storage) { g_httpStorage.store(storage, std::memory_order_release); }

VirtualFileSystem::IStorage* GetHttpStorage() { return g_httpStorage.load(std::memory_order_acquire); }

const char* StripHttpScheme(const char* path) {
    if (!path || std::strncmp(path, kHttpPrefix, kHttpPrefixLength) != 0) return nullptr;
    return path + kHttpPrefixLength;
}

}  // namespace ZK_NS
