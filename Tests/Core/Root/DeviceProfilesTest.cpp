// The built-in device profiles against their golden listing, display-mode
// parsing with its error messages, and the porting manager's answers.

#include "Core/Source/PortingManager.h"
#include "Tests/Support/Core/WindowlessRoot.h"
#include "ZarnelKernel/Source/Utilities/ValueParse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace roottest {
namespace {

using namespace zk;
using zk::TestSupport::LogCapture;

// One line per profile: id|key|display name|platform|modes|sorted settings.
std::string Describe(const IDeviceTypeInfo& device, const std::vector<std::string>& keys) {
    std::string line = std::to_string(device.GetId()) + "|" + device.GetName() + "|" + device.GetDisplayName() + "|" +
                       std::to_string(device.GetPlatform()) + "|";
    const std::vector<SDisplayMode>& modes = *device.GetDisplayModes();
    for (size_t i = 0; i < modes.size(); ++i) {
        char mode[64];
        std::snprintf(mode, sizeof(mode), "%s%dx%d@%g", i ? " " : "", modes[i].width, modes[i].height,
                      double(modes[i].density));
        line += mode;
    }
    line += "|";
    bool first = true;
    for (const std::string& key : keys)
        if (const char* value = device.GetValue(key.c_str())) {
            line += (first ? "" : ";") + key + "=" + value;
            first = false;
        }
    return line;
}

// Every key any profile may carry, in byte order.
std::vector<std::string> AllKeys() {
    std::vector<std::string> keys = {"DPI",          "Dictionaries", "DragOffset", "HD", "LowResourcesResolution",
                                     "MaxVideoSize", "SDDevice"};
    for (const char* type : {"Location", "HO", "Cutscene", "Minigame", "Diary", "Zoom", "Mainmenu", "Dialog"}) {
        keys.push_back(std::string("AtlasDownscaleFactor.SceneType(") + type + ")");
        keys.push_back(std::string("MaxZoomFactor.SceneType(") + type + ")");
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

TEST(DeviceProfiles, EveryRowMatchesTheGoldenListing) {
    std::ifstream golden(ZARNEL_ROOT_TEST_DATA "/device_profiles.golden");
    ASSERT_TRUE(golden.is_open());
    std::vector<std::string> expected;
    for (std::string line; std::getline(golden, line);) expected.push_back(line);

    LogCapture log;
    const auto& devices = GetBuiltInDeviceTypes();
    ASSERT_EQ(devices.size(), 46u);
    ASSERT_EQ(expected.size(), 46u);
    const std::vector<std::string> keys = AllKeys();
    for (size_t i = 0; i < devices.size(); ++i) EXPECT_EQ(Describe(*devices[i], keys), expected[i]) << i;
    EXPECT_EQ(&GetBuiltInDeviceTypes(), &devices);
    EXPECT_TRUE(log.Messages('e').empty());
}

TEST(DeviceProfiles, SettingsReadAsTheGameReadsThem) {
    auto porting = std::make_shared<CPortingManager>();
    auto hd = porting->GetDeviceTypeInfoByName("windows_1080p");
    ASSERT_TRUE(hd);
    EXPECT_EQ(hd->GetId(), 41);
    EXPECT_EQ(hd->GetPlatform(), 0);
    ASSERT_EQ(hd->GetDisplayModes()->size(), 3u);
    EXPECT_EQ((*hd->GetDisplayModes())[2].width, 1366);
    EXPECT_STREQ(hd->GetValue("HD"), "1");
    EXPECT_STREQ(hd->GetValue("SDDevice"), "windows");
    auto iphone = porting->GetDeviceTypeInfoByName("iphone");
    ASSERT_TRUE(iphone);
    // Padded keys are found without their spaces.
    EXPECT_STREQ(iphone->GetValue("AtlasDownscaleFactor.SceneType(HO)"), "0.63");
    EXPECT_EQ(porting->GetDeviceTypeInfoByName("blackberry_q10")->GetValue("MaxVideoSize"), nullptr);
    EXPECT_EQ(iphone->GetValue(nullptr), nullptr);
    EXPECT_EQ(iphone->GetValue("Unknown"), nullptr);
    EXPECT_EQ(ParseVec2(porting->GetDeviceTypeInfoByName("iphone4")->GetValue("DragOffset")), (vec2{-80, -100}));
    EXPECT_EQ(ParseVec2("-80"), (vec2{0, 0}));

    auto custom = CreateDeviceTypeInfo(99, "custom", "Custom", {}, 8);
    custom->SetValue("Key", nullptr);
    EXPECT_STREQ(custom->GetValue("Key"), "");
    custom->SetValue(nullptr, "ignored");
    custom->SetValue("Key", "second");
    EXPECT_STREQ(custom->GetValue("Key"), "second");
}

TEST(DeviceProfiles, MalformedModesAreLoggedAndSkipped) {
    struct Case {
        const char* text;
        size_t modes;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"800x600:1, 1024x768", 1, {"Failed to parse display modeStr \"1024x768\". ':' separator is missing."}},
        {"800-600:1, 640x480:2", 1, {"Failed to parse display modeStr \"800-600:1\". 'x' separator is missing."}},
        {"0x600:1, 640x480:1", 1, {"Failed to parse display modeStr \"0x600:1\". Width is not proper positive value."}},
        {"640x:1,640x480:1", 1, {"Failed to parse display modeStr \"640x:1\". Height is not proper positive value."}},
        {"640x480:0, 640x480:1.5",
         1,
         {"Failed to parse display modeStr \"640x480:0\". DPI is not proper positive value."}},
        {"640x0x1E0:2", 1, {}},
        {"12ax5:1", 0, {"Failed to parse display modeStr \"12ax5:1\". Width is not proper positive value."}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::vector<SDisplayMode> modes{{1, 1, 1}};
        ParseDisplayModes(c.text, modes);
        EXPECT_EQ(modes.size(), c.modes) << c.text;
        EXPECT_EQ(log.Messages('e'), c.errors) << c.text;
    }
    std::vector<SDisplayMode> hex;
    ParseDisplayModes("640x0x1E0:2", hex);
    ASSERT_EQ(hex.size(), 1u);
    EXPECT_EQ(hex[0].width, 640);
    EXPECT_EQ(hex[0].height, 480);
}

TEST(PortingManager, LooksUpProfilesAndPreferredTags) {
    CPortingManager porting;
    EXPECT_FALSE(porting.GetDeviceTypeInfoByName("Windows"));
    EXPECT_FALSE(porting.GetDeviceTypeInfoByName(nullptr));
    EXPECT_EQ(porting.GetDeviceTypeInfoByName("windows")->GetId(), 1);
    EXPECT_FALSE(porting.GetDeviceTypeInfoById(10));
    EXPECT_STREQ(porting.GetDeviceTypeInfoById(62)->GetName(), "ipad_pro");
    EXPECT_EQ(porting.GetDeviceTypeInfos().size(), 46u);
    EXPECT_EQ(porting.FindPreferredIndex({"A", "B"}), -1);
    porting.SetPreferredTags({"B", "A"});
    EXPECT_EQ(porting.FindPreferredIndex({"A", "B", "C"}), 1);
    EXPECT_EQ(porting.FindPreferredIndex({}), -1);
    porting.SetPreferredTags({"D"});
    EXPECT_EQ(porting.FindPreferredIndex({"A", "B", "C"}), -1);
    EXPECT_TRUE(porting.ShouldResetSceneZoom());
    porting.SetText("text");
    EXPECT_EQ(porting.GetText(), "text");
    EXPECT_FALSE(porting.GetFlag());
    porting.ClearFlag();
    EXPECT_FALSE(porting.GetFlag());
}

TEST_F(WindowlessRoot, PortingManagerAnswersForTheCurrentDevice) {
    std::shared_ptr<CPortingManager> porting = Root().GetPortingManager();
    ASSERT_TRUE(porting);
    EXPECT_EQ(Root().GetPortingManager(), porting);
    EXPECT_EQ(porting->GetDictionaries(), "");
    EXPECT_EQ(porting->GetDragOffset(), (vec2{0, 0}));
    Root().SetDeviceTypeInfo(porting->GetDeviceTypeInfoByName("windows"));
    EXPECT_EQ(porting->GetDictionaries(), "text.xml;text_CreditsMiddleware.xml");
    Root().SetDeviceTypeInfo(porting->GetDeviceTypeInfoByName("windows_1080p"));
    EXPECT_EQ(porting->GetDictionaries(), "text.xml");
    Root().SetDeviceTypeInfo(porting->GetDeviceTypeInfoByName("iphone4"));
    EXPECT_EQ(porting->GetDragOffset(), (vec2{-80, -100}));
    bool leftHanded = true;
    porting->SetLeftHandedQuery([&] { return leftHanded; });
    EXPECT_EQ(porting->GetDragOffset(), (vec2{80, -100}));
}

}  // namespace
}  // namespace roottest
