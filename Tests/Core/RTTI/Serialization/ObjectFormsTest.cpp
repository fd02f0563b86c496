// Objects through both binary forms: what they save, how they load back,
// and how loading tolerates fields and triggers that changed or vanished.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/RTTI/Serialization/ObjectFile.h"
#include "Tests/Core/RTTI/Serialization/SerialClasses.h"
#include "Tests/Core/RTTI/Serialization/SerialTestSupport.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <gtest/gtest.h>

#include <functional>

namespace sertest {
namespace {

template <class T>
std::shared_ptr<T> MakeFormObject() {
    std::shared_ptr<CRttiClass> object;
    T::GetStaticTypeInfo()->CreateInstance(object, zk::NewGuid(), "");
    return std::static_pointer_cast<T>(object);
}

// Every field's text, the bool-field word and (for custom classes) the blob.
std::string Describe(const CRttiClass& object) {
    std::string text;
    for (const FieldPtr& field : object.GetClassTypeInfoRaw()->GetFields()) {
        std::string value;
        field->ToString(&object, value);
        text += field->GetFullName() + "=" + value + ";";
    }
    text += "bools=" + std::to_string(object.GetBoolFields());
    if (auto* custom = dynamic_cast<const CSerialCustom*>(&object)) text += ";blob=" + custom->m_Blob;
    return text;
}

std::shared_ptr<CRttiClass> ThroughChunkForm(const std::shared_ptr<CRttiClass>& object) {
    std::shared_ptr<zk::IStream> stream = objfile::SaveToMemory({object});
    EXPECT_TRUE(stream);
    if (!stream) return nullptr;
    objfile::SLoadResult result = objfile::LoadFromBytes(stream->GetData(), stream->GetSize());
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.objects.size(), 1u);
    return result.objects.empty() ? nullptr : result.objects[0];
}

std::shared_ptr<CRttiClass> ThroughStreamForm(const std::shared_ptr<CRttiClass>& object) {
    SBuffer buffer;
    uint32_t written = 0;
    EXPECT_TRUE(object->Save(*buffer.writer, written));
    std::shared_ptr<CRttiClass> loaded;
    object->GetClassTypeInfo()->CreateInstance(loaded, *object->GetGuid(), "");
    auto reader = ReaderOver(buffer.Contents());
    uint32_t read = 0;
    EXPECT_TRUE(loaded->Load(*reader, SLoadContext(), read));
    EXPECT_EQ(read, written);
    EXPECT_EQ(reader->GetStream()->Tell(), written);
    return loaded;
}

TEST(ObjectForms, RoundTripBothForms) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<CRttiClass>()> make;
    };
    const std::vector<Case> cases = {
        {"defaults", [] { return MakeFormObject<CSerialThing>(); }},
        {"scalars, group, identity and bool word",
         [] {
             auto thing = MakeFormObject<CSerialThing>();
             thing->m_Count = -5;
             thing->m_Weight = 0.25f;
             thing->m_Label = "changed";
             thing->m_Position = {3.0f, -4.0f};
             thing->m_Inner = 42;
             thing->m_Always = 1;
             thing->m_Target = zk::NewGuid();
             thing->m_Link.SetGuid(zk::NewGuid());
             thing->SetBoolFields(CSerialThing::kVisibleBit | CSerialThing::kLockedBit);
             return thing;
         }},
        {"text of 127 bytes",
         [] {
             auto t = MakeFormObject<CSerialThing>();
             t->m_Label.assign(127, 'a');
             return t;
         }},
        {"text of 128 bytes",
         [] {
             auto t = MakeFormObject<CSerialThing>();
             t->m_Label.assign(128, 'b');
             return t;
         }},
        {"text of 16,384 bytes",
         [] {
             auto t = MakeFormObject<CSerialThing>();
             t->m_Label.assign(16384, 'c');
             return t;
         }},
        {"text of 300,000 bytes",
         [] {
             auto t = MakeFormObject<CSerialThing>();
             t->m_Label.assign(300000, 'd');
             return t;
         }},
        {"lists longer than 128 bytes",
         [] {
             auto t = MakeFormObject<CSerialThing>();
             for (int i = 0; i < 1000; ++i) t->m_Values.push_back(i * 7 - 300);
             t->m_Names = {std::string(200, 'x'), "", "short"};
             return t;
         }},
        {"custom data, none", [] { return MakeFormObject<CSerialCustom>(); }},
        {"custom data, 300 bytes",
         [] {
             auto c = MakeFormObject<CSerialCustom>();
             c->m_Value = 11;
             c->m_Blob.assign(300, 'q');
             return c;
         }},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<CRttiClass> original = c.make();
        const std::string expected = Describe(*original);
        for (auto form : {&ThroughChunkForm, &ThroughStreamForm}) {
            std::shared_ptr<CRttiClass> loaded = form(original);
            ASSERT_TRUE(loaded) << c.name;
            EXPECT_EQ(Describe(*loaded), expected) << c.name << (form == &ThroughChunkForm ? " (chunks)" : " (stream)");
        }
    }
}

