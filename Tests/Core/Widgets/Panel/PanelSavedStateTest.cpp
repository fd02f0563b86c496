// The panel's saved animation state as bytes: the chunk a panel writes (none
// for frame 0 neither playing, paused nor looped), the two forms of the word
// restored onto the image, and chunks too short to hold a word.

#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/Panel/PanelWorld.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

#include <cstring>

namespace paneltest {
namespace {

using zk::TestSupport::LogCapture;
using Bytes = std::vector<uint8_t>;

void Put(Bytes& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
}

// A chunk header {payload size, tag}, then the payload bytes given.
Bytes Chunk(uint32_t size, uint32_t tag, const Bytes& payload) {
    Bytes bytes;
    Put(bytes, size);
    Put(bytes, tag);
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

Bytes Word(uint32_t value) {
    Bytes bytes;
    Put(bytes, value);
    return bytes;
}

// What the panel writes as its custom data.
Bytes Saved(CPanel& panel) {
    std::shared_ptr<IStream> stream = MemoryStream::Create();
    std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(stream, false);
    EXPECT_TRUE(panel.SaveCustomData(writer));
    Bytes bytes(stream->GetSize());
    stream->Seek(0, SeekBegin);
    if (!bytes.empty()) stream->Read(bytes.data(), uint32_t(bytes.size()));
    return bytes;
}

struct Reading {
    uint32_t position = 0;
    uint32_t size = 0;
};

// Hands the bytes to the panel as its custom data; where the reader ended.
Reading Load(CPanel& panel, const Bytes& bytes) {
    std::shared_ptr<IStream> stream = MemoryStream::Create(bytes.data(), uint32_t(bytes.size()), false, true);
    std::shared_ptr<IStreamReader> reader = StreamReader::Create(stream, false);
    SLoadContext context;
    EXPECT_TRUE(panel.LoadCustomData(reader, context));
    return Reading{stream->Tell(), stream->GetSize()};
}

class PNSavedState : public ::testing::Test {
protected:
    // A panel as a load makes it: the texture field set, the custom data
    // read, then OnLoad builds the image.
    std::shared_ptr<CPanel> Loaded(const std::string& name, const Bytes& customData) {
        auto panel = world.AddPanel(name, "");
        EXPECT_TRUE(panel);
        if (!panel) return nullptr;
        EXPECT_TRUE(panel->GetClassTypeInfo()->FindField("Texture Name")->FromString(panel.get(), "walk.morlimage", 0));
        Load(*panel, customData);
        panel->OnLoad();
        EXPECT_TRUE(panel->GetImage());
        return panel;
    }

    PanelWorld world;
};

TEST_F(PNSavedState, BothFormsOfTheWordRestoreTheAnimation) {
    struct Case {
        uint32_t word;
        bool playing, paused, looped;
        int frame;
        uint32_t wordAfter;  // as the panel would save it now
    } cases[] = {
        {0x0000A005, true, false, true, 5, 0xD0000005},    // older form: playing, looped, frame 5
        {0xD0000003, true, false, true, 3, 0xD0000003},    // newer form: playing, looped, frame 3
        {0x0000C002, true, true, false, 2, 0xE0000002},    // older form: playing and paused
        {0xE0000004, true, true, false, 4, 0xE0000004},    // newer form: playing and paused
        {0x80000004, false, false, false, 4, 0x80000004},  // stopped on frame 4
        {0x00000000, false, false, false, 0, 0x00000000},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        auto panel = Loaded("Restored" + std::to_string(i++), Chunk(4, CPanel::kStateChunk, Word(c.word)));
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->GetSavedAnimationState(), c.word);
        EXPECT_EQ(panel->IsPlaying(), c.playing);
        EXPECT_EQ(panel->IsPaused(), c.paused);
        EXPECT_EQ(panel->GetImage()->IsAnimationLooped(), c.looped);
        EXPECT_EQ(panel->GetImage()->GetAnimationFrame(), c.frame);
        EXPECT_EQ(panel->GetPreviewFrame(), uint32_t(c.frame)) << "the preview follows the image";
        EXPECT_EQ(panel->GetAnimationStateWord(), c.wordAfter);
    }
}

TEST_F(PNSavedState, AChunkIsWrittenOnlyWhenThereIsSomethingToRestore) {
    struct Case {
        const char* name;
        bool play, pause, loop;
        int frame;
        uint32_t word;  // 0: no chunk
    } cases[] = {
        {"frame 0, idle", false, false, false, 0, 0},
        {"frame 2, stopped", false, false, false, 2, 0x80000002},
        {"playing on frame 0", true, false, false, 0, 0xC0000000},
        {"playing and paused on frame 1", true, true, false, 1, 0xE0000001},
        {"looped, playing on frame 4", true, false, true, 4, 0xD0000004},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto panel = world.AddPanel(c.name, "walk.morlimage");
        ASSERT_TRUE(panel && panel->GetImage());
        panel->SetLooped(c.loop);
        if (c.play) panel->Play();
        if (c.pause) panel->Pause();
        panel->SetCurrentFrame(c.frame);
        EXPECT_EQ(panel->HasCustomData(true), c.word != 0);
        EXPECT_EQ(panel->HasCustomData(false), c.word != 0);
        EXPECT_EQ(Saved(*panel), c.word ? Chunk(4, CPanel::kStateChunk, Word(c.word)) : Bytes{});
    }
}

TEST_F(PNSavedState, AChunkTooShortForTheWordIsTreatedAsAbsent) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool warned;
    } cases[] = {
        {"two bytes", Chunk(2, 1, {0x05, 0xA0}), true},
        {"empty payload", Chunk(0, 1, {}), true},
        {"size 4, cut after two bytes", Chunk(4, 1, {0x05, 0xA0}), true},
        {"size far past the end", Chunk(0xFFFFFFF0u, 1, {0x03, 0x00}), true},
        {"header cut short", Bytes{4, 0, 0, 0, 1}, false},
        {"another chunk", Chunk(4, 2, Word(0xD0000003)), false},
        {"nothing", Bytes{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto panel = world.AddPanel(c.name, "");
        ASSERT_TRUE(panel);
        LogCapture log;
        const Reading reading = Load(*panel, c.bytes);
        EXPECT_EQ(panel->GetSavedAnimationState(), 0u);
        EXPECT_LE(reading.position, reading.size) << "never past the end";
        EXPECT_EQ(log.Messages('w').size(), c.warned ? 1u : 0u);
        if (c.warned) EXPECT_TRUE(log.Contains("Saved animation state of " + panel->GetPath())) << c.name;
    }
    // A longer chunk: the word is read, and the reader ends after the chunk.
    auto panel = world.AddPanel("Longer", "");
    Bytes payload = Word(0xD0000003);
    payload.insert(payload.end(), {9, 9, 9, 9});
    const Reading reading = Load(*panel, Chunk(8, 1, payload));
    EXPECT_EQ(panel->GetSavedAnimationState(), 0xD0000003u);
    EXPECT_EQ(reading.position, 16u);
}

}  // namespace
}  // namespace paneltest
