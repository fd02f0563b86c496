// The load information: read from "loadinfo.morlbin" bytes made from a build,
// derived from a build definition, and the resource set chosen per device.
#include "Core/Source/BuildSystem/FileSystemLoadInfo.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Tests/Core/BuildSystem/BuildSystemTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace buildtest;

const std::vector<SetSpec> kTwoSets = {
    {"full_hd", {"windows_1080p"}, {"Game", "Big"}, {"Voice"}, {}},
    {"standard", {"windows", "mac"}, {"Game", "Small"}, {}, {}},
};

std::string ChosenSet(CLoadInfo& info) {
    return info.GetResourcesSetLoadInfo() ? info.GetResourcesSetLoadInfo()->GetName() : std::string("<none>");
}

TEST(LoadInfo, TheResourceSetIsChosenForTheRunningDevice) {
    const std::string file = MakeLoadInfoFile(kTwoSets, {"de;Game_de.mor", "fr;Game_fr.mor;Voice_fr.mor"});
    ASSERT_FALSE(file.empty());
    struct Case {
        const char* device;
        const char* sdDevice;  // null: the device has no "SDDevice"
        bool hdOff;
        const char* chosen;
    } cases[] = {
        {"windows_1080p", nullptr, false, "full_hd"},   {"mac", nullptr, false, "standard"},
        {"windows_900p", nullptr, false, "standard"},    // not listed: the last set
        {"windows_1080p", "windows", false, "full_hd"},  // high resolution still on
        {"windows_1080p", "windows", true, "standard"}, {"windows_1080p", nullptr, true, "full_hd"},
    };
    std::shared_ptr<CProfileManager> profiles = CProfileManager::CreateInstance();
    for (const Case& c : cases) {
        Device device{c.device, {}};
        if (c.sdDevice) device.values["SDDevice"] = c.sdDevice;
        ScopedDevice scope(device);
        profiles->SetHDEnabled(!c.hdOff);
        CLoadInfo info;
        EXPECT_TRUE(info.LoadFromStream(ReaderOf(file))) << c.device;
        EXPECT_TRUE(info.IsValid());
        EXPECT_EQ(ChosenSet(info), c.chosen) << c.device << (c.hdOff ? " HD off" : "");
    }
    CProfileManager::DestroyInstance();

    ScopedDevice scope({"windows_1080p", {}});
    CLoadInfo info;
    ASSERT_TRUE(info.LoadFromStream(ReaderOf(file)));
    std::vector<std::string> packages, locPackages;
    ASSERT_TRUE(info.GetPackageLists(packages, locPackages));
    EXPECT_EQ(packages, (std::vector<std::string>{"Game", "Big"}));
    EXPECT_EQ(locPackages, std::vector<std::string>{"Voice"});
    std::map<std::string, std::vector<std::string>> languages;
    info.GetBuildLoadInfo()->GetLangPackages(languages);
    EXPECT_EQ(languages.at("fr"), (std::vector<std::string>{"Game_fr.mor", "Voice_fr.mor"}));
    EXPECT_EQ(info.GetBuildLoadInfo()->GetName(), "release");
}

