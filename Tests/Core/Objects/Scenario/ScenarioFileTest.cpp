// Scenarios through their files, written by the engine's own writer into a
// game folder and read back through the real file system: the XML form and
// the binary twin play alike frame by frame (the twin's tracks hold key
// stores, the XML form and the extended scenario key objects); an old file's
// "Auo loop"; a scenario saved while playing starts again when loaded.

#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/TrackData.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Core/Objects/Scenario/ScenarioTestClasses.h"
#include "Tests/Core/Objects/Scenario/ScenarioTestWorld.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace scenariotest {
namespace {

using projecttest::FileBuilder;
using projecttest::FindAs;
using projecttest::ProjectWorld;

constexpr int kKeys = 6;
constexpr std::array<float, kKeys> kKeyTimes = {0.0f, 0.25f, 0.6f, 1.0f, 1.3f, 1.7f};
// Every blend mode: hold, linear, nearest, Catmull-Rom, hold again.
constexpr std::array<int32_t, kKeys> kKeyModes = {0, 1, 2, 3, 4, 1};
constexpr std::array<float, kKeys> kTurns = {0.0f, 1.0f, 3.0f, 2.0f, 5.0f, 4.0f};

// The show: a 2D object and a label animated by a scenario with one track per
// key value type, and an extended scenario widening the object.
void BuildShow(FileBuilder& file) {
    CHierarchy& map = *file.Get();
    auto sprite = file.Add<CScenarioTarget2D>("Sprite");
    auto caption = file.Add<CLabel>("Caption");
    auto show = file.Add<CScenario>("Show");
    auto turn = AddTrack(map, show, "Turn", sprite, "Transformation.Rotation");
    auto slide = AddTrack(map, show, "Slide", sprite, "Transformation.Position");
    auto depth = AddTrack(map, show, "Depth", sprite, "Depth");
    auto tint = AddTrack(map, show, "Tint", sprite, "Color");
    auto blink = AddTrack(map, show, "Blink", sprite, "Visible");
    auto say = AddTrack(map, show, "Say", caption, "Caption");
    // Values the XML text holds exactly, so both forms start from the same
    // bits.
    for (int i = 0; i < kKeys; ++i) {
        const float t = kKeyTimes[i];
        const int32_t mode = kKeyModes[i];
        const float f = static_cast<float>(i);
        SetValue(*AddKey<CKeyFloat>(map, turn, t, mode), "Position", kTurns[i]);
        SetValue(*AddKey<CKeyVec2>(map, slide, t, mode), "Position", vec2{10.0f * f, 100.0f - 7.0f * f * f});
        SetValue(*AddKey<CKeyVec3>(map, depth, t, mode), "Position", vec3{f, -2.0f * f, f * f});
        SetValue(*AddKey<CKeyColor>(map, tint, t, mode), "Color", color{0.125f * f, 1.0f - 0.125f * f, 0.5f, 1.0f});
        SetValue(*AddKey<CKeyBool>(map, blink, t, mode), "State", i % 2 == 0);
        SetValue(*AddKey<CKeyString>(map, say, t, mode), "State", "line " + std::to_string(i));
    }
    auto extra = file.Add<CScenarioEx>("Extra");
    auto grow = AddTrack(map, extra, "Grow", sprite, "Width");
    for (int i = 0; i < 3; ++i) SetValue(*AddKey<CKeyFloat>(map, grow, 0.8f * i), "Position", 50.0f + 25.0f * i);
}

// What the show has animated, read through the objects' properties.
struct SShowFrame {
    float rotation = 0.0f;
    vec2 position;
    vec3 depth;
    color tint;
    bool visible = false;
    std::string caption;
    float width = 0.0f;

