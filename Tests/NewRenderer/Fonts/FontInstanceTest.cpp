// Font instances over a running facade with the null back end: pages become
// textures while captured, baked files come first, characters are added at
// run time (also from a second thread, the texture work going to the main
// thread's queue).

#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "NewRenderer/Source/LowLevel/RendererRes.h"
#include "NewRenderer/Source/ResourceManagers/FontInstance.h"
#include "Tests/NewRenderer/Fonts/FontFiles.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace fonttest {
namespace {

using namespace zk;

class TestHost : public IHost {
public:
    int GetClientWidth() override { return 800; }
    int GetClientHeight() override { return 600; }
};

std::vector<uint32_t> Range(uint32_t first, uint32_t last) {
    std::vector<uint32_t> charset;
    for (uint32_t c = first; c <= last; ++c) charset.push_back(c);
    return charset;
}

class FontInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(kSystemDejaVuSans, std::ios::binary);
        ASSERT_TRUE(in);
        renderertest::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        m_Folder.Write(kDejaVuName, bytes);
        auto config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", m_Folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        config->SetString("CURRENT_LANGUAGE", "en");
        m_Files = std::make_shared<CFileSystem>(config);
        ASSERT_TRUE(m_Files->Initialize(false, false));
        StartRenderer();
    }
    void StartRenderer() {
        SRendererSetup setup;
        setup.host = &m_Host;
        setup.type = kRendererNull;
        std::weak_ptr<CFileSystem> files = m_Files;
        setup.files =
            std::make_shared<CRendererFileSource>([files] { return std::shared_ptr<IFileSystem>(files.lock()); });
        m_Renderer = std::dynamic_pointer_cast<CGfxRenderer>(CGfxRenderer::Create(setup));
        ASSERT_TRUE(m_Renderer);
    }
    void TearDown() override {
        DispatchPendingEvents();
        if (m_Renderer) {
            m_Renderer->DisableDebugFlags(0xFFFFFFFF);
            m_Renderer->Finalize();
        }
        m_Renderer.reset();
        m_Files.reset();
    }
    // Writes a file and rescans the folder.
    void AddFile(const std::string& name, const renderertest::Bytes& bytes) {
        m_Folder.Write(name, bytes);
        ASSERT_TRUE(m_Files->Initialize(false, false));
    }

    static SFontInstanceDescription Description(const std::string& key = "dejavu_20") {
        SFontInstanceDescription description;
        description.key = key;
        description.source = kDejaVuName;
        description.size = 20.0f;
        description.genSize = 20.0f;
        return description;
    }

    ZarnelTest::TempFolder m_Folder{"zarnel-fonts"};
    std::shared_ptr<CFileSystem> m_Files;
    TestHost m_Host;
    std::shared_ptr<CGfxRenderer> m_Renderer;
};

TEST_F(FontInstanceTest, PagesBecomeTexturesWhileCapturedAndGoAwayAfterTheLastRelease) {
    auto instance = std::make_shared<CGfxFontInstance>();
    ASSERT_TRUE(instance->Load(Description(), Range('A', 'z')));
    EXPECT_FALSE(instance->Load(Description("other"), Range('0', '9')));
    EXPECT_TRUE(instance->HasGlyph('q'));
    EXPECT_FALSE(instance->HasGlyph('5'));
    EXPECT_EQ(instance->GetTextureCount(), 0u);
    EXPECT_FALSE(instance->GetTexture(0));

    std::shared_ptr<CGfxFontInstance> capture = instance->Capture();
    ASSERT_TRUE(capture);
    EXPECT_EQ(instance->Capture(), capture);
    const auto& pages = instance->GetFontInfo()->GetPages();
    ASSERT_FALSE(pages.empty());
    ASSERT_EQ(instance->GetTextureCount(), pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        std::shared_ptr<ITexture> texture = instance->GetTexture(int16_t(i));
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->GetWidth(), pages[i]->GetWidth());
        EXPECT_EQ(texture->GetHeight(), pages[i]->GetHeight());
        EXPECT_EQ(pages[i]->GetName(), texture->GetName());
    }
    std::shared_ptr<ITexture> box = instance->GetTexture(int16_t(pages.size()));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetWidth(), 16);
    EXPECT_EQ(box->GetHeight(), 24);
    EXPECT_FALSE(instance->GetTexture(-1));
    EXPECT_FALSE(instance->GetTexture(int16_t(pages.size() + 1)));
    // A missing character gets the box glyph, sized after the font.
    const SGlyphMetric* missing = instance->FindGlyph(0xE000);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->page, pages.size());
    EXPECT_EQ(missing->width, (instance->GetAscender() - instance->GetDescender()) / 2);
    EXPECT_EQ(missing->height, instance->GetAscender() - instance->GetDescender() - 1);

    box.reset();
    capture.reset();
    EXPECT_EQ(instance->GetTextureCount(), 0u);
    EXPECT_FALSE(instance->GetTexture(0));
    EXPECT_TRUE(instance->HasGlyph('q'));
    // A new capture builds them again.
    capture = instance->Capture();
    ASSERT_TRUE(capture);
    EXPECT_EQ(instance->GetTextureCount(), pages.size());
}

