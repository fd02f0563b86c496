// The build settings classes: their registration (fields, defaults, flags),
// the rename rule, the resource-set lookups of a build, the high-resolution
// test, language packages, the platform check of a build's group, and a
// builds tree saved to a real file and loaded back.

#include "Core/Source/BuildSettings/BuildSettings_Build.h"
#include "Core/Source/EngineEnumerations.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Tests/Core/BuildSettings/BuildSettingsSupport.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/HierarchyAndObjects/EditorRecorder.h"

#include <gtest/gtest.h>

namespace bstest {
namespace {

// Class, base, and the fields it registers itself, in order.
struct ClassCase {
    const char* name;
    const char* base;
    std::vector<std::string> ownFields;
};

TEST(BuildSettingsClasses, RegisterTheirBasesAndOwnFieldsInOrder) {
    const ClassCase cases[] = {
        {"CBuildSettings", "CHierarchyObject", {}},
        {"CBuildSettings_Root", "CHierarchyRoot", {}},
        {"CBuildSettings_BuildDefinitions", "CBuildSettings", {"Multivalue Groups"}},
        {"CBuildSettings_ResSetDefinitions", "CBuildSettings", {}},
        {"CBuildSettings_ResSetGroup", "CBuildSettings", {"Target platform"}},
        {"CBuildSettings_ResourcesSetBase",
         "CBuildSettings",
         {"Supported devices", "Use custom multivalue groups", "Multivalue Groups"}},
        {"CBuildSettings_Textures", "CBuildSettings_ResourcesSetBase", {}},
        {"CBuildSettings_Fonts",
         "CBuildSettings_Textures",
         {"Fonts Definitions File", "Dafault GenSize Factor", "Font Atlas Format.Use Zarnel Texture Format",
          "Clear redundant gensizes"}},
        {"CBuildSettings_Texts", "CBuildSettings_Fonts", {"Text Files"}},
        {"CBuildSettings_Sounds", "CBuildSettings_Texts", {}},
        {"CBuildSettings_Videos", "CBuildSettings_Sounds", {}},
        {"CBuildSettings_ResourcesSet", "CBuildSettings_Videos", {}},
        {"CBuildSettings_ResSetLoadInfo", "CBuildSettings_ResourcesSet", {"Packages", "LocPackages", "Crop43FSVid"}},
        {"CBuildSettings_Parameters", "CBuildSettings", {}},
        {"CBuildSettings_Build",
         "CBuildSettings_Parameters",
         {"Platform", "Multivalue Groups", "Resources Sets Group"}},
        {"CBuildSettings_LoadInfo", "CBuildSettings_Build", {"Lang Packages"}},
        {"CBuildSettings_ResourcesLocation", "CBuildSettings", {"Path"}},
        {"CBuildSettings_Deployment", "CBuildSettings", {"Files to copy", "Nant file", "Nant targets"}},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClassTypeInfoPtr type = CMorl::Morl()->FindClassType(c.name);
        ASSERT_TRUE(type);
        ASSERT_TRUE(type->GetBaseClass());
        EXPECT_EQ(type->GetBaseClass()->GetName(), c.base);
        if (c.ownFields.empty()) continue;
        std::vector<std::string> own;
        for (const FieldPtr& field : type->GetOwnFields()) own.push_back(field->GetFullName());
        EXPECT_EQ(own, c.ownFields);
    }
    // A class's registered fields follow its base class's fields.
    ClassTypeInfoPtr set = CMorl::Morl()->FindClassType("CBuildSettings_ResSetLoadInfo");
    ClassTypeInfoPtr base = CMorl::Morl()->FindClassType("CBuildSettings_ResourcesSet");
    ASSERT_TRUE(set && base);
    ASSERT_EQ(set->GetFieldCount(), base->GetFieldCount() + 3);
    for (size_t i = 0; i < base->GetFieldCount(); ++i)
        EXPECT_EQ(set->GetField(i)->GetFullName(), base->GetField(i)->GetFullName());
    // The resource-set chain starts after the fields of every build settings object.
    ClassTypeInfoPtr common = CMorl::Morl()->FindClassType("CBuildSettings");
    ASSERT_TRUE(common);
    EXPECT_EQ(set->GetField(common->GetFieldCount())->GetName(), "Supported devices");
}

// Field metadata: category, description and flags of a sample per class.
struct FieldCase {
    const char* className;
    const char* fullName;
    const char* category;
    uint32_t flags;
    const char* description;
};

TEST(BuildSettingsClasses, FieldsCarryTheirEditorTexts) {
    const FieldCase cases[] = {
        {"CBuildSettings_BuildDefinitions", "Multivalue Groups", "", 0x20,
         "Definition of all possible multivalue groups in this project"},
        {"CBuildSettings_ResSetGroup", "Target platform", "", 0x60,
         "Platform on which this resources settings should be applied"},
        {"CBuildSettings_ResourcesSet", "Supported devices", "", 0x60,
         "Devices on which this resources set will be loaded"},
        {"CBuildSettings_ResourcesSet", "Use custom multivalue groups", "Maps", 0x20,
         "If checked, resources set uses own maps with properties values set for specified groups"},
        // Lists are marked by the reflection system itself (0x20).
        {"CBuildSettings_ResSetLoadInfo", "Packages", "", 0x21, ""},
        {"CBuildSettings_Build", "CE", "Parameters", 0x20, "Include CE maps and resources. Command line param: -CE 1"},
        {"CBuildSettings_Build", "Included Game Contents", "Parameters", 0x60, ""},
        {"CBuildSettings_Build", "Rate My App Mode", "Parameters", 0x60, "Command line param: -RATE_MY_APP_MODE"},
        {"CBuildSettings_Build", "Tracking Period", "Tracking", 0x20,
         "Period counted in days when event tracking is enabled (max value 28). Command line param: "
         "-REPORTING_PERIOD 0-28"},
        {"CBuildSettings_Build", "Platform", "", 0x60, "Platform on which build will be launched"},
        {"CBuildSettings_LoadInfo", "Lang Packages", "", 0x21, ""},
        {"CBuildSettings_Deployment", "Nant file", "", 0x20, ""},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + c.fullName);
        ClassTypeInfoPtr type = CMorl::Morl()->FindClassType(c.className);
        ASSERT_TRUE(type);
        FieldPtr field = type->FindField(c.fullName);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetCategory(), c.category);
        EXPECT_EQ(field->GetFlags() & 0x800FF, c.flags);
        EXPECT_EQ(field->GetDescription(), c.description);
    }
}

