// Text icons from a real project file with real images and an animated image
// description: code points and dictionary keys through the real locale
// editor, the glyphs the renderer receives, the animation on an injected
// clock, the code-point limit and the descriptions that must be refused.

#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/ImageLoaders/AnimatedImage.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/ProjectObjects/ProjectTextIcons.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/Support/StbReference.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <gtest/gtest.h>

#include <fstream>

namespace projecttest {
namespace {

using namespace zk;

void WritePng(const std::string& path, int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 0xC0);
    std::vector<uint8_t> encoded;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &encoded, width, height, 4, pixels.data(), width * 4);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
}

std::string Utf8(int32_t codePoint) {
    std::string text;
    AppendUtf8(text, static_cast<uint32_t>(codePoint));
    return text;
}

class TextIcons : public ::testing::Test {
protected:
    void SetUp() override {
        locale = CreateLocaleSystem();
        ASSERT_TRUE(locale && locale->GetEditor());
        SetLocaleSystem(locale);
        editor = locale->GetEditor();
    }
    void TearDown() override { SetLocaleSystem(nullptr); }

    bool HasKey(const std::string& key) { return editor->HasKey(key); }
    std::string Text(const std::string& key) { return editor->Translate(key); }

    std::shared_ptr<ILocaleSystem> locale;
    std::shared_ptr<ILocaleEditor> editor;
};

TEST_F(TextIcons, IconsOfAProjectFileGetCodePointsKeysGlyphsAndAnimate) {
    ProjectWorld world;
    for (const char* name : {"coin_a.png", "coin_b.png", "coin_c.png"}) WritePng(world.Game() + "/" + name, 16, 16);
    WritePng(world.Game() + "/star.png", 8, 12);
    // Ten frames a second: one frame of a, two of b and three of c merge
    // into 100, 200 and 300 ms.
    std::ofstream(world.Game() + "/coin.morlimage")
        << "<animatedimage fps=\"10\"><frame source=\"coin_a.png\"/><frame source=\"coin_b.png\"/>"
           "<frame source=\"coin_b.png\"/><frame source=\"coin_c.png\"/><frame source=\"coin_c.png\"/>"
           "<frame source=\"coin_c.png\"/></animatedimage>";
    {
        ProjectBuilder file;
        auto icons = file.Add<CProject_TextIcons>("TextIcons");
        auto list = file.Add<CGroup>("Icons", icons->GetObjectSelf());
        const std::pair<const char*, const char*> definitions[] = {
            {"Coin", "coin.morlimage"}, {"Star", "star.png"}, {"Ghost", "missing.png"}};
        for (const auto& [name, texture] : definitions) {
            auto definition = file.Add<CTextIconDefinition>(name, list->GetObjectSelf());
            ASSERT_TRUE(definition->FindProperty("Texture", "")->SetFromText(texture));
        }
        file.SaveProject(world.Game());
    }
    world.Start();
    std::shared_ptr<CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    auto icons = FindAs<CProject_TextIcons>(project->GetOwnerHierarchy(), "TextIcons");
    ASSERT_TRUE(icons);
    EXPECT_FALSE(icons->IsDirty());

    const CProject_TextIcons::SIconEntry* coin = icons->FindIcon("Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->state, CProject_TextIcons::kRegistered);
    ASSERT_EQ(coin->codePoints.size(), 3u);
    EXPECT_EQ(coin->totalDuration, 600);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Text("Coin_FRAME_" + std::to_string(frame)), Utf8(coin->codePoints[static_cast<size_t>(frame)]));
    // The icon's key expands to its current frame's character.
    EXPECT_EQ(Text("Coin"), Utf8(coin->codePoints[0]));
    const CProject_TextIcons::SIconEntry* star = icons->FindIcon("Star");
    ASSERT_TRUE(star);
    ASSERT_EQ(star->codePoints.size(), 1u);
    EXPECT_EQ(Text("Star_FRAME_0"), Utf8(star->codePoints[0]));
    // Code points come from the first reserved block, each once.
    std::set<int32_t> all(coin->codePoints.begin(), coin->codePoints.end());
    all.insert(star->codePoints[0]);
    EXPECT_EQ(all.size(), 4u);
    for (int32_t codePoint : all) {
        EXPECT_GE(codePoint, 0x2600);
        EXPECT_LT(codePoint, 0x2700);
    }

    // The missing image: an empty texture, an entry without frames or keys.
    auto ghost = FindAs<CTextIconDefinition>(project->GetOwnerHierarchy(), "Ghost");
    ASSERT_TRUE(ghost);
    EXPECT_TRUE(ghost->GetTexture().empty());
    EXPECT_TRUE(ghost->GetFrames().empty());
    ASSERT_TRUE(icons->FindIcon("Ghost"));
    EXPECT_TRUE(icons->FindIcon("Ghost")->codePoints.empty());
    EXPECT_FALSE(HasKey("Ghost"));
    EXPECT_FALSE(HasKey("Ghost_FRAME_0"));

    // Four glyphs, also held by the renderer.
    ASSERT_EQ(icons->GetGlyphs().size(), 4u);
    auto renderer = std::dynamic_pointer_cast<CGfxRenderer>(GetRenderer());
    ASSERT_TRUE(renderer);
    std::vector<SFontIconInfo> held = renderer->GetTextIcons();
    ASSERT_EQ(held.size(), 4u);
    bool sawStar = false;
    for (const SFontIconInfo& info : held) {
        if (info.codePoint != static_cast<uint32_t>(star->codePoints[0])) continue;
        sawStar = true;
        EXPECT_EQ(info.imageName, "star.png");
        EXPECT_EQ(info.width, 8u);
        EXPECT_EQ(info.height, 12u);
        EXPECT_EQ(info.rightMargin, 0);
        EXPECT_EQ(info.flags, 1u) << "ignores the font colour by default";
    }
    EXPECT_TRUE(sawStar);

    // Animation on an injected clock: after Play the phase starts anew.
    uint32_t now = 5000;
    icons->SetClock([&now] { return now; });
    auto coinDefinition = FindAs<CTextIconDefinition>(project->GetOwnerHierarchy(), "Coin");
    ASSERT_TRUE(coinDefinition);
    coinDefinition->Play();
    const std::pair<uint32_t, int> steps[] = {{5000, 0}, {5150, 1}, {5450, 2}, {5600, 0}, {5699, 0}, {5700, 1}};
    for (const auto& [time, frame] : steps) {
        now = time;
        icons->Update(0.016f);
        EXPECT_EQ(icons->FindIcon("Coin")->currentFrame, frame) << time;
        EXPECT_EQ(Text("Coin"), Utf8(icons->FindIcon("Coin")->codePoints[static_cast<size_t>(frame)])) << time;
    }
    EXPECT_EQ(Text("Star"), Utf8(star->codePoints[0])) << "a still icon never moves";
    project->Close(true);
}

