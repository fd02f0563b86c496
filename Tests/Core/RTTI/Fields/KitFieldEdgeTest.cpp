// The edge cases of the reference, list, vec3 and quaternion fields and of
// their values and variants: list texts with empty pieces, identifier texts
// at the edges of their numbers, stored sizes, long lists, defaults,
// comparisons, caches and conversions.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/RTTI/Value.h"
#include "Core/Source/RTTI/Variant.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/RTTI/Fields/KitFieldSupport.h"
#include "ZarnelKernel/Source/Utilities/Sha1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kitfield {
namespace {

using ZarnelTest::TempFolder;
using zk::TestSupport::LogCapture;

const std::string kA = "1:2:3:4:5:6:7:8:9:10:11";
const std::string kB = "-5:6:7:8:9:10:11:12:13:14:15";
const std::string kNull = "0:0:0:0:0:0:0:0:0:0:0";

std::vector<std::string> Texts(const std::vector<reference_ptr<KitFieldTarget>>& list) {
    std::vector<std::string> out;
    for (const reference_ptr<KitFieldTarget>& item : list) out.push_back(item.ToString());
    return out;
}

std::vector<std::string> Texts(const IValue& value) {
    std::vector<std::string> out;
    for (uint32_t i = 0; i < value.GetItemCount(); ++i) {
        std::string text;
        EXPECT_TRUE(value.GetItemAsString(i, text));
        out.push_back(text);
    }
    return out;
}

MORL_GUID Record(const std::string& text, uint32_t tag) {
    MORL_GUID guid = CharsToGuid(text.c_str());
    guid.tag = tag;
    return guid;
}

// The list field keeps every piece (an empty one as a null item); the list
// value skips empty pieces. Every item read by either takes the tag.
TEST(KitFieldText, ListTextsWithEmptyPieces) {
    struct Case {
        std::string text;
        std::vector<std::string> field;
        std::vector<std::string> value;
    };
    const Case cases[] = {
        {kA + "|" + kB, {kA, kB}, {kA, kB}},
        {kA + "||" + kB + "|", {kA, kNull, kB, kNull}, {kA, kB}},
        {"", {kNull}, {}},
        {"|", {kNull, kNull}, {}},
        {"|" + kA, {kNull, kA}, {kA}},
        {"garbage|" + kB, {kNull, kB}, {kNull, kB}},
    };
    FieldPtr field = Field("Targets");
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        auto holder = Make<KitFieldHolder>();
        holder->m_Targets.resize(9);  // cleared first
        ASSERT_TRUE(field->FromString(holder.get(), c.text, 3));
        EXPECT_EQ(Texts(holder->m_Targets), c.field);
        for (const auto& item : holder->m_Targets) EXPECT_EQ(item.GetGuid().tag, 3u);

        std::shared_ptr<IValue> value = field->CreateValue();
        ASSERT_TRUE(value->FromString(c.text, 3));
        EXPECT_EQ(Texts(*value), c.value);
        for (uint32_t i = 0; i < value->GetItemCount(); ++i) {
            reference_ptr<KitFieldTarget> item;
            ASSERT_TRUE(value->GetItem(i, &item));
            EXPECT_EQ(item.GetGuid().tag, 3u);
        }
    }
    // Lists print their items joined by "|", an empty list as nothing.
    auto holder = Make<KitFieldHolder>();
    std::string text = "not cleared";
    ASSERT_TRUE(field->ToString(holder.get(), text));
    EXPECT_EQ(text, "");
    ASSERT_TRUE(field->FromString(holder.get(), kA + "||" + kB, 0));
    ASSERT_TRUE(field->ToString(holder.get(), text));
    EXPECT_EQ(text, kA + "|" + kNull + "|" + kB);
}

