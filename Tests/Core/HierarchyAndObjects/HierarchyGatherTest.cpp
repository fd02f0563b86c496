// What a hierarchy gathers for the resource reports (sound descriptions and
// text keys, item names with textures, text keys the dictionary lacks) and
// handing objects to the project for destruction after its update.

#include "Core/Source/FileSystem/DataServices.h"
#include "Core/Source/Localization/LocaleEditor.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/HierarchyAndObjects/ServiceTestClasses.h"

#include <gtest/gtest.h>

#include <fstream>

namespace servicetest {

// An object with a shown text (a dictionary key) and a file name.
class CGatherSign : public CHierarchyObject {
    ZK_RTTI_CLASS(CGatherSign)

public:
    std::string caption;  // "Caption"
    std::string sound;    // "Sound"
};

ZK_RTTI_IMPLEMENT(CGatherSign, CHierarchyObject, 0)

bool CGatherSign::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CGatherSign> fields(type);
    fields.Field("Caption", &CGatherSign::caption, kFieldDisplayedText);
    fields.Field("Sound", &CGatherSign::sound, kFieldResourceName);
    return true;
}

namespace {

using Texts = std::vector<std::string>;

class HierarchyGatherTest : public ::testing::Test {
protected:
    void SetUp() override {
        hierarchy = MakeHierarchy("Hall");
        root = hierarchy->GetRoot();
    }
    void TearDown() override { hierarchy->Finalize(); }

    std::shared_ptr<CGatherSign> Sign(const std::string& name, const std::string& caption,
                                      const std::string& sound = "") {
        auto sign = Make<CGatherSign>(hierarchy, name, root);
        sign->caption = caption;
        sign->sound = sound;
        return sign;
    }
    HierarchyObjectPtr Item(const char* className, const std::string& name,
                            const std::vector<std::pair<const char*, std::string>>& values) {
        HierarchyObjectPtr item = hierarchy->CreateObject(className, name, root);
        EXPECT_TRUE(item) << className;
        for (const auto& [field, value] : values) {
            std::shared_ptr<IProperty> property = item->FindProperty(field, "");
            EXPECT_TRUE(property && property->SetString(value)) << field;
        }
        return item;
    }

    std::shared_ptr<CHierarchy> hierarchy;
    HierarchyObjectPtr root;
};

TEST_F(HierarchyGatherTest, SoundsAndTextsFromTextKeysAndSoundFileNames) {
    ZarnelTest::TempFolder folder;
    std::filesystem::create_directories(folder / "Game/sfx");
    for (const char* file : {"Game/DOOR_TEXT.snd", "Game/sfx/creak.snd", "Game/sfx/wind.ogg"})
        std::ofstream(folder / file) << "sound";
    SDataServicesSetup setup;
    const std::string base = folder / "engine";
    setup.optionBaseName = base.c_str();
    setup.overrides = {{"FileSystem.RootPaths", folder / "Game"}, {"FileSystem.NoPacks", "1"}};
    ASSERT_TRUE(InitializeDataServices(setup));

    Sign("Door", "DOOR_TEXT", "creak.snd");
    Sign("Window", "WINDOW_TEXT", "missing.snd");  // neither sound exists
    Sign("Wind", "", "wind.ogg");                  // not a sound description
    Sign("Long", std::string(200, 'L'));           // too long to name a sound

    Texts sounds, texts;
    hierarchy->GatherSoundsAndTexts(sounds, texts);
    FinalizeDataServices();

    EXPECT_EQ(sounds, (Texts{"DOOR_TEXT.snd", "creak.snd"}));
    EXPECT_EQ(texts, (Texts{"DOOR_TEXT", "WINDOW_TEXT", "", std::string(200, 'L')}));
}

TEST_F(HierarchyGatherTest, ItemTexturesKeepNamesAndTexturesParallel) {
    Item("CHOItem", "Key", {{"HO Item name", "Key"}, {"Texture Name", "key.png"}});
    Item("CHOItem", "Ghost", {{"HO Item name", "Ghost"}});  // no texture: no pair
    Item("CItem", "Coins", {{"Item name (multiple instances)", "Coins"}, {"Texture Name", "coin.png"}});
    Item("CItem", "Gem",
         {{"Item name", "Gem"}, {"Item name (multiple instances)", "Gems"}, {"Texture Name", "gem.png"}});
    Item("CItem", "Bare", {{"Item name", "Bare"}});
    Item("CItemV2Def", "Lamp", {{"Item Name", "Lamp"}, {"Default Texture Name", "lamp.png"}});

    Texts names{"Earlier"}, textures{"earlier.png"};
    hierarchy->GatherItemTextures(names, textures);
    // Coins keeps the item's default name, "NO NAME", beside its own.
    EXPECT_EQ(names, (Texts{"Earlier", "Key", "NO NAME", "Coins", "Gem", "Gems", "Lamp"}));
    EXPECT_EQ(textures, (Texts{"earlier.png", "key.png", "coin.png", "coin.png", "gem.png", "gem.png", "lamp.png"}));
}

TEST_F(HierarchyGatherTest, MissingTextKeysAreListedWithPathAndField) {
    std::shared_ptr<ILocaleSystem> previous = GetLocaleSystem();
    std::shared_ptr<ILocaleSystem> locale = CreateLocaleSystem();
    ASSERT_TRUE(locale && locale->GetEditor());
    locale->GetEditor()->ReplaceDictionary({{"DOOR_TEXT", "A door"}, {"WINDOW_TEXT", "A window"}});
    SetLocaleSystem(locale);

    Sign("Door", "DOOR_TEXT");
    Sign("Window", "WINDOW_TEXT");
    Sign("Blank", "");
    std::string allKnown;
    hierarchy->GatherMissingTextKeys(allKnown);

    auto gate = Sign("Gate", "GATE_TEXT");
    std::string report = "before\n";
    hierarchy->GatherMissingTextKeys(report);
    SetLocaleSystem(previous);

    EXPECT_EQ(allKnown, "\n\n");
    EXPECT_EQ(report, "before\n" + gate->GetPath() + ";\tCaption;\tGATE_TEXT\n\n\n");
}

TEST_F(HierarchyGatherTest, PassedObjectsDieAfterTheProjectUpdateOrAtOnceWithoutProject) {
    auto early = Make<CServiceLamp>(hierarchy, "Early", root);
    hierarchy->PassToProject(early);
    EXPECT_FALSE(early->IsInitialized()) << "without a project the hierarchy destroys it";

    std::shared_ptr<CHierarchy> projectHierarchy = MakeHierarchy("Project");
    auto project = Make<CProject>(projectHierarchy, "Project", projectHierarchy->GetRoot());
    ASSERT_TRUE(project);
    hierarchy->SetProject(project);
    auto first = Make<CServiceLamp>(hierarchy, "First", root);
    auto second = Make<CServiceLamp>(hierarchy, "Second", root);
    hierarchy->PassToProject(first);
    hierarchy->PassToProject(second);
    hierarchy->DestroyObject(second);  // died in between: passed over
    EXPECT_TRUE(first->IsInitialized()) << "kept until the project's update";
    EXPECT_EQ(project->GetPassedObjectCount(), 2u);
    project->Update(0.0f);
    EXPECT_FALSE(first->IsInitialized());
    EXPECT_EQ(project->GetPassedObjectCount(), 0u);
    EXPECT_EQ(root->GetChildCount(), 0u);
    projectHierarchy->Finalize();
}

}  // namespace
}  // namespace servicetest