// An icons object in a hierarchy of its own with n definitions of one
// frame each (frames set directly, as the image loader would).
struct IconSet {
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CProject_TextIcons> icons;
    std::vector<std::shared_ptr<CTextIconDefinition>> definitions;

    explicit IconSet(int count, bool editing = false) : hierarchy(CMorl::Morl()->CreateHierarchy(editing, false)) {
        CHierarchyObject* made = CHierarchyObject::From(
            hierarchy->CreateObject(CProject_TextIcons::GetStaticTypeInfo(), "TextIcons", nullptr));
        icons = rtti_pointer_cast<CProject_TextIcons>(made->GetSelf());
        SAnimatedImage image;
        image.width = image.height = 16;
        image.sources.push_back({"dot.png", 16, 16, 0, 0});
        image.frames.push_back({0, 0, 0, 16, 16, 0});
        for (int i = 0; i < count; ++i) {
            CHierarchyObject* object = CHierarchyObject::From(hierarchy->CreateObject(
                CTextIconDefinition::GetStaticTypeInfo(), "Icon" + std::to_string(i), icons->GetObjectSelf()));
            auto definition = rtti_pointer_cast<CTextIconDefinition>(object->GetSelf());
            definition->SetFramesFromAnimatedImage(image);
            definitions.push_back(definition);
        }
    }
    ~IconSet() { hierarchy->Finalize(); }
};

TEST_F(TextIcons, TheReservedBlocksHoldExactlyTheirCodePointsAndTheNextIconFails) {
    EXPECT_EQ(CTextIconCodePoints::kCapacity, 1424);
    IconSet set(1425);
    EXPECT_TRUE(set.icons->IsDirty());
    LogCapture log;
    set.icons->Validate();
    EXPECT_TRUE(log.Has('e', "TextIcon: Failed to add Icon1424 icon, code point range exhausted."));
    EXPECT_EQ(log.Messages('e').size(), 1u);
    EXPECT_EQ(set.icons->GetIcons().size(), 1424u);
    EXPECT_FALSE(set.icons->FindIcon("Icon1424"));
    EXPECT_FALSE(HasKey("Icon1424"));
    EXPECT_FALSE(HasKey("Icon1424_FRAME_0"));
    EXPECT_TRUE(HasKey("Icon1423_FRAME_0"));
    EXPECT_EQ(set.icons->GetGlyphs().size(), 1424u);
    // Every block is used, in order, and each code point once.
    std::set<int32_t> used;
    for (const auto& entry : set.icons->GetIcons()) used.insert(entry.codePoints.begin(), entry.codePoints.end());
    EXPECT_EQ(used.size(), 1424u);
    EXPECT_EQ(*used.begin(), 0x2600);
    EXPECT_EQ(*used.rbegin(), 0x1F6FF);
    EXPECT_EQ(used.count(0x1F650), 0u) << "the gap between the fourth and fifth block stays free";
}

