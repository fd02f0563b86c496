// Bad input: malformed maps, unknown classes, duplicate identities, cut or
// inconsistent binary twins and plain streams. Objects that cannot be made
// are passed over with their subtree; data that cannot be trusted is
// refused whole and the hierarchy keeps what it held.

#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/HierarchyAndObjects/ShelfSupport.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

#include <cstring>

namespace shelftest {
namespace {

std::shared_ptr<IStreamReader> ReaderOver(const std::string& bytes, const char* name = "test data") {
    return StreamReader::Create(
        MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, name), true);
}

std::string Bytes(const std::shared_ptr<IStream>& stream) {
    return std::string(reinterpret_cast<const char*>(stream->GetData()), stream->GetSize());
}

// The shelf's chunk stream as the twin holds it before compression (a twin
// that is not compressed loads as well).
std::string ChunkBytes(CHierarchy& hierarchy) {
    std::shared_ptr<IStream> stream = MemoryStream::Create("chunks");
    CGameSaver saver;
    EXPECT_TRUE(saver.Initialize(StreamWriter::Create(stream, false)));
    EXPECT_TRUE(hierarchy.SaveObjectToChunks(saver, hierarchy.GetRoot()));
    EXPECT_TRUE(saver.Finalize());
    return Bytes(stream);
}

std::string PlainBytes(CHierarchy& hierarchy, const HierarchyObjectPtr& object) {
    std::shared_ptr<IStream> stream = MemoryStream::Create("plain");
    hierarchy.SaveObjectToPlainStream(StreamWriter::Create(stream, false), object);
    return Bytes(stream);
}

void PutDword(std::string& bytes, size_t at, uint32_t value) { std::memcpy(&bytes[at], &value, 4); }
uint32_t GetDword(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, &bytes[at], 4);
    return value;
}

bool HasError(const zk::TestSupport::LogCapture& log, const std::string& part) {
    for (const zk::TestSupport::CapturedLogEntry& line : log.Entries())
        if (line.kind == 'e' && line.message.find(part) != std::string::npos) return true;
    return false;
}

// A hierarchy holding a loaded tree; the damaged loads must leave it so.
struct Previous {
    Previous() {
        BuildShelf(*hierarchy, "before");
        dump = Dump(*hierarchy);
    }
    HierarchyHolder hierarchy;
    std::string dump;
};

TEST(HierarchyDamage, MalformedMapReportsFileAndLineAndChangesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"attribute without quotes",
         "<HIERARCHY>\n"
         "\t<OBJECT CLASSNAME=\"CHierarchyRoot\" GUID=\"7301:1:1:0:0:0:0:0:0:0:1\" NAME=\"r\">\n"
         "\t\t<OBJECT CLASSNAME=CShelfLamp GUID=\"7301:1:1:0:0:0:0:0:0:0:2\" NAME=\"a\"/>\n"
         "\t</OBJECT>\n"
         "</HIERARCHY>\n"},
        {"comment left open",
         "<HIERARCHY>\n"
         "\t<OBJECT CLASSNAME=\"CHierarchyRoot\" GUID=\"7302:1:1:0:0:0:0:0:0:0:1\" NAME=\"r\">\n"
         "\t\t<!-- <OBJECT CLASSNAME=\"CShelfLamp\" GUID=\"7302:1:1:0:0:0:0:0:0:0:2\" NAME=\"a\"/>\n"
         "\t</OBJECT>\n"
         "</HIERARCHY>\n"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        ZarnelTest::TempFolder folder;
        const std::string path = folder / "broken.morlmap";
        ZarnelTest::WriteFileBytes(path, text);
        Previous previous;
        zk::TestSupport::LogCapture log;
        EXPECT_FALSE(previous.hierarchy->Load(path, true));
        EXPECT_TRUE(HasError(log, "'" + path + "' XML file")) << what;
        EXPECT_TRUE(HasError(log, "at 3 line")) << what;
        EXPECT_TRUE(log.Has('e', "Failed to crate XML from hierarchy file: " + path + ","));
        EXPECT_EQ(Dump(*previous.hierarchy), previous.dump);
    }
}