TEST(BuildSettingsClasses, NewObjectsHoldTheirDefaults) {
    Tree tree;
    auto definitions =
        tree.Make<CBuildSettings_BuildDefinitions>("CBuildSettings_BuildDefinitions", "BuildsDefinitons");
    ASSERT_TRUE(definitions);
    EXPECT_EQ(definitions->GetMultivalueGroups(), (std::vector<std::string>{"Tablet", "Smallscreen"}));

    auto build = tree.Make<CBuildSettings_Build>("CBuildSettings_Build", "release");
    ASSERT_TRUE(build);
    EXPECT_EQ(build->GetPlatform(), 0);
    EXPECT_FALSE(build->GetResourcesSetsGroup());
    EXPECT_TRUE(build->m_CE);
    EXPECT_TRUE(build->m_FinalQuality);
    EXPECT_TRUE(build->m_StrategyGuide);
    EXPECT_FALSE(build->IsLocKit());
    EXPECT_EQ(build->m_Languages, "all");
    EXPECT_EQ(build->m_Publisher, "OW");
    EXPECT_EQ(build->m_PackagesSavePath, "zarnelbuild/packs/");
    EXPECT_EQ(build->GetRateMyAppMode(), 0);
    EXPECT_FALSE(build->GetLandingPage());
    EXPECT_FALSE(build->GetEngagementScreen());

    // Editor answers.
    struct Flags {
        const char* className;
        bool flag1, flag3;
        const char* childClass;
        const char* childLabel;
    };
    const Flags flags[] = {
        {"CBuildSettings_Build", true, false, nullptr, nullptr},
        {"CBuildSettings_LoadInfo", true, false, nullptr, nullptr},
        {"CBuildSettings_ResSetGroup", true, true, "CBuildSettings_ResourcesSet", "Resources Set"},
        {"CBuildSettings_ResourcesSet", true, false, nullptr, nullptr},
        {"CBuildSettings_ResSetLoadInfo", true, false, nullptr, nullptr},
        {"CBuildSettings_BuildDefinitions", false, false, "CBuildSettings_Build", "Build"},
        {"CBuildSettings_ResSetDefinitions", false, false, "CBuildSettings_ResSetGroup", "Resources Sets Group"},
        {"CBuildSettings_Parameters", false, false, nullptr, nullptr},
        {"CBuildSettings_Deployment", false, false, nullptr, nullptr},
    };
    for (const Flags& f : flags) {
        SCOPED_TRACE(f.className);
        auto object = tree.Make<CBuildSettings>(f.className, "probe");
        ASSERT_TRUE(object);
        EXPECT_EQ(object->GetEditorFlag1(), f.flag1);
        EXPECT_EQ(object->GetEditorFlag2(), f.flag1);
        EXPECT_EQ(object->GetEditorFlag3(), f.flag3);
        PossibleChildren children;
        object->GetPossibleChildren(children);
        if (f.childClass)
            EXPECT_EQ(children, (PossibleChildren{{f.childClass, f.childLabel}}));
        else
            EXPECT_TRUE(children.empty());
        tree->DestroyObject(object->GetObjectSelf());
    }
}