TEST(ObjectForms, FieldsLeftOutOfBinaryFormsKeepTheirValue) {
    auto thing = MakeFormObject<CSerialThing>();
    thing->m_NotBinary = 5;
    for (auto form : {&ThroughChunkForm, &ThroughStreamForm}) {
        auto loaded = std::static_pointer_cast<CSerialThing>(form(thing));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->m_NotBinary, 0);
    }
}

// A record written entry by entry: values stored longer and shorter than
// their fields read, a field that names nothing, a field kept out of the
// binary forms, and a trigger the class does not have.
TEST(ObjectForms, ChunkFormRealignsAndSkips) {
    const ClassTypeInfoPtr type = CSerialThing::GetStaticTypeInfo();
    SBuffer buffer;
    {
        CGameSaver saver;
        ASSERT_TRUE(saver.Initialize(buffer.writer));
        saver.BeginChunk(kChunkObject, 2, false);
        saver.WriteVarUInt(5);
        saver.WriteVarUInt(2 * 1);
        saver.WriteFieldRef(type->FindField("Count").get());  // 4-byte value stored in 6
        saver.WriteVarUInt(6);
        saver.WriteDword(31);
        saver.WriteByte(0xAA);
        saver.WriteByte(0xBB);
        saver.WriteFieldRef(type->FindField("Group.Inner").get());  // stored in 2: the reader takes 4
        saver.WriteVarUInt(2);
        saver.WriteByte(0x11);
        saver.WriteByte(0x22);
        saver.WriteVarUInt(0);  // no field
        saver.WriteVarUInt(3);
        saver.WriteBytes("xyz", 3);
        saver.WriteFieldRef(type->FindField("NotBinary").get());
        saver.WriteVarUInt(4);
        saver.WriteDword(99);
        saver.WriteFieldRef(type->FindField("Weight").get());
        saver.WriteVarUInt(4);
        const float weight = 8.5f;
        saver.WriteBytes(&weight, 4);
        saver.WriteVarUInt(0);  // trigger definition nobody has
        saver.WriteVarUInt(1);  // one bound connection
        saver.WriteByte(0);
        saver.WriteGuid(zk::NewGuid());
        saver.WriteVarUInt(0);
        saver.WriteByte(0);  // no custom data
        saver.EndChunk();
        ASSERT_TRUE(saver.Finalize());
    }
    zk::TestSupport::LogCapture log;
    CGameLoader loader;
    ASSERT_TRUE(loader.InitLoader(ReaderOver(buffer.Contents())));
    auto thing = MakeFormObject<CSerialThing>();
    thing->m_Inner = 1234;
    EXPECT_TRUE(thing->Load(loader, SLoadContext()));
    EXPECT_EQ(thing->m_Count, 31);
    EXPECT_EQ(thing->m_Weight, 8.5f);
    EXPECT_EQ(thing->m_NotBinary, 0);
    EXPECT_TRUE(log.Has('w', "Trigger CSerialThing:: not found during load"));
    EXPECT_FALSE(loader.IsDamaged());
}

