// The device limits of a 2D scene: the keys built from the scene type (types
// above the table read "Unspecified"), the built-in profiles, a profile
// lacking keys and no device at all with their exact error lines, the
// caches, and the downscale policies that never read the device.

#include "Core/Source/Objects/BaseScene2D.h"
#include "Tests/Core/Objects/SceneCamera/SceneCameraWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace scenecameratest {
namespace {

using zk::CBaseScene2D;

const char kMaxZoomFunction[] = "zk::CBaseScene2D::GetDeviceMaxZoomFactor";
const char kAtlasFunction[] = "zk::CBaseScene2D::GetAtlasDownscaleFactor";
const char kSceneSource[] = "Core/Source/Objects/BaseScene2D";

std::string Missing(const std::string& key) { return "Missing device configuration key \"" + key + "\"."; }

// The error entries of the capture, as function and message.
std::vector<std::pair<std::string, std::string>> Errors(const LogCapture& log) {
    std::vector<std::pair<std::string, std::string>> errors;
    for (const auto& entry : log.Entries())
        if (entry.kind == 'e') {
            EXPECT_EQ(entry.file, kSceneSource);
            errors.emplace_back(entry.function, entry.message);
        }
    return errors;
}

TEST(SceneDevice, KeysOfEverySceneTypeOnTheBuiltInProfiles) {
    struct STypeRow {
        int32_t type;
        const char* name;
        bool inProfiles;  // the built-in profiles carry both keys
    };
    const STypeRow types[] = {{0, "Location", true},     {1, "HO", true},      {2, "Cutscene", true},
                              {3, "Minigame", true},     {4, "Diary", true},   {5, "Zoom", true},
                              {6, "Mainmenu", true},     {7, "Dialog", true},  {8, "Unspecified", false},
                              {9, "HUD", false},         {10, "Items", false}, {11, "Unspecified", false},
                              {40, "Unspecified", false}};
    SceneCameraWorld world;
    for (const char* profile : {"windows", "windows_900p", "windows_1080p"}) {
        std::shared_ptr<zk::CHierarchy> map = world.MakeHierarchy();
        std::shared_ptr<zk::IDeviceTypeInfo> builtIn = BuiltInDevice(profile);
        ASSERT_TRUE(builtIn) << profile;
        ScopedDevice device(builtIn);
        for (const STypeRow& row : types) {
            SCOPED_TRACE(std::string(profile) + " type " + std::to_string(row.type));
            auto scene = MakeIn<CBaseScene2D>(*map, "Scene" + std::to_string(row.type));
            ASSERT_TRUE(scene);
            scene->SetSceneType(row.type);
            const std::string maxKey = std::string("MaxZoomFactor.SceneType(") + row.name + ")";
            const std::string atlasKey = std::string("AtlasDownscaleFactor.SceneType(") + row.name + ")";
            EXPECT_EQ(scene->GetMaxZoomFactorKey(), maxKey);
            EXPECT_EQ(scene->GetAtlasDownscaleFactorKey(), atlasKey);
            LogCapture log;
            EXPECT_FLOAT_EQ(scene->GetDeviceMaxZoomFactor(), 1.0f);
            EXPECT_FLOAT_EQ(scene->GetAtlasDownscaleFactor(), 1.0f);
            using Lines = std::vector<std::pair<std::string, std::string>>;
            if (row.inProfiles)
                EXPECT_EQ(Errors(log), Lines{});
            else
                EXPECT_EQ(Errors(log),
                          (Lines{{kMaxZoomFunction, Missing(maxKey)}, {kAtlasFunction, Missing(atlasKey)}}));
        }
    }
}

TEST(SceneDevice, AProfileLackingKeysAndNoDeviceGiveTheErrorLinesAndFactorOne) {
    SceneCameraWorld world;
    std::shared_ptr<zk::CHierarchy> map = world.MakeHierarchy();
    auto scene = MakeIn<CBaseScene2D>(*map, "Scene");
    ASSERT_TRUE(scene);
    using Lines = std::vector<std::pair<std::string, std::string>>;
    {
        ScopedDevice device(MakeDevice("lacking", {{"MaxZoomFactor.SceneType(Location)", "2.5"},
                                                   {"AtlasDownscaleFactor.SceneType(Location)", "0.63"},
                                                   {"MaxZoomFactor.SceneType(Zoom)", "not a number"}}));
        LogCapture log;
        EXPECT_FLOAT_EQ(scene->GetDeviceMaxZoomFactor(), 2.5f);
        EXPECT_FLOAT_EQ(scene->GetMaxZoomFactor(), 2.5f);
        EXPECT_FLOAT_EQ(scene->GetAtlasDownscaleFactor(), 0.63f);
        EXPECT_EQ(Errors(log), Lines{});

        auto hoScene = MakeIn<CBaseScene2D>(*map, "HOScene");
        hoScene->SetSceneType(1);
        EXPECT_FLOAT_EQ(hoScene->GetDeviceMaxZoomFactor(), 1.0f);
        EXPECT_FLOAT_EQ(hoScene->GetDeviceMaxZoomFactor(), 1.0f);
        EXPECT_FLOAT_EQ(hoScene->GetAtlasDownscaleFactor(), 1.0f);
        EXPECT_FLOAT_EQ(hoScene->GetAtlasDownscaleFactor(), 1.0f);
        // The zoom factor is kept for the device; the atlas factor is not
        // cached while its key is missing, so its line repeats.
        EXPECT_EQ(Errors(log), (Lines{{kMaxZoomFunction, Missing("MaxZoomFactor.SceneType(HO)")},
                                      {kAtlasFunction, Missing("AtlasDownscaleFactor.SceneType(HO)")},
                                      {kAtlasFunction, Missing("AtlasDownscaleFactor.SceneType(HO)")}}));

        auto zoomScene = MakeIn<CBaseScene2D>(*map, "ZoomScene");
        zoomScene->SetSceneType(5);
        EXPECT_FLOAT_EQ(zoomScene->GetDeviceMaxZoomFactor(), 1.0f) << "text that is not a number";
    }
    {
        // Another device object: the caches are read again.
        ScopedDevice device(MakeDevice("other", {{"MaxZoomFactor.SceneType(Location)", "3"},
                                                 {"AtlasDownscaleFactor.SceneType(Location)", "0.5"}}));
        EXPECT_FLOAT_EQ(scene->GetDeviceMaxZoomFactor(), 3.0f);
        EXPECT_FLOAT_EQ(scene->GetAtlasDownscaleFactor(), 0.5f);
    }
    ScopedDevice none(nullptr);
    auto fresh = MakeIn<CBaseScene2D>(*map, "Fresh");
    LogCapture log;
    EXPECT_FLOAT_EQ(fresh->GetDeviceMaxZoomFactor(), 1.0f);
    EXPECT_FLOAT_EQ(fresh->GetAtlasDownscaleFactor(), 1.0f);
    EXPECT_EQ(
        Errors(log),
        (Lines{{kMaxZoomFunction, "Cannot determine max zoom factor. Device type information is not set!"},
               {kAtlasFunction, "Cannot determine atlas downscale factor. Device type information is not set!"}}));
}

TEST(SceneDevice, DownscalePoliciesOneAndTwoNeverReadTheDevice) {
    struct SPolicyRow {
        int32_t policy;
        float factor;
    };
    SceneCameraWorld world;
    std::shared_ptr<zk::CHierarchy> map = world.MakeHierarchy();
    auto scene = MakeIn<CBaseScene2D>(*map, "Scene");
    ASSERT_TRUE(scene);
    // Neither a missing device nor a profile without the key is asked.
    for (std::shared_ptr<zk::IDeviceTypeInfo> profile :
         {std::shared_ptr<zk::IDeviceTypeInfo>(), MakeDevice("empty", {})})
        for (const SPolicyRow& row : {SPolicyRow{1, 1.0f}, SPolicyRow{2, 0.5f}}) {
            ScopedDevice device(profile);
            scene->SetTextureDownscalePolicy(row.policy);
            LogCapture log;
            EXPECT_FLOAT_EQ(scene->GetAtlasDownscaleFactor(), row.factor);
            EXPECT_TRUE(log.Empty()) << "policy " << row.policy;
        }
    // Policy 0 reads it.
    ScopedDevice device(MakeDevice("empty", {}));
    scene->SetTextureDownscalePolicy(0);
    LogCapture log;
    EXPECT_FLOAT_EQ(scene->GetAtlasDownscaleFactor(), 1.0f);
    EXPECT_TRUE(log.Has('e', Missing("AtlasDownscaleFactor.SceneType(Location)")));
}

}  // namespace
}  // namespace scenecameratest