TEST(LoadInfo, UnusableInputLeavesTheServiceNotValid) {
    const std::string good = MakeLoadInfoFile(kTwoSets);
    ASSERT_FALSE(good.empty());
    std::string damaged = good;
    damaged.resize(damaged.size() / 2);

    // A hierarchy whose first child is not the build's load settings.
    std::string otherFirst;
    {
        std::shared_ptr<CHierarchy> h = CMorl::Morl()->CreateHierarchy(true, false);
        HierarchyObjectPtr root = h->CreateObject("CHierarchyRoot", "x", {});
        h->CreateObject("CBuildSettings_Build", "release", root);
        std::shared_ptr<IStream> stream = MemoryStream::Create("x");
        ASSERT_TRUE(h->SaveToStream(StreamWriter::Create(stream, false)));
        stream->Seek(0, SeekBegin);
        otherFirst = StreamReader::Create(stream, false)->ReadAll();
        h->Finalize();
    }
    const std::string noSets = MakeLoadInfoFile({});

    ScopedDevice scope({"windows", {}});
    struct Case {
        const char* what;
        std::shared_ptr<IStreamReader> reader;
    } cases[] = {
        {"no stream", nullptr},
        {"damaged", ReaderOf(damaged)},
        {"garbage", ReaderOf("not a hierarchy at all")},
        {"first child of another class", ReaderOf(otherFirst)},
        {"group without sets", ReaderOf(noSets)},
    };
    for (const Case& c : cases) {
        CLoadInfo info;
        ASSERT_TRUE(info.LoadFromStream(ReaderOf(good)));  // a failed load replaces a good one
        EXPECT_FALSE(info.LoadFromStream(c.reader)) << c.what;
        EXPECT_FALSE(info.IsValid()) << c.what;
        EXPECT_FALSE(info.GetResourcesSetLoadInfo()) << c.what;
        std::vector<std::string> packages{"kept"}, locPackages;
        EXPECT_FALSE(info.GetPackageLists(packages, locPackages));
        EXPECT_EQ(packages, std::vector<std::string>{"kept"});
    }
}

TEST(LoadInfo, WithoutDeviceInformationNothingIsChosen) {
    const std::string file = MakeLoadInfoFile(kTwoSets);
    SetDeviceTypeInfo(nullptr);
    CLoadInfo info;
    EXPECT_FALSE(info.LoadFromStream(ReaderOf(file)));
    EXPECT_FALSE(info.IsValid());
}

TEST(LoadInfo, ABuildDefinitionGivesLoadSettingsForTheNamedDevice) {
    BuildDefinition definition(kTwoSets);
    definition.build->SetMultivalueGroups({"pc"});
    struct Case {
        const char* device;
        const char* chosen;
    } cases[] = {{nullptr, "standard"}, {"windows_1080p", "full_hd"}, {"tablet", "standard"}};
    for (const Case& c : cases) {
        CLoadInfo info;
        ASSERT_TRUE(info.LoadFromBuild(definition.build, c.device, nullptr)) << (c.device ? c.device : "null");
        EXPECT_TRUE(info.IsValid());
        EXPECT_EQ(ChosenSet(info), c.chosen);
        // The copy lives in the service's own hierarchy, of the load classes.
        std::shared_ptr<CBuildSettings_LoadInfo> build = info.GetBuildLoadInfo();
        EXPECT_EQ(build->GetMultivalueGroups(), std::vector<std::string>{"pc"});
        EXPECT_EQ(build->GetOwnerHierarchy(), info.GetHierarchy());
        ASSERT_TRUE(build->GetResourcesSetsGroup());
        EXPECT_EQ(build->GetResourcesSetsGroup()->GetOwnerHierarchy(), info.GetHierarchy());
        EXPECT_EQ(build->GetResourcesSetsCount(), 2u);
    }
    // The definition itself is untouched.
    EXPECT_FALSE(As<CBuildSettings_LoadInfo>(definition.build->GetObjectSelf()));
    EXPECT_EQ(definition.build->GetResourcesSetsGroup()->GetOwnerHierarchy(), definition.hierarchy);

    CLoadInfo info;
    EXPECT_FALSE(info.LoadFromBuild(nullptr, "windows", "en"));
    EXPECT_FALSE(info.IsValid());
}

TEST(LoadInfo, TheEngineServiceIsHandedOutOnlyWhenValidIfAsked) {
    auto info = std::make_shared<CLoadInfo>();
    SetBuildServices(info, nullptr);
    EXPECT_FALSE(GetLoadInfo(true));
    EXPECT_EQ(GetLoadInfo(false), info);
    ScopedDevice scope({"windows", {}});
    ASSERT_TRUE(info->LoadFromStream(ReaderOf(MakeLoadInfoFile(kTwoSets))));
    EXPECT_EQ(GetLoadInfo(true), info);
    SetBuildServices(nullptr, nullptr);
    EXPECT_FALSE(GetLoadInfo(false));
}

}  // namespace