// A map whose write or copy did not finish ends inside its elements: it
// must not load as far as it goes (the next save would drop the rest).
TEST(HierarchyDamage, MapCutShortIsRefusedAndChangesNothing) {
    ZarnelTest::TempFolder folder;
    const std::string whole = folder / "whole.morlmap";
    {
        HierarchyHolder source;
        BuildShelf(*source, "source");
        ASSERT_TRUE(source->Save(whole, ""));
    }
    const std::string bytes = ZarnelTest::ReadFileBytes(whole);
    const size_t closing = bytes.rfind("</HIERARCHY>");
    ASSERT_NE(closing, std::string::npos);
    // Cuts right after a tag: the text up to there is well formed, only
    // its end is missing (a cut inside a tag is a syntax error, reported by
    // the parser).
    auto afterTag = [&](size_t from) { return bytes.find('>', from) + 1; };
    for (size_t cut : {afterTag(bytes.size() / 3), afterTag(bytes.size() / 2), closing}) {
        SCOPED_TRACE(cut);
        const std::string path = folder / "cut.morlmap";
        ZarnelTest::WriteFileBytes(path, bytes.substr(0, cut));
        Previous previous;
        zk::TestSupport::LogCapture log;
        EXPECT_FALSE(previous.hierarchy->Load(path, true));
        EXPECT_TRUE(log.Has('e', "Hierarchy file " + path + " ends inside an element: the file is incomplete"));
        EXPECT_EQ(Dump(*previous.hierarchy), previous.dump);
    }
    // The whole file still loads.
    Previous previous;
    EXPECT_TRUE(previous.hierarchy->Load(whole, true));
    EXPECT_NE(Dump(*previous.hierarchy), previous.dump);
}

TEST(HierarchyDamage, MissingFilesAreReported) {
    ZarnelTest::TempFolder folder;
    Previous previous;
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(previous.hierarchy->Load(folder / "none.morlmap", true));
    EXPECT_FALSE(previous.hierarchy->LoadFromStream(folder / "none.morlbin", true));
    EXPECT_TRUE(log.Has('e', "Failed to load hierarchy: " + folder / "none.morlmap" + ","));
    EXPECT_TRUE(log.Has('e', "Failed to load hierarchy: " + folder / "none.morlbin" + ","));
    EXPECT_EQ(Dump(*previous.hierarchy), previous.dump);
}

// The ghost class is made unknown in the stored data: the ghost and its
// child are passed over, the lamp after it loads. The map and the plain
// stream say so; a chunk of a class the stream's table cannot name is
// passed over without a word.
TEST(HierarchyDamage, UnknownClassIsSkippedWithItsSubtreeAndSiblingsLoad) {
    struct Case {
        const char* form;
        bool messages;
    };
    for (const Case& c : {Case{"map", true}, Case{"twin", false}, Case{"plain", true}}) {
        SCOPED_TRACE(c.form);
        ZarnelTest::TempFolder folder;
        std::string bytes;
        {
            HierarchyHolder original;
            BuildShelf(*original);
            if (std::string(c.form) == "map") {
                EXPECT_TRUE(original->Save(folder / "shelf.morlmap", ""));
                bytes = ZarnelTest::ReadFileBytes(folder / "shelf.morlmap");
            } else if (std::string(c.form) == "twin") {
                bytes = ChunkBytes(*original);
            } else {
                bytes = PlainBytes(*original, original->GetRoot());
            }
        }
        bytes = Patch(bytes, "CShelfGhost", "CShelfGhozt");
        HierarchyHolder hierarchy;
        zk::TestSupport::LogCapture log;
        if (std::string(c.form) == "map") {
            ZarnelTest::WriteFileBytes(folder / "shelf.morlmap", bytes);
            EXPECT_TRUE(hierarchy->Load(folder / "shelf.morlmap", true));
        } else if (std::string(c.form) == "twin") {
            EXPECT_TRUE(hierarchy->LoadHierarchyFromStream(ReaderOver(bytes), true));
        } else {
            EXPECT_TRUE(hierarchy->LoadObjectsFromPlainStream(ReaderOver(bytes), HierarchyObjectPtr()));
        }
        EXPECT_FALSE(At(*hierarchy, {"Ghost"}));
        ASSERT_TRUE(LampAt(*hierarchy, {"Last"}));
        EXPECT_EQ(LampAt(*hierarchy, {"Last"})->m_Label, "after the ghost");
        EXPECT_EQ(LampAt(*hierarchy, {"Box", "Inner", "Deep", "Deeper"})->m_Power, 5);
        EXPECT_EQ(log.Has('e', "Failed to find class: CShelfGhozt"), c.messages);
        EXPECT_EQ(log.Has('e', "Failed to load object: Ghost"), c.messages);
    }
}