// Identifier texts: eleven numbers as atoi reads them, the first as 32 bits
// (a top bit prints negative), the next two as 16 and the rest as 8 bits;
// fewer than eleven give the null record. The tag word is never written.
TEST(KitFieldText, IdentifierTextsAtTheEdgesOfTheirNumbers) {
    struct Case {
        std::string text;
        std::string printed;
    };
    const Case cases[] = {
        {kA, kA},
        {"-2147483647:1:2:3:4:5:6:7:8:9:10", "-2147483647:1:2:3:4:5:6:7:8:9:10"},
        {"2147483649:1:2:3:4:5:6:7:8:9:10", "2147483647:1:2:3:4:5:6:7:8:9:10"},
        {"1:2:3:4:5:6:7:8:9:10:300", "1:2:3:4:5:6:7:8:9:10:44"},
        {"1:70000:65535:4:5:6:7:8:9:10:11", "1:4464:65535:4:5:6:7:8:9:10:11"},
        {" 7:8:9:10:11:12:13:14:15:16:17 trailing", "7:8:9:10:11:12:13:14:15:16:17"},
        {"1:2:3", kNull},
        {"1:2:3:4:5:6:7:8:9:10", kNull},
        {"", kNull},
        {"no numbers at all", kNull},
    };
    FieldPtr field = Field("Target");
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        auto holder = Make<KitFieldHolder>();
        ASSERT_TRUE(field->FromString(holder.get(), c.text, 9));
        EXPECT_EQ(holder->m_Target.GetGuid().tag, 9u);
        std::string printed;
        ASSERT_TRUE(field->ToString(holder.get(), printed));
        EXPECT_EQ(printed, c.printed);
        // And back: the printed text reads as the same record.
        auto again = Make<KitFieldHolder>();
        ASSERT_TRUE(field->FromString(again.get(), printed, 9));
        EXPECT_EQ(again->m_Target.GetGuid(), holder->m_Target.GetGuid());
    }
    auto holder = Make<KitFieldHolder>();
    ASSERT_TRUE(field->FromString(holder.get(), "-2147483647:1:2:3:4:5:6:7:8:9:10", 0));
    EXPECT_EQ(holder->m_Target.GetGuid().data1, 0x80000001u);
}

TEST(KitFieldStored, TwoLinksTakeFortyFourBytesAndAnEmptyListFour) {
    FieldPtr field = Field("Targets");
    auto holder = Make<KitFieldHolder>();
    const MORL_GUID a = Record(kA, 1);
    const MORL_GUID b = Record(kB, 0xFFFFFFFFu);
    holder->m_Targets.resize(2);
    holder->m_Targets[0].SetGuid(a);
    holder->m_Targets[1].SetGuid(b);
    Buffer buffer;
    EXPECT_EQ(field->Save(holder.get(), *buffer.writer), 44u);
    EXPECT_EQ(buffer.Contents(), DwordBytes(2) + RecordBytes(a) + RecordBytes(b));

    auto loaded = Make<KitFieldHolder>();
    auto reader = ReaderOver(buffer.Contents());
    EXPECT_EQ(field->Load(loaded.get(), *reader), 44u);
    ASSERT_EQ(loaded->m_Targets.size(), 2u);
    EXPECT_EQ(loaded->m_Targets[0].GetGuid(), a);
    EXPECT_EQ(loaded->m_Targets[1].GetGuid(), b);

    Buffer empty;
    EXPECT_EQ(field->Save(Make<KitFieldHolder>().get(), *empty.writer), 4u);
    loaded->m_Targets.resize(3);
    reader = ReaderOver(empty.Contents());
    EXPECT_EQ(field->Load(loaded.get(), *reader), 4u);
    EXPECT_TRUE(loaded->m_Targets.empty());

    // One reference: its 20-byte record, tag word included; vec3 12 bytes;
    // quaternion nothing.
    holder->m_Target.SetGuid(b);
    Buffer single;
    EXPECT_EQ(Field("Target")->Save(holder.get(), *single.writer), 20u);
    EXPECT_EQ(single.Contents(), RecordBytes(b));
    Buffer vector;
    EXPECT_EQ(Field("Position")->Save(holder.get(), *vector.writer), 12u);
    Buffer rotation;
    EXPECT_EQ(Field("Rotation")->Save(holder.get(), *rotation.writer), 0u);
    reader = ReaderOver(std::string(16, '\x01'));
    EXPECT_EQ(Field("Rotation")->Load(holder.get(), *reader), 0u);
    EXPECT_EQ(holder->m_Rotation, KitFieldHolder::kStartRotation);
}

