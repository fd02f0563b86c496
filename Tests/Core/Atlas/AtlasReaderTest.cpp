// Reading atlas descriptors from a game folder: the binary chunks with their
// versions, damaged chunks, the XML fallback and the "UseAtlas" switch.
#include "Tests/Core/Atlas/AtlasTestSupport.h"

namespace {

using atlastest::MountedGame;
using atlastest::OneAtlas;
using fstest::GameFolder;
using zk::TestSupport::LogCapture;

struct Info {
    std::string atlas;
    zk::atlas_rect uv;
    bool rotated = false;
    uint32_t width = 0, height = 0, uniWidth = 0, uniHeight = 0;
};

bool Lookup(zk::CMorlAtlasManager& atlases, const std::string& name, Info& info) {
    return atlases.GetTextureInfo(name, info.atlas, info.uv, info.rotated, info.width, info.height, info.uniWidth,
                                  info.uniHeight);
}

TEST(AtlasBinary, TexturesOfEveryVersionAreReadWithTheirSizes) {
    GameFolder folder;
    folder.Write("Game/atlas.zarnelatlas", OneAtlas(5, [](zk::CAtlasDescriptorWriter& w) {
                     w.Texture("plain", 0, 64, 0, 32, false, 2, 70, 40);
                     w.Texture("turned", 100, 130, 200, 210, true, 1);
                     w.Texture("future", 0, 8, 0, 8, false, 3);
                     w.Texture("MixedCase", 512, 256, 1024, 768, false, 1);  // right of left, bottom above top
                     w.Texture("plain", 0, 10.3f, 0.4f, 20.0f, false, 1);    // replaces the first one
                 }));
    MountedGame game(folder);
    ASSERT_TRUE(game.mounted);
    zk::CMorlAtlasManager atlases;
    LogCapture log;
    atlases.LoadAtlases();

    struct Case {
        const char* name;
        zk::atlas_rect uv;
        bool rotated;
        uint32_t width, height, uniWidth, uniHeight;
    };
    const Case cases[] = {
        // |0 - 10.3| + 0.5 -> 10; |0.4 - 20| + 0.5 -> 20; version 1 takes the uni size from the rectangle.
        {"plain", {0.0f, 0.4f / 1024, 10.3f / 1024, 20.0f / 1024}, false, 10, 20, 10, 20},
        // 30 x 10 stored turned: the texture is 10 wide and 30 high, the uni size stays 30 x 10.
        {"turned", {100.0f / 1024, 200.0f / 1024, 130.0f / 1024, 210.0f / 1024}, true, 10, 30, 30, 10},
        {"MixedCase", {0.5f, 1.0f, 0.25f, 0.75f}, false, 256, 256, 256, 256},
    };
    for (const Case& c : cases) {
        Info info;
        ASSERT_TRUE(Lookup(atlases, c.name, info)) << c.name;
        EXPECT_EQ(info.atlas, "page0.png") << c.name;
        EXPECT_EQ(info.uv, c.uv) << c.name;
        EXPECT_EQ(info.rotated, c.rotated) << c.name;
        EXPECT_EQ(info.width, c.width) << c.name;
        EXPECT_EQ(info.height, c.height) << c.name;
        EXPECT_EQ(info.uniWidth, c.uniWidth) << c.name;
        EXPECT_EQ(info.uniHeight, c.uniHeight) << c.name;
    }
    EXPECT_EQ(atlases.GetTextureCount(), 3u);
    Info future;
    EXPECT_FALSE(Lookup(atlases, "future", future));
    EXPECT_TRUE(log.Has('e', "Expected TEXTURE_CHUNK in version 2"));

    // Names are stored as written; the lower-casing lookups miss capitals.
    EXPECT_FALSE(atlases.HasTexture("MixedCase"));
    EXPECT_FALSE(atlases.HasTexture("mixedcase"));
    EXPECT_TRUE(atlases.HasTexture("PLAIN"));
}

TEST(AtlasBinary, VersionTwoKeepsTheStoredUniSize) {
    GameFolder folder;
    folder.Write("Game/atlas.zarnelatlas", OneAtlas(1, [](zk::CAtlasDescriptorWriter& w) {
                     w.Texture("button", 10, 74, 20, 52, true, 2, 70, 40);
                 }));
    MountedGame game(folder);
    zk::CMorlAtlasManager atlases;
    atlases.LoadAtlases();
    Info info;
    ASSERT_TRUE(Lookup(atlases, "button", info));
    EXPECT_EQ(info.width, 32u);
    EXPECT_EQ(info.height, 64u);
    EXPECT_EQ(info.uniWidth, 70u);
    EXPECT_EQ(info.uniHeight, 40u);
}

// A descriptor of two packs: the first holds the damage under test, the
// second one good texture that must still be read.
struct Damage {
    const char* what;
    void (*write)(zk::CAtlasDescriptorWriter& w);
    const char* message;
    const char* lostTexture;  // a texture the damage must keep out, or null
};

void GoodPack(zk::CAtlasDescriptorWriter& w) {
    w.BeginPack(1);
    w.BeginAtlas("page1.png", 256, 256, 1);
    w.Texture("after", 0, 16, 0, 16, false);
    w.End();
    w.End();
}

void PutSize(zk::CAtlasDescriptorWriter& w, size_t at, uint32_t size) {
    for (int i = 0; i < 4; ++i) w.Bytes()[at + 2 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
}

const Damage kDamages[] = {
    {"texture chunk size under the header",
     [](zk::CAtlasDescriptorWriter& w) {
         w.BeginPack(1);
         w.BeginAtlas("page0.png", 256, 256, 2);
         const size_t at = w.Bytes().size();
         w.Texture("short", 0, 8, 0, 8, false);
         PutSize(w, at, 3);
         w.Texture("lost", 0, 8, 0, 8, false);
         w.End();
         w.End();
     },
     "Atlas chunk 4 of 3 bytes does not fit the 79 bytes left", "short"},
    {"texture chunk beyond its atlas",
     [](zk::CAtlasDescriptorWriter& w) {
         w.BeginPack(1);
         w.BeginAtlas("page0.png", 256, 256, 1);
         const size_t at = w.Bytes().size();
         w.Texture("wide", 0, 8, 0, 8, false);
         PutSize(w, at, 5000);
         w.End();
         w.End();
     },
     "Atlas chunk 4 of 5000 bytes does not fit the 39 bytes left", "wide"},
    {"atlas of width zero",
     [](zk::CAtlasDescriptorWriter& w) {
         w.BeginPack(2);
         w.BeginAtlas("flat.png", 0, 256, 1);
         w.Texture("flat", 0, 8, 0, 8, false);
         w.End();
         w.BeginAtlas("page0.png", 256, 256, 1);
         w.Texture("sibling", 0, 8, 0, 8, false);
         w.End();
         w.End();
     },
     "Atlas flat.png has no usable size (0 x 256); its textures are skipped", "flat"},
    {"more atlases announced than stored",
     [](zk::CAtlasDescriptorWriter& w) {
         w.BeginPack(100000);
         w.BeginAtlas("page0.png", 256, 256, 1);
         w.Texture("sibling", 0, 8, 0, 8, false);
         w.End();
         w.End();
     },
     "Atlas chunk ATLASPACK_CHUNK announces 100000 children but holds 1", nullptr},
    {"name longer than its chunk",
     [](zk::CAtlasDescriptorWriter& w) {
         w.BeginPack(2);
         w.Begin(zk::ATLASTEXTURE_CHUNK, 1);
         w.PutU32(0x7FFFFFF0u);
         w.PutString("xyz");
         w.End();
         w.BeginAtlas("page0.png", 256, 256, 1);
         w.Texture("sibling", 0, 8, 0, 8, false);
         w.End();
         w.End();
     },
     "Atlas chunk ATLASTEXTURE_CHUNK is cut short; skipped", nullptr},
    {"foreign chunk among the atlases",
     [](zk::CAtlasDescriptorWriter& w) {
         w.BeginPack(2);
         w.Texture("stray", 0, 8, 0, 8, false);
         w.BeginAtlas("page0.png", 256, 256, 1);
         w.Texture("sibling", 0, 8, 0, 8, false);
         w.End();
         w.End();
     },
     "Expected ATLASTEXTURE_CHUNK in version 1", "stray"},
    {"pack of another version",
     [](zk::CAtlasDescriptorWriter& w) {
         w.Begin(zk::ATLASPACK_CHUNK, 7);
         w.PutU32(1);
         w.End();
     },
     "Expected ATLASPACK_CHUNK in version 1", nullptr},
};

TEST(AtlasBinary, DamagedChunksAreSkippedAndTheRestIsRead) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        zk::CAtlasDescriptorWriter w;
        w.BeginData(2);
        damage.write(w);
        GoodPack(w);
        w.End();
        GameFolder folder;
        folder.Write("Game/atlas.zarnelatlas", w.GetBytes());
        MountedGame game(folder);
        zk::CMorlAtlasManager atlases;
        LogCapture log;
        atlases.LoadAtlases();
        EXPECT_TRUE(log.Has('e', damage.message));
        EXPECT_TRUE(atlases.HasTexture("after"));
        if (damage.lostTexture) {
            EXPECT_FALSE(atlases.HasTexture(damage.lostTexture));
        }
        EXPECT_TRUE(atlases.GetUV("after") == (zk::atlas_rect{0, 0, 16.0f / 256, 16.0f / 256}));
    }
}

