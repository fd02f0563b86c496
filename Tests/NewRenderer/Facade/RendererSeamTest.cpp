// The engine core's side of the renderer: the option "RendererType" read from
// a real option file, creation through the function the renderer module
// registered, and release at shut-down.

#include "Tests/NewRenderer/Facade/FacadeTestSupport.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/DataServices.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RendererFactory.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/IO/Stream.h"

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
    void UseOptions(const char* rendererType, const std::vector<std::pair<std::string, std::string>>& more = {}) {
        const std::filesystem::path base = m_Folder / "game";
        std::ofstream file(base.string() + ".morl");
        file << "<OPTIONS>";
        if (rendererType) file << "<OPTION NAME=\"RendererType\">" << rendererType << "</OPTION>";
        for (const auto& [name, value] : more) file << "<OPTION NAME=\"" << name << "\">" << value << "</OPTION>";
        file << "</OPTIONS>";
        file.close();
        zk::SetDataServices(std::make_shared<zk::CConfig>(base.string().c_str()), nullptr);
    }

    ZarnelTest::TempFolder m_Folder{"renderer-seam"};
    SizedHost m_Host{640, 480};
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
        ASSERT_TRUE(zk::CreateRenderer(&m_Host, nullptr));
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

zk::SRendererSetup g_handedOver;
int g_creations = 0;
std::shared_ptr<zk::IGfxRenderer> RecordSetup(const zk::SRendererSetup& setup) {
    g_handedOver = setup;
    ++g_creations;
    return nullptr;
}

// Puts the recording creation function in place for the test's duration.
class RecordingSeamTest : public SeamTest {
protected:
    void SetUp() override {
        SeamTest::SetUp();
        zk::SetRendererFactory(&RecordSetup);
        g_creations = 0;
    }
    void TearDown() override {
        zk::SetRendererFactory(m_Previous);
        SeamTest::TearDown();
    }
    zk::RendererCreateFunction m_Previous = zk::GetRendererFactory();
};