// The stored size is a compact number patched in after the value is
// written, so a list needs no fixed limit: 200,000 links (4,000,004 bytes)
// go through the object's chunk record (a 4-byte compact size where the
// size hint left room for one), its stream record, a binary twin and a map
// file.
std::vector<reference_ptr<KitFieldTarget>> ManyLinks() {
    std::vector<reference_ptr<KitFieldTarget>> links(200000);
    for (size_t i = 0; i < links.size(); ++i) {
        MORL_GUID guid = NewGuid();
        guid.tag = static_cast<uint32_t>(i);
        links[i].SetGuid(guid);
    }
    return links;
}

bool SameRecords(const std::vector<reference_ptr<KitFieldTarget>>& a,
                 const std::vector<reference_ptr<KitFieldTarget>>& b, bool withTags) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        MORL_GUID expected = b[i].GetGuid();
        if (!withTags) expected.tag = 0;
        if (a[i].GetGuid() != expected) return false;
    }
    return true;
}

TEST(KitFieldStored, AListOf200000LinksSavesAndLoads) {
    const std::vector<reference_ptr<KitFieldTarget>> links = ManyLinks();
    auto holder = Make<KitFieldHolder>();
    holder->m_Targets = links;
    holder->m_After = 7;
    LogCapture log;
    {
        SCOPED_TRACE("chunk record");
        Buffer buffer;
        CGameSaver saver;
        ASSERT_TRUE(saver.Initialize(buffer.writer));
        ASSERT_TRUE(holder->Save(saver));
        ASSERT_TRUE(saver.Finalize());
        const Bytes bytes = buffer.Contents();
        // The list's compact size: four bytes right before its count.
        const Bytes value = DwordBytes(200000) + RecordBytes(links[0].GetGuid());
        const size_t at = bytes.find(value);
        ASSERT_NE(at, Bytes::npos);
        ASSERT_GE(at, 4u);
        uint32_t size = 0;
        ASSERT_EQ(DecodeVarUInt(size, 4, reinterpret_cast<const uint8_t*>(bytes.data()) + at - 4), 4u);
        EXPECT_EQ(size, 4000004u);
        CGameLoader loader;
        ASSERT_TRUE(loader.InitLoader(ReaderOver(bytes)));
        auto loaded = Make<KitFieldHolder>();
        ASSERT_TRUE(loaded->Load(loader, SLoadContext()));
        EXPECT_TRUE(SameRecords(loaded->m_Targets, links, true));
        EXPECT_EQ(loaded->m_After, 7);
    }
    {
        SCOPED_TRACE("stream record");
        Buffer buffer;
        uint32_t written = 0;
        ASSERT_TRUE(holder->Save(*buffer.writer, written));
        auto loaded = Make<KitFieldHolder>();
        uint32_t read = 0;
        auto reader = ReaderOver(buffer.Contents());
        ASSERT_TRUE(loaded->Load(*reader, SLoadContext(), read));
        EXPECT_EQ(read, written);
        EXPECT_TRUE(SameRecords(loaded->m_Targets, links, true));
        EXPECT_EQ(loaded->m_After, 7);
    }
    {
        // A leaf's record past 65,535 bytes takes the long chunk form.
        SCOPED_TRACE("binary twin");
        TempFolder folder;
        {
            HierarchyHolder original;
            auto saved = Add<KitFieldHolder>(*original, original->GetRoot(), "Holder");
            saved->m_Targets = links;
            saved->m_After = 7;
            ASSERT_TRUE(original->SaveToStream(folder / "long.morlbin"));
        }
        HierarchyHolder copy;
        ASSERT_TRUE(copy->LoadFromStream(folder / "long.morlbin", true));
        auto loaded = At<KitFieldHolder>(*copy, {"Holder"});
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(SameRecords(loaded->m_Targets, links, false));  // the loading hierarchy's tag, 0
        EXPECT_EQ(loaded->m_After, 7);
    }
    {
        SCOPED_TRACE("map file");
        TempFolder folder;
        {
            HierarchyHolder original;
            auto saved = Add<KitFieldHolder>(*original, original->GetRoot(), "Holder");
            saved->m_Targets = links;
            saved->m_After = 7;
            ASSERT_TRUE(original->Save(folder / "long.morlmap", ""));
        }
        HierarchyHolder copy;
        ASSERT_TRUE(copy->Load(folder / "long.morlmap", true));
        auto loaded = At<KitFieldHolder>(*copy, {"Holder"});
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(SameRecords(loaded->m_Targets, links, false));  // texts carry no tag word
        EXPECT_EQ(loaded->m_After, 7);
    }
    for (const auto& line : log.Entries()) EXPECT_NE(line.kind, 'e') << line.message;
}