TEST(BuildSettingsClasses, RenameShrinksRunsOfUnderscores) {
    Tree tree;
    auto group = tree.Group(0, "plain");
    ASSERT_TRUE(group);
    const std::pair<const char*, const char*> cases[] = {
        {"a__b___c", "a_b_c"}, {"a_b", "a_b"}, {"____", "_"}, {"x__", "x_"}, {"no underscores", "no underscores"}};
    for (const auto& [requested, expected] : cases) {
        EXPECT_TRUE(group->Rename(requested));
        EXPECT_EQ(group->GetName(), expected) << requested;
    }
    // The factory's name setter keeps the name as given.
    auto set = tree.Make<CBuildSettings_ResourcesSet>("CBuildSettings_ResourcesSet", "x__y", group->GetObjectSelf());
    ASSERT_TRUE(set);
    EXPECT_EQ(set->GetName(), "x__y");
}

TEST(BuildLookups, DefaultSetIsMadeOnceWithTheGroupsDevicesAndMediaDefaults) {
    ScopedDeviceTypes devices(
        {{"ipad", EPlatform::iOS, {}}, {"windows", EPlatform::Windows, {}}, {"iphone", EPlatform::iOS, {}}});
    Tree tree;
    auto group = tree.Group(EPlatform::iOS);
    auto build = tree.Make<CBuildSettings_Build>("CBuildSettings_Build", "release");
    ASSERT_TRUE(group && build);
    build->SetResourcesSetsGroup(group);
    ASSERT_EQ(build->GetResourcesSetsGroup(), group);

    zk::TestSupport::LogCapture log;
    std::shared_ptr<CBuildSettings_ResourcesSet> made = build->GetResourcesSet("default");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetName(), "default");
    EXPECT_EQ(made->GetParentRaw(), group.get());
    EXPECT_EQ(made->GetSupportedDevices(), (std::vector<std::string>{"ipad", "iphone"}));
    // The media defaults of an iOS set.
    EXPECT_EQ(made->m_TextFiles, (std::vector<std::string>{"text.xml", "text_ios.xml"}));
    EXPECT_EQ(made->m_FontsDefinitionsFile, "fonts.morlfont");
    EXPECT_FLOAT_EQ(made->GetMaxZoomFactor(ESceneType::HO), 2.0f);
    EXPECT_EQ(made->GetPreset(ESoundCategory::Music),
              CBuildSettings_Sounds::GetPresetIndex("iOS Music - High Quality"));
    EXPECT_EQ(made->GetVideoSettings().m_Container, EVideoContainer::WEBM);

    EXPECT_EQ(build->GetResourcesSet("default"), made);
    EXPECT_EQ(group->GetChildCount(), 1u);
    EXPECT_FALSE(log.Has('e', "Resources Set not found"));

    // Another spelling is no default: logged, nothing made.
    EXPECT_FALSE(build->GetResourcesSet("Default"));
    EXPECT_TRUE(log.Has('e', "Resources Set not found"));
    EXPECT_EQ(group->GetChildCount(), 1u);
}