TEST_F(RecordingSeamTest, TheOptionChoosesTheTypeAndTheBackEndThroughOneTable) {
    struct Case {
        const char* option;
        int type;
        const char* backEnd;
    };
    const Case cases[] = {
        {"Null", -1, "null"},        {"OpenGL", 1, "null"},      {"OpenGLSL", 5, "null"},
        {"Direct3D9", 0, "device"},  {"Direct3D8", 2, "device"}, {"Direct3D10", 6, "device"},
        {"Direct3D11", 7, "device"}, {"Vulkan", 3, "device"},    {nullptr, 3, "device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option ? c.option : "(none)");
        UseOptions(c.option);
        g_handedOver = zk::SRendererSetup();
        const int before = g_creations;
        EXPECT_FALSE(zk::CreateRenderer(&m_Host, nullptr));  // the recorder makes no renderer
        EXPECT_EQ(g_creations, before + 1);
        EXPECT_EQ(g_handedOver.host, &m_Host);
        EXPECT_EQ(g_handedOver.type, c.type);
        EXPECT_EQ(g_handedOver.backEnd, c.backEnd);
        EXPECT_FALSE(g_handedOver.files);  // no root, no engine files
    }
}

TEST_F(RecordingSeamTest, TheInputLimitsComeFromTheOptionsWithDefaultsForA4kScreen) {
    const zk::SGfxInputLimits defaults;
    EXPECT_EQ(defaults.movieWidth, 4096u);
    EXPECT_EQ(defaults.movieHeight, 4096u);
    EXPECT_FLOAT_EQ(defaults.fontSize, 768.0f);
    EXPECT_EQ(defaults.glyphSide, 2048u);
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> options;
        zk::SGfxInputLimits expected;
        size_t warnings;
    };
    zk::SGfxInputLimits set;
    set.movieWidth = 1920, set.movieHeight = 1080, set.fontSize = 96.5f, set.glyphSide = 512;
    const std::vector<Case> cases = {
        {"none", {}, defaults, 0},
        {"all four",
         {{"MAX_MOVIE_WIDTH", "1920"},
          {"MAX_MOVIE_HEIGHT", "1080"},
          {"MAX_FONT_SIZE", "96.5"},
          {"MAX_GLYPH_SIZE", "512"}},
         set,
         0},
        {"not positive numbers",
         {{"MAX_MOVIE_WIDTH", "0"}, {"MAX_FONT_SIZE", "-3"}, {"MAX_GLYPH_SIZE", "wide"}},
         defaults,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseOptions("Null", c.options);
        zk::TestSupport::LogCapture log;
        EXPECT_FALSE(zk::CreateRenderer(&m_Host, nullptr));
        EXPECT_EQ(g_handedOver.limits.movieWidth, c.expected.movieWidth);
        EXPECT_EQ(g_handedOver.limits.movieHeight, c.expected.movieHeight);
        EXPECT_FLOAT_EQ(g_handedOver.limits.fontSize, c.expected.fontSize);
        EXPECT_EQ(g_handedOver.limits.glyphSide, c.expected.glyphSide);
        EXPECT_EQ(log.Messages('w').size(), c.warnings);
    }
    zk::TestSupport::LogCapture log;
    UseOptions("Null", {{"MAX_GLYPH_SIZE", "wide"}});
    EXPECT_FALSE(zk::CreateRenderer(&m_Host, nullptr));
    EXPECT_TRUE(log.Has('w', "Option MAX_GLYPH_SIZE=\"wide\" is not a positive number; the limit stays 2048"));
}

TEST_F(RecordingSeamTest, WithARootTheRendererReadsTheRootsFileSystemOfTheMoment) {
    const std::filesystem::path data = m_Folder.Path("data");
    std::filesystem::create_directories(data);
    std::ofstream(data / "logo.txt") << "twelve bytes";
    auto config = std::make_shared<zk::CConfig>(m_Folder.Path("none").c_str());
    config->SetString("FileSystem.RootPaths", data.string());
    config->SetString("FileSystem.NoPacks", "1");
    config->SetString("CURRENT_LANGUAGE", "en");
    auto files = std::make_shared<zk::CFileSystem>(config);
    ASSERT_TRUE(files->Initialize(false, false));

    zk::SetDataServices(config, nullptr);
    zk::CMorl root;
    EXPECT_FALSE(zk::CreateRenderer(&m_Host, &root));
    ASSERT_TRUE(g_handedOver.files);
    const std::shared_ptr<zk::IGfxFileSource> source = g_handedOver.files;
    // No file system yet: nothing opens and every file counts as present.
    EXPECT_FALSE(source->OpenFile("logo.txt"));
    EXPECT_TRUE(source->HasFile("absent.txt"));

    // The file system the root has when the renderer asks is the one read.
    zk::SetDataServices(config, files);
    EXPECT_TRUE(source->HasFile("logo.txt"));
    EXPECT_FALSE(source->HasFile("absent.txt"));
    std::shared_ptr<zk::IStreamReader> reader = source->OpenFile("logo.txt");
    ASSERT_TRUE(reader);
    ASSERT_TRUE(reader->GetStream());
    EXPECT_EQ(reader->GetStream()->GetSize(), 12u);
    EXPECT_FALSE(source->OpenFile("absent.txt"));
}

TEST_F(SeamTest, ASecondRendererIsNotCreatedWhileOneRuns) {
    UseOptions("Null");
    auto running = zk::CGfxRenderer::Create(SetupFor(&m_Host, -1));
    ASSERT_TRUE(running);
    EXPECT_FALSE(zk::CreateRenderer(&m_Host, nullptr));
    EXPECT_FALSE(zk::GetRenderer());
    EXPECT_EQ(zk::CGfxRenderer::GetInstance(), running.get());
    running->Finalize();
}

}  // namespace
}  // namespace rendertest
