// The registrations of the resource descriptions, text icons, difficulty
// settings and the progress bar: written into a project file by the engine's
// writer (XML and twin), loaded back with their fields; and the names of the
// login services.

#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/ProjectObjects/ProjectResources.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/ProjectObjects/ProjectTextIcons.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/BaseProgressBar.h"
#include "Tests/Support/StbReference.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace projecttest {
namespace {

using namespace zk;

void Set(const std::shared_ptr<CRttiClass>& object, const char* group, const char* name, const std::string& text) {
    std::shared_ptr<IProperty> property = object->FindProperty(name, group);
    ASSERT_TRUE(property) << group << "." << name;
    EXPECT_TRUE(property->SetFromText(text)) << name;
}

TEST(ProjectRegistrations, EachClassIsCreatedByNameAsThatClass) {
    for (const char* name : {"CProject_Resource", "CProject_Resources", "CTextIconDefinition", "CProject_TextIcons",
                             "CProject_DifficultySettings", "CBaseProgressBar"}) {
        ClassTypeInfoPtr type = CRTTISystem::FindType(name, true);
        ASSERT_TRUE(type) << name;
        std::shared_ptr<CRttiClass> object;
        type->CreateInstance(object, MORL_GUID(), "x");
        ASSERT_TRUE(object) << name;
        EXPECT_EQ(object->GetClassName(), name);
    }
    // Project classes mark their fields; the progress bar is a widget.
    EXPECT_TRUE(CProject_TextIcons::GetStaticTypeInfo()->IsKindOf(CHierarchyObject::GetStaticTypeInfo().get()));
    EXPECT_TRUE(CBaseProgressBar::GetStaticTypeInfo()->IsKindOf(CWidget::GetStaticTypeInfo().get()));
    EXPECT_TRUE(CTextIconDefinition::s_TextureField.Get());
    EXPECT_TRUE(CProject_TextIcons::s_IconsField.Get());
    EXPECT_TRUE(CProject_DifficultySettings::s_PunishmentDefinitionsField.Get());
    EXPECT_TRUE(CProject_DifficultySettings::s_TutorialGroupsField.Get());
}

class Registrations : public ::testing::TestWithParam<bool> {};

TEST_P(Registrations, FieldsLoadFromTheProjectFile) {
    const bool twin = GetParam();
    ProjectWorld world;
    // The icon's image exists: a definition whose image cannot be read
    // clears its texture when it loads.
    {
        std::vector<uint8_t> pixels(4 * 4 * 4, 0x80);
        std::vector<uint8_t> png;
        stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, 4, 4, 4, pixels.data(), 16);
        std::ofstream(world.Game() + "/coin.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    {
        ProjectBuilder builder;
        auto resources = builder.Add<CProject_Resources>("resources");
        auto resource = builder.Add<CProject_Resource>("wall.png", resources->GetObjectSelf());
        Set(resource, "", "Resource type", "3");
        Set(resource, "", "ErrorMessages", "too big");
        auto icons = builder.Add<CProject_TextIcons>("TextIcons");
        auto coin = builder.Add<CTextIconDefinition>("coin", icons->GetObjectSelf());
        Set(coin, "", "Texture", "coin.png");
        Set(coin, "", "Ignore Font Color", "0");
        Set(coin, "", "Base Line", "2.5");
        auto difficulty = builder.Add<CProject_DifficultySettings>("Difficulty");
        Set(difficulty, "", "Custom difficulty level name", "DIFFICULTY_CUSTOM");
        auto bar = builder.Add<CBaseProgressBar>("loading");
        Set(bar, "", "Value", "0.75");
        builder.SaveProject(world.Game(), twin);
    }
    world.Start();
    std::shared_ptr<CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    std::shared_ptr<CHierarchy> hierarchy = project->GetOwnerHierarchy();

    auto resource = FindAs<CProject_Resource>(hierarchy, "wall.png");
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->GetResourceType(), 3);
    EXPECT_EQ(resource->GetErrorMessages(), std::vector<std::string>{"too big"});
    EXPECT_TRUE(FindAs<CProject_Resources>(hierarchy, "resources"));
    auto coin = FindAs<CTextIconDefinition>(hierarchy, "coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->GetTexture(), "coin.png");
    EXPECT_EQ(coin->GetFrames().size(), 1u);
    EXPECT_FALSE(coin->GetIgnoreFontColor());
    EXPECT_FALSE(coin->GetUseFontSize());
    EXPECT_FLOAT_EQ(coin->GetBaseLine(), 2.5f);
    EXPECT_TRUE(FindAs<CProject_TextIcons>(hierarchy, "TextIcons"));
    auto difficulty = FindAs<CProject_DifficultySettings>(hierarchy, "Difficulty");
    ASSERT_TRUE(difficulty);
    EXPECT_EQ(difficulty->GetCustomLevelName(), "DIFFICULTY_CUSTOM");
    auto bar = FindAs<CBaseProgressBar>(hierarchy, "loading");
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.75f);
    project->Close(false);
}

INSTANTIATE_TEST_SUITE_P(XmlAndTwin, Registrations, ::testing::Values(false, true));

TEST(ProgressBar, ValuesAreKeptWithinZeroAndOne) {
    std::shared_ptr<CRttiClass> object;
    CBaseProgressBar::GetStaticTypeInfo()->CreateInstance(object, MORL_GUID(), "bar");
    auto bar = rtti_pointer_cast<CBaseProgressBar>(object);
    ASSERT_TRUE(bar);
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {7.0f, 1.0f}, {1.0f, 1.0f}};
    for (const auto& [in, kept] : cases) {
        bar->SetValue(in);
        EXPECT_FLOAT_EQ(bar->GetValue(), kept) << in;
    }
}

TEST(Credentials, NamesAndTheErrorForOtherIdentifiers) {
    const std::pair<int32_t, const char*> cases[] = {{0, "None"},       {1, "GameCenter"}, {2, "Facebook"},
                                                     {3, "GameCircle"}, {4, "Steam"},      {5, "GooglePlayGames"},
                                                     {6, "XboxOne"}};
    for (const auto& [id, name] : cases) EXPECT_EQ(Credentials::ToString(id), name);
    for (int32_t id : {7, -1}) {
        LogCapture log;
        EXPECT_EQ(Credentials::ToString(id), "None") << id;
        EXPECT_TRUE(log.Has('e', "Credentials::ToString: '" + std::to_string(id) + "' is not valid identifier.")) << id;
    }
}

}  // namespace
}  // namespace projecttest
