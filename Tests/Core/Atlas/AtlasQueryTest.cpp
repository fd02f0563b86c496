// Questions asked of loaded atlases: uv mapping of sub-rectangles, the
// answers for unknown names and the layout of wide textures.
#include "Tests/Core/Atlas/AtlasTestSupport.h"

namespace {

using atlastest::MountedGame;
using atlastest::OneAtlas;
using fstest::GameFolder;
using zk::TestSupport::LogCapture;

class LoadedAtlas : public ::testing::Test {
protected:
    void SetUp() override {
        m_Folder.Write("Game/atlas.zarnelatlas", OneAtlas(9, [](zk::CAtlasDescriptorWriter& w) {
                           w.Texture("flat", 256, 512, 0, 128, false);
                           w.Texture("turned", 256, 512, 0, 128, true);
                           w.Texture("bar_left", 0, 100, 200, 250, false);
                           w.Texture("bar_center", 100, 300, 200, 250, false);
                           w.Texture("bar_right", 300, 400, 200, 250, false);
                           w.Texture("thin_left", 0, 1, 300, 350, false);
                           w.Texture("thin_center", 1, 201, 300, 350, false);
                           w.Texture("thin_right", 201, 301, 300, 350, false);
                           w.Texture("nocap_left", 0, 10, 400, 410, false);
                       }));
        m_Game = std::make_unique<MountedGame>(m_Folder);
        m_Atlases.LoadAtlases();
        ASSERT_EQ(m_Atlases.GetTextureCount(), 9u);
    }

    GameFolder m_Folder;
    std::unique_ptr<MountedGame> m_Game;
    zk::CMorlAtlasManager m_Atlases;
};

TEST_F(LoadedAtlas, MapUVPlacesSubRectanglesInTheAtlas) {
    const zk::atlas_rect uv{0.25f, 0.0f, 0.5f, 0.125f};
    struct Case {
        const char* name;
        zk::atlas_rect sub;
        zk::atlas_rect expected;
    };
    const Case cases[] = {
        {"flat", {0, 0, 1, 1}, uv},
        {"turned", {0, 0, 1, 1}, uv},
        // The left half of a plain texture; of a turned one the top half.
        {"flat", {0, 0, 0.5f, 1}, {0.25f, 0.0f, 0.375f, 0.125f}},
        {"turned", {0, 0, 0.5f, 1}, {0.25f, 0.0f, 0.5f, 0.0625f}},
        {"FLAT", {0.5f, 0.5f, 1, 1}, {0.375f, 0.0625f, 0.5f, 0.125f}},
        {"unknown", {0.5f, 0.5f, 1, 1}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(m_Atlases.MapUV(c.name, c.sub), c.expected) << c.name;
}

TEST_F(LoadedAtlas, UnknownNamesGetTheDocumentedDefaults) {
    EXPECT_EQ(m_Atlases.GetUV("nothing"), (zk::atlas_rect{0, 0, 1, 1}));
    EXPECT_EQ(m_Atlases.GetAtlasName("nothing"), "");
    EXPECT_FALSE(m_Atlases.IsRotated("nothing"));
    EXPECT_FALSE(m_Atlases.CreateUVTransformer("nothing"));
    std::string atlas = "kept";
    zk::atlas_rect uv{1, 2, 3, 4};
    bool rotated = true;
    uint32_t w = 7, h = 7, uw = 7, uh = 7;
    EXPECT_FALSE(m_Atlases.GetTextureInfo("nothing", atlas, uv, rotated, w, h, uw, uh));
    EXPECT_EQ(atlas, "kept");
    EXPECT_EQ(uv, (zk::atlas_rect{1, 2, 3, 4}));
    EXPECT_TRUE(rotated);
    EXPECT_EQ(w + h + uw + uh, 28u);

    std::shared_ptr<zk::uv_transformer> transformer = m_Atlases.CreateUVTransformer("Turned");
    ASSERT_TRUE(transformer);
    EXPECT_EQ(transformer->uv, (zk::atlas_rect{0.25f, 0.0f, 0.5f, 0.125f}));
    EXPECT_TRUE(transformer->rotated);
    EXPECT_EQ(m_Atlases.GetAtlasName("TURNED"), "page0.png");

    m_Atlases.Clear();
    EXPECT_FALSE(m_Atlases.HasTexture("flat"));
}

TEST_F(LoadedAtlas, WideTexturesLieSideBySideOverlappingByTwoPixels) {
    EXPECT_EQ(m_Atlases.GetWideTextureCount("flat"), 1);
    EXPECT_EQ(m_Atlases.GetWideTextureCount("bar"), 3);
    EXPECT_EQ(m_Atlases.GetWideTextureCount("none"), 0);

    std::string names[3];
    zk::atlas_rect rects[3];
    uint32_t width = 0, height = 0;
    ASSERT_TRUE(m_Atlases.GetWideTextureInfo("bar", 3, names, rects, width, height));
    EXPECT_EQ(names[0], "bar_left");
    EXPECT_EQ(names[1], "bar_right");
    EXPECT_EQ(names[2], "bar_center");
    EXPECT_EQ(width, 396u);
    EXPECT_EQ(height, 50u);
    EXPECT_EQ(rects[0], (zk::atlas_rect{0, 0, 100, 50}));
    EXPECT_EQ(rects[2], (zk::atlas_rect{98, 0, 298, 50}));
    EXPECT_EQ(rects[1], (zk::atlas_rect{296, 0, 396, 50}));

    ASSERT_TRUE(m_Atlases.GetWideTextureInfo("flat", 1, names, rects, width, height));
    EXPECT_EQ(names[0], "flat");
    EXPECT_EQ(rects[0], (zk::atlas_rect{0, 0, 256, 128}));
    EXPECT_EQ(width, 256u);
    EXPECT_EQ(height, 128u);
}

TEST_F(LoadedAtlas, WideTextureFailuresAreReported) {
    struct Case {
        const char* name;
        int count;
        const char* message;
    };
    const Case cases[] = {
        {"thin", 3, "Filed to get WideTexture info. Error calculating offsets for: thin"},
        {"nocap", 3, "Filed to get WideTexture info. Can't find texture: nocap_right for nocap"},
        {"bar", 2, "Filed to get WideTexture info. Unsupported count of textures: 2 for bar"},
        {"Flat", 1, "Filed to get WideTexture info. Can't find texture: Flat for Flat"},
    };
    for (const Case& c : cases) {
        std::string names[3];
        zk::atlas_rect rects[3];
        uint32_t width = 0, height = 0;
        LogCapture log;
        EXPECT_FALSE(m_Atlases.GetWideTextureInfo(c.name, c.count, names, rects, width, height)) << c.name;
        EXPECT_TRUE(log.Has('e', c.message)) << c.name;
    }
}

}  // namespace
