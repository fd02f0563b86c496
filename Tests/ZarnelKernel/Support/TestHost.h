#pragma once
// A configurable application host for kernel tests. Header-only and written
// against ZK_NS, so it serves tests of either kernel copy.

#include "ZarnelKernel/Source/Platform/Host.h"

#include <atomic>
#include <string>

namespace ZarnelTest {

class TestHost : public ::ZK_NS::IHost {
public:
    std::string applicationId = "promo-client";
    std::string productName = "ZarnelTest";
    std::string companyName = "OrreryWorks";
    bool profilesInGameDirectory = false;
    void* windowHandle = nullptr;
    std::string dataPath;
    std::string cachePath;
    std::string applicationPath;
    // How often the kernel asked for the data path.
    std::atomic<int> dataPathRequests{0};

    std::string GetApplicationId() override { return applicationId; }
    std::string GetProductName() override { return productName; }
    std::string GetCompanyName() override { return companyName; }
    bool AreProfilesInGameDirectory() override { return profilesInGameDirectory; }
    void* GetWindowHandle() override { return windowHandle; }
    std::string GetDataPath() override {
        ++dataPathRequests;
        return dataPath;
    }
    std::string GetCachePath() override { return cachePath; }
    std::string GetApplicationPath() override { return applicationPath; }
};

// Registers a host for one scope and unregisters it afterwards, so a failing
// test leaves no host behind for the next.
class ScopedHost {
public:
    explicit ScopedHost(::ZK_NS::IHost* host) { ::ZK_NS::SetHost(host); }
    ~ScopedHost() { ::ZK_NS::SetHost(nullptr); }
    ScopedHost(const ScopedHost&) = delete;
    ScopedHost& operator=(const ScopedHost&) = delete;
};

}  // namespace ZarnelTest