TEST(BuildLookups, BuildWithoutGroupAnswersNothingQuietly) {
    ScopedDeviceTypes devices({{"windows", EPlatform::Windows, {{"HD", "1"}}}});
    Tree tree;
    auto build = tree.Make<CBuildSettings_Build>("CBuildSettings_Build", "release");
    ASSERT_TRUE(build);
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(build->GetResourcesSet("default"));
    EXPECT_FALSE(build->GetResourcesSet("windows"));
    EXPECT_EQ(build->GetResourcesSetsCount(), 0u);
    EXPECT_FALSE(build->GetResourcesSetAt(0));
    EXPECT_FALSE(build->GetResourcesSetForDevice("windows"));
    EXPECT_FALSE(build->IsHDAvailable());
    EXPECT_TRUE(log.Empty());

    // A group that was destroyed counts as unset.
    auto group = tree.Group(0);
    tree.Make<CBuildSettings_ResourcesSet>("CBuildSettings_ResourcesSet", "windows", group->GetObjectSelf());
    build->SetResourcesSetsGroup(group);
    EXPECT_EQ(build->GetResourcesSetsCount(), 1u);
    tree->DestroyObject(group->GetObjectSelf());
    group.reset();
    EXPECT_FALSE(build->GetResourcesSetsGroup());
    EXPECT_EQ(build->GetResourcesSetsCount(), 0u);
}

TEST(BuildLookups, SetsByIndexSkipChildrenOfOtherClasses) {
    Tree tree;
    auto group = tree.Group(0);
    auto build = tree.Make<CBuildSettings_Build>("CBuildSettings_Build", "release");
    build->SetResourcesSetsGroup(group);
    auto first = tree.Make<CBuildSettings_ResourcesSet>("CBuildSettings_ResourcesSet", "first", group->GetObjectSelf());
    tree.Make<CBuildSettings>("CBuildSettings_Deployment", "stranger", group->GetObjectSelf());
    auto last =
        tree.Make<CBuildSettings_ResSetLoadInfo>("CBuildSettings_ResSetLoadInfo", "last", group->GetObjectSelf());
    ASSERT_TRUE(first && last);
    EXPECT_EQ(build->GetResourcesSetsCount(), 2u);
    EXPECT_EQ(build->GetResourcesSetAt(0), first);
    EXPECT_FALSE(build->GetResourcesSetAt(1));
    EXPECT_EQ(build->GetResourcesSetAt(2), last);
    EXPECT_FALSE(build->GetResourcesSetAt(3));
    // A name of another class is not a set.
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(build->GetResourcesSet("stranger"));
    EXPECT_TRUE(log.Has('e', "Resources Set not found"));
    EXPECT_EQ(build->GetResourcesSet("first"), first);
}

TEST(BuildLookups, SetForDeviceIsTheFirstSupportingItOrElseTheLast) {
    Tree tree;
    auto group = tree.Group(0);
    auto build = tree.Make<CBuildSettings_LoadInfo>("CBuildSettings_LoadInfo", "release");
    build->SetResourcesSetsGroup(group);
    EXPECT_FALSE(build->GetResourcesSetForDevice("windows"));  // empty group

    auto hd = tree.Make<CBuildSettings_ResSetLoadInfo>("CBuildSettings_ResSetLoadInfo", "hd", group->GetObjectSelf());
    auto plain =
        tree.Make<CBuildSettings_ResSetLoadInfo>("CBuildSettings_ResSetLoadInfo", "sd", group->GetObjectSelf());
    // A set nested below another comes right after its parent.
    auto nested =
        tree.Make<CBuildSettings_ResSetLoadInfo>("CBuildSettings_ResSetLoadInfo", "nested", hd->GetObjectSelf());
    // Edited sets are no load information and are never chosen.
    auto edited =
        tree.Make<CBuildSettings_ResourcesSet>("CBuildSettings_ResourcesSet", "edited", group->GetObjectSelf());
    hd->m_SupportedDevices = {"windows_1080p"};
    nested->m_SupportedDevices = {"windows_900p", "windows"};
    plain->m_SupportedDevices = {"windows"};
    edited->m_SupportedDevices = {"windows_720p"};

    const std::pair<const char*, std::shared_ptr<CBuildSettings_ResSetLoadInfo>> cases[] = {
        {"windows_1080p", hd},    {"windows", nested},
        {"windows_900p", nested}, {"Windows", plain},  // exact comparison: no match, the last set
        {"windows_720p", plain},  {"", plain}};
    for (const auto& [device, expected] : cases) EXPECT_EQ(build->GetResourcesSetForDevice(device), expected) << device;
}

