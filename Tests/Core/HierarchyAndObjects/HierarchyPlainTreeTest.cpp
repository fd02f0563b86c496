// A plain-stream record read as one stored tree: alone it gives the tree
// back; poured into an object, a stored root is left behind and its children
// join the object, with fresh identities and their links inside kept.

#include "Core/Source/HierarchyAndObjects/GuidReplacer.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFile.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/HierarchyAndObjects/ShelfSupport.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

#include <cstring>

namespace shelftest {
namespace {

using ZarnelTest::ChildNames;

std::shared_ptr<IStreamReader> PlainTreeReaderOver(const std::string& bytes) {
    return StreamReader::Create(
        MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, "plain tree"), true);
}

std::string PlainTreeBytes(CHierarchy& hierarchy, const HierarchyObjectPtr& object) {
    std::shared_ptr<IStream> stream = MemoryStream::Create("plain tree");
    EXPECT_NE(hierarchy.SaveObjectToPlainStream(StreamWriter::Create(stream, false), object), 0u);
    return std::string(reinterpret_cast<const char*>(stream->GetData()), stream->GetSize());
}

// The shelf poured into a holder in a hierarchy of the same engine, read
// from a real file, while the original still holds every identity.
TEST(HierarchyPlainTree, StoredRootIsLeftBehindWhenPouredIntoAnObject) {
    ZarnelTest::TempFolder folder;
    const std::string path = folder / "shelf.plain";
    HierarchyHolder original;
    BuildShelf(*original);
    ZarnelTest::WriteFileBytes(path, PlainTreeBytes(*original, original->GetRoot()));

    HierarchyHolder hierarchy;
    HierarchyObjectPtr holder = hierarchy->CreateObject("CShelfLamp", "Holder", HierarchyObjectPtr());
    // Something after the record, which the reader must reach next.
    std::ofstream(path, std::ios::binary | std::ios::app) << "tail";
    std::shared_ptr<IStream> file = HierarchyFile::OpenForReading(path);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->GetData(), nullptr);  // read through a copy in memory
    std::shared_ptr<IStreamReader> reader = StreamReader::Create(file, true);
    const size_t objectsBefore = hierarchy->GetObjectCount();
    CHierarchy::SLoadParams params;
    params.ReturnReplacer = true;
    zk::TestSupport::LogCapture log;
    ASSERT_TRUE(hierarchy->LoadFromStreamV1(reader, holder, params));
    for (const zk::TestSupport::CapturedLogEntry& line : log.Entries()) EXPECT_NE(line.kind, 'e') << line.message;
    std::string tail(4, '\0');
    EXPECT_EQ(reader->Read(tail.data(), 4), 4u);
    EXPECT_EQ(tail, "tail");

    EXPECT_EQ(ChildNames(holder), (std::vector<std::string>{"Switch", "Bulb", "Box", "Ghost", "Last"}));
    // Nine objects below the stored root; the root itself is not made.
    EXPECT_EQ(hierarchy->GetObjectCount(), objectsBefore + 9);
    // The root's own connection stays behind with it.
    EXPECT_EQ(CHierarchyObject::From(holder)->FindTrigger("OnEnterLocation"), nullptr);

    // Fresh identities, and the links among the poured objects follow them.
    auto poured = LampAt(*hierarchy, {"Holder", "Switch"});
    auto stored = LampAt(*original, {"Switch"});
    ASSERT_TRUE(poured && stored);
    EXPECT_NE(*poured->GetGuid(), *stored->GetGuid());
    ASSERT_TRUE(params.Replacer);
    EXPECT_EQ(params.Replacer->Replace(*stored->GetGuid()), *poured->GetGuid());
    EXPECT_EQ(poured->m_Target.lock(), LampAt(*hierarchy, {"Holder", "Bulb"}));
    EXPECT_EQ(LampAt(*hierarchy, {"Holder", "Box", "Inner"})->m_Target.lock(), poured);
    EXPECT_EQ(LampAt(*hierarchy, {"Holder", "Box", "Inner", "Deep", "Deeper"})->m_Label, "e");
    EXPECT_TRUE(LampAt(*hierarchy, {"Holder", "Bulb"})->GetTemplateFlag());
    EXPECT_EQ(poured->m_OnLoadCalls, 1);
    EXPECT_TRUE(poured->m_TargetFoundOnLoad);
}