TEST(KitFieldReference, DefaultsComparisonsAndCaches) {
    FieldPtr field = Field("Target");
    auto holder = Make<KitFieldHolder>();
    auto other = Make<KitFieldHolder>();
    EXPECT_TRUE(field->IsDefault(holder.get()));
    holder->m_Target.SetTag(1);  // a null identifier with a tag word is no default
    EXPECT_FALSE(field->IsDefault(holder.get()));

    holder->m_Target.SetGuid(Record(kA, 1));
    other->m_Target.SetGuid(Record(kA, 2));
    EXPECT_FALSE(field->EqualsOther(holder.get(), field.get(), other.get()));  // same 16 bytes, other tag
    other->m_Target.SetTag(1);
    EXPECT_TRUE(field->EqualsOther(holder.get(), field.get(), other.get()));
    EXPECT_FALSE(field->EqualsOther(holder.get(), Field("Links.Grouped").get(), other.get()));
    EXPECT_FALSE(field->EqualsOther(nullptr, field.get(), other.get()));

    // Setting the value, from text or by copy, drops a cached target even
    // when the identity stays.
    HierarchyHolder hierarchy;
    auto target = Add<KitFieldTarget>(*hierarchy, hierarchy->GetRoot(), "target");
    const reference_ptr<KitFieldTarget> link(target->GetSelf());
    holder->m_Target = target->GetSelf();
    ASSERT_TRUE(holder->m_Target.HasCachedObject());
    ASSERT_TRUE(field->SetValue(holder.get(), &link, 4));
    EXPECT_FALSE(holder->m_Target.HasCachedObject());
    EXPECT_EQ(holder->m_Target.GetGuid().tag, 4u);
    holder->m_Target = target->GetSelf();
    ASSERT_TRUE(field->FromString(holder.get(), MORL_GUID::ToString(*target->GetGuid()), 0));
    EXPECT_FALSE(holder->m_Target.HasCachedObject());
    EXPECT_EQ(holder->m_Target.GetGuid(), *target->GetGuid());

    // A replacer without the record keeps it and still drops the cache; one
    // with it gives the whole new record.
    holder->m_Target = target->GetSelf();
    field->RemapReferences(holder.get(), GuidMap{{Record(kB, 0), Record(kA, 0)}});
    EXPECT_EQ(holder->m_Target.GetGuid(), *target->GetGuid());
    EXPECT_FALSE(holder->m_Target.HasCachedObject());
    field->RemapReferences(holder.get(), GuidMap{{*target->GetGuid(), Record(kB, 6)}});
    EXPECT_EQ(holder->m_Target.GetGuid(), Record(kB, 6));

    // A variant of another type is refused and the field stays as it was.
    CVariantValImpl<float> number(2.5f);
    const MORL_GUID before = holder->m_Target.GetGuid();
    EXPECT_FALSE(field->SetFromVariant(holder.get(), &number, 8));
    EXPECT_FALSE(field->EqualsVariant(holder.get(), &number));
    EXPECT_EQ(holder->m_Target.GetGuid(), before);
    CVariantValImpl<MORL_GUID> identity(Record(kA, 3));
    EXPECT_TRUE(field->SetFromVariant(holder.get(), &identity, 8));
    EXPECT_EQ(holder->m_Target.GetGuid(), Record(kA, 8));

    // The default is the prototype's null reference.
    EXPECT_TRUE(field->IsDefault(Make<KitFieldHolder>().get()));
}

// Definition digests feed the record and eight zero bytes for the cache:
// the same on every build.
TEST(KitFieldReference, DigestOfAReferenceFieldIsFixed) {
    FieldPtr field = Field("Links.Grouped");
    Sha1 fromField;
    field->AddToDigest(fromField);
    fromField.Final();
    Sha1 expected;
    expected.Update("Grouped", 7);
    expected.Update("Links", 5);
    const uint8_t kind[4] = {13, 0, 0, 0};
    expected.Update(kind, 4);
    const uint8_t zeros[28] = {};
    expected.Update(zeros, sizeof(zeros));
    expected.Final();
    EXPECT_EQ(fromField.Digest(), expected.Digest());
}