TEST_F(FontInstanceTest, InstancesShareOneBoxTextureMadeAgainAfterAllReleased) {
    auto first = std::make_shared<CGfxFontInstance>();
    auto second = std::make_shared<CGfxFontInstance>();
    ASSERT_TRUE(first->Load(Description("a"), Range('a', 'f')));
    ASSERT_TRUE(second->Load(Description("b"), Range('g', 'k')));
    auto firstCapture = first->Capture();
    auto secondCapture = second->Capture();
    ASSERT_TRUE(firstCapture && secondCapture);
    std::weak_ptr<ITexture> box = first->GetTexture(int16_t(first->GetTextureCount()));
    EXPECT_EQ(box.lock(), second->GetTexture(int16_t(second->GetTextureCount())));
    firstCapture.reset();
    EXPECT_FALSE(box.expired());
    secondCapture.reset();
    EXPECT_TRUE(box.expired());
    firstCapture = first->Capture();
    EXPECT_TRUE(first->GetTexture(int16_t(first->GetTextureCount())));
}

TEST_F(FontInstanceTest, CharactersAddedBeforeTheFirstCaptureMakeNoTexture) {
    auto instance = std::make_shared<CGfxFontInstance>();
    ASSERT_TRUE(instance->Load(Description(), Range('a', 'c')));
    EXPECT_TRUE(instance->AddCharacters({'x', 'y', 0xE9}));
    EXPECT_TRUE(instance->HasGlyph(0xE9));
    EXPECT_EQ(instance->GetTextureCount(), 0u);
    EXPECT_EQ(instance->GetVersion(), 0);
    EXPECT_EQ(instance->GetRequestedCharacters(), (std::vector<uint32_t>{'x', 'y', 0xE9}));
    // A character the font lacks fails the whole call and adds nothing.
    TestSupport::LogCapture log;
    EXPECT_FALSE(instance->AddCharacters({'z', 0xE000}));
    EXPECT_FALSE(instance->HasGlyph('z'));
    EXPECT_TRUE(log.Contains("Failed to add Characters to font dejavu_20 DejaVuSans.ttf."));
}

