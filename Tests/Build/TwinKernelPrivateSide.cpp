#include "Tests/Build/TwinKernelSide.h"
#include "Tests/Support/LogCapture.h"

#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <memory>
#include <thread>

static_assert(zkprv::kPrivateCopy, "this side must be built against the private copy");

namespace twin_private {
namespace {
std::unique_ptr<zkprv::TestSupport::LogCapture> g_capture;
}  // namespace

void StartCapture() { g_capture = std::make_unique<zkprv::TestSupport::LogCapture>(); }

std::vector<std::string> StopCapture() {
    g_capture->Stop();
    std::vector<std::string> messages;
    for (const zkprv::TestSupport::CapturedLogEntry& entry : g_capture->Entries()) messages.push_back(entry.message);
    g_capture.reset();
    return messages;
}

std::vector<std::string> LogAndCapture(const std::string& message) {
    StartCapture();
    zkprv::LogMessage(__FILE__, __LINE__, "twin_private::LogAndCapture", 0, "%s", message.c_str());
    return StopCapture();
}

namespace {
struct PrivateHost : zkprv::IHost {
    std::string company;
    std::string GetCompanyName() override { return company; }
    std::string GetProductName() override { return "ZarnelPromo"; }
    std::string GetApplicationId() override { return "Twin"; }
};
PrivateHost g_host;
}  // namespace

std::string SetHostAndReadCompany(const std::string& company) {
    g_host.company = company;
    zkprv::SetHost(company.empty() ? nullptr : &g_host);
    zkprv::IHost* host = zkprv::GetHost();
    return host ? host->GetCompanyName() : std::string();
}

std::string DataFolder() { return zkprv::GetDataFolder(); }

bool MutexWorks() {
    zkprv::Mutex mutex;
    bool otherGotIt = false;
    {
        zkprv::ScopedLock lock(mutex);
        zkprv::ScopedLock again(mutex);
    }
    std::thread other([&] { otherGotIt = mutex.TryLock(); if (otherGotIt) mutex.Unlock(); });
    other.join();
    return otherGotIt;
}
}  // namespace twin_private