TEST(KitFieldVectors, Vec3AndQuaternionFields) {
    FieldPtr position = Field("Position");
    FieldPtr rotation = Field("Rotation");
    auto holder = Make<KitFieldHolder>();
    // The default is the constructor's value.
    EXPECT_TRUE(position->IsDefault(holder.get()));
    EXPECT_TRUE(rotation->IsDefault(holder.get()));
    struct Case {
        const char* text;
        vec3 value;
        const char* printed;
    };
    const Case cases[] = {
        {"1.5:-2:3", {1.5f, -2.0f, 3.0f}, "1.5:-2:3"},
        {"1:2", {0.0f, 0.0f, 0.0f}, "0:0:0"},
        {"1:2:3:4", {1.0f, 2.0f, 3.0f}, "1:2:3"},
        {"1e3:x:0.125", {1000.0f, 0.0f, 0.125f}, "1000:0:0.125"},
        {"", {0.0f, 0.0f, 0.0f}, "0:0:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(position->FromString(holder.get(), c.text, 0));
        EXPECT_EQ(holder->m_Position, c.value);
        std::string printed;
        ASSERT_TRUE(position->ToString(holder.get(), printed));
        EXPECT_EQ(printed, c.printed);
    }
    // A NaN component is never the default and never equal.
    auto other = Make<KitFieldHolder>();
    holder->m_Position = other->m_Position = {1.0f, std::numeric_limits<float>::quiet_NaN(), 3.0f};
    EXPECT_FALSE(position->IsDefault(holder.get()));
    EXPECT_FALSE(position->EqualsOther(holder.get(), position.get(), other.get()));

    // Quaternions have no text form: both ways answer false and change
    // nothing; variants carry them.
    std::string text = "kept";
    EXPECT_FALSE(rotation->ToString(holder.get(), text));
    EXPECT_FALSE(rotation->FromString(holder.get(), "1:2:3:4", 0));
    EXPECT_EQ(holder->m_Rotation, KitFieldHolder::kStartRotation);
    CVariantValImpl<quaternion> turn(quaternion{0.0f, 1.0f, 0.0f, 0.0f});
    EXPECT_FALSE(rotation->EqualsVariant(holder.get(), &turn));
    ASSERT_TRUE(rotation->SetFromVariant(holder.get(), &turn, 0));
    EXPECT_TRUE(rotation->EqualsVariant(holder.get(), &turn));
    EXPECT_FALSE(rotation->IsDefault(holder.get()));
    std::shared_ptr<IValue> value = rotation->CreateValue();
    EXPECT_FALSE(value->FromString("1:2:3:4", 0));
    EXPECT_FALSE(value->ToString(text));
}

// What each variant answers: references their record (with its tag word),
// identity and text (without); vec3 its value and text; quaternions only
// themselves.
TEST(KitFieldVariants, ConversionsOfReferenceVec3AndQuaternion) {
    auto holder = Make<KitFieldHolder>();
    holder->m_Target.SetGuid(Record(kA, 7));
    holder->m_Position = {1.0f, 2.5f, -3.0f};
    std::shared_ptr<CVariant> reference = Field("Target")->CreateVariant(holder.get());
    std::shared_ptr<CVariant> position = Field("Position")->CreateVariant(holder.get());
    std::shared_ptr<CVariant> rotation = Field("Rotation")->CreateVariant(holder.get());
    ASSERT_TRUE(reference && position && rotation);

    base_reference_ptr asReference;
    MORL_GUID asGuid;
    std::string asText;
    vec3 asVec3{};
    quaternion asQuaternion{};
    int32_t asInt = 0;
    bool asBool = false;
    float asFloat = 0.0f;
    struct Case {
        const char* name;
        std::shared_ptr<CVariant> variant;
        bool reference, guid, text, vec3, quaternion;
    };
    const Case cases[] = {
        {"reference", reference, true, true, true, false, false},
        {"vec3", position, false, false, true, true, false},
        {"quaternion", rotation, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.variant->GetAsReference(&asReference), c.reference);
        EXPECT_EQ(c.variant->GetAsGuid(&asGuid), c.guid);
        EXPECT_EQ(c.variant->GetAsString(&asText), c.text);
        EXPECT_EQ(c.variant->GetAsVec3(&asVec3), c.vec3);
        EXPECT_EQ(c.variant->GetAsQuaternion(&asQuaternion), c.quaternion);
        EXPECT_FALSE(c.variant->GetAsInt32(&asInt));
        EXPECT_FALSE(c.variant->GetAsBool(&asBool));
        EXPECT_FALSE(c.variant->GetAsFloat(&asFloat));
    }
    EXPECT_TRUE(reference->GetAsGuid(&asGuid));
    EXPECT_EQ(asGuid, Record(kA, 7));
    EXPECT_TRUE(reference->GetAsReference(&asReference));
    EXPECT_EQ(asReference.GetGuid(), Record(kA, 7));
    EXPECT_TRUE(reference->GetAsString(&asText));
    EXPECT_EQ(asText, kA);
    EXPECT_TRUE(position->GetAsString(&asText));
    EXPECT_EQ(asText, "1:2.5:-3");
    EXPECT_TRUE(rotation->GetAsQuaternion(&asQuaternion));
    EXPECT_EQ(asQuaternion, KitFieldHolder::kStartRotation);

    // A clone owns its copy: later changes of the field do not reach it.
    std::shared_ptr<CVariant> clone = reference->Clone();
    holder->m_Target.SetGuid(Record(kB, 1));
    ASSERT_TRUE(clone->GetAsGuid(&asGuid));
    EXPECT_EQ(asGuid, Record(kA, 7));
}

// Values: the tag passed to SetValue and FromString reaches every reference;
// items added from text get tag 0; copies keep tags and caches.
TEST(KitFieldValues, ReferenceValuesTakeTheTagFromOutside) {
    HierarchyHolder hierarchy;
    auto target = Add<KitFieldTarget>(*hierarchy, hierarchy->GetRoot(), "target");
    std::shared_ptr<IValue> single = Field("Target")->CreateValue();
    reference_ptr<KitFieldTarget> link(target->GetSelf());
    ASSERT_TRUE(single->SetValue(&link, 6));
    auto* held = static_cast<reference_ptr<KitFieldTarget>*>(single->GetAddress());
    EXPECT_EQ(held->GetGuid(), Record(MORL_GUID::ToString(*target->GetGuid()), 6));
    EXPECT_FALSE(held->HasCachedObject());
    ASSERT_TRUE(single->FromString(kB, 2));
    EXPECT_EQ(held->GetGuid(), Record(kB, 2));
    std::string text;
    ASSERT_TRUE(single->ToString(text));
    EXPECT_EQ(text, kB);
    EXPECT_EQ(single->GetItemCount(), 0u);
    EXPECT_FALSE(single->AddItemFromString(kA));

    std::shared_ptr<IValue> list = Field("Targets")->CreateValue();
    std::vector<reference_ptr<KitFieldTarget>> source = {link, link};
    ASSERT_TRUE(list->SetValue(&source, 4));
    ASSERT_TRUE(list->AddItemFromString(kA));
    ASSERT_TRUE(list->InsertItemFromString(0, kB));
    ASSERT_TRUE(list->AddItem(&link));  // a copy, cache included
    std::vector<uint32_t> tags;
    for (uint32_t i = 0; i < list->GetItemCount(); ++i) {
        reference_ptr<KitFieldTarget> item;
        ASSERT_TRUE(list->GetItem(i, &item));
        tags.push_back(item.GetGuid().tag);
    }
    EXPECT_EQ(tags, (std::vector<uint32_t>{0, 4, 4, 0, 0}));
    reference_ptr<KitFieldTarget> last;
    ASSERT_TRUE(list->GetItem(4, &last));
    EXPECT_TRUE(last.HasCachedObject());
    std::shared_ptr<IValue> copy = list->Clone();
    EXPECT_EQ(Texts(*copy), Texts(*list));
    // Moves at the ends answer false and change nothing.
    EXPECT_FALSE(list->MoveItemUp(0));
    EXPECT_FALSE(list->MoveItemDown(4));
    EXPECT_EQ(Texts(*copy), Texts(*list));
    // A replacer without the record keeps it and empties the cache.
    list->RemapReferences(GuidMap{{Record(kA, 9), Record(kB, 9)}});
    ASSERT_TRUE(list->GetItem(4, &last));
    EXPECT_FALSE(last.HasCachedObject());
    EXPECT_EQ(last.GetGuid(), link.GetGuid());
}

}  // namespace
}  // namespace kitfield