TEST(BuildLookups, HighResolutionFollowsTheHDKeyOfSupportedDevices) {
    struct Case {
        const char* hd;  // null: no key
        bool expected;
    };
    const Case cases[] = {{nullptr, false}, {"0", false},   {"false", false}, {"no", false}, {"", false},
                          {"1", true},      {"True", true}, {"true", true},   {"t", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hd ? c.hd : "(missing)");
        std::map<std::string, std::string> values;
        if (c.hd) values["HD"] = c.hd;
        ScopedDeviceTypes devices({{"windows", EPlatform::Windows, {}}, {"windows_1080p", EPlatform::Windows, values}});
        Tree tree;
        auto group = tree.Group(0);
        auto build = tree.Make<CBuildSettings_Build>("CBuildSettings_Build", "release");
        build->SetResourcesSetsGroup(group);
        auto sd = tree.Make<CBuildSettings_ResourcesSet>("CBuildSettings_ResourcesSet", "sd", group->GetObjectSelf());
        auto hd = tree.Make<CBuildSettings_ResourcesSet>("CBuildSettings_ResourcesSet", "hd", group->GetObjectSelf());
        sd->m_SupportedDevices = {"windows", "unknown_device"};
        hd->m_SupportedDevices = {"unknown_device", "windows_1080p"};
        EXPECT_FALSE(sd->IsHDSupported());
        EXPECT_EQ(hd->IsHDSupported(), c.expected);
        EXPECT_EQ(build->IsHDAvailable(), c.expected);
    }
}

TEST(BuildLookups, LanguagePackagesTakeTheLastEntryPerLanguage) {
    Tree tree;
    auto info = tree.Make<CBuildSettings_LoadInfo>("CBuildSettings_LoadInfo", "release");
    ASSERT_TRUE(info);
    std::map<std::string, std::vector<std::string>> packages{{"stale", {"x"}}};
    info->GetLangPackages(packages);
    EXPECT_TRUE(packages.empty());

    info->m_LangPackages = {"de;de_texts;de_voice", "fr", "de;de_new", " en ; en_a ;; en_b\t", ";;", "pl;"};
    info->GetLangPackages(packages);
    const std::map<std::string, std::vector<std::string>> expected{{"de", {"de_new"}}, {"en", {"en_a", "en_b"}}};
    EXPECT_EQ(packages, expected);
}

TEST(BuildEditing, GroupOfAnotherPlatformWarnsTheEditorAndStaysSet) {
    Tree tree;
    auto ios = tree.Group(EPlatform::iOS, "ios");
    auto windows = tree.Group(EPlatform::Windows, "windows");
    auto build = tree.Make<CBuildSettings_Build>("CBuildSettings_Build", "release");
    ASSERT_TRUE(ios && windows && build);

    // Without an editor nothing is reported and nothing fails.
    ASSERT_TRUE(Property(*build, "", "Resources Sets Group")->SetGuid(*ios->GetGuid()));
    EXPECT_EQ(build->GetResourcesSetsGroup(), ios);

    scenetest::ScopedEditor editor;
    ASSERT_TRUE(Property(*build, "", "Resources Sets Group")->SetGuid(*windows->GetGuid()));
    EXPECT_TRUE(editor->notifications.empty());

    ASSERT_TRUE(Property(*build, "", "Resources Sets Group")->SetGuid(*ios->GetGuid()));
    ASSERT_EQ(editor->notifications.size(), 1u);
    EXPECT_EQ(editor->notifications[0].severity, 1);
    EXPECT_EQ(editor->notifications[0].title, "Wrong Resources Sets Group");
    EXPECT_EQ(editor->notifications[0].text,
              "Resources Sets Group added to build defines different platform (iOS) than build (Windows)");
    EXPECT_EQ(build->GetResourcesSetsGroup(), ios);

    // Other fields never check the group.
    ASSERT_TRUE(Property(*build, "", "Platform")->SetInt32(EPlatform::Linux));
    EXPECT_EQ(editor->notifications.size(), 1u);
}