TEST(AtlasBinary, AFileThatIsNoDescriptorLoadsNothing) {
    zk::CAtlasDescriptorWriter pack;
    GoodPack(pack);
    const std::string whole = OneAtlas(1, [](zk::CAtlasDescriptorWriter& w) { w.Texture("t", 0, 8, 0, 8, false); });
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"a pack at the top", pack.GetBytes(), "Expected ATLASDATA_CHUNK in version 1"},
        {"cut in the middle", whole.substr(0, whole.size() / 2),
         "Atlas chunk 1 of 87 bytes does not fit the 43 bytes left"},
        {"five bytes", std::string(5, '\1'), "Atlas chunk header cut short: 5 bytes left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zk::CMorlAtlasManager atlases;
        LogCapture log;
        EXPECT_FALSE(atlases.LoadDescriptors(reinterpret_cast<const uint8_t*>(c.bytes.data()),
                                             static_cast<uint32_t>(c.bytes.size())));
        EXPECT_TRUE(log.Has('e', c.message));
        EXPECT_EQ(atlases.GetTextureCount(), 0u);
    }
}

TEST(AtlasXml, MissingBinaryFilesFallBackToXmlForTheCommonAndTheLanguageAtlas) {
    GameFolder folder;
    folder.Write("Game/atlas.xml",
                 "<?xml version=\"1.0\"?>\n<AtlasData><Other><AtlasPack/></Other>\n"
                 " <AtlasPack>\n  <AtlasTexture filename=\"Page0.PNG\">\n"
                 "   <Texture filename=\"Button_OK\" atlas_width=\"512\" atlas_height=\"256\" top=\"10\""
                 " bottom=\"40\" left=\"20\" right=\"30\" flipped=\"TRUE\" uni_width=\"12\" uni_height=\"31\"/>\n"
                 "   <Note><Texture filename=\"inside\"/></Note>\n"
                 "   <Texture filename=\"bare\" atlas_width=\"64\" atlas_height=\"64\" right=\"16\" bottom=\"8\"/>\n"
                 "  </AtlasTexture>\n </AtlasPack>\n</AtlasData>\n");
    // The binary language atlas exists, so its XML twin is not read.
    folder.Write("Game/enatlas.zarnelatlas",
                 OneAtlas(1, [](zk::CAtlasDescriptorWriter& w) { w.Texture("title_en", 0, 100, 0, 50, false); }));
    folder.Write("Game/enatlas.xml",
                 "<AtlasData><AtlasPack><AtlasTexture filename=\"x\"><Texture filename=\"xml_en\""
                 " atlas_width=\"8\" atlas_height=\"8\" right=\"8\" bottom=\"8\"/>"
                 "</AtlasTexture></AtlasPack></AtlasData>");
    MountedGame game(folder);
    ASSERT_EQ(game.fileSystem->GetLanguage(), "en");
    zk::CMorlAtlasManager atlases;
    LogCapture log;
    atlases.LoadAtlases();
    EXPECT_TRUE(log.Has('w', "File XXatlas.zarnelatlas not found! Trying to load atlas.xml"));

    Info info;
    ASSERT_TRUE(Lookup(atlases, "button_ok", info));
    EXPECT_EQ(info.atlas, "page0.png");
    EXPECT_EQ(info.uv, (zk::atlas_rect{20.0f / 512, 10.0f / 256, 30.0f / 512, 40.0f / 256}));
    EXPECT_TRUE(info.rotated);
    EXPECT_EQ(info.width, 30u);
    EXPECT_EQ(info.height, 10u);
    EXPECT_EQ(info.uniWidth, 12u);
    EXPECT_EQ(info.uniHeight, 31u);
    // Missing attributes read as empty: no uni size, not flipped.
    ASSERT_TRUE(Lookup(atlases, "bare", info));
    EXPECT_FALSE(info.rotated);
    EXPECT_EQ(info.uniWidth, 0u);
    EXPECT_EQ(info.width, 16u);
    EXPECT_FALSE(atlases.HasTexture("inside"));
    EXPECT_TRUE(atlases.HasTexture("title_en"));
    EXPECT_FALSE(atlases.HasTexture("xml_en"));
}

