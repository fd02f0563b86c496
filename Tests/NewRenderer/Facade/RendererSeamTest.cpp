// The engine core's side of the renderer: the option "RendererType" read from
// a real option file, creation through the function the renderer module
// registered, and release at shut-down.

#include "FacadeTestSupport.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/DataServices.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RendererFactory.h"
#include "Tests/Support/TempFolder.h"

#include <filesystem>
#include <fstream>

namespace rendertest {
namespace {

TEST(RendererSeam, OptionTextsMapToTypes) {
    const std::pair<const char*, int> cases[] = {
        {"Direct3D11", 7}, {"Direct3D10", 6}, {"Direct3D9", 0}, {"Direct3D8", 2}, {"OpenGL", 1},
        {"OpenGLSL", 5},   {"Null", -1},      {"null", 3},      {"Vulkan", 3},    {"", 3},
    };
    for (const auto& [text, type] : cases) {
        const std::string option = text;
        EXPECT_EQ(zk::RendererTypeFromOption(&option), type) << text;
    }
    EXPECT_EQ(zk::RendererTypeFromOption(nullptr), 3);
}

class SeamTest : public ::testing::Test {
protected:
    void TearDown() override {
        zk::ReleaseRenderer();
        zk::SetDataServices(nullptr, nullptr);
    }
    // Writes an option file and makes its store the engine's.
    void UseOptions(const char* rendererType) {
        const std::filesystem::path base = m_folder / "game";
        std::ofstream file(base.string() + ".morl");
        file << "<OPTIONS>";
        if (rendererType) file << "<OPTION NAME=\"RendererType\">" << rendererType << "</OPTION>";
        file << "</OPTIONS>";
        file.close();
        zk::SetDataServices(std::make_shared<zk::CConfig>(base.string().c_str()), nullptr);
    }

    ZarnelTest::TempFolder m_folder{"renderer-seam"};
    SizedHost m_host{640, 480};
};

TEST_F(SeamTest, TheRootCreatesTheRendererOfTheConfiguredType) {
    EXPECT_NE(zk::GetRendererFactory(), nullptr);  // registered by the renderer module
    struct Case {
        const char* option;
        int type;
    };
    const Case cases[] = {{"Null", -1}, {"OpenGL", 1}, {"Direct3D9", 0}, {nullptr, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option ? c.option : "(none)");
        UseOptions(c.option);
        ASSERT_TRUE(zk::CreateRenderer(&m_host, nullptr));
        std::shared_ptr<zk::IGfxRenderer> renderer = zk::GetRenderer();
        ASSERT_TRUE(renderer);
        EXPECT_EQ(renderer->GetRendererType(), c.type);
        EXPECT_EQ(zk::CGfxRenderer::GetInstance(), renderer.get());
        EXPECT_EQ(zk::CGfxRenderer::GetLowLevelRenderer()->GetRenderWindow()->GetWidth(), 640);
        zk::TestSupport::LogCapture log;
        zk::ReleaseRenderer();
        EXPECT_FALSE(zk::GetRenderer());
        EXPECT_EQ(zk::CGfxRenderer::GetInstance(), nullptr);
        const std::vector<std::string> messages = log.Messages('m');
        EXPECT_NE(std::find(messages.begin(), messages.end(), "Renderer: Renderer finalized cleanly"), messages.end());
    }
}

TEST_F(SeamTest, ASecondRendererIsNotCreatedWhileOneRuns) {
    UseOptions("Null");
    auto running = zk::CGfxRenderer::Create(&m_host, nullptr, -1, false);
    ASSERT_TRUE(running);
    EXPECT_FALSE(zk::CreateRenderer(&m_host, nullptr));
    EXPECT_FALSE(zk::GetRenderer());
    EXPECT_EQ(zk::CGfxRenderer::GetInstance(), running.get());
    running->Finalize();
}

}  // namespace
}  // namespace rendertest