TEST_F(FontInstanceTest, CharactersAddedToACapturedInstanceRebuildItsTexturesAndRaiseTheVersion) {
    auto instance = std::make_shared<CGfxFontInstance>();
    ASSERT_TRUE(instance->Load(Description(), Range('a', 'c')));
    auto capture = instance->Capture();
    ASSERT_TRUE(capture);
    // Reported as false although the textures were rebuilt.
    EXPECT_FALSE(instance->AddCharacters(Range(0x410, 0x44F)));
    EXPECT_EQ(instance->GetVersion(), 1);
    EXPECT_TRUE(instance->HasGlyph(0x416));
    const auto& pages = instance->GetFontInfo()->GetPages();
    ASSERT_EQ(instance->GetTextureCount(), pages.size());
    for (size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(instance->GetTexture(int16_t(i))->GetName(), pages[i]->GetName());
}

TEST_F(FontInstanceTest, ASecondThreadAddsCharactersAndTheTextureWorkRunsOnTheMainThread) {
    auto instance = std::make_shared<CGfxFontInstance>();
    ASSERT_TRUE(instance->Load(Description(), Range('a', 'c')));
    auto capture = instance->Capture();
    ASSERT_TRUE(capture);
    const size_t texturesBefore = instance->GetTextureCount();
    bool added = true;
    std::thread worker([&] { added = instance->AddCharacters(Range('A', 'Z')); });
    worker.join();
    EXPECT_FALSE(added);
    EXPECT_TRUE(instance->HasGlyph('Q'));
    // Nothing was made on the worker.
    EXPECT_EQ(instance->GetVersion(), 0);
    EXPECT_EQ(instance->GetTextureCount(), texturesBefore);
    DispatchPendingEvents();
    EXPECT_EQ(instance->GetVersion(), 1);
    EXPECT_EQ(instance->GetTextureCount(), instance->GetFontInfo()->GetPages().size());
}

TEST_F(FontInstanceTest, PostedTextureWorkIsHarmlessWhenTheInstanceHasGone) {
    auto instance = std::make_shared<CGfxFontInstance>();
    ASSERT_TRUE(instance->Load(Description(), Range('a', 'c')));
    auto capture = instance->Capture();
    std::thread worker([&] { instance->AddCharacters(Range('0', '9')); });
    worker.join();
    std::weak_ptr<CGfxFontInstance> gone = instance;
    capture.reset();
    instance.reset();
    EXPECT_TRUE(gone.expired());
    DispatchPendingEvents();

    // A font loaded on a second thread posts its texture sync the same way.
    std::shared_ptr<CGfxFontInstance> loaded = std::make_shared<CGfxFontInstance>();
    bool ok = false;
    std::thread loader([&] { ok = loaded->Load(Description("loader"), Range('a', 'z')); });
    loader.join();
    EXPECT_TRUE(ok);
    loaded.reset();
    DispatchPendingEvents();
}

TEST_F(FontInstanceTest, ABakedFileComesFirstUnlessTheDebugFlagAsksForTheTrueTypeFile) {
    // Bake a font: generate, name its page after a texture file, save.
    auto generated = std::make_shared<CGfxFontInstance>();
    ASSERT_TRUE(generated->Load(Description("gen"), Range('a', 'e')));
    std::shared_ptr<CFontInfo> info = generated->GetFontInfo();
    ASSERT_TRUE(info->GetPages()[0]->SetName("baked_page.dds"));
    std::shared_ptr<IStream> stream = MemoryStream::Create();
    ASSERT_TRUE(info->Save(StreamWriter::Create(stream, false).get()));
    renderertest::Bytes desc(stream->GetSize());
    std::memcpy(desc.data(), stream->GetData(), desc.size());
    AddFile("baked_key.desc", desc);
    AddFile("baked_page.dds", renderertest::MakeDds(64, 64, "DXT1", renderertest::Dxt1Bytes(64, 64)));

    auto baked = std::make_shared<CGfxFontInstance>();
    ASSERT_TRUE(baked->Load(Description("baked_key"), Range('a', 'z')));
    ASSERT_TRUE(baked->GetFontInfo()->GetPages()[0]->IsBaked());
    EXPECT_FALSE(baked->HasGlyph('z'));  // only what was baked
    auto capture = baked->Capture();
    ASSERT_TRUE(capture);
    ASSERT_EQ(baked->GetTextureCount(), 1u);
    ASSERT_TRUE(baked->GetTexture(0));
    EXPECT_EQ(baked->GetTexture(0)->GetName(), "baked_page.dds");

    m_Renderer->EnableDebugFlags(0x8000);
    auto forced = std::make_shared<CGfxFontInstance>();
    ASSERT_TRUE(forced->Load(Description("baked_key"), Range('a', 'z')));
    EXPECT_TRUE(forced->HasGlyph('z'));
    EXPECT_FALSE(forced->GetFontInfo()->GetPages()[0]->IsBaked());
}

TEST_F(FontInstanceTest, ABrokenBakedFileFallsBackToTheTrueTypeFileAndAMissingOneFails) {
    AddFile("broken_key.desc", renderertest::Bytes{0x5C, 0xDE, 0x71, 0xF0, 9, 0, 0, 0});
    TestSupport::LogCapture log;
    auto instance = std::make_shared<CGfxFontInstance>();
    ASSERT_TRUE(instance->Load(Description("broken_key"), Range('a', 'c')));
    EXPECT_TRUE(log.Has('e', "Renderer: Failed to load data for baked font broken_key.") ||
                log.Contains("Failed to load data for baked font broken_key."));
    EXPECT_FALSE(instance->GetFontInfo()->GetPages()[0]->IsBaked());

    SFontInstanceDescription missing = Description("missing_key");
    missing.source = "missing.ttf";
    auto none = std::make_shared<CGfxFontInstance>();
    EXPECT_FALSE(none->Load(missing, Range('a', 'c')));
    EXPECT_FALSE(none->GetFontInfo());
    EXPECT_TRUE(log.Contains("Failed to load data for font missing_key (missing.ttf)."));
    EXPECT_FALSE(none->Capture());
    EXPECT_TRUE(log.Contains("Failed to capture instance of font missing_key"));
    EXPECT_FALSE(none->AddCharacters({'a'}));
    EXPECT_TRUE(log.Contains("Attempt to add characters to not loaded font  missing_key"));
}

}  // namespace
}  // namespace fonttest