TEST(ObjectForms, ChunkFormRefusesOtherChunks) {
    SBuffer buffer;
    {
        CGameSaver saver;
        ASSERT_TRUE(saver.Initialize(buffer.writer));
        saver.BeginChunk(kChunkHierarchyNode, 1, true);
        saver.WriteByte(1);
        saver.EndChunk();
        saver.BeginChunk(kChunkObject, 3, false);
        saver.WriteByte(1);
        saver.EndChunk();
        MakeFormObject<CSerialPlain>()->Save(saver);
        ASSERT_TRUE(saver.Finalize());
    }
    CGameLoader loader;
    ASSERT_TRUE(loader.InitLoader(ReaderOver(buffer.Contents())));
    auto plain = MakeFormObject<CSerialPlain>();
    EXPECT_FALSE(plain->Load(loader, SLoadContext()));  // type 2: skipped
    EXPECT_EQ(loader.GetPosition(), 12u + 4u);
    EXPECT_FALSE(plain->Load(loader, SLoadContext()));  // version 3: skipped
    EXPECT_EQ(loader.GetPosition(), 12u + 4u + 5u);
    EXPECT_TRUE(plain->Load(loader, SLoadContext()));
}

// Hand-made stream-form records.
Bytes Record(uint8_t type, uint8_t version, const Bytes& body) {
    Bytes bytes = {type, version};
    AppendDword(bytes, static_cast<uint32_t>(body.size() + 6));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}
