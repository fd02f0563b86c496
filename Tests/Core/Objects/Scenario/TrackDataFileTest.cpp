// Key stores and curves inside real files: a binary twin whose key chunk is
// damaged (an unknown type id, a count beyond its payload, a cut string, a
// chunk of another tag) loads with one error line naming the track, which
// is left without a store while the rest of the map loads; the XML form's
// key objects and the twin's stores give the same values at 200 sampled
// times; bool bytes other than 0 read as true; curve tracks
// carry their curves through the XML form and the twin, and damaged curve
// data (version 1, a count beyond its bytes, an unreadable curve) is
// reported.

#include "Core/Source/Curves/Curve.h"
#include "Core/Source/Objects/CurveTrack.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/TrackData.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Core/Objects/Scenario/ScenarioTestClasses.h"
#include "Tests/Core/Objects/Scenario/ScenarioTestWorld.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "ZarnelKernel/Source/IO/Compression/BlockCompression.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Utilities/Random.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace scenariotest {
namespace {

using projecttest::FileBuilder;
using projecttest::FindAs;
using projecttest::ProjectWorld;
using Bytes = std::vector<uint8_t>;

void PutWord(Bytes& bytes, uint32_t word) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
}

// Where the pattern starts in the bytes; npos when it is not there once.
size_t FindOnce(const Bytes& bytes, const Bytes& pattern) {
    auto at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    if (at == bytes.end()) return std::string::npos;
    if (std::search(at + 1, bytes.end(), pattern.begin(), pattern.end()) != bytes.end()) return std::string::npos;
    return static_cast<size_t>(at - bytes.begin());
}

Bytes Inflate(const std::string& path) {
    const std::string packed = ZarnelTest::ReadFileBytes(path);
    auto source = MemoryStream::Create(packed.data(), static_cast<uint32_t>(packed.size()), false, true, "twin");
    std::shared_ptr<IStream> chunks = DecompressStream(source, "chunks");
    if (!chunks) return {};
    return Bytes(chunks->GetData(), chunks->GetData() + chunks->GetSize());
}

bool Deflate(const std::string& path, const Bytes& bytes) {
    auto source = MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, "chunks");
    std::shared_ptr<IStream> packed = CompressStream(source, "twin");
    return packed && ZarnelTest::WriteFileBytes(path, packed->GetData(), packed->GetSize());
}

std::vector<std::string> Errors(const LogCapture& log) { return log.Messages('e'); }

struct SDamageCase {
    const char* name;
    // The damaged track's two keys: the floats 1 and 2, or these two texts.
    const char* texts[2];
    size_t patchOffset;  // from the chunk's start
    uint32_t patchWord;
    // The reason in the error line; none when the chunk (of another tag) is
    // left unread.
    const char* reason;
};

