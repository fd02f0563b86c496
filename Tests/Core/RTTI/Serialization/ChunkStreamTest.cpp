// The chunk stream's bytes, its loader's walk over chunks and tables, and
// the limits it enforces on what it writes and what it reads.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/Serialization/CustomDataChunk.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Include/RTTI/FunctionObject.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/RTTI/Serialization/SerialClasses.h"
#include "Tests/Core/RTTI/Serialization/SerialTestSupport.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <gtest/gtest.h>

#include <functional>

namespace sertest {
namespace {

Bytes Compact(uint32_t value) {
    uint8_t bytes[zk::kMaxVarUIntLength];
    return Bytes(bytes, bytes + zk::EncodeVarUInt(value, 0, bytes));
}

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

uint32_t FieldSerial(const ClassTypeInfoPtr& type, const char* name) { return type->FindField(name)->GetSerial(); }

template <class T>
std::shared_ptr<T> Make() {
    std::shared_ptr<CRttiClass> object;
    T::GetStaticTypeInfo()->CreateInstance(object, MORL_GUID(), "");
    return std::static_pointer_cast<T>(object);
}

// What the saver wrote after its 12 header bytes, with the stream left open.
Bytes Body(const std::function<void(CGameSaver&)>& write) {
    SBuffer buffer;
    CGameSaver saver;
    EXPECT_TRUE(saver.Initialize(buffer.writer));
    write(saver);
    Bytes all = buffer.Contents();
    return Bytes(all.begin() + 12, all.end());
}

Bytes StreamForm(CRttiClass& object) {
    SBuffer buffer;
    uint32_t count = 0;
    EXPECT_TRUE(object.Save(*buffer.writer, count));
    Bytes bytes = buffer.Contents();
    EXPECT_EQ(count, bytes.size());
    return bytes;
}

TEST(ChunkStreamBytes, LayoutsMatchTheFormat) {
    const uint32_t classCapacity = CTypeInfo::GetSerialCounter() + 1;
    const uint32_t fieldCapacity = CClassField::GetSerialCounter() + 1;
    const ClassTypeInfoPtr plainType = CSerialPlain::GetStaticTypeInfo();
    const Bytes valueRef = Compact(FieldSerial(plainType, "Value"));
    const Bytes alwaysRef = Compact(FieldSerial(CSerialThing::GetStaticTypeInfo(), "Always"));
    const Bytes ten(10, 0xEE);
    const ClassTypeInfoPtr senderType = CSerialSender::GetStaticTypeInfo();
    const Bytes onOpenRef = Compact(senderType->FindTriggerDef("OnOpen")->GetSerial());
    const std::shared_ptr<CFunctionDef> open = senderType->GetFunctionMap().at("Open");
    const Bytes openRef = Compact(open->GetSerial());
    MORL_GUID target = zk::NewGuid();
    const Bytes targetBytes(reinterpret_cast<const uint8_t*>(&target), reinterpret_cast<const uint8_t*>(&target) + 16);
    auto sized = [](uint8_t header, uint32_t size, bool shortForm) {
        Bytes bytes = {header, static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8)};
        if (!shortForm) bytes.push_back(static_cast<uint8_t>(size >> 16));
        return bytes;
    };

