// The renderer's console commands over the null back end, as transcripts:
// the line, the answer, and what changed.

#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"
#include "Tests/NewRenderer/Fonts/FontScene.h"
#include "Tests/Support/LogCapture.h"

namespace servicetest {
namespace {

using namespace zk;
using zk::TestSupport::LogCapture;

class ConsoleCommandsTest : public fonttest::FontScene {
protected:
    void SetUp() override {
        FontScene::SetUp();
        StartRenderer(kRendererOpenGl);
    }
};

TEST_F(ConsoleCommandsTest, SwitchNamesABackEndAndAnswersTheSwitchsResult) {
    const std::shared_ptr<IRenderer> first = m_Renderer->GetLowLevel();
    const struct {
        const char* line;
        bool answer;
        int type;
        bool newBackEnd;
    } transcript[] = {
        {"switch gl", true, kRendererOpenGl, false},        // already running
        {"  SWITCH   DX9", false, kRendererOpenGl, false},  // empty second word
        {"switch", false, kRendererOpenGl, false},          {"switch metal", false, kRendererOpenGl, false},
        {"Switch GLSL", true, kRendererOpenGlShader, true}, {"switch null", true, kRendererNull, true},
        {"switch null ", true, kRendererNull, false},       {"switch gl", true, kRendererOpenGl, true},
    };
    for (const auto& step : transcript) {
        SCOPED_TRACE(step.line);
        const std::shared_ptr<IRenderer> before = m_Renderer->GetLowLevel();
        EXPECT_EQ(m_Renderer->ExecuteCommand(step.line), step.answer);
        EXPECT_EQ(m_Renderer->GetRendererType(), step.type);
        EXPECT_EQ(m_Renderer->GetLowLevel() != before, step.newBackEnd);
    }
    EXPECT_NE(m_Renderer->GetLowLevel(), first);
}

TEST_F(ConsoleCommandsTest, DisableAndEnableGoThroughTheNullBackEnd) {
    EXPECT_FALSE(m_Renderer->ExecuteCommand("disable"));
    EXPECT_EQ(m_Renderer->GetRendererType(), kRendererNull);
    EXPECT_FALSE(m_Renderer->ExecuteCommand("ENABLE"));
    EXPECT_EQ(m_Renderer->GetRendererType(), kRendererOpenGl);
}

TEST_F(ConsoleCommandsTest, GammaIsReadAsANumberAndClamped) {
    const struct {
        const char* line;
        float gamma;
    } transcript[] = {{"gamma 2.5", 2.5f}, {"gamma 25", 10.0f}, {"gamma -1", 0.0f}, {"gamma 3x", 3.0f},
                      {"gamma abc", 0.0f}, {"gamma 1.5", 1.5f}, {"gamma", 1.5f},    {"gamma nan", 0.0f},
                      {"gamma 0x5", 0.0f}, {"gamma inf", 0.0f}, {"gamma .5", 0.5f}, {"gamma 2e0x", 2.0f},
                      {"gamma -.", 0.0f}};
    for (const auto& step : transcript) {
        SCOPED_TRACE(step.line);
        EXPECT_FALSE(m_Renderer->ExecuteCommand(step.line));
        EXPECT_EQ(m_Renderer->GetGamma(), step.gamma);
    }
}

TEST_F(ConsoleCommandsTest, FpsChartTogglesItsFlagAndVsyncAsksTheBackEnd) {
    EXPECT_FALSE(m_Renderer->IsDebugFlagSet(2));
    EXPECT_FALSE(m_Renderer->ExecuteCommand("fpschart"));
    EXPECT_TRUE(m_Renderer->IsDebugFlagSet(2));
    EXPECT_FALSE(m_Renderer->ExecuteCommand("fpschart"));
    EXPECT_FALSE(m_Renderer->IsDebugFlagSet(2));

    const bool facadeVsync = m_Renderer->GetVSync();
    const bool lowLevel = m_Renderer->GetLowLevel()->IsVSyncEnabled();
    LogCapture log;
    EXPECT_FALSE(m_Renderer->ExecuteCommand("vsync"));
    const std::string from = lowLevel ? "enabled" : "disabled", to = lowLevel ? "disabled" : "enabled";
    EXPECT_TRUE(log.Has('m', "Renderer: Switching vsync from " + from + " to " + to));
    // The null back end keeps its state: the switch fails.
    EXPECT_TRUE(log.Has('m', "Renderer: Switch failed"));
    EXPECT_EQ(m_Renderer->GetVSync(), facadeVsync);
}

TEST_F(ConsoleCommandsTest, CommitWordsSetTheBufferCommitMode) {
    const uint32_t saved = GetCommitFlags();
    ClearCommitFlags(0xF);
    LogCapture log;
    const struct {
        const char* line;
        uint32_t flags;
        const char* message;
    } transcript[] = {{"force_vb_commit_1", 0x1, "Forced VB commit to 'true'"},
                      {"force_vb_commit_0", 0x2, "Forced VB commit to 'false'"},
                      {"force_ib_commit_1", 0x6, "Forced IB commit to 'true'"},
                      {"FORCE_IB_COMMIT_0", 0xA, "Forced IB commit to 'false'"}};
    for (const auto& step : transcript) {
        SCOPED_TRACE(step.line);
        EXPECT_FALSE(m_Renderer->ExecuteCommand(step.line));
        EXPECT_EQ(GetCommitFlags() & 0xF, step.flags);
        EXPECT_TRUE(log.Has('m', step.message));
    }
    ClearCommitFlags(0xF);
    SetCommitFlags(saved);
}

TEST_F(ConsoleCommandsTest, UnknownWordsAnswerFalseAndChangeNothing) {
    const std::shared_ptr<IRenderer> before = m_Renderer->GetLowLevel();
    const uint32_t commit = GetCommitFlags();
    for (const char* line : {"", "   ", "bogus", "switchgl", "gammas 3", "fps chart", "logtextures"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(m_Renderer->ExecuteCommand(line));
        EXPECT_EQ(m_Renderer->GetLowLevel(), before);
        EXPECT_EQ(m_Renderer->GetRendererType(), kRendererOpenGl);
        EXPECT_EQ(m_Renderer->GetGamma(), 1.0f);
        EXPECT_EQ(GetCommitFlags(), commit);
        EXPECT_FALSE(m_Renderer->IsDebugFlagSet(0xFFFFFFFF));
    }
    // Without a back end "vsync" is an unknown word too.
    EXPECT_FALSE(m_Renderer->ExecuteCommand("switch dx9"));
    ASSERT_FALSE(m_Renderer->GetLowLevel());
    LogCapture log;
    EXPECT_FALSE(m_Renderer->ExecuteCommand("vsync"));
    EXPECT_FALSE(log.Contains("Switching vsync"));
}

}  // namespace
}  // namespace servicetest