TEST(HierarchyDamage, DuplicateIdentityIsLoggedAndThatObjectOmitted) {
    ZarnelTest::TempFolder folder;
    const std::string path = folder / "twins.morlmap";
    ZarnelTest::WriteFileBytes(
        path,
        "<HIERARCHY><OBJECT CLASSNAME=\"CHierarchyRoot\" GUID=\"7401:1:1:0:0:0:0:0:0:0:1\" NAME=\"r\">"
        "<OBJECT CLASSNAME=\"CShelfLamp\" GUID=\"7401:1:1:0:0:0:0:0:0:0:2\" NAME=\"first\"/>"
        "<OBJECT CLASSNAME=\"CShelfLamp\" GUID=\"7401:1:1:0:0:0:0:0:0:0:2\" NAME=\"copy\">"
        "<OBJECT CLASSNAME=\"CShelfLamp\" GUID=\"7401:1:1:0:0:0:0:0:0:0:3\" NAME=\"inside\"/></OBJECT>"
        "<OBJECT CLASSNAME=\"CShelfLamp\" GUID=\"7401:1:1:0:0:0:0:0:0:0:4\" NAME=\"after\"/>"
        "<OBJECT CLASSNAME=\"CShelfLamp\" NAME=\"no identity\"/>"
        "</OBJECT></HIERARCHY>");
    HierarchyHolder hierarchy;
    zk::TestSupport::LogCapture log;
    ASSERT_TRUE(hierarchy->Load(path, true));
    EXPECT_EQ(Dump(*hierarchy),
              "/ CHierarchyRoot shown\n"
              "/first CShelfLamp shown power=1 label= target=-\n"
              "/after CShelfLamp shown power=1 label= target=-\n");
    bool duplicateLogged = false;
    for (const zk::TestSupport::CapturedLogEntry& line : log.Entries())
        duplicateLogged |=
            line.kind == 'e' && line.message.find("already exists in hierarchy twins. Skipping") != std::string::npos;
    EXPECT_TRUE(duplicateLogged);
    EXPECT_TRUE(log.Has('e', "Failed to load object: copy"));
    EXPECT_TRUE(log.Has('e', "Failed to load object! Wrong GUID! This should't happen!"));
}

// Offset of an object chunk's child count in a chunk stream: after the
// object's name (found by its bytes), its identity, its flags and its
// field chunk.
size_t ChildCountOffset(const std::string& bytes, const std::string& name) {
    const std::string stored = static_cast<char>(name.size()) + name;  // compact string of a short name
    const size_t at = bytes.find(stored);
    EXPECT_NE(at, std::string::npos);
    const size_t fields = at + stored.size() + 16 + 1;
    const uint8_t header = static_cast<uint8_t>(bytes[fields]);
    const bool shortForm = (header & 0x80) != 0;
    uint32_t size = static_cast<uint8_t>(bytes[fields + 1]) | (static_cast<uint8_t>(bytes[fields + 2]) << 8);
    if (!shortForm) size |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[fields + 3])) << 16;
    return fields + size;
}

TEST(HierarchyDamage, CutOrInconsistentTwinIsRefusedAndTheHierarchyKeepsItsContent) {
    std::string chunks;
    std::string compressed;
    {
        HierarchyHolder original;
        BuildShelf(*original);
        chunks = ChunkBytes(*original);
        std::shared_ptr<IStream> stream = MemoryStream::Create("twin");
        ASSERT_TRUE(original->SaveToStream(StreamWriter::Create(stream, false)));
        compressed = Bytes(stream);
    }
    // Stream header (12 bytes), then the hierarchy chunk's long header.
    const size_t identityCount = 12 + 4;
    ASSERT_EQ(GetDword(chunks, identityCount), 10u);
    const size_t leafChildren = ChildCountOffset(chunks, "Deeper");
    ASSERT_EQ(chunks[leafChildren], 0);

    struct Case {
        const char* what;
        std::string bytes;
    };
    std::vector<Case> cases;
    for (size_t cut : {size_t{5}, size_t{40}, chunks.size() / 2, chunks.size() - 1})
        cases.push_back({"chunk stream cut", chunks.substr(0, cut)});
    for (size_t cut : {size_t{6}, size_t{20}, compressed.size() / 2, compressed.size() - 1})
        cases.push_back({"compressed twin cut", compressed.substr(0, cut)});
    std::string bytes = chunks;
    PutDword(bytes, identityCount, 0x10000000);
    cases.push_back({"identity count larger than the data", bytes});
    bytes = chunks;
    bytes[leafChildren] = 40;
    cases.push_back({"child count larger than the data", bytes});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what + (" at " + std::to_string(c.bytes.size())));
        Previous previous;
        zk::TestSupport::LogCapture log;
        EXPECT_FALSE(previous.hierarchy->LoadHierarchyFromStream(ReaderOver(c.bytes), true));
        bool errorLogged = false;
        for (const zk::TestSupport::CapturedLogEntry& line : log.Entries()) errorLogged |= line.kind == 'e';
        EXPECT_TRUE(errorLogged);
        EXPECT_EQ(Dump(*previous.hierarchy), previous.dump);
    }

    // The unchanged data loads.
    HierarchyHolder hierarchy;
    EXPECT_TRUE(hierarchy->LoadHierarchyFromStream(ReaderOver(chunks), true));
    EXPECT_EQ(LampAt(*hierarchy, {"Last"})->m_Label, "after the ghost");
}