TEST(BuildSettingsFile, BuildsTreeRoundTripsThroughMapAndBinaryFiles) {
    ScopedDeviceTypes devices({{"android_phone", EPlatform::Android, {}}});
    for (const bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "binary" : "map");
        ZarnelTest::TempFolder folder;
        const std::string path = folder / (binary ? "loadinfo.morlbin" : "project_test.zarnelbuilds");
        {
            Tree tree;
            auto sets = tree.Make<CBuildSettings>("CBuildSettings_ResSetDefinitions", "ResourcesSetsDefinitons");
            auto builds = tree.Make<CBuildSettings>("CBuildSettings_BuildDefinitions", "BuildsDefinitons");
            auto group =
                tree.Make<CBuildSettings_ResSetGroup>("CBuildSettings_ResSetGroup", "android", sets->GetObjectSelf());
            group->SetTargetPlatform(EPlatform::Android);
            auto set =
                tree.Make<CBuildSettings_ResourcesSet>("CBuildSettings_ResourcesSet", "phones", group->GetObjectSelf());
            set->SetDefaults();
            set->m_Video.m_Reserved[2] = 77;  // an unregistered member is not stored
            auto build = tree.Make<CBuildSettings_Build>("CBuildSettings_Build", "release", builds->GetObjectSelf());
            build->SetPlatform(EPlatform::Android);
            build->SetMultivalueGroups({"Tablet"});
            build->SetResourcesSetsGroup(group);
            build->m_Languages = "en;de";
            build->m_LocKit = true;
            ASSERT_TRUE(binary ? tree->SaveToStream(path) : tree->Save(path, ""));
        }
        Tree loaded;
        ASSERT_TRUE(binary ? loaded->LoadFromStream(path, true) : loaded->Load(path, true));
        HierarchyObjectPtr root = loaded->GetRoot();
        ASSERT_TRUE(root);
        auto builds = root->FindChild("BuildsDefinitons");
        auto sets = root->FindChild("ResourcesSetsDefinitons");
        ASSERT_TRUE(builds && sets);
        auto build = As<CBuildSettings_Build>(builds->FindChild("release"));
        auto group = As<CBuildSettings_ResSetGroup>(sets->FindChild("android"));
        ASSERT_TRUE(build && group);
        EXPECT_EQ(build->GetPlatform(), EPlatform::Android);
        EXPECT_EQ(build->GetMultivalueGroups(), std::vector<std::string>{"Tablet"});
        EXPECT_EQ(build->m_Languages, "en;de");
        EXPECT_TRUE(build->IsLocKit());
        EXPECT_EQ(build->GetResourcesSetsGroup(), group);
        EXPECT_EQ(group->GetTargetPlatform(), EPlatform::Android);
        auto set = build->GetResourcesSet("phones");
        ASSERT_TRUE(set);
        EXPECT_EQ(set->GetSupportedDevices(), std::vector<std::string>{"android_phone"});
        EXPECT_EQ(set->GetAtlasFormat(0).m_ContainerFormat, ETextureContainer::PKM);
        EXPECT_EQ(set->GetAtlasFormat(0).m_FrameSize, 4);
        EXPECT_EQ(set->GetPreset(ESoundCategory::Music),
                  CBuildSettings_Sounds::GetPresetIndex("Android Music - Medium Quality"));
        EXPECT_TRUE(set->GetAudioSettings(ESoundCategory::Music).m_Mono);
        EXPECT_FLOAT_EQ(set->GetVideoSettings().m_ScaleFromOriginal, 0.375f);
        EXPECT_EQ(set->GetFullscreenVideoSettings().m_Reserved[2], -1);
        EXPECT_EQ(build->GetResourcesSetsCount(), 1u);
    }
}

}  // namespace
}  // namespace bstest