    bool operator==(const SShowFrame& o) const {
        return rotation == o.rotation && position.x == o.position.x && position.y == o.position.y &&
               depth.x == o.depth.x && depth.y == o.depth.y && depth.z == o.depth.z && tint.r == o.tint.r &&
               tint.g == o.tint.g && tint.b == o.tint.b && tint.a == o.tint.a && visible == o.visible &&
               caption == o.caption && width == o.width;
    }
};

void PrintTo(const SShowFrame& f, std::ostream* out) {
    out->precision(9);
    *out << "rotation " << f.rotation << ", position " << f.position.x << " " << f.position.y << ", depth " << f.depth.x
         << " " << f.depth.y << " " << f.depth.z << ", tint " << f.tint.r << " " << f.tint.g << " " << f.tint.b << " "
         << f.tint.a << ", visible " << f.visible << ", caption " << f.caption << ", width " << f.width;
}

SShowFrame ReadShow(const std::shared_ptr<CHierarchy>& map) {
    SShowFrame frame;
    auto sprite = FindAs<CScenarioTarget2D>(map, "Sprite");
    auto caption = FindAs<CLabel>(map, "Caption");
    if (!sprite || !caption) return frame;
    frame.rotation = sprite->FindProperty("Rotation", "Transformation")->GetFloat();
    frame.position = sprite->FindProperty("Position", "Transformation")->GetVec2();
    frame.depth = sprite->FindProperty("Depth", "")->GetVec3();
    frame.tint = sprite->FindProperty("Color", "")->GetColor();
    frame.visible = sprite->FindProperty("Visible", "")->GetBool();
    frame.caption = caption->FindProperty("Caption", "")->GetString();
    frame.width = sprite->FindProperty("Width", "")->GetFloat();
    return frame;
}

std::vector<std::shared_ptr<CTrack>> TracksOf(const std::shared_ptr<CHierarchy>& map, const std::string& scenario) {
    std::vector<std::shared_ptr<CTrack>> tracks;
    if (auto owner = FindAs<CScenario>(map, scenario))
        for (int32_t i = 0; i < owner->GetTrackCount(); ++i) tracks.push_back(owner->GetTrack(i));
    return tracks;
}

// Tracks with key objects only (count each), or with a key store and no key
// child at all.
void ExpectKeyObjects(const std::shared_ptr<CHierarchy>& map, const std::string& scenario, size_t keys) {
    const auto tracks = TracksOf(map, scenario);
    EXPECT_FALSE(tracks.empty());
    for (const auto& track : tracks) {
        SCOPED_TRACE(track->GetName());
        EXPECT_FALSE(track->GetKeyData());
        EXPECT_EQ(track->GetKeyObjects().size(), keys);
        EXPECT_EQ(track->GetKeyCount(), static_cast<int32_t>(keys));
    }
}

void ExpectKeyStores(const std::shared_ptr<CHierarchy>& map, const std::string& scenario, int32_t keys) {
    const auto tracks = TracksOf(map, scenario);
    EXPECT_FALSE(tracks.empty());
    for (const auto& track : tracks) {
        SCOPED_TRACE(track->GetName());
        ASSERT_TRUE(track->GetKeyData());
        EXPECT_EQ(track->GetKeyData()->GetCount(), keys);
        EXPECT_TRUE(track->GetKeyObjects().empty());
        EXPECT_EQ(track->GetChildCount(), 0u);
    }
}

TEST(ScenarioFiles, XmlAndBinaryTwinPlayAlikeFrameByFrame) {
    ProjectWorld world;
    world.Start();
    LogCapture log;
    const uint64_t convertedBefore = CTrack::GetConvertedKeyCount();
    {
        FileBuilder file;
        BuildShow(file);
        file.Save(world.Game(), "show.morlmap");
        ExpectKeyObjects(file.Get(), "Show", kKeys);
        file.Save(world.Game(), "twin.morlmap", true);
        // The binary save on the main thread turned the keys into stores.
        ExpectKeyStores(file.Get(), "Show", kKeys);
        ExpectKeyObjects(file.Get(), "Extra", 3);
    }
    EXPECT_EQ(CTrack::GetConvertedKeyCount() - convertedBefore, 6u * kKeys);

    std::shared_ptr<CHierarchy> xml = LoadMap(world.Game() + "/show.morlmap");
    std::shared_ptr<CHierarchy> twin = LoadMap(world.Game() + "/twin.morlmap");
    EXPECT_TRUE(log.Contains("Force loading from bin: ")) << "the twin is what was read";
    ExpectKeyObjects(xml, "Show", kKeys);
    ExpectKeyStores(twin, "Show", kKeys);
    ExpectKeyObjects(xml, "Extra", 3);
    ExpectKeyObjects(twin, "Extra", 3);

    for (const auto& map : {xml, twin})
        for (const char* name : {"Show", "Extra"}) FindAs<CScenario>(map, name)->Play();
    std::vector<SShowFrame> frames;
    for (int frame = 0; frame < 100; ++frame) {
        SCOPED_TRACE(frame);
        xml->Update(1.0f / 60.0f);
        twin->Update(1.0f / 60.0f);
        frames.push_back(ReadShow(xml));
        EXPECT_EQ(frames.back(), ReadShow(twin));
    }
    // The blend modes at work: linear, nearest, Catmull-Rom and hold.
    EXPECT_NEAR(frames[23].rotation, 1.0f + 2.0f * 0.15f / 0.35f, 1e-3f);  // 0.4 s
    EXPECT_FLOAT_EQ(frames[50].rotation, 2.0f);                            // 0.85 s, past half the segment
    EXPECT_NEAR(frames[68].rotation, 3.5f, 1e-2f);                         // 1.15 s, half way on the spline
    EXPECT_FLOAT_EQ(frames[89].rotation, 5.0f);                            // 1.5 s, held
    EXPECT_EQ(frames[10].caption, "line 0");
    EXPECT_EQ(frames[89].caption, "line 4");
    EXPECT_FALSE(frames[23].visible) << "key 1 holds its false in the linear segment";
    EXPECT_NEAR(frames[47].width, 75.0f, 1e-3f);  // 0.8 s: the second key
    xml->Finalize();
    twin->Finalize();
}

TEST(ScenarioFiles, TheOldSpellingAuoLoopLoadsIntoAutoLoop) {
    ProjectWorld world;
    world.Start();
    {
        FileBuilder file;
        file.Add<CScenario>("Old")->SetLooped(true);
        file.Add<CScenario>("Plain");
        file.Save(world.Game(), "old.morlmap");
    }
    const std::string path = world.Game() + "/old.morlmap";
    std::string text = ZarnelTest::ReadFileBytes(path);
    const std::string current = "<PROPERTY NAME=\"Auto loop\">";
    ASSERT_EQ(text.find(current), text.rfind(current)) << "one scenario loops";
    ASSERT_NE(text.find(current), std::string::npos);
    text.replace(text.find(current), current.size(), "<PROPERTY NAME=\"Auo loop\">");
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(path, text));

