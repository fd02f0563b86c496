// The input's calls on the engine root and the host: the focus notice and
// the named-object request when input goes idle.

#include "Tests/Core/Input/InputTestSupport.h"

#include "Core/Source/Input/InputHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace zk;

class RecordingHost : public IInputHost {
public:
    void SetInputActive(bool active) override { calls.push_back(active ? "active" : "inactive"); }
    std::shared_ptr<void> RequestNamedObject(const std::string& name) override {
        calls.push_back("request " + name);
        return answer;
    }
    void ReleaseNamedObject(const std::shared_ptr<void>& object) override {
        calls.push_back(object == answer ? "release answer" : "release other");
    }

    std::vector<std::string> calls;
    std::shared_ptr<void> answer;
};

class InputHostTest : public ::testing::Test {
protected:
    void SetUp() override { SetInputHost(host); }
    void TearDown() override { SetInputHost(nullptr); }

    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    inputtest::ScopedInput input;
};

TEST_F(InputHostTest, FocusChangesTellTheRootBeforeTheQueueSwitches) {
    CLowLevelInput& low = *input->GetLowLevelInput();
    low.FocusLost();
    low.KeyDown(40, 0);
    low.FocusGained();
    low.KeyDown(41, 0);  // still off until the next frame
    EXPECT_EQ(host->calls, (std::vector<std::string>{"inactive", "active"}));
    input->ProcessQueuedEvents(nullptr);
    EXPECT_TRUE(input.manager->calls.empty());
    low.KeyDown(42, 0);
    input->ProcessQueuedEvents(nullptr);
    EXPECT_EQ(input.manager->calls, (std::vector<std::string>{"keydown 42 m0"}));
}

TEST_F(InputHostTest, IdleInputAsksTheHostForItsInputObjectOnce) {
    struct Case {
        bool hostAnswers;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {false, {"request Input"}},
        {true, {"request Input", "release answer"}},
    };
    for (const Case& c : cases) {
        host->calls.clear();
        host->answer = c.hostAnswers ? std::make_shared<int>(7) : nullptr;
        input->GetLowLevelInput()->KeyDown(40, 0);
        input->ProcessQueuedEvents(nullptr);
        input->ProcessQueuedEvents(nullptr);
        EXPECT_TRUE(host->calls.empty());  // not yet idle
        std::this_thread::sleep_for(std::chrono::milliseconds(520));
        input->ProcessQueuedEvents(nullptr);
        input->ProcessQueuedEvents(nullptr);  // reported once
        EXPECT_EQ(host->calls, c.calls);
        EXPECT_EQ(input->GetLastEventTime(), 0u);
    }
}

TEST(InputHostAbsentTest, WithoutAHostFocusAndIdleDoNothingElse) {
    SetInputHost(nullptr);
    inputtest::ScopedInput input;
    input->GetLowLevelInput()->FocusLost();
    input->GetLowLevelInput()->FocusGained();
    input->ProcessQueuedEvents(nullptr);
    input->GetLowLevelInput()->KeyDown(40, 0);
    input->ProcessQueuedEvents(nullptr);
    EXPECT_EQ(input.manager->calls, (std::vector<std::string>{"keydown 40 m0"}));
}

}  // namespace