namespace fonttest {
namespace {

// A font info with one baked glyph 'X' on a baked page.
std::unique_ptr<CFontInfo> BakedFontWithX() {
    auto font = std::make_unique<CFontInfo>();
    font->SetBytesPerPixel(4);
    font->SetVerticalMetrics(15, -5, 22);
    auto page = std::make_shared<CFontTextureLayout>(64, 64, 4);
    page->SetName("baked.dds");
    page->SetBaked(true);
    font->Pages().push_back(page);
    SGlyphMetric& glyph = font->Glyphs().emplace_back();
    glyph.codePoint = 'X', glyph.width = 9, glyph.height = 11, glyph.top = 11, glyph.advance = 10;
    glyph.x = 3, glyph.y = 4, glyph.page = 0;
    SGlyphSource& source = font->Sources().emplace_back();
    source.owner = font.get();
    source.flags = kGlyphFixedPlace;
    font->RebuildLookup();
    page->AddCharacterMetric(&font->Glyphs()[0], false);
    return font;
}

TEST_F(FontInstanceTest, TextIconsBecomeCharactersOnTheirImagesPageAndGiveBakedGlyphsBack) {
    AddFile("icon.dds", renderertest::MakeDds(32, 32, "", 32 * 32 * 4));
    auto font = BakedFontWithX();
    SFontIconInfo replacing;
    replacing.codePoint = 'X';
    replacing.imageName = "icon.dds";
    replacing.descentRatio = 0.25f;
    replacing.leftMargin = 1, replacing.topMargin = 2, replacing.rightMargin = 3, replacing.bottomMargin = 4;
    replacing.flags = 1;
    SFontIconInfo fitted;
    fitted.codePoint = 0xE100;
    fitted.imageName = "icon.dds";
    fitted.flags = 2;
    SFontIconInfo noImage;
    noImage.codePoint = 0xE101;
    noImage.imageName = "";
    ASSERT_TRUE(m_Renderer->SetTextIcons({replacing, fitted, noImage}));
    EXPECT_EQ(m_Renderer->GetTextIcons().size(), 3u);

    const SGlyphMetric* x = font->FindGlyph('X');
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->width, 32);
    EXPECT_EQ(x->height, 32);
    EXPECT_EQ(x->advance, 36);  // 1 + 32 + 3
    EXPECT_EQ(x->left, 1);
    EXPECT_EQ(x->top, int(0.75f * 38) - 2);  // descent ratio over the margin box
    EXPECT_EQ(font->GetGlyphFlags(x), uint32_t(kGlyphFixedPlace | kGlyphTextIcon | kGlyphIconUntinted));
    ASSERT_LT(x->page, font->GetPages().size());
    const auto& iconPage = *font->GetPages()[x->page];
    EXPECT_EQ(iconPage.GetName(), "icon.dds");
    EXPECT_TRUE(iconPage.IsBaked());
    EXPECT_EQ(iconPage.GetWidth(), 32);
    EXPECT_EQ(iconPage.GetGlyphs().size(), 2u);
    // Fit to line: (15 - -5) / 32 of the image's size.
    const SGlyphMetric* fit = font->FindGlyph(0xE100);
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->width, 20);
    EXPECT_EQ(fit->height, 20);
    EXPECT_EQ(font->GetGlyphFlags(fit), uint32_t(kGlyphFixedPlace | kGlyphTextIcon));
    EXPECT_EQ(font->FindGlyph(0xE101), nullptr);
    EXPECT_FLOAT_EQ(fit->uv[4], 1.0f);

    // An empty list removes every icon; 'X' gets its baked glyph back.
    ASSERT_TRUE(m_Renderer->SetTextIcons({}));
    EXPECT_EQ(font->FindGlyph(0xE100), nullptr);
    x = font->FindGlyph('X');
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->width, 9);
    EXPECT_EQ(x->x, 3);
    EXPECT_EQ(x->page, 0);
    EXPECT_EQ(font->GetGlyphFlags(x), uint32_t(kGlyphFixedPlace));
    EXPECT_EQ(font->GetPages()[0]->GetGlyphs().size(), 1u);
    EXPECT_EQ(font->GetGlyphs().size(), 1u);
}

TEST_F(FontInstanceTest, AFontLoadedAfterTheIconsWereSetShowsThemWithTheImagesTexture) {
    AddFile("icon.dds", renderertest::MakeDds(32, 32, "", 32 * 32 * 4));
    SFontIconInfo icon;
    icon.codePoint = 0xE200;
    icon.imageName = "icon.dds";
    ASSERT_TRUE(m_Renderer->SetTextIcons({icon}));
    auto instance = std::make_shared<CGfxFontInstance>();
    ASSERT_TRUE(instance->Load(Description(), Range('a', 'c')));
    const SGlyphMetric* glyph = instance->FindGlyph(0xE200);
    ASSERT_TRUE(instance->HasGlyph(0xE200));
    auto capture = instance->Capture();
    ASSERT_TRUE(capture);
    std::shared_ptr<ITexture> texture = instance->GetTexture(int16_t(glyph->page));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetWidth(), 32);
    // Glyphs of the generated pages are untouched by the icon.
    EXPECT_GT(instance->FindGlyph('a')->width, 0);
    EXPECT_NE(instance->FindGlyph('a')->page, glyph->page);
}

}  // namespace
}  // namespace fonttest
