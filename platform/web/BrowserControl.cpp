#include "platform/web/BrowserControl.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <atomic>

namespace plat::web {

bool IsBrowserAvailable() { return false; }

std::unique_ptr<BrowserControl> CreateBrowserControl(void* /*parentWindow*/) {
    static std::atomic<bool> logged{false};
    if (!logged.exchange(true))
        zk::LogMessage(__FILE__, __LINE__, "plat::web::CreateBrowserControl", 0,
                       "Embedded web page not available on this platform.");
    return nullptr;
}

}  // namespace plat::web
