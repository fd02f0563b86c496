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

MutexObservations ObserveMutex() {
    zkprv::Mutex mutex;
    MutexObservations seen;
    // Another thread's TryLock, joined before the answer is read.
    auto otherTakes = [&] {
        bool took = false;
        std::thread other([&] {
            took = mutex.TryLock();
            if (took) mutex.Unlock();
        });
        other.join();
        return took;
    };
    {
        zkprv::ScopedLock lock(mutex);
        seen.otherTookWhileHeldOnce = otherTakes();
        {
            zkprv::ScopedLock again(mutex);
            seen.ownerRelocked = true;
            seen.otherTookWhileHeldTwice = otherTakes();
        }
        seen.ownerTryLockWhileHeld = mutex.TryLock();
        if (seen.ownerTryLockWhileHeld) mutex.Unlock();
        seen.otherTookAfterOneOfTwoUnlocks = otherTakes();
    }
    seen.otherTookAfterRelease = otherTakes();
    return seen;
}
}  // namespace twin_private
