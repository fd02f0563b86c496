// Key stores and curves inside real files: a binary twin whose key chunk is
// damaged (an unknown type id, a count beyond its payload, a cut string, a
// chunk of another tag) loads with one error line naming the track, which
// is left without a store while the rest of the map loads; curve tracks
// carry their curves through the XML form and the twin, and damaged curve
// data (version 1, a count beyond its bytes, an unreadable curve) is
// reported.

#include "Core/Source/Curves/Curve.h"
#include "Core/Source/Objects/CurveTrack.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/TrackData.h"
#include "Tests/Core/Objects/Scenario/ScenarioTestClasses.h"
#include "Tests/Core/Objects/Scenario/ScenarioTestWorld.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "ZarnelKernel/Source/IO/Compression/BlockCompression.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <gtest/gtest.h>

#include <cstring>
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
    bool strings;        // the damaged track's keys: "ab" and "cd", else the floats 1 and 2
    size_t patchOffset;  // from the chunk's start
    uint32_t patchWord;
    bool reported;  // an error line, or (another tag) the chunk left unread
};

TEST(TrackDataFiles, ADamagedKeyChunkLeavesItsTrackWithoutAStoreAndTheRestLoads) {
    const SDamageCase cases[] = {
        {"an unknown type id", false, 8, 7, true},
        {"a count beyond the payload", false, 12, 1000, true},
        {"a string cut off by the payload", true, 16, 200, true},
        {"a chunk of another tag", false, 4, 4, false},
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
                if (c.strings)
                    SetValue(*AddKey<CKeyString>(map, broken, 1.0f * i), "State", i ? std::string("cd") : "ab");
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
        PutWord(header, c.strings ? 8 + 12 + 16 : 8 + 8 + 16);
        PutWord(header, kTrackDataChunkTag);
        PutWord(header, c.strings ? 6 : 3);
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
        if (c.reported) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].rfind("Corrupt key data in track " + broken->GetPath() + ": ", 0), 0u) << errors[0];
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

}  // namespace
}  // namespace scenariotest
