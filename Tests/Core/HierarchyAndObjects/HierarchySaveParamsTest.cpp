// Binary saves through save params: into a stream that receives the whole
// compressed twin, or into a chunk saver the caller owns and finishes, which
// lets several hierarchies share one stream.

#include "Core/Source/HierarchyAndObjects/HierarchySaveParams.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/HierarchyAndObjects/ShelfSupport.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

namespace shelftest {
namespace {

std::string SavedBytes(const std::shared_ptr<IStream>& stream) {
    return std::string(reinterpret_cast<const char*>(stream->GetData()), stream->GetSize());
}

// A stream as the output of a save, with the stream kept to read back.
struct Output {
    std::shared_ptr<IStream> stream = MemoryStream::Create("output");
    std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(stream, false);
};

TEST(HierarchySaveParams, StreamOnlyParamsWriteTheTwinAndComeBackAsGiven) {
    ZarnelTest::TempFolder folder;
    const std::string twin = folder / "shelf.morlbin";
    std::string dump;
    Output output;
    {
        HierarchyHolder original;
        BuildShelf(*original);
        dump = Dump(*original);
        ASSERT_TRUE(original->SaveToStream(twin));
        original->SetSaveFlag(true);
        SHierarchySaveParams params;
        params.Stream = output.writer;
        ASSERT_TRUE(original->SaveToStream(params));
        EXPECT_FALSE(original->GetSaveFlag());
        // The memory the chunks were gathered in is let go: the params hold
        // the caller's stream again and no saver.
        EXPECT_EQ(params.Stream, output.writer);
        EXPECT_FALSE(params.Saver);
        // The same params save again to the same bytes, after the first.
        const std::string first = SavedBytes(output.stream);
        ASSERT_TRUE(original->SaveToStream(params));
        EXPECT_EQ(SavedBytes(output.stream), first + first);
    }
    // Every binary save shares one writer: the stream receives what the
    // file save stores.
    const std::string saved = ZarnelTest::ReadFileBytes(twin);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(SavedBytes(output.stream), saved + saved);

    ZarnelTest::WriteFileBytes(twin, SavedBytes(output.stream).substr(0, saved.size()));
    HierarchyHolder copy;
    ASSERT_TRUE(copy->LoadFromStream(twin, true));
    EXPECT_EQ(Dump(*copy), dump);
}

// Two hierarchies into one chunk stream: the first save binds the caller's
// saver on the stream, the second writes into the bound saver, the caller
// finishes it, and a loader reads both back in order.
TEST(HierarchySaveParams, CallerSaverCollectsSeveralHierarchies) {
    std::string dumps[2];
    Output output;
    {
        HierarchyHolder left;
        HierarchyHolder right;
        BuildShelf(*left, "left");
        BuildShelf(*right, "right");
        dumps[0] = Dump(*left);
        dumps[1] = Dump(*right);
        ASSERT_NE(dumps[0], dumps[1]);

        SHierarchySaveParams params;
        params.Saver = std::make_unique<CGameSaver>();
        params.Stream = output.writer;
        CGameSaver* saver = params.Saver.get();
        ASSERT_TRUE(left->SaveToStream(params));
        EXPECT_TRUE(saver->IsReady());
        right->SetSaveFlag(true);
        ASSERT_TRUE(right->SaveBinary(params));
        EXPECT_FALSE(right->GetSaveFlag());
        // The params keep the caller's saver; nothing is finished for it.
        EXPECT_EQ(params.Saver.get(), saver);
        EXPECT_EQ(params.Stream, output.writer);
        ASSERT_TRUE(params.Saver->Finalize());
    }
    output.stream->Seek(0, SeekBegin);
    CGameLoader loader;
    ASSERT_TRUE(loader.InitLoader(StreamReader::Create(output.stream, false)));
    for (const std::string& dump : dumps) {
        HierarchyHolder copy;
        ASSERT_TRUE(copy->LoadObjectsFromChunks(loader, HierarchyObjectPtr()));
        EXPECT_EQ(Dump(*copy), dump);
    }
    EXPECT_FALSE(loader.IsDamaged());
}

TEST(HierarchySaveParams, MissingOrUnusableOutputIsReportedAndWritesNothing) {
    HierarchyHolder hierarchy;
    BuildShelf(*hierarchy);
    struct Case {
        const char* what;
        bool withSaver;
        bool withStream;
        const char* error;
    };
    const Case cases[] = {
        {"neither saver nor stream", false, false, "Can't save game - no output stream"},
        {"an unbound saver and no stream", true, false, "Can't save game - initialize of CGameSaver failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SHierarchySaveParams params;
        if (c.withSaver) params.Saver = std::make_unique<CGameSaver>();
        zk::TestSupport::LogCapture log;
        EXPECT_FALSE(hierarchy->SaveToStream(params));
        EXPECT_TRUE(log.Has('e', c.error));
        EXPECT_FALSE(hierarchy->SaveBinary(params));
    }
    // An output stream that is empty is the same as none.
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(hierarchy->SaveToStream(std::shared_ptr<IStreamWriter>()));
    EXPECT_TRUE(log.Has('e', "Can't save game - no output stream"));

    // SaveBinary leaves an unbound saver alone, even with a stream at hand.
    Output output;
    SHierarchySaveParams params;
    params.Saver = std::make_unique<CGameSaver>();
    params.Stream = output.writer;
    EXPECT_FALSE(hierarchy->SaveBinary(params));
    EXPECT_FALSE(params.Saver->IsReady());
    EXPECT_EQ(output.stream->GetSize(), 0u);
}

}  // namespace
}  // namespace shelftest
