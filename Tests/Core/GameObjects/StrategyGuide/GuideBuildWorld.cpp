// The strategy guide tests' build world.

#include "Tests/Core/GameObjects/StrategyGuide/GuideBuildWorld.h"

#include "Core/Source/Atlas/AtlasDescriptorWriter.h"
#include "Core/Source/Atlas/MorlAtlasManager.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuide.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuideChapter.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuidePage.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuidePopupSwitcher.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Renderer/NullRenderer.h"

#include <gtest/gtest.h>

#include <map>

namespace guidetest {

namespace {

constexpr const char* kGuideMap = "guide.morlmap";

std::string FontScript() {
    return std::string("<fontscript>\n") + "  <font name=\"" + kMono +
           "\" source=\"DejaVuSansMono.ttf\" size=\"13\"/>\n" + "  <font name=\"" + kSans +
           "\" source=\"DejaVuSans.ttf\" size=\"13\"/>\n</fontscript>\n";
}

std::string OneTextureAtlas(const std::string& texture) {
    zk::CAtlasDescriptorWriter writer;
    writer.BeginData(1);
    writer.BeginPack(1);
    writer.BeginAtlas("guide_atlas.png", 256.0f, 256.0f, 1);
    writer.Texture(texture, 0, 64, 0, 48, false);
    writer.End();
    writer.End();
    writer.End();
    return writer.GetBytes();
}

zk::HierarchyObjectPtr AddBuildLabel(actiontest::ActionWorld& world, const std::string& name,
                                     const zk::HierarchyObjectPtr& parent, const std::string& font, float width,
                                     int32_t align) {
    auto label = projecttest::HeldAs<zk::CDynamicLabel>(world.Add("CDynamicLabel", name, parent));
    if (!label) return nullptr;
    label->SetFont(font);
    label->SetLineSpacing(0.0f);
    label->SetWidth(width);
    label->SetHeight(100.0f);
    label->SetVerticalAlign(static_cast<zk::EVerticalAlign::TYPE>(align));
    return label->GetObjectSelf();
}

}  // namespace

const ZarnelTest::DictionaryRows& GuideDictionary() {
    static const ZarnelTest::DictionaryRows rows = {
        {"T_INTRO", "Getting started"},
        {"T_GARDEN", "The garden"},
        {"T_TOWER", "The tower"},
        {"T_EMPTY", "Nothing here"},
        {"S_1", "Walk to the gate."},
        {"S_2", "Take the key."},
        {"S_3", "Open the door."},
        {"S_4", "Light the lamp."},
        {"S_5", "Read the note."},
        {"S_6", "Climb the stairs."},
        {"S_7", "Ring the bell."},
        {"map", "Look at the map."},
        {"well", "Draw water from the well."},
        {"gate", "Oil the gate."},
        {"tower", "Enter the tower."},
        {"sky", "Watch the sky."},
        {"S_BLANK", ""},
        {"S_LONG",
         "This step tells a long story that no single line of the page can hold, so it wraps over several lines "
         "of the content label and needs a page of its own to be read at all."},
        {"S_WRAP", "A step just long enough to wrap onto a second line of text."},
    };
    return rows;
}

GuideBuildWorld::GuideBuildWorld(const SBuildOptions& options) { Build(options); }

GuideBuildWorld::~GuideBuildWorld() {
    if (m_AtlasesInstalled) zk::SetBuildServices(zk::GetLoadInfo(false), m_PreviousAtlases);
    if (zk::CMorl* root = zk::CMorl::Instance()) {
        root->RemoveFont(kMono);
        root->RemoveFont(kSans);
    }
}

void GuideBuildWorld::WriteGameFiles() {
    const std::string game = world.Game();
    ASSERT_TRUE(
        ZarnelTest::WriteFileBytes(game + "/DejaVuSansMono.ttf", ZarnelTest::DejaVuFontFile("DejaVuSansMono.ttf")));
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(game + "/DejaVuSans.ttf", ZarnelTest::DejaVuFontFile("DejaVuSans.ttf")));
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(game + "/fonts.morlfont", FontScript()));
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(game + "/text.xml", ZarnelTest::DictionaryWorkbook(GuideDictionary())));
    for (const std::string& key : kFileImages) {
        ASSERT_TRUE(ZarnelTest::WriteFileBytes(game + "/" + key + ".png", ZarnelTest::SolidPng(64, 48, 0xFF0000FFu)));
        ASSERT_TRUE(
            ZarnelTest::WriteFileBytes(game + "/" + key + "_thumb.png", ZarnelTest::SolidPng(16, 12, 0xFF00FF00u)));
    }
    ASSERT_TRUE(
        ZarnelTest::WriteFileBytes(game + "/atlas.zarnelatlas", OneTextureAtlas(std::string(kAtlasImage) + ".png")));
    if (std::shared_ptr<zk::IFileSystem> files = zk::GetFileSystem()) files->Rescan(nullptr);
    // The engine root of the world makes no atlas manager; one is installed
    // as the game's start-up installs it.
    m_PreviousAtlases = zk::GetAtlasManager();
    auto atlases = std::make_shared<zk::CMorlAtlasManager>();
    zk::SetBuildServices(zk::GetLoadInfo(false), atlases);
    m_AtlasesInstalled = true;
    atlases->LoadAtlases();
    ASSERT_TRUE(atlases->HasTexture(std::string(kAtlasImage) + ".png"));
    ASSERT_TRUE(zk::CMorl::Instance()->LoadFontScriptFile("fonts.morlfont", "en", 1.0f, false, false));
    ASSERT_TRUE(ZarnelTest::UseNullRendererOverEngineFiles(&host, zk::CMorl::Instance()));
    locale.Load("text.xml");
}