TEST_F(TextIcons, RemovedAndRenamedIconsLoseTheirKeysAtTheNextValidation) {
    IconSet set(2);
    set.icons->Validate();
    ASSERT_TRUE(HasKey("Icon0"));
    set.definitions[0]->Rename("Gem");
    // Outside editing the old keys stay until the next registration pass.
    EXPECT_TRUE(HasKey("Icon0"));
    set.icons->Validate();
    EXPECT_FALSE(HasKey("Icon0"));
    EXPECT_FALSE(HasKey("Icon0_FRAME_0"));
    EXPECT_TRUE(HasKey("Gem_FRAME_0"));
    set.definitions[1]->Unregister();
    set.icons->Validate();
    EXPECT_FALSE(HasKey("Icon1"));
    EXPECT_EQ(set.icons->GetIcons().size(), 1u);
}

TEST_F(TextIcons, InAnEditingHierarchyAChangedIconIsRegisteredAgainAtOnce) {
    IconSet set(1, true);
    set.icons->Validate();
    ASSERT_EQ(set.icons->GetIcons()[0].codePoints.size(), 1u);
    SAnimatedImage image;
    image.width = image.height = 16;
    image.sources.push_back({"dot.png", 16, 16, 0, 0});
    image.frames = {{0, 0, 0, 8, 8, 100}, {0, 8, 8, 8, 8, 100}};
    set.definitions[0]->SetFramesFromAnimatedImage(image);
    EXPECT_FALSE(HasKey("Icon0_FRAME_1"));
    set.definitions[0]->NotifyChanged();
    EXPECT_FALSE(set.icons->IsDirty());
    ASSERT_EQ(set.icons->GetIcons()[0].codePoints.size(), 2u);
    EXPECT_TRUE(HasKey("Icon0_FRAME_1"));
    EXPECT_EQ(set.icons->GetIcons()[0].totalDuration, 200);
    EXPECT_EQ(set.icons->GetGlyphs().size(), 2u);
    // Outside editing the same change waits for the next registration pass.
    IconSet running(1);
    running.icons->Validate();
    running.definitions[0]->SetFramesFromAnimatedImage(image);
    running.definitions[0]->NotifyChanged();
    EXPECT_EQ(running.icons->GetIcons()[0].codePoints.size(), 1u);
    running.icons->RefreshIcons();
    EXPECT_EQ(running.icons->GetIcons()[0].codePoints.size(), 1u);
    EXPECT_EQ(running.icons->GetGlyphs().size(), 1u) << "only frames with a code point get a glyph";
}

TEST_F(TextIcons, DescriptionFramesOutsideTheirSourcesAreSkipped) {
    IconSet set(1);
    SAnimatedImage image;
    image.width = image.height = 16;
    image.sources.push_back({"dot.png", 16, 16, 0, 0});
    image.frames = {
        {0, 0, 0, 16, 16, 100},    // whole source
        {3, 0, 0, 16, 16, 100},    // source index past the list
        {-1, 0, 0, 16, 16, 100},   // negative index
        {0, 10, 10, 10, 10, 100},  // reaches outside the source
        {0, -2, 0, 4, 4, 100},     // starts outside
        {0, 8, 8, 8, 8, 50},       // the lower right quarter
    };
    set.definitions[0]->SetFramesFromAnimatedImage(image);
    const std::vector<STextIconFrame>& frames = set.definitions[0]->GetFrames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].durationMs, 100);
    EXPECT_EQ(frames[1].x, 8);
    EXPECT_EQ(frames[1].durationMs, 50);
    EXPECT_EQ(frames[1].texture, "dot.png");
}

TEST_F(TextIcons, WithoutADictionaryEditorRegistrationWaits) {
    SetLocaleSystem(nullptr);
    IconSet set(1);
    set.icons->Validate();
    EXPECT_TRUE(set.icons->IsDirty());
    EXPECT_EQ(set.icons->GetIcons()[0].state, CProject_TextIcons::kPending);
    SetLocaleSystem(locale);
    set.icons->Validate();
    EXPECT_FALSE(set.icons->IsDirty());
    EXPECT_EQ(set.icons->GetIcons()[0].state, CProject_TextIcons::kRegistered);
}

TEST_F(TextIcons, ThePlayActionNeedsAnIcon) {
    std::shared_ptr<CRttiClass> object;
    CPlayTextIconAnimationAction::GetStaticTypeInfo()->CreateInstance(object, MORL_GUID(), "play");
    auto action = rtti_pointer_cast<CPlayTextIconAnimationAction>(object);
    ASSERT_TRUE(action);
    EXPECT_FALSE(action->DoFireAction());
    IconSet set(1);
    set.icons->Validate();
    action->m_Icon = set.definitions[0];
    EXPECT_TRUE(action->DoFireAction());
    EXPECT_TRUE(set.icons->GetIcons()[0].restartRequested);
}

}  // namespace
}  // namespace projecttest