TEST(AtlasXml, ATextureWithContentStopsTheFileAndEarlierRecordsStay) {
    GameFolder folder;
    folder.Write("Game/atlas.xml",
                 "<AtlasData><AtlasPack><AtlasTexture filename=\"p\">"
                 "<Texture filename=\"first\" atlas_width=\"8\" atlas_height=\"8\" right=\"4\" bottom=\"4\"/>"
                 "<Texture filename=\"nested\" atlas_width=\"8\" atlas_height=\"8\"><x/></Texture>"
                 "<Texture filename=\"later\" atlas_width=\"8\" atlas_height=\"8\" right=\"4\" bottom=\"4\"/>"
                 "</AtlasTexture></AtlasPack>"
                 "<AtlasPack><AtlasTexture filename=\"q\">"
                 "<Texture filename=\"nowidth\" atlas_height=\"8\" right=\"4\" bottom=\"4\"/>"
                 "</AtlasTexture></AtlasPack></AtlasData>");
    MountedGame game(folder);
    zk::CMorlAtlasManager atlases;
    LogCapture log;
    atlases.LoadAtlases();
    EXPECT_TRUE(atlases.HasTexture("first"));
    EXPECT_FALSE(atlases.HasTexture("nested"));
    EXPECT_FALSE(atlases.HasTexture("later"));
    EXPECT_FALSE(atlases.HasTexture("nowidth"));
    EXPECT_TRUE(log.Has('e', "Texture nested is not an empty element; reading stops"));

    // Without its width the texture cannot be placed: skipped with a line.
    GameFolder second;
    second.Write("Game/atlas.xml",
                 "<AtlasData><AtlasPack><AtlasTexture filename=\"q\">"
                 "<Texture filename=\"nowidth\" atlas_height=\"8\" right=\"4\" bottom=\"4\"/>"
                 "<Texture filename=\"fine\" atlas_width=\"8\" atlas_height=\"8\" right=\"4\"/>"
                 "</AtlasTexture></AtlasPack></AtlasData>");
    MountedGame secondGame(second);
    atlases.LoadAtlases();
    EXPECT_FALSE(atlases.HasTexture("first"));  // the reload starts empty
    EXPECT_FALSE(atlases.HasTexture("nowidth"));
    EXPECT_TRUE(atlases.HasTexture("fine"));
    EXPECT_TRUE(log.Has('e', "Texture nowidth lies in atlas q of no usable size; skipped"));
}