TEST(HierarchyDamage, InconsistentPlainStreamIsRefused) {
    std::string plain;
    {
        HierarchyHolder original;
        BuildShelf(*original);
        plain = PlainBytes(*original, original->GetRoot());
    }
    // Header: type, version, total size; then the identity count.
    ASSERT_EQ(GetDword(plain, 2), plain.size());
    ASSERT_EQ(GetDword(plain, 6), 10u);
    // The leaf's record: its child count is the record's last four bytes.
    const size_t leafName = plain.find(std::string("\x06\0\0\0Deeper", 10));
    ASSERT_NE(leafName, std::string::npos);
    const size_t leafStart = leafName - 6;
    const size_t leafChildren = leafStart + GetDword(plain, leafStart + 2) - 4;
    ASSERT_EQ(GetDword(plain, leafChildren), 0u);

    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
    };
    const Case cases[] = {
        {"total size beyond the data", 2, static_cast<uint32_t>(plain.size() + 1)},
        {"total size smaller than its content", 2, 40},
        {"identity count larger than the data", 6, 100000},
        {"record size smaller than its content", leafStart + 2, 12},
        {"child count larger than the data", leafChildren, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = plain;
        PutDword(bytes, c.at, c.value);
        Previous previous;
        zk::TestSupport::LogCapture log;
        EXPECT_FALSE(previous.hierarchy->LoadObjectsFromPlainStream(ReaderOver(bytes), HierarchyObjectPtr()));
        EXPECT_TRUE(HasError(log, "Damaged object stream"));
        EXPECT_EQ(Dump(*previous.hierarchy), previous.dump);
    }
    for (size_t cut : {size_t{3}, size_t{30}, plain.size() / 2, plain.size() - 1}) {
        Previous previous;
        EXPECT_FALSE(
            previous.hierarchy->LoadObjectsFromPlainStream(ReaderOver(plain.substr(0, cut)), HierarchyObjectPtr()))
            << cut;
        EXPECT_EQ(Dump(*previous.hierarchy), previous.dump);
    }
}

// A record of another type is passed over by its size; the next record reads
// normally.
TEST(HierarchyDamage, ForeignPlainRecordIsSkippedBySize) {
    std::string record;
    {
        HierarchyHolder original;
        BuildShelf(*original);
        std::shared_ptr<IStream> stream = MemoryStream::Create("record");
        std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(stream, false);
        original->DoSaveToStream(*writer, At(*original, {"Box"}), true);
        record = Bytes(stream);
    }
    std::string foreign("\x03\x01\x0A\0\0\0junk", 10);
    std::string body = std::string(4, '\0') + std::string("\x02\0\0\0", 4) + foreign + record;
    std::string bytes = std::string("\x07\x01", 2) + std::string(4, '\0') + body;
    PutDword(bytes, 2, static_cast<uint32_t>(bytes.size()));
    HierarchyHolder hierarchy;
    HierarchyObjectPtr holder = hierarchy->CreateObject("CShelfLamp", "Holder", HierarchyObjectPtr());
    zk::TestSupport::LogCapture log;
    ASSERT_TRUE(hierarchy->LoadObjectsFromPlainStream(ReaderOver(bytes), holder));
    ASSERT_EQ(holder->GetChildCount(), 1u);
    EXPECT_EQ(holder->GetChild(0)->GetName(), "Box");
    EXPECT_EQ(LampAt(*hierarchy, {"Holder", "Box", "Inner", "Deep", "Deeper"})->m_Label, "e");
    for (const zk::TestSupport::CapturedLogEntry& line : log.Entries()) EXPECT_NE(line.kind, 'e') << line.message;

    // The same for a whole stream of another type: the reader ends up after
    // it, where the next stream reads normally.
    std::shared_ptr<IStreamReader> reader = ReaderOver(std::string("\x09\x01\x0A\0\0\0junk", 10) + bytes);
    HierarchyHolder second;
    HierarchyObjectPtr secondHolder = second->CreateObject("CShelfLamp", "Holder", HierarchyObjectPtr());
    EXPECT_FALSE(second->LoadObjectsFromPlainStream(reader, secondHolder));
    EXPECT_EQ(secondHolder->GetChildCount(), 0u);
    EXPECT_TRUE(second->LoadObjectsFromPlainStream(reader, secondHolder));
    EXPECT_EQ(secondHolder->GetChildCount(), 1u);
    EXPECT_TRUE(reader->IsEOF());
}

}  // namespace
}  // namespace shelftest