// The two readers of one record: as a tree, a stored object that is not a
// root goes under the parent whole and only a single top object is read; as
// a list, every record goes under the parent.
TEST(HierarchyPlainTree, TreeAndListReadingsOfOneRecord) {
    std::string box;
    std::string last;
    std::string root;
    std::string dump;
    {
        HierarchyHolder original;
        BuildShelf(*original);
        dump = Dump(*original);
        box = PlainTreeBytes(*original, At(*original, {"Box"}));
        last = PlainTreeBytes(*original, At(*original, {"Last"}));
        root = PlainTreeBytes(*original, original->GetRoot());
    }
    // Two top objects: the box's record with its identity table, a count of
    // two, and the record of the last lamp after the box's.
    const auto recordsAt = [](const std::string& bytes) {
        uint32_t ids = 0;
        std::memcpy(&ids, &bytes[6], 4);
        return 10 + ids * 20;
    };
    std::string pair = box;
    pair.replace(recordsAt(box), 4, std::string("\x02\0\0\0", 4));
    pair += last.substr(recordsAt(last) + 4);
    const uint32_t pairSize = static_cast<uint32_t>(pair.size());
    std::memcpy(&pair[2], &pairSize, 4);

    struct Case {
        const char* what;
        const std::string& bytes;
        bool asTree;
        std::vector<std::string> children;
    };
    const Case cases[] = {
        {"an object that is not a root, as a tree", box, true, {"Box"}},
        {"an object that is not a root, as a list", box, false, {"Box"}},
        {"two top objects as a tree: nothing", pair, true, {}},
        {"two top objects as a list", pair, false, {"Box", "Last"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HierarchyHolder hierarchy;
        HierarchyObjectPtr holder = hierarchy->CreateObject("CShelfLamp", "Holder", HierarchyObjectPtr());
        std::shared_ptr<IStreamReader> reader = PlainTreeReaderOver(c.bytes);
        zk::TestSupport::LogCapture log;
        ASSERT_TRUE(c.asTree ? hierarchy->LoadFromStreamV1(reader, holder)
                             : hierarchy->LoadObjectsFromPlainStream(reader, holder));
        EXPECT_TRUE(reader->IsEOF());
        EXPECT_EQ(ChildNames(holder), c.children);
        if (!c.children.empty()) {
            EXPECT_EQ(LampAt(*hierarchy, {"Holder", "Box", "Inner", "Deep", "Deeper"})->m_Label, "e");
        }
        for (const zk::TestSupport::CapturedLogEntry& line : log.Entries()) EXPECT_NE(line.kind, 'e') << line.message;
    }

    // Without a parent the stored tree comes back as it was.
    HierarchyHolder copy;
    ASSERT_TRUE(copy->LoadFromStreamV1(PlainTreeReaderOver(root), HierarchyObjectPtr()));
    EXPECT_EQ(Dump(*copy), dump);
}

// Damaged data is refused before anything is made; a record of another kind
// is passed over by its size.
TEST(HierarchyPlainTree, DamagedOrForeignRecordAddsNothing) {
    std::string root;
    {
        HierarchyHolder original;
        BuildShelf(*original);
        root = PlainTreeBytes(*original, original->GetRoot());
    }
    std::string damaged = root;
    const uint32_t tooMany = 100000;
    std::memcpy(&damaged[6], &tooMany, 4);  // identity count past the data
    std::string foreign = root;
    foreign[0] = 9;
    struct Case {
        const char* what;
        const std::string& bytes;
        const char* error;
    };
    const Case cases[] = {
        {"identity count past the data", damaged, "Damaged object stream"},
        {"cut short", root.substr(0, root.size() / 2), "Damaged object stream"},
        {"another kind of record", foreign, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HierarchyHolder hierarchy;
        HierarchyObjectPtr holder = hierarchy->CreateObject("CShelfLamp", "Holder", HierarchyObjectPtr());
        std::shared_ptr<IStreamReader> reader = PlainTreeReaderOver(c.bytes + "next");
        zk::TestSupport::LogCapture log;
        EXPECT_FALSE(hierarchy->LoadFromStreamV1(reader, holder));
        EXPECT_EQ(holder->GetChildCount(), 0u);
        bool logged = false;
        for (const zk::TestSupport::CapturedLogEntry& line : log.Entries())
            logged = logged || (line.kind == 'e' && line.message.find(c.error ? c.error : "") == 0);
        EXPECT_EQ(logged, c.error != nullptr);
        if (!c.error) {
            std::string next(4, '\0');
            EXPECT_EQ(reader->Read(next.data(), 4), 4u);
            EXPECT_EQ(next, "next");
        }
    }
}

}  // namespace
}  // namespace shelftest