TEST(TrackDataFiles, ADamagedKeyChunkLeavesItsTrackWithoutAStoreAndTheRestLoads) {
    const SDamageCase cases[] = {
        {"an unknown type id", {}, 8, 7, "Unknown key value type 7"},
        {"a count beyond the payload", {}, 12, 1000, "Key count 1000 exceeds the 24 bytes of key data"},
        {"one key more than the payload", {}, 12, 3, "Key count 3 exceeds the 24 bytes of key data"},
        {"a string cut off by the payload", {"ab", "cd"}, 16, 200, "Truncated string in key 0 of 2"},
        {"the second string cut off", {"ab", "cd"}, 22, 200, "Truncated string in key 1 of 2"},
        // Three long strings could fit the bytes, but the third one eats
        // into the entries, which then fall short: nothing is kept.
        {"a count the strings seem to allow",
         {"abcdefgh", "ijklmnop"},
         12,
         3,
         "Truncated key times and blend modes (3 keys)"},
        {"a chunk of another tag", {}, 4, 4, nullptr},
    };
    ProjectWorld world;
    world.Start();
    for (const SDamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = world.Game() + "/damaged.morlmap";
        {
            FileBuilder builder;
            CHierarchy& map = *builder.Get();
            auto sprite = builder.Add<CScenarioTarget2D>("Sprite");
            auto show = builder.Add<CScenario>("Show");
            auto broken = AddTrack(map, show, "Broken", builder.Add<CScenarioTarget2D>("Other"), "Width");
            for (int i = 0; i < 2; ++i) {
                if (c.texts[0])
                    SetValue(*AddKey<CKeyString>(map, broken, 1.0f * i), "State", std::string(c.texts[i]));
                else
                    SetValue(*AddKey<CKeyFloat>(map, broken, 1.0f * i), "Position", 1.0f + i);
            }
            auto healthy = AddTrack(map, show, "Healthy", sprite, "Width");
            for (int i = 0; i < 3; ++i) SetValue(*AddKey<CKeyFloat>(map, healthy, 1.0f * i), "Position", 10.0f * i);
            builder.Add<CScenarioTarget2D>("After");
            builder.Save(world.Game(), "damaged.morlmap", true);
        }
        const std::string twin = world.Game() + "/damaged.morlbin";
        Bytes chunks = Inflate(twin);
        ASSERT_FALSE(chunks.empty());
        // The damaged track's chunk: payload size, tag 3, type id, count 2.
        Bytes header;
        const bool strings = c.texts[0] != nullptr;
        const uint32_t values =
            strings ? static_cast<uint32_t>(8 + std::strlen(c.texts[0]) + std::strlen(c.texts[1])) : 8u;
        PutWord(header, 8 + values + 16);
        PutWord(header, kTrackDataChunkTag);
        PutWord(header, strings ? 6 : 3);
        PutWord(header, 2);
        const size_t chunk = FindOnce(chunks, header);
        ASSERT_NE(chunk, std::string::npos);
        Bytes word;
        PutWord(word, c.patchWord);
        std::copy(word.begin(), word.end(), chunks.begin() + static_cast<std::ptrdiff_t>(chunk + c.patchOffset));
        ASSERT_TRUE(Deflate(twin, chunks));

        LogCapture log;
        std::shared_ptr<CHierarchy> map = LoadMap(file);
        auto broken = FindAs<CTrack>(map, "Broken");
        auto healthy = FindAs<CTrack>(map, "Healthy");
        ASSERT_TRUE(broken && healthy);
        const std::vector<std::string> errors = Errors(log);
        if (c.reason) {
            EXPECT_EQ(errors,
                      std::vector<std::string>{"Corrupt key data in track " + broken->GetPath() + ": " + c.reason});
        } else {
            EXPECT_TRUE(errors.empty());
        }
        EXPECT_FALSE(broken->GetKeyData());
        EXPECT_EQ(broken->GetKeyCount(), 0);
        ASSERT_TRUE(healthy->GetKeyData());
        EXPECT_EQ(healthy->GetKeyCount(), 3);
        EXPECT_TRUE(FindAs<CScenarioTarget2D>(map, "After")) << "the rest of the map loaded";
        map->Finalize();
    }
}

TEST(TrackDataFiles, AStoreThatCannotBeBuiltIsReportedAndTheKeysStayObjects) {
    ProjectWorld world;
    world.Start();
    LogCapture log;
    FileBuilder builder;
    CHierarchy& map = *builder.Get();
    auto sprite = builder.Add<CScenarioTarget2D>("Sprite");
    auto show = builder.Add<CScenario>("Show");
    auto mixed = AddTrack(map, show, "Mixed", sprite, "Width");
    SetValue(*AddKey<CKeyFloat>(map, mixed, 0.0f), "Position", 1.0f);
    SetValue(*AddKey<CKeyBool>(map, mixed, 1.0f), "State", true);
    auto turns = AddTrack(map, show, "Turns", sprite, "Rotation");
    AddKey<CKeyQuaternion>(map, turns, 0.0f);
    AddKey<CKeyQuaternion>(map, turns, 1.0f);
    builder.Save(world.Game(), "mixed.morlmap", true);
    EXPECT_EQ(
        Errors(log),
        (std::vector<std::string>{
            "Failed to create Track binary data for property Width (type: NONE) in " + mixed->GetPath(),
            "Failed to create Track binary data for property Rotation (type: QUATERNION) in " + turns->GetPath()}));
    EXPECT_FALSE(mixed->GetKeyData());
    EXPECT_EQ(mixed->GetKeyObjects().size(), 2u);
    EXPECT_EQ(turns->GetKeyObjects().size(), 2u);
    std::shared_ptr<CHierarchy> loaded = LoadMap(world.Game() + "/mixed.morlmap");
    EXPECT_EQ(FindAs<CTrack>(loaded, "Mixed")->GetKeyObjects().size(), 2u) << "the twin holds them as objects";
    loaded->Finalize();
}

