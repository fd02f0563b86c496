// Text atlases of the skeletal layer: pages and regions with their texture
// coordinates, read from a real folder with PNG pages, and the refusals of
// malformed files with their line numbers.

#include "Core/Source/Libraries/spine/SkelAtlas.h"

#include "Tests/Core/Libraries/Spine/SkelFileWriter.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using namespace zk::skel;

std::optional<std::vector<uint8_t>> ReadAtlasTestFile(std::string_view path) {
    std::ifstream in{std::string(path), std::ios::binary};
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SkelAtlasTest, PagesAndRegionsFromAFolderWithPngPages) {
    ZarnelTest::TempFolder folder("skel-atlas");
    folder.Write("hero.png", ZarnelTest::SolidPng(64, 32, 0xFF0000FFu));
    folder.Write("hero2.png", ZarnelTest::SolidPng(16, 16, 0xFF00FF00u));
    const std::string text = SkelTest::AtlasText("hero.png", 64, 32,
                                                 SkelTest::AtlasRegion("head", 8, 4, 10, 20) +
                                                     SkelTest::AtlasRegion("arm", 32, 0, 10, 20, true, 12, 24, 1, 2)) +
                             "\n" + SkelTest::AtlasText("hero2.png", 16, 16, SkelTest::AtlasRegion("eye", 0, 8, 4, 8));
    const std::string path = folder.Write("hero.atlas", text);
    std::string error;
    int owner = 0;
    std::unique_ptr<CAtlas> atlas = CAtlas::Load(path, ReadAtlasTestFile, error, &owner);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->Owner(), &owner);
    ASSERT_EQ(atlas->Pages().size(), 2u);
    EXPECT_EQ(atlas->Pages()[0]->m_Name, "hero.png");
    EXPECT_EQ(atlas->Pages()[0]->m_Width, 64);
    EXPECT_EQ(atlas->Pages()[0]->m_Height, 32);
    EXPECT_EQ(atlas->Pages()[0]->m_Filter, "Linear,Linear");
    // The page image lies beside the atlas under the name as written.
    EXPECT_TRUE(ReadAtlasTestFile(folder.Path(atlas->Pages()[1]->m_Name)).has_value());

    const SAtlasRegion* head = atlas->FindRegion("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->m_Page, atlas->Pages()[0].get());
    EXPECT_FLOAT_EQ(head->m_U, 8.0f / 64.0f);
    EXPECT_FLOAT_EQ(head->m_V, 4.0f / 32.0f);
    EXPECT_FLOAT_EQ(head->m_U2, 18.0f / 64.0f);
    EXPECT_FLOAT_EQ(head->m_V2, 24.0f / 32.0f);

    // A rotated region spans its height across the page and its width down.
    const SAtlasRegion* arm = atlas->FindRegion("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_TRUE(arm->m_Rotate);
    EXPECT_FLOAT_EQ(arm->m_U2, 52.0f / 64.0f);
    EXPECT_FLOAT_EQ(arm->m_V2, 10.0f / 32.0f);
    EXPECT_EQ(arm->m_OriginalWidth, 12);
    EXPECT_EQ(arm->m_OriginalHeight, 24);
    EXPECT_EQ(arm->m_OffsetX, 1);
    EXPECT_EQ(arm->m_OffsetY, 2);

    const SAtlasRegion* eye = atlas->FindRegion("eye");
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->m_Page, atlas->Pages()[1].get());
    EXPECT_FLOAT_EQ(eye->m_V, 0.5f);
    EXPECT_EQ(atlas->FindRegion("tail"), nullptr);
}

TEST(SkelAtlasTest, AMissingFileIsNamed) {
    std::string error;
    EXPECT_FALSE(CAtlas::Load("nowhere/hero.atlas", ReadAtlasTestFile, error));
    EXPECT_EQ(error, "Unable to read atlas file: nowhere/hero.atlas");
    EXPECT_FALSE(CAtlas::Load("hero.atlas", TFileReader(), error));
}

TEST(SkelAtlasTest, UnknownKeysAreSkippedWithAWarning) {
    zk::TestSupport::LogCapture log;
    std::string error;
    auto atlas = CAtlas::Parse("p.png\nsize: 8,8\nr\n  xy: 1, 1\n  size: 2, 2\n  sparkle: 3\n", error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(log.Messages('w'), std::vector<std::string>{"Atlas line 6: unknown key \"sparkle\" skipped"});
    EXPECT_EQ(atlas->FindRegion("r")->m_OriginalWidth, 2);
}

struct SBadAtlasCase {
    const char* m_Text;
    const char* m_Error;
};

TEST(SkelAtlasTest, MalformedAtlasesAreRefusedWithTheLine) {
    const SBadAtlasCase cases[] = {
        {"r\n  xy: 1, 1\n  size: 2, 2\n", "Atlas line 2: region before any page"},
        {"p.png\nformat: RGBA8888\nr\n  xy: 1, 1\n", "Atlas line 3: page without size"},
        {"p.png\nformat: RGBA8888\n\nq.png\nsize: 4,4\n", "Atlas line 3: page without size"},
        {"p.png\nsize: 8,x\n", "Atlas line 2: malformed number"},
        {"p.png\nsize: 8\n", "Atlas line 2: malformed number"},
        {"p.png\nsize: 0,8\n", "Atlas line 2: malformed number"},
        {"p.png\nsize: 8,8\nr\n  xy: 1, 1, 1\n", "Atlas line 4: malformed number"},
        {"p.png\nsize: 8,8\nr\n  size: 2,\n", "Atlas line 4: malformed number"},
        {"p.png\nsize: 8,8\nr\n  rotate: sometimes\n", "Atlas line 4: malformed value"},
        {"p.png\nsize: 8,8\nr\n  index: 1 2\n", "Atlas line 4: malformed number"},
        {"", "Atlas without pages"},
    };
    for (const SBadAtlasCase& c : cases) {
        std::string error;
        EXPECT_FALSE(CAtlas::Parse(c.m_Text, error)) << c.m_Text;
        EXPECT_EQ(error, c.m_Error) << c.m_Text;
    }
}

}  // namespace