void AppendText(Bytes& bytes, const std::string& text) {
    AppendDword(bytes, static_cast<uint32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}
Bytes CurrentField(const std::string& fullName, uint8_t typeCode, const Bytes& value) {
    Bytes body;
    AppendDword(body, zk::HashString(fullName.c_str()));
    AppendText(body, fullName);
    body.push_back(typeCode);
    body.insert(body.end(), value.begin(), value.end());
    return Record(1, 3, body);
}
Bytes LegacyField(const std::string& name, const std::string& group, uint8_t kind, uint8_t attributes,
                  const Bytes& value) {
    Bytes body;
    AppendText(body, name);
    AppendText(body, group);
    AppendText(body, "ignored");
    body.push_back(kind);
    body.push_back(attributes);
    body.insert(body.end(), value.begin(), value.end());
    return Record(1, 1, body);
}
Bytes Int(int32_t value) {
    Bytes bytes;
    AppendDword(bytes, static_cast<uint32_t>(value));
    return bytes;
}
Bytes CatForms(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(ObjectForms, StreamFormRecordsOldAndDamaged) {
    const Bytes unknownTrigger = CatForms({[] {
                                               Bytes b;
                                               AppendText(b, "OnUse");
                                               return b;
                                           }(),
                                           Bytes{6, 2, 10, 0, 0, 0, 0, 0, 0, 0}});
    struct Case {
        const char* name;
        Bytes record;
        bool result;
        std::function<void(const CSerialThing&)> check;
        std::vector<std::pair<char, std::string>> logged;
    };
    const std::vector<Case> cases = {
        {"oldest record: legacy fields, a list element, an attribute-0x04 value, a trigger",
         Record(4, 1,
                CatForms({{4, 0},
                          LegacyField("Count", "", 0, 0, Int(12)),
                          LegacyField("Inner", "Group", 0, 0, Int(13)),
                          LegacyField("Values", "", 0, 0, Int(77)),
                          LegacyField("Label", "", 4, 0x04, Int(0)),
                          {1, 0},
                          unknownTrigger})),
         true,
         [](const CSerialThing& t) {
             EXPECT_EQ(t.m_Count, 12);
             EXPECT_EQ(t.m_Inner, 13);
             EXPECT_EQ(t.m_Values, (std::vector<int32_t>{5, 77}));
             EXPECT_EQ(t.m_Label, "none");
             EXPECT_EQ(t.GetBoolFields(), 0u);
         },
         {{'w', "Trigger CSerialThing::OnUse not found during load"}}},
        {"legacy record of another kind",
         Record(4, 1, CatForms({{1, 0}, LegacyField("Count", "", 1, 0, Int(12)), {0, 0}})),
         true,
         [](const CSerialThing& t) { EXPECT_EQ(t.m_Count, 7); },
         {{'e', "Incompatible type for CSerialThing::Count field - can't load"}}},
        {"current record: wrong field chunk, retyped, kept-out and good fields",
         Record(4, 2,
                CatForms({{4, 0, 0, 0},
                          Record(2, 3, {1, 2, 3}),
                          CurrentField("Count", 9, Int(1)),
                          CurrentField("NotBinary", 7, Int(99)),
                          CurrentField("Group.Inner", 7, Int(21)),
                          Int(0)})),
         true,
         [](const CSerialThing& t) {
             EXPECT_EQ(t.m_Count, 7);
             EXPECT_EQ(t.m_NotBinary, 0);
             EXPECT_EQ(t.m_Inner, 21);
         },
         {{'e', "Wrong file chunk 2,3"}, {'e', "Incompatible type for CSerialThing::Count field - can't load"}}},
        {"wrong class chunk is passed over and still answers true",
         Record(5, 1, {1, 2, 3, 4}),
         true,
         [](const CSerialThing& t) { EXPECT_EQ(t.m_Count, 7); },
         {{'e', "Wrong class chunk 5,1"}}},
        {"record size below its header",
         Bytes{4, 2, 3, 0, 0, 0, 0, 0},
         false,
         [](const CSerialThing&) {},
         {{'e', "Damaged record 4,2 of 3 bytes"}}},
        {"custom data larger than the data",
         Record(4, 2, CatForms({{0, 0, 0, 0}, Int(5000)})),
         false,
         [](const CSerialThing&) {},
         {{'e', "Custom data of 5000 bytes runs past the data"}}},
    };
    for (const Case& c : cases) {
        auto thing = MakeFormObject<CSerialThing>();
        thing->m_Values = {5};
        thing->SetBoolFields(0xFF);
        zk::TestSupport::LogCapture log;
        Bytes bytes = c.record;
        bytes.push_back(0x5A);  // whatever follows the record
        auto reader = ReaderOver(bytes);
        uint32_t count = 0;
        EXPECT_EQ(thing->Load(*reader, SLoadContext(), count), c.result) << c.name;
        if (c.result) {
            EXPECT_EQ(count, c.record.size()) << c.name;
            EXPECT_EQ(reader->GetStream()->Tell(), c.record.size()) << c.name;
        }
        c.check(*thing);
        for (const auto& [kind, message] : c.logged) EXPECT_TRUE(log.Has(kind, message)) << c.name << ": " << message;
        size_t silentSkips = 0;
        for (const zk::TestSupport::CapturedLogEntry& line : log.Entries())
            silentSkips += line.message.find("NotBinary") != std::string::npos;
        EXPECT_EQ(silentSkips, 0u) << c.name;
    }
}

// References loaded into a copy of a hierarchy take the copy's identities.
TEST(ObjectForms, LoadContextRemapsIdentities) {
    auto thing = MakeFormObject<CSerialThing>();
    const MORL_GUID stored = zk::NewGuid();
    thing->m_Link.SetGuid(stored);
    SLoadContext context;
    const MORL_GUID replacement = zk::NewGuid();
    context.guidMap[stored] = replacement;
    SBuffer buffer;
    uint32_t count = 0;
    thing->Save(*buffer.writer, count);
    auto loaded = MakeFormObject<CSerialThing>();
    auto reader = ReaderOver(buffer.Contents());
    ASSERT_TRUE(loaded->Load(*reader, context, count));
    EXPECT_EQ(loaded->m_Link.GetGuid(), replacement);
    SBuffer chunks;
    ASSERT_TRUE(objfile::WriteObjects({thing}, chunks.writer));
    CGameLoader loader;
    ASSERT_TRUE(loader.InitLoader(ReaderOver(chunks.Contents())));
    uint8_t version = 0;
    ASSERT_TRUE(loader.BeginChunk(kChunkSaveGame, version));
    ASSERT_TRUE(loader.BeginChunk(kChunkHierarchyNode, version));
    loader.ReadClassRef();
    MORL_GUID id;
    loader.ReadGuid(id);
    auto fromChunks = MakeFormObject<CSerialThing>();
    ASSERT_TRUE(fromChunks->Load(loader, context));
    EXPECT_EQ(fromChunks->m_Link.GetGuid(), replacement);
}

}  // namespace
}  // namespace sertest