// A curve track on a vec2 whose two curves have knots of their own.
void BuildCurves(FileBuilder& builder) {
    auto sprite = builder.Add<CScenarioTarget2D>("Sprite");
    auto show = builder.Add<CScenario>("Show");
    auto path = AddTrack<CCurveTrack>(*builder.Get(), show, "Path", sprite, "Transformation.Position");
    path->GetCurves()[0]->AddKnot(vec2{1.0f, 4.0f});
    path->GetCurves()[1]->AddKnot(vec2{0.5f, -2.0f});
    path->GetCurves()[1]->AddKnot(vec2{2.0f, 8.0f});
}

std::vector<std::vector<vec2>> KnotsOf(const std::shared_ptr<CCurveTrack>& track) {
    std::vector<std::vector<vec2>> knots;
    for (const auto& curve : track->GetCurves()) {
        knots.emplace_back();
        for (int i = 0; i < curve->GetKnotCount(); ++i) knots.back().push_back(curve->GetKnot(i));
    }
    return knots;
}

TEST(TrackDataFiles, CurveTracksCarryTheirCurvesThroughXmlAndTheTwin) {
    ProjectWorld world;
    world.Start();
    std::vector<std::vector<vec2>> written;
    {
        FileBuilder builder;
        BuildCurves(builder);
        written = KnotsOf(FindAs<CCurveTrack>(builder.Get(), "Path"));
        builder.Save(world.Game(), "curves.morlmap");
        builder.Save(world.Game(), "curves-twin.morlmap", true);
    }
    ASSERT_EQ(written.size(), 2u);
    EXPECT_NE(ZarnelTest::ReadFileBytes(world.Game() + "/curves.morlmap").find("<CUSTOMDATA>x00000000"),
              std::string::npos)
        << "the XML form holds version 0 in hex";
    for (const char* name : {"curves.morlmap", "curves-twin.morlmap"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        std::shared_ptr<CHierarchy> map = LoadMap(world.Game() + "/" + name);
        auto path = FindAs<CCurveTrack>(map, "Path");
        ASSERT_TRUE(path);
        EXPECT_EQ(KnotsOf(path), written);
        EXPECT_FLOAT_EQ(path->GetDuration(), 2.0f);
        EXPECT_TRUE(Errors(log).empty());
        map->Finalize();
    }
}

TEST(TrackDataFiles, DamagedCurveDataIsReported) {
    ProjectWorld world;
    world.Start();
    {
        FileBuilder builder;
        BuildCurves(builder);
        builder.Save(world.Game(), "curves.morlmap");
    }
    const std::string original = ZarnelTest::ReadFileBytes(world.Game() + "/curves.morlmap");
    const size_t open = original.find("<CUSTOMDATA>x");
    ASSERT_NE(open, std::string::npos);
    const size_t start = open + std::strlen("<CUSTOMDATA>x");
    const size_t end = original.find('<', start);
    const std::string hex = original.substr(start, end - start);
    const std::string blob = HexToBytes(hex);
    ASSERT_GE(blob.size(), 16u);
    uint32_t firstSize = 0;
    std::memcpy(&firstSize, blob.data() + 12, 4);
    // version, count, then each curve: type, size, body.
    const struct {
        const char* name;
        size_t offset;
        uint32_t word;
        size_t curvesKept;
        const char* error;
    } cases[] = {
        {"version 1", 0, 1, 0, "Curve data of track %s has the unknown version 1"},
        {"a count beyond the bytes", 4, 100000, 0,
         "Curve data of track %s announces 100000 curves, more than its bytes can hold"},
        {"a second curve of another type", 8 + 8 + firstSize, 7, 1, "Curve 2 of 2 of track %s could not be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string damaged = blob;
        std::memcpy(damaged.data() + c.offset, &c.word, 4);
        std::string text = original;
        text.replace(start, end - start, BytesToHexLiteral(damaged.data(), damaged.size(), false).substr(1));
        ASSERT_TRUE(ZarnelTest::WriteFileBytes(world.Game() + "/damaged.morlmap", text));
        LogCapture log;
        std::shared_ptr<CHierarchy> map = LoadMap(world.Game() + "/damaged.morlmap");
        auto path = FindAs<CCurveTrack>(map, "Path");
        ASSERT_TRUE(path);
        EXPECT_EQ(path->GetCurves().size(), c.curvesKept);
        std::string expected = c.error;
        expected.replace(expected.find("%s"), 2, path->GetPath());
        const std::vector<std::string> errors = Errors(log);
        EXPECT_NE(std::find(errors.begin(), errors.end(), expected), errors.end()) << expected;
        map->Finalize();
    }
}

// The sampled show: one track per value type, each with eight keys of drawn
// values and blend modes (all five), two of them at the same time. Values
// and times are multiples of 1/16, which the XML text holds exactly.
constexpr int kSampledKeys = 8;

struct SSampledValues {
    float width = 0.0f;
    vec2 position;
    color tint;
    bool visible = false;
    std::string caption;

    bool operator==(const SSampledValues&) const = default;
};

void PrintTo(const SSampledValues& v, std::ostream* out) {
    out->precision(9);
    *out << "width " << v.width << ", position " << v.position.x << " " << v.position.y << ", tint " << v.tint.r << " "
         << v.tint.g << " " << v.tint.b << " " << v.tint.a << ", visible " << v.visible << ", caption " << v.caption;
}

void BuildSampledShow(FileBuilder& file, uint32_t seed) {
    CHierarchy& map = *file.Get();
    Random random(seed);
    auto sixteenths = [&random](int range) { return static_cast<float>(random.Next() % (range * 16)) / 16.0f; };
    auto sprite = file.Add<CScenarioTarget2D>("Sprite");
    auto label = file.Add<CLabel>("Caption");
    auto show = file.Add<CScenario>("Show");
    auto width = AddTrack(map, show, "Width", sprite, "Width");
    auto slide = AddTrack(map, show, "Slide", sprite, "Transformation.Position");
    auto tint = AddTrack(map, show, "Tint", sprite, "Color");
    auto blink = AddTrack(map, show, "Blink", sprite, "Visible");
    auto say = AddTrack(map, show, "Say", label, "Caption");
    float time = 0.0f;
    for (int i = 0; i < kSampledKeys; ++i) {
        if (i != 4) time += 0.0625f + sixteenths(1);  // keys 3 and 4 share their time
        // Each mode at least once, the rest drawn.
        const auto mode = [&]() { return static_cast<int32_t>(i < 5 ? i : random.Next() % 5); };
        SetValue(*AddKey<CKeyFloat>(map, width, time, mode()), "Position", sixteenths(200) - 100.0f);
        SetValue(*AddKey<CKeyVec2>(map, slide, time, mode()), "Position", vec2{sixteenths(50), -sixteenths(50)});
        SetValue(*AddKey<CKeyColor>(map, tint, time, mode()), "Color",
                 color{sixteenths(1), sixteenths(1), sixteenths(1), sixteenths(1)});
        SetValue(*AddKey<CKeyBool>(map, blink, time, mode()), "State", random.Next() % 2 == 0);
        SetValue(*AddKey<CKeyString>(map, say, time, mode()), "State", "line " + std::to_string(random.Next() % 100));
    }
}

SSampledValues SampleShow(const std::shared_ptr<CHierarchy>& map, float time) {
    SSampledValues values;
    auto show = FindAs<CScenario>(map, "Show");
    auto sprite = FindAs<CScenarioTarget2D>(map, "Sprite");
    auto label = FindAs<CLabel>(map, "Caption");
    if (!show || !sprite || !label) return values;
    show->ApplyTimeToTracks(time);
    values.width = sprite->FindProperty("Width", "")->GetFloat();
    values.position = sprite->FindProperty("Position", "Transformation")->GetVec2();
    values.tint = sprite->FindProperty("Color", "")->GetColor();
    values.visible = sprite->FindProperty("Visible", "")->GetBool();
    values.caption = label->FindProperty("Caption", "")->GetString();
    return values;
}

// Every value, time and blend mode of the store read from the twin equals
// that of a store built from the XML form's key objects.
void ExpectSameStore(const CTrackData& built, const CTrackData& loaded) {
    ASSERT_EQ(built.GetTypeId(), loaded.GetTypeId());
    ASSERT_EQ(built.GetCount(), loaded.GetCount());
    for (int32_t i = 0; i < built.GetCount(); ++i) {
        SCOPED_TRACE(i);
        float time[2] = {-1, -2};
        int32_t mode[2] = {-1, -2};
        EXPECT_TRUE(built.GetTime(i, time[0]) && loaded.GetTime(i, time[1]));
        EXPECT_EQ(time[0], time[1]);
        EXPECT_TRUE(built.GetBlendMode(i, mode[0]) && loaded.GetBlendMode(i, mode[1]));
        // A bool or string key created by the loader starts in mode 0, and
        // the XML form leaves out a mode equal to the class default 1: such
        // a key comes back from XML in mode 0, which holds just like mode 1.
        const bool held = built.GetTypeId() == 5 || built.GetTypeId() == 6;
        EXPECT_EQ(mode[0], held && mode[1] == 1 ? 0 : mode[1]);
        float f[2] = {1, 2};
        vec2 v[2] = {{1, 1}, {2, 2}};
        color c[2] = {{1, 1, 1, 1}, {2, 2, 2, 2}};
        bool b[2] = {true, false};
        std::string s[2] = {"built", "loaded"};
        switch (built.GetTypeId()) {
            case 3:
                EXPECT_TRUE(built.GetFloat(i, f[0]) && loaded.GetFloat(i, f[1]) && f[0] == f[1]);
                break;
            case 8:
                EXPECT_TRUE(built.GetVec2(i, v[0]) && loaded.GetVec2(i, v[1]) && v[0] == v[1]);
                break;
            case 11:
                EXPECT_TRUE(built.GetColor(i, c[0]) && loaded.GetColor(i, c[1]) && c[0] == c[1]);
                break;
            case 5:
                EXPECT_TRUE(built.GetBool(i, b[0]) && loaded.GetBool(i, b[1]) && b[0] == b[1]);
                break;
            case 6:
                EXPECT_TRUE(built.GetString(i, s[0]) && loaded.GetString(i, s[1]) && s[0] == s[1]);
                break;
            default:
                ADD_FAILURE() << "unexpected type " << built.GetTypeId();
        }
    }
}

TEST(TrackDataFiles, KeyObjectsAndTheTwinsStoresAgreeAtTwoHundredSampledTimes) {
    ProjectWorld world;
    world.Start();
    for (uint32_t seed : {17u, 2026u}) {
        SCOPED_TRACE(seed);
        LogCapture log;
        const std::string name = "sampled" + std::to_string(seed);
        {
            FileBuilder file;
            BuildSampledShow(file, seed);
            file.Save(world.Game(), name + ".morlmap");
            file.Save(world.Game(), name + "-twin.morlmap", true);
        }
        std::shared_ptr<CHierarchy> xml = LoadMap(world.Game() + "/" + name + ".morlmap");
        std::shared_ptr<CHierarchy> twin = LoadMap(world.Game() + "/" + name + "-twin.morlmap");
        EXPECT_EQ(Errors(log), std::vector<std::string>{});
        const std::map<std::string, int32_t> types = {
            {"Width", 3}, {"Slide", 8}, {"Tint", 11}, {"Blink", 5}, {"Say", 6}};
        for (const auto& [trackName, type] : types) {
            SCOPED_TRACE(trackName);
            auto fromXml = FindAs<CTrack>(xml, trackName);
            auto fromTwin = FindAs<CTrack>(twin, trackName);
            ASSERT_TRUE(fromXml && fromTwin);
            ASSERT_FALSE(fromXml->GetKeyData()) << "the XML form keeps key objects";
            ASSERT_EQ(fromXml->GetKeyObjects().size(), static_cast<size_t>(kSampledKeys));
            ASSERT_TRUE(fromTwin->GetKeyData()) << "the twin holds a store";
            EXPECT_TRUE(fromTwin->GetKeyObjects().empty());
            // The key objects in the track's (time) order, as its binary save
            // hands them to the store.
            std::vector<std::shared_ptr<CKey>> inOrder;
            for (int32_t i = 0; i < fromXml->GetKeyCount(); ++i) inOrder.push_back(fromXml->GetKey(i));
            std::shared_ptr<CTrackData> built = CreateTrackData(type, inOrder);
            ASSERT_TRUE(built);
            ExpectSameStore(*built, *fromTwin->GetKeyData());
        }
        // From before the first key to past the last one.
        float last = 0.0f;
        ASSERT_TRUE(FindAs<CTrack>(xml, "Width")->GetKeyTime(kSampledKeys - 1, last));
        std::set<float> widths;
        std::set<bool> visibilities;
        std::set<std::string> captions;
        for (int sample = 0; sample < 200; ++sample) {
            const float time = -0.25f + (last + 0.5f) * static_cast<float>(sample) / 199.0f;
            SCOPED_TRACE(time);
            const SSampledValues fromKeys = SampleShow(xml, time);
            EXPECT_EQ(SampleShow(twin, time), fromKeys);
            widths.insert(fromKeys.width);
            visibilities.insert(fromKeys.visible);
            captions.insert(fromKeys.caption);
        }
        // The samples saw the keys at work, not one value throughout.
        EXPECT_GT(widths.size(), 20u);
        EXPECT_GT(captions.size(), 2u);
        EXPECT_EQ(visibilities.size(), 2u);
        xml->Finalize();
        twin->Finalize();
    }
}

TEST(TrackDataFiles, BoolBytesZeroOneAndSevenInTheTwinReadAsFalseTrueTrue) {
    ProjectWorld world;
    world.Start();
    {
        FileBuilder file;
        CHierarchy& map = *file.Get();
        auto sprite = file.Add<CScenarioTarget2D>("Sprite");
        auto show = file.Add<CScenario>("Show");
        auto blink = AddTrack(map, show, "Blink", sprite, "Visible");
        for (int i = 0; i < 3; ++i) SetValue(*AddKey<CKeyBool>(map, blink, 1.0f * i, 0), "State", true);
        file.Save(world.Game(), "bools.morlmap", true);
    }
    const std::string twin = world.Game() + "/bools.morlbin";
    Bytes chunks = Inflate(twin);
    // Payload size, tag 3, type 5, count 3, the bytes 1 1 1.
    Bytes header;
    PutWord(header, 8 + 3 + 3 * 8);
    PutWord(header, kTrackDataChunkTag);
    PutWord(header, 5);
    PutWord(header, 3);
    for (int i = 0; i < 3; ++i) header.push_back(1);
    const size_t chunk = FindOnce(chunks, header);
    ASSERT_NE(chunk, std::string::npos);
    const uint8_t stored[3] = {0, 1, 7};
    std::copy(stored, stored + 3, chunks.begin() + static_cast<std::ptrdiff_t>(chunk + 16));
    ASSERT_TRUE(Deflate(twin, chunks));

    LogCapture log;
    std::shared_ptr<CHierarchy> map = LoadMap(world.Game() + "/bools.morlmap");
    EXPECT_TRUE(Errors(log).empty());
    auto blink = FindAs<CTrack>(map, "Blink");
    auto sprite = FindAs<CScenarioTarget2D>(map, "Sprite");
    ASSERT_TRUE(blink && sprite && blink->GetKeyData());
    const bool expected[3] = {false, true, true};
    for (int32_t i = 0; i < 3; ++i) {
        bool value = !expected[i];
        EXPECT_TRUE(blink->GetKeyData()->GetBool(i, value));
        EXPECT_EQ(value, expected[i]) << "key " << i;
        // Played, too.
        sprite->FindProperty("Visible", "")->SetBool(!expected[i]);
        FindAs<CScenario>(map, "Show")->ApplyTimeToTracks(0.5f + 1.0f * i);
        EXPECT_EQ(sprite->FindProperty("Visible", "")->GetBool(), expected[i]) << "key " << i;
    }
    map->Finalize();
}

}  // namespace
}  // namespace scenariotest