    std::shared_ptr<CHierarchy> map = LoadMap(path);
    EXPECT_TRUE(FindAs<CScenario>(map, "Old")->IsLooped());
    EXPECT_FALSE(FindAs<CScenario>(map, "Plain")->IsLooped());
    map->Finalize();
}

TEST(ScenarioFiles, AScenarioSavedWhilePlayingStartsAgainWhenLoaded) {
    ProjectWorld world;
    world.Start();
    for (bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "twin" : "XML");
        const std::string name = twin ? "playing-twin.morlmap" : "playing.morlmap";
        {
            FileBuilder file;
            auto sprite = file.Add<CScenarioTarget2D>("Sprite");
            auto intro = file.Add<CScenario>("Intro");
            auto turn = AddTrack(*file.Get(), intro, "Turn", sprite, "Transformation.Rotation");
            SetValue(*AddKey<CKeyFloat>(*file.Get(), turn, 0.0f), "Position", 0.0f);
            SetValue(*AddKey<CKeyFloat>(*file.Get(), turn, 2.0f), "Position", 2.0f);
            SetValue(*intro, "Autostart", true);
            NoteScenarioEvents(*file.Get(), intro);
            intro->Play();
            file.Get()->Update(1.5f);
            ASSERT_TRUE(intro->IsPlaying());
            file.Save(world.Game(), name, twin);
        }
        LogCapture log;
        std::shared_ptr<CHierarchy> map = LoadMap(world.Game() + "/" + name);
        auto intro = FindAs<CScenario>(map, "Intro");
        ASSERT_TRUE(intro);
        EXPECT_TRUE(intro->IsPlaying());
        EXPECT_FLOAT_EQ(intro->GetCurrentTime(), 0.0f) << "from the start, not from 1.5 s";
        EXPECT_FLOAT_EQ(
            FindAs<CScenarioTarget2D>(map, "Sprite")->FindProperty("Rotation", "Transformation")->GetFloat(), 0.0f);
        map->EnterLocation();
        EXPECT_EQ(Journal(log), (std::vector<std::string>{
                                    "actions OnPlay", "warning: Scenario is already playing: " + intro->GetPath()}));
        EXPECT_FALSE(intro->FindProperty("Autostart", "")->GetBool()) << "Autostart Once cleared it";
        map->Finalize();
    }
}

}  // namespace
}  // namespace scenariotest