TEST(AtlasXml, ADocumentThatIsNotWellFormedAddsNothingAndSaysWhere) {
    const std::string texture =
        "<Texture filename=\"kept\" atlas_width=\"8\" atlas_height=\"8\" right=\"4\" bottom=\"4\"/>";
    struct Case {
        const char* what;
        std::string xml;
        const char* place;  // the parser's line and column of the fault
    };
    const Case cases[] = {
        {"unclosed", "<AtlasData><AtlasPack><AtlasTexture filename=\"p\">\n" + texture + "\n</AtlasTexture>",
         "at 3 line, column 16"},
        {"wrongly nested", "<AtlasData><AtlasPack>\r\n<AtlasTexture filename=\"p\">" + texture +
                               "</AtlasPack></AtlasTexture></AtlasData>",
         "at 2 line"},
        {"cut short", "<AtlasData><AtlasPack><AtlasTexture filename=\"p\">" + texture + "\n\n</AtlasTex",
         "at 3 line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFolder folder;
        folder.Write("Game/atlas.xml", c.xml);
        MountedGame game(folder);
        zk::CMorlAtlasManager atlases;
        LogCapture log;
        EXPECT_FALSE(atlases.LoadDescriptorsFromXml(std::string("atlas.xml")));
        EXPECT_EQ(atlases.GetTextureCount(), 0u);
        EXPECT_TRUE(log.Contains(c.place)) << ::testing::PrintToString(log.Messages('e'));
        EXPECT_TRUE(log.Contains("/Game/atlas.xml are not well-formed; nothing read"));
    }
    // The same records in a closed document are read.
    GameFolder folder;
    folder.Write("Game/atlas.xml",
                 "<AtlasData><AtlasPack><AtlasTexture filename=\"p\">\r\n" + texture +
                     "\r\n</AtlasTexture></AtlasPack></AtlasData>");
    MountedGame game(folder);
    zk::CMorlAtlasManager atlases;
    EXPECT_TRUE(atlases.LoadDescriptorsFromXml(std::string("atlas.xml")));
    EXPECT_TRUE(atlases.HasTexture("kept"));
}

TEST(AtlasSwitch, UseAtlasDecidesWhetherAnythingLoads) {
    GameFolder folder;
    folder.Write("Game/atlas.zarnelatlas",
                 OneAtlas(1, [](zk::CAtlasDescriptorWriter& w) { w.Texture("t", 0, 8, 0, 8, false); }));
    struct Case {
        const char* useAtlas;  // null: missing
        bool loads;
    };
    for (const Case& c : {Case{nullptr, false}, Case{"0", false}, Case{"1", true}}) {
        SCOPED_TRACE(c.useAtlas ? c.useAtlas : "missing");
        std::map<std::string, std::string> options;
        if (c.useAtlas) options["UseAtlas"] = c.useAtlas;
        MountedGame game(folder, options);
        zk::CMorlAtlasManager atlases;
        atlases.Initialize();
        EXPECT_EQ(atlases.HasTexture("t"), c.loads);
        std::string stored;
        ASSERT_TRUE(game.config->GetString("UseAtlas", stored));
        EXPECT_EQ(stored, c.useAtlas ? c.useAtlas : "0");
    }
}

}  // namespace
