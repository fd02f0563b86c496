#include "Core/Source/ProjectObjects/ProjectLandingPage.h"

#include "Core/Source/ProjectObjects/ProjectNodes.h"

#include <mutex>

namespace zk {

namespace {
std::mutex& SourceLock() {
    static std::mutex lock;
    return lock;
}
LandingPageSource& Source() {
    static LandingPageSource source;
    return source;
}
}  // namespace

void SetLandingPageSource(LandingPageSource source) {
    std::lock_guard<std::mutex> lock(SourceLock());
    Source() = std::move(source);
}

std::shared_ptr<CProject_LandingPage> FindBuildLandingPage() {
    LandingPageSource source;
    {
        std::lock_guard<std::mutex> lock(SourceLock());
        source = Source();
    }
    return source ? source() : nullptr;
}

}  // namespace zk