void GuideBuildWorld::Build(const SBuildOptions& options) {
    WriteGameFiles();
    if (::testing::Test::HasFatalFailure()) return;

    zk::HierarchyObjectPtr made = world.Add("CStrategyGuide", "Guide");
    auto held = projecttest::HeldAs<zk::CStrategyGuide>(made);
    ASSERT_TRUE(held);
    held->SetWidth(800.0f);
    held->SetHeight(600.0f);
    if (options.contents) {
        auto contents = projecttest::HeldAs<zk::CStrategyGuidePage>(world.Add("CStrategyGuidePage", "Contents", made));
        ASSERT_TRUE(contents);
        held->m_TableOfContents = contents;
    }
    if (options.templatePage) {
        zk::HierarchyObjectPtr page = world.Add("CStrategyGuidePage", "Template", made);
        auto heldPage = projecttest::HeldAs<zk::CStrategyGuidePage>(page);
        ASSERT_TRUE(heldPage);
        heldPage->m_TitleLabel = projecttest::HeldAs<zk::CDynamicLabel>(
            AddBuildLabel(world, "Title", page, kSans, options.labelWidth, zk::EVerticalAlign::Top));
        if (options.contentLabel)
            heldPage->m_ContentLabel = projecttest::HeldAs<zk::CDynamicLabel>(
                AddBuildLabel(world, "Content", page, options.font, options.labelWidth, options.verticalAlign));
        for (int i = 0; i < options.slots; ++i) {
            auto slot = projecttest::HeldAs<zk::CStrategyGuidePopupSwitcher>(
                world.Add("CStrategyGuidePopupSwitcher", "Slot" + std::to_string(i), page));
            ASSERT_TRUE(slot);
            heldPage->m_ImageSlots.emplace_back(slot);
        }
        held->m_TemplatePage = heldPage;
    }
    std::map<std::string, zk::HierarchyObjectPtr> written;
    for (const SChapterPlan& plan : options.chapters) {
        const zk::HierarchyObjectPtr parent = plan.parent.empty() ? made : written[plan.parent];
        auto chapter =
            projecttest::HeldAs<zk::CStrategyGuideChapter>(world.Add("CStrategyGuideChapter", plan.name, parent));
        ASSERT_TRUE(chapter) << plan.name;
        chapter->m_ChapterTitle = plan.title;
        chapter->m_ChapterSteps = plan.steps;
        chapter->m_ShowTitleOnEveryPage = plan.titleOnEveryPage;
        chapter->m_ChapterIsAlwaysAvailable = plan.alwaysAvailable;
        written[plan.name] = chapter->GetObjectSelf();
    }
    hierarchy = world.SaveAndLoad(kGuideMap);
    ASSERT_TRUE(hierarchy);
    hierarchy->LoadResources();
    guide = world.FindAs<zk::CStrategyGuide>("Guide");
    ASSERT_TRUE(guide);
    if (std::shared_ptr<zk::CDynamicLabel> content = ContentLabel())
        content->SetHeight(LinesHeight(options.font, options.lines) + options.slack);
}

std::shared_ptr<zk::CStrategyGuideChapter> GuideBuildWorld::Chapter(const std::string& name) const {
    return world.FindAs<zk::CStrategyGuideChapter>(name);
}

std::shared_ptr<zk::CStrategyGuidePage> GuideBuildWorld::Template() const {
    return world.FindAs<zk::CStrategyGuidePage>("Template");
}

std::shared_ptr<zk::CDynamicLabel> GuideBuildWorld::ContentLabel() const {
    return world.FindAs<zk::CDynamicLabel>("Content");
}

float GuideBuildWorld::LinesHeight(const std::string& font, int n) const {
    if (!hierarchy || n <= 0) return 0.0f;
    auto probe = projecttest::HeldAs<zk::CDynamicLabel>(
        hierarchy->CreateObject(zk::CDynamicLabel::GetStaticTypeInfo(), "Probe", hierarchy->GetRoot()));
    if (!probe) return 0.0f;
    probe->SetFont(font);
    probe->SetLineSpacing(0.0f);
    probe->SetWidth(2000.0f);
    probe->SetHeight(2000.0f);
    probe->SetVerticalAlign(zk::EVerticalAlign::Top);
    // n - 1 steps from one line's top to the next, then a line's own height.
    probe->SetTranslatedCaption("x\\nx");
    const float height = probe->GetLineCount() == 2u
                             ? static_cast<float>(n - 1) * (probe->GetLineTop(1) - probe->GetLineTop(0)) +
                                   probe->GetLineBottom(0) - probe->GetLineTop(0)
                             : 0.0f;
    hierarchy->DestroyObject(probe->GetObjectSelf());
    return height;
}

std::vector<std::string> GuideBuildWorld::Table() const {
    std::vector<std::string> rows;
    if (!guide) return rows;
    for (const zk::SStrategyGuidePage& page : guide->GetPages()) {
        std::string row =
            page.title + "|" + page.text + "|" + std::to_string(page.firstImage) + ".." + std::to_string(page.imageEnd);
        if (!page.contentPage) row += " toc";
        if (page.chapterAlwaysAvailable && page.contentPage) row += " always";
        rows.push_back(row);
    }
    return rows;
}

}  // namespace guidetest
