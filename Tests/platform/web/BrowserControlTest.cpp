// No browser page can be made on this platform; asking says so once in the
// log and never fails harder than an empty answer.
#include "platform/web/BrowserControl.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace {

class Capture : public zk::ILogListener {
public:
    void OnLogEntry(char kind, const char*, int, const char*, int, const char* message) override {
        std::lock_guard<std::mutex> lock(mutex);
        entries.push_back(std::string(1, kind) + message);
    }
    std::mutex mutex;
    std::vector<std::string> entries;
};

}  // namespace

TEST(BrowserControl, NoneIsAvailableAndTheLogSaysSoOnce) {
    auto capture = std::make_shared<Capture>();
    zk::Internal::AddLogListener(capture);
    EXPECT_FALSE(plat::web::IsBrowserAvailable());
    int fakeWindow = 0;
    EXPECT_EQ(plat::web::CreateBrowserControl(&fakeWindow), nullptr);
    EXPECT_EQ(plat::web::CreateBrowserControl(nullptr), nullptr);
    zk::Internal::RemoveLogListener(capture);
    ASSERT_EQ(capture->entries.size(), 1u);
    EXPECT_EQ(capture->entries[0], "mEmbedded web page not available on this platform.");
}