    struct Case {
        const char* name;
        std::function<Bytes()> produce;
        Bytes expected;
    };
    const std::vector<Case> cases = {
        {"empty saver: header, then four empty tables",
         [] {
             SBuffer buffer;
             CGameSaver saver;
             EXPECT_TRUE(saver.Initialize(buffer.writer));
             EXPECT_TRUE(saver.Finalize());
             return buffer.Contents();
         },
         [&] {
             Bytes bytes = {0x78, 0x56, 0x34, 0x12, 12, 0, 0, 0, 44, 0, 0, 0};
             for (uint32_t capacity : {classCapacity, CTriggerDef::GetSerialCounter() + 1, fieldCapacity,
                                       CFunctionDef::GetSerialCounter() + 1}) {
                 AppendDword(bytes, 0);
                 AppendDword(bytes, capacity);
             }
             return bytes;
         }()},
        {"short chunk, 10-byte body: size 13",
         [&] {
             return Body([&](CGameSaver& s) {
                 s.BeginChunk(5, 3, true);
                 s.WriteBytes(ten.data(), 10);
                 s.EndChunk();
             });
         },
         Cat({{0xB5, 13, 0}, ten})},
        {"long chunk, 10-byte body: size 14",
         [&] {
             return Body([&](CGameSaver& s) {
                 s.BeginChunk(5, 3, false);
                 s.WriteBytes(ten.data(), 10);
                 s.EndChunk();
             });
         },
         Cat({{0x35, 14, 0, 0}, ten})},
        {"outer chunk counts both children",
         [&] {
             return Body([&](CGameSaver& s) {
                 s.BeginChunk(1, 7, false);
                 s.BeginChunk(5, 3, true);
                 s.WriteBytes(ten.data(), 10);
                 s.EndChunk();
                 s.BeginChunk(5, 3, false);
                 s.WriteBytes(ten.data(), 10);
                 s.EndChunk();
                 s.EndChunk();
             });
         },
         Cat({{0x71, 31, 0, 0}, {0xB5, 13, 0}, ten, {0x35, 14, 0, 0}, ten})},
        {"compact 0x3FFF, 0x4000, 0x10000000",
         [] {
             return Body([](CGameSaver& s) {
                 s.BeginChunk(0, 0, true);
                 s.WriteVarUInt(0x3FFF);
                 s.WriteVarUInt(0x4000);
                 s.WriteVarUInt(0x10000000);
                 s.EndChunk();
             });
         },
         {0x80, 13, 0, 0xBF, 0xFF, 0xC0, 0x40, 0x00, 0xF0, 0x10, 0x00, 0x00, 0x00}},
        {"chunk form, all fields default: 00 00 00",
         [] { return Body([](CGameSaver& s) { Make<CSerialPlain>()->Save(s); }); },
         {0x24, 7, 0, 0, 0x00, 0x00, 0x00}},
        {"chunk form, always-saved field at its default",
         [] { return Body([](CGameSaver& s) { Make<CSerialThing>()->Save(s); }); },
         Cat({sized(0x24, static_cast<uint32_t>(4 + 2 + alwaysRef.size() + 1 + 4 + 1), false),
              {1, 0},
              alwaysRef,
              {4, 0, 0, 0, 0},
              {0}})},
        {"chunk form, bool-field word sets bit 0 and follows",
         [] {
             return Body([](CGameSaver& s) {
                 auto plain = Make<CSerialPlain>();
                 plain->SetBoolFields(0x80000001);
                 plain->Save(s);
             });
         },
         {0x24, 11, 0, 0, 0x00, 0x01, 0x01, 0x00, 0x00, 0x80, 0x00}},
        {"chunk form, one field entry",
         [] {
             return Body([](CGameSaver& s) {
                 auto plain = Make<CSerialPlain>();
                 plain->m_Value = 9;
                 plain->Save(s);
             });
         },
         Cat({sized(0x24, static_cast<uint32_t>(4 + 2 + valueRef.size() + 1 + 4 + 1), false),
              {1, 0},
              valueRef,
              {4, 9, 0, 0, 0},
              {0}})},
        {"chunk form, custom data as byte 1 and a compact string",
         [] {
             return Body([](CGameSaver& s) {
                 auto custom = Make<CSerialCustom>();
                 custom->m_Blob = "ab";
                 custom->Save(s);
             });
         },
         {0x24, 18, 0, 0, 0, 0, 1, 10, 2, 0, 0, 0, 0x54, 0x45, 0x58, 0x54, 'a', 'b'}},
        {"stream form, all fields default",
         [] { return StreamForm(*Make<CSerialPlain>()); },
         {4, 2, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"stream form, bool-field word sets bit 15 and follows",
         [] {
             auto plain = Make<CSerialPlain>();
             plain->SetBoolFields(0x80000001);
             return StreamForm(*plain);
         },
         {4, 2, 18, 0, 0, 0, 0, 0, 0, 0x80, 1, 0, 0, 0x80, 0, 0, 0, 0}},
        {"stream form, one field record",
         [] {
             auto plain = Make<CSerialPlain>();
             plain->m_Value = 9;
             return StreamForm(*plain);
         },
         [] {
             Bytes bytes = {4, 2, 38, 0, 0, 0, 1, 0, 0, 0, 1, 3, 24, 0, 0, 0};
             AppendDword(bytes, zk::HashString("Value"));
             AppendDword(bytes, 5);
             Append(bytes, {'V', 'a', 'l', 'u', 'e', 7, 9, 0, 0, 0, 0, 0, 0, 0});
             return bytes;
         }()},
        {"stream form, custom data as a dword count and the blob",
         [] {
             auto custom = Make<CSerialCustom>();
             custom->m_Blob = "ab";
             return StreamForm(*custom);
         },
         {4, 2, 24, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 2, 0, 0, 0, 0x54, 0x45, 0x58, 0x54, 'a', 'b'}},
        {"chunk form, a trigger with an unbound and a bound connection",
         [&] {
             return Body([&](CGameSaver& s) {
                 auto sender = Make<CSerialSender>();
                 TriggerInstancePtr trigger = sender->GetOrCreateTrigger("OnOpen");
                 trigger->CreateConnection();
                 open->Bind(trigger->CreateConnection(), target);
                 sender->Save(s);
             });
         },
         Cat({sized(0x24, static_cast<uint32_t>(4 + 2 + onOpenRef.size() + 1 + 1 + 1 + 16 + openRef.size() + 1), false),
              {0, 2},
              onOpenRef,
              {2, 1, 0},
              targetBytes,
              openRef,
              {0}})},
        {"typed stream, an unbound callable",
         [] {
             SBuffer buffer;
             Function<void (*)()>().SaveToStream(*buffer.writer);
             return buffer.Contents();
         },
         {5, 2, 7, 0, 0, 0, 1}},
        {"typed stream, a trigger without connections",
         [] {
             SBuffer buffer;
             uint32_t count = 0;
             Make<CSerialSender>()->GetOrCreateTrigger("OnClose")->Save(*buffer.writer, count);
             return buffer.Contents();
         },
         {6, 2, 10, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.produce(), c.expected) << c.name;
}

// A stream with a short type-2 chunk (5 body bytes), then a long type-4
// chunk (body 01 02 03), for the loader walks.
Bytes TwoChunks() {
    SBuffer buffer;
    CGameSaver saver;
    saver.Initialize(buffer.writer);
    saver.BeginChunk(2, 1, true);
    for (uint8_t b = 0; b < 5; ++b) saver.WriteByte(b);
    saver.EndChunk();
    saver.BeginChunk(4, 2, false);
    saver.WriteByte(1);
    saver.WriteByte(2);
    saver.WriteByte(3);
    saver.EndChunk();
    EXPECT_TRUE(saver.Finalize());
    return buffer.Contents();
}

TEST(ChunkStreamLoader, WalksChunksAndRealigns) {
    const Bytes bytes = TwoChunks();
    {
        // Another type is skipped whole; the next chunk opens.
        CGameLoader loader;
        ASSERT_TRUE(loader.InitLoader(ReaderOver(bytes)));
        uint8_t version = 0;
        EXPECT_FALSE(loader.BeginChunk(4, version));
        EXPECT_EQ(loader.GetPosition(), 12u + 8u);
        ASSERT_TRUE(loader.BeginChunk(4, version));
        EXPECT_EQ(version, 2);
        uint8_t value = 0;
        EXPECT_TRUE(loader.ReadByte(value));
        EXPECT_EQ(value, 1);
    }
    {
        // Ending a chunk after a partial read lands on the sibling.
        CGameLoader loader;
        ASSERT_TRUE(loader.InitLoader(ReaderOver(bytes)));
        uint8_t version = 0;
        ASSERT_TRUE(loader.BeginChunk(2, version));
        EXPECT_EQ(version, 1);
        uint8_t value = 0;
        loader.ReadByte(value);
        EXPECT_TRUE(loader.EndChunk());
        ASSERT_TRUE(loader.BeginChunk(4, version));
        loader.ReadByte(value);
        loader.ReadByte(value);
        EXPECT_EQ(value, 2);
        EXPECT_TRUE(loader.EndChunk());
        EXPECT_FALSE(loader.EndChunk());
    }
}

TEST(ChunkStreamLoader, PrimitiveReads) {
    Bytes bytes = TwoChunks();
    const size_t body = 12;
    // Replace the type-2 chunk's body by a long compact 5 and an identity.
    bytes[body + 3] = 0x80;
    bytes[body + 4] = 0x05;
    CGameLoader loader;
    ASSERT_TRUE(loader.InitLoader(ReaderOver(bytes)));
    uint8_t version = 0;
    ASSERT_TRUE(loader.BeginChunk(2, version));
    uint32_t value = 0;
    EXPECT_TRUE(loader.ReadVarUInt(value));
    EXPECT_EQ(value, 5u);

    MORL_GUID id = zk::NewGuid();
    id.tag = 77;
    CGameLoader guidLoader;
    SBuffer stream;
    CGameSaver saver;
    saver.Initialize(stream.writer);
    saver.BeginChunk(1, 0, true);
    saver.WriteGuid(id);
    saver.EndChunk();
    saver.Finalize();
    ASSERT_TRUE(guidLoader.InitLoader(ReaderOver(stream.Contents())));
    ASSERT_TRUE(guidLoader.BeginChunk(1, version));
    MORL_GUID read;
    read.tag = 5;
    EXPECT_TRUE(guidLoader.ReadGuid(read));
    MORL_GUID expected = id;
    expected.tag = 0;
    EXPECT_EQ(read, expected);
}

TEST(ChunkStreamLoader, CustomDataHeaderWithAnotherTagLeavesTheReader) {
    SBuffer buffer;
    const uint32_t position = BeginCustomDataChunk(0x11, *buffer.writer);
    buffer.writer->Write(uint16_t{0xBEEF});
    EXPECT_TRUE(EndCustomDataChunk(position, 2, *buffer.writer));
    const Bytes bytes = buffer.Contents();
    EXPECT_EQ(bytes, (Bytes{2, 0, 0, 0, 0x11, 0, 0, 0, 0xEF, 0xBE}));

    auto reader = ReaderOver(bytes);
    EXPECT_EQ(ReadCustomDataChunkHeader(0x22, *reader), 0u);
    EXPECT_EQ(reader->GetStream()->Tell(), 0u);
    EXPECT_EQ(ReadCustomDataChunkHeader(0x11, *reader), 2u);
    EXPECT_EQ(reader->GetStream()->Tell(), 8u);
}

TEST(ChunkStreamSaver, BindingAndPatchRules) {
    SBuffer buffer;
    CGameSaver saver;
    EXPECT_FALSE(saver.Initialize(nullptr));
    EXPECT_FALSE(saver.Finalize());
    ASSERT_TRUE(saver.Initialize(buffer.writer));
    EXPECT_TRUE(saver.IsReady());
    EXPECT_FALSE(saver.Initialize(buffer.writer));
    saver.BeginChunk(3, 0, false);
    const uint32_t header = 12;
    saver.WriteDword(0);
    EXPECT_FALSE(saver.PatchDword(1, header + 3));  // inside the long header
    EXPECT_TRUE(saver.PatchDword(0xA1B2C3D4, header + 4));
    EXPECT_EQ(saver.PatchVarUInt(0x3FFF, header + 4, 4), 4u);
    EXPECT_FALSE(saver.Finalize());  // a chunk is open
    saver.EndChunk();
    EXPECT_TRUE(saver.Finalize());
    EXPECT_FALSE(saver.IsReady());
    const Bytes bytes = buffer.Contents();
    EXPECT_EQ(Bytes(bytes.begin() + 12, bytes.begin() + 20), (Bytes{0x03, 8, 0, 0, 0xE0, 0x00, 0x3F, 0xFF}));

    CGameLoader loader;
    EXPECT_FALSE(loader.InitLoader(nullptr));
    Bytes wrongMagic = bytes;
    wrongMagic[0] = 0x79;
    EXPECT_FALSE(loader.InitLoader(ReaderOver(wrongMagic)));
    EXPECT_FALSE(loader.IsBound());
    EXPECT_TRUE(loader.InitLoader(ReaderOver(bytes)));
    EXPECT_FALSE(loader.InitLoader(ReaderOver(bytes)));
}

// Streams whose tables or chunks lie: each is refused with a log line.
TEST(ChunkStreamLoader, RefusesDamagedTablesAndChunks) {
    auto header = [](uint32_t tablePosition) {
        Bytes bytes = {0x78, 0x56, 0x34, 0x12};
        AppendDword(bytes, tablePosition);
        AppendDword(bytes, 0);
        return bytes;
    };
    auto tables = [](Bytes bytes, std::initializer_list<std::pair<uint32_t, uint32_t>> heads) {
        for (auto [count, capacity] : heads) {
            AppendDword(bytes, count);
            AppendDword(bytes, capacity);
        }
        return bytes;
    };
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"capacity 0xFFFFFFFF", tables(header(12), {{0, 0xFFFFFFFFu}, {0, 1}, {0, 1}, {0, 1}}),
         "The class table announces 0 entries of capacity 4294967295 - refused"},
        {"more entries than bytes", tables(header(12), {{1000, 2000}, {0, 1}, {0, 1}, {0, 1}}),
         "The class table announces 1000 entries of capacity 2000 - refused"},
        {"table cut short", tables(header(12), {{0, 1}, {0, 1}}), "The field table is cut short"},
        {"table position past the end", tables(header(5000), {{0, 1}, {0, 1}, {0, 1}, {0, 1}}),
         "Can't read the name tables of test"},
    };
    for (const Case& c : cases) {
        zk::TestSupport::LogCapture log;
        CGameLoader loader;
        EXPECT_FALSE(loader.InitLoader(ReaderOver(c.bytes))) << c.name;
        EXPECT_TRUE(log.Has('e', c.message)) << c.name;
    }

    // An entry whose serial is not below its capacity is not stored.
    {
        Bytes bytes = header(12);
        AppendDword(bytes, 1);
        AppendDword(bytes, 3);
        Append(bytes, {5, 12});
        bytes.insert(bytes.end(), {'C', 'S', 'e', 'r', 'i', 'a', 'l', 'P', 'l', 'a', 'i', 'n'});
        bytes = tables(bytes, {{0, 1}, {0, 1}, {0, 1}});
        zk::TestSupport::LogCapture log;
        CGameLoader loader;
        EXPECT_TRUE(loader.InitLoader(ReaderOver(bytes)));
        EXPECT_TRUE(log.Has('w', "Entry 5 of the class table lies outside its capacity 3 - ignored"));
    }

    // A chunk whose size is smaller than its own header, and one that runs
    // past its parent.
    for (const Bytes& chunk : {Bytes{0x84, 2, 0}, Bytes{0x01, 9, 0, 0, 0x84, 9, 0, 0, 0, 0, 0, 0, 0}}) {
        Bytes bytes = header(static_cast<uint32_t>(12 + chunk.size()));
        bytes.insert(bytes.end(), chunk.begin(), chunk.end());
        bytes = tables(bytes, {{0, 1}, {0, 1}, {0, 1}, {0, 1}});
        zk::TestSupport::LogCapture log;
        CGameLoader loader;
        ASSERT_TRUE(loader.InitLoader(ReaderOver(bytes)));
        uint8_t version = 0;
        if (chunk[0] == 0x01) {
            EXPECT_TRUE(loader.BeginChunk(1, version));
        }
        EXPECT_FALSE(loader.BeginChunk(4, version));
        EXPECT_TRUE(loader.IsDamaged());
        EXPECT_FALSE(loader.BeginChunk(4, version));
        EXPECT_EQ(log.Size(), 1u);
    }
}

TEST(ChunkStreamLimits, NestingDeeperThanOneHundredIsRefused) {
    // Saver: the 101st open chunk is refused and the stream not finished.
    {
        zk::TestSupport::LogCapture log;
        SBuffer buffer;
        CGameSaver saver;
        saver.Initialize(buffer.writer);
        for (int i = 0; i < 100; ++i) EXPECT_TRUE(saver.BeginChunk(1, 0, false));
        EXPECT_FALSE(saver.BeginChunk(1, 0, false));
        for (int i = 0; i < 100; ++i) saver.EndChunk();
        EXPECT_FALSE(saver.Finalize());
        EXPECT_TRUE(log.Has('e', "Chunk nesting deeper than 100 - the stream can't be saved"));
    }
    // Loader: 101 nested chunks written by hand.
    {
        Bytes body;
        for (int depth = 0; depth < 101; ++depth) {
            const uint32_t size = 4 * (101 - depth);
            Append(body, {0x01, static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8), 0});
        }
        Bytes bytes = {0x78, 0x56, 0x34, 0x12};
        AppendDword(bytes, static_cast<uint32_t>(12 + body.size()));
        AppendDword(bytes, 0);
        bytes.insert(bytes.end(), body.begin(), body.end());
        for (int i = 0; i < 4; ++i) {
            AppendDword(bytes, 0);
            AppendDword(bytes, 1);
        }
        zk::TestSupport::LogCapture log;
        CGameLoader loader;
        ASSERT_TRUE(loader.InitLoader(ReaderOver(bytes)));
        uint8_t version = 0;
        for (int i = 0; i < 100; ++i) ASSERT_TRUE(loader.BeginChunk(1, version)) << i;
        EXPECT_FALSE(loader.BeginChunk(1, version));
        EXPECT_TRUE(log.Has('e', "Chunk nesting deeper than 100 - chunk skipped"));
    }
}

// A fitted chunk keeps the short size form while it fits (65,535 bytes,
// header included) and moves to the long form past that; its parent counts
// the extra byte and the loader reads the body and what follows intact.
TEST(ChunkStreamSaver, FittedChunksTakeTheFormTheirSizeNeeds) {
    const std::pair<uint32_t, bool> cases[] = {{10, true}, {65532, true}, {65533, false}, {70000, false}};
    for (const auto& [bodySize, shortForm] : cases) {
        SCOPED_TRACE(bodySize);
        Bytes block(bodySize);
        for (uint32_t i = 0; i < bodySize; ++i) block[i] = static_cast<uint8_t>(i * 7 + 3);
        SBuffer buffer;
        CGameSaver saver;
        ASSERT_TRUE(saver.Initialize(buffer.writer));
        ASSERT_TRUE(saver.BeginChunk(7, 1, false));
        ASSERT_TRUE(saver.BeginFittedChunk(2, 1));
        saver.WriteBytes(block.data(), bodySize);
        saver.EndChunk();
        saver.WriteDword(0xA1B2C3D4);
        saver.EndChunk();
        ASSERT_TRUE(saver.Finalize());
        const Bytes bytes = buffer.Contents();
        const uint32_t headerSize = shortForm ? 3 : 4;
        const uint32_t innerSize = bodySize + headerSize;
        const uint32_t outerSize = 4 + innerSize + 4;
        EXPECT_EQ(bytes[12 + 1] | (bytes[12 + 2] << 8) | (bytes[12 + 3] << 16), static_cast<int>(outerSize));
        EXPECT_EQ((bytes[16] & 0x80) != 0, shortForm);
        const uint32_t storedSize =
            bytes[17] | (bytes[18] << 8) | (shortForm ? 0u : static_cast<uint32_t>(bytes[19]) << 16);
        EXPECT_EQ(storedSize, innerSize);

        CGameLoader loader;
        ASSERT_TRUE(loader.InitLoader(ReaderOver(bytes)));
        uint8_t version = 0;
        ASSERT_TRUE(loader.BeginChunk(7, version));
        ASSERT_TRUE(loader.BeginChunk(2, version));
        EXPECT_EQ(loader.GetBytesLeftInChunk(), bodySize);
        Bytes read(bodySize);
        ASSERT_TRUE(loader.ReadBytes(read.data(), bodySize));
        EXPECT_EQ(read, block);
        EXPECT_TRUE(loader.EndChunk());
        uint32_t after = 0;
        ASSERT_TRUE(loader.ReadDword(after));
        EXPECT_EQ(after, 0xA1B2C3D4u);
        EXPECT_TRUE(loader.EndChunk());
        EXPECT_FALSE(loader.IsDamaged());
    }
}

TEST(ChunkStreamLimits, OversizedChunksAndUnrecordableReferences) {
    {
        // 70,000 bytes in the short size form cannot be represented.
        zk::TestSupport::LogCapture log;
        SBuffer buffer;
        CGameSaver saver;
        saver.Initialize(buffer.writer);
        const Bytes block(70000, 1);
        saver.BeginChunk(1, 0, true);
        saver.WriteBytes(block.data(), static_cast<uint32_t>(block.size()));
        saver.EndChunk();
        EXPECT_FALSE(saver.Finalize());
        EXPECT_TRUE(log.Has('e', "Chunk larger than 65535 bytes in the short size form"));
    }
    {
        // A field made after the saver was bound, and no field at all: the
        // reference names nothing (serial 0) and is logged.
        zk::TestSupport::LogCapture log;
        SBuffer buffer;
        CGameSaver saver;
        saver.Initialize(buffer.writer);
        std::shared_ptr<CClassField> late = CClassField::Create("", "Late");
        saver.BeginChunk(1, 0, true);
        EXPECT_FALSE(saver.WriteFieldRef(late.get()));
        EXPECT_FALSE(saver.WriteClassRef(nullptr));
        saver.EndChunk();
        EXPECT_TRUE(saver.Finalize());
        const Bytes bytes = buffer.Contents();
        EXPECT_EQ(Bytes(bytes.begin() + 12, bytes.begin() + 17), (Bytes{0x81, 5, 0, 0, 0}));
        EXPECT_TRUE(
            log.Has('e', "Can't record field " + std::to_string(late->GetSerial()) + " in the stream's name tables"));
        EXPECT_TRUE(log.Has('e', "Can't record class 0 in the stream's name tables"));
    }
}

}  // namespace
}  // namespace sertest
