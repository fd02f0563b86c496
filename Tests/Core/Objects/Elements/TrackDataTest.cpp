// Compact key stores: built from real key objects, written and read back as
// the track's key chunk byte for byte, applied to a real 2D object's
// properties with the blend rules (and agreeing with the key objects' own
// rules), and refusing broken chunks with a reason and nothing half-filled.

#include "Core/Source/Objects/KeyInterpolation.h"
#include "Core/Source/Objects/TrackData.h"
#include "Tests/Core/Objects/Elements/ElementsTestClasses.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace elementstest {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes SavedBytes(const CTrackData& store, uint32_t* reported = nullptr) {
    std::shared_ptr<IStream> stream = MemoryStream::Create("key chunk");
    const uint32_t written = store.Save(*StreamWriter::Create(stream, false));
    if (reported) *reported = written;
    return Bytes(stream->GetData(), stream->GetData() + stream->GetSize());
}

struct SStoreRead {
    std::shared_ptr<CTrackData> store;
    std::string error;
    uint32_t position = 0;  // where the reader stands afterwards
    uint32_t marker = 0;    // the word after the chunk, when there is one
};

SStoreRead ReadStore(const Bytes& bytes, bool readMarker = false) {
    std::shared_ptr<IStream> stream =
        MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, "key chunk");
    std::shared_ptr<IStreamReader> reader = StreamReader::Create(stream, true);
    SStoreRead result;
    result.store = LoadTrackData(*reader, result.error);
    result.position = stream->Tell();
    if (readMarker) reader->Read(result.marker);
    return result;
}

// A key chunk put together word by word; Finish writes the payload size.
struct SChunkBuilder {
    Bytes bytes;
    explicit SChunkBuilder(uint32_t tag = 3) {
        Word(0);
        Word(tag);
    }
    SChunkBuilder& Word(uint32_t value) {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&value);
        bytes.insert(bytes.end(), p, p + 4);
        return *this;
    }
    SChunkBuilder& Float(float value) {
        uint32_t word = 0;
        std::memcpy(&word, &value, 4);
        return Word(word);
    }
    SChunkBuilder& Raw(const std::string& text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    SChunkBuilder& Byte(uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    Bytes Finish(uint32_t claimedPayload = UINT32_MAX) {
        const uint32_t payload =
            claimedPayload == UINT32_MAX ? static_cast<uint32_t>(bytes.size() - 8) : claimedPayload;
        std::memcpy(bytes.data(), &payload, 4);
        return bytes;
    }
};

// Keys under a track of the scene, made through their properties.
class KeyStoreTest : public ::testing::Test {
protected:
    void SetUp() override { track = scene.AddTrack("Track", "Width"); }

    template <class K>
    std::shared_ptr<K> Key(const char* className, float time, int32_t mode) {
        auto key = scene.Add<K>(className, "K", track->GetObjectSelf());
        key->SetTimeOffset(time);
        key->SetBlendMode(mode);
        keys.push_back(key);
        return key;
    }
    std::shared_ptr<CKeyFloat> FloatKey(float time, float value, int32_t mode) {
        auto key = Key<CKeyFloat>("CKeyFloat", time, mode);
        FieldOf(key, "Position")->SetFloat(value);
        return key;
    }
    // The track's progress rule: the segment holding the time, and how far
    // into it the time lies (0 before the first key and on equal times).
    static void Segment(const CTrackData& store, float time, int32_t& index, float& progress) {
        const int32_t count = store.GetCount();
        index = 0;
        for (int32_t i = 1; i < count; ++i) {
            float t = 0;
            store.GetTime(i, t);
            if (t > time) break;
            index = i;
        }
        progress = 0.0f;
        if (index + 1 >= count) return;
        float t0 = 0, t1 = 0;
        store.GetTime(index, t0);
        store.GetTime(index + 1, t1);
        progress = t1 - t0 > 0 ? 1.0f - (t1 - time) / (t1 - t0) : 0.0f;
        if (progress < 0) progress = 0;
    }
    float WidthAt(const CTrackData& store, float time) {
        int32_t index = 0;
        float progress = 0;
        Segment(store, time, index, progress);
        store.Apply(*scene.TargetProperty("Width"), index, progress);
        return scene.target->GetWidth();
    }

    SElementsScene scene;
    std::shared_ptr<CTrack> track;
    KeyList keys;
};

TEST_F(KeyStoreTest, FloatStoreGivesTheWorkedNumbers) {
    struct SWorkedCase {
        int32_t mode;
        float time;
        float expected;
    };
    const SWorkedCase cases[] = {{1, 0.25f, 2.5f}, {1, 0.0f, 0.0f}, {2, 0.4f, 0.0f},   {2, 0.5f, 10.0f},
                                 {0, 0.0f, 0.0f},  {0, 0.5f, 0.0f}, {0, 0.999f, 0.0f}, {0, 1.0f, 10.0f}};
    FloatKey(0.0f, 0.0f, 1);
    FloatKey(1.0f, 10.0f, 1);
    for (const SWorkedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.time);
        keys[0]->SetBlendMode(c.mode);
        std::shared_ptr<CTrackData> store = CreateTrackData(3, keys);
        ASSERT_TRUE(store);
        scene.target->SetWidth(-1.0f);
        EXPECT_FLOAT_EQ(WidthAt(*store, c.time), c.expected);
    }
}

TEST_F(KeyStoreTest, SplineUsesTheEndValuesTwice) {
    FloatKey(0.0f, 1.0f, 3);
    FloatKey(1.0f, 0.0f, 3);
    FloatKey(2.0f, 0.0f, 3);
    FloatKey(3.0f, 1.0f, 3);
    std::shared_ptr<CTrackData> store = CreateTrackData(3, keys);
    // 0.5625 each if the missing neighbour counted as 0.
    EXPECT_FLOAT_EQ(WidthAt(*store, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(WidthAt(*store, 2.5f), 0.5f);
    EXPECT_FLOAT_EQ(WidthAt(*store, 1.5f), -0.125f);
}

TEST_F(KeyStoreTest, ModesAboveFourApplyNothing) {
    FloatKey(0.0f, 3.0f, 5);
    FloatKey(1.0f, 9.0f, 1);
    std::shared_ptr<CTrackData> store = CreateTrackData(3, keys);
    scene.target->SetWidth(-1.0f);
    EXPECT_FALSE(store->Apply(*scene.TargetProperty("Width"), 0, 0.5f));
    EXPECT_EQ(scene.target->GetWidth(), -1.0f);
    // Progress 0 is the key's own value whatever its mode.
    EXPECT_TRUE(store->Apply(*scene.TargetProperty("Width"), 0, 0.0f));
    EXPECT_EQ(scene.target->GetWidth(), 3.0f);
    EXPECT_FALSE(store->Apply(*scene.TargetProperty("Width"), 2, 0.0f));
    EXPECT_FALSE(store->Apply(*scene.TargetProperty("Width"), -1, 0.0f));
}

TEST_F(KeyStoreTest, BoolAndStringStoresHoldOrSwitchAtHalf) {
    for (bool state : {true, false}) {
        auto key = Key<CKeyBool>("CKeyBool", state ? 0.0f : 2.0f, 1);
        FieldOf(key, "State")->SetBool(state);
    }
    std::shared_ptr<IProperty> lit = scene.TargetProperty("Lit");
    struct SHeldCase {
        int32_t mode;
        float progress;
        bool lit;
    };
    const SHeldCase cases[] = {{1, 0.9f, true}, {3, 0.9f, true}, {0, 0.9f, true}, {2, 0.49f, true}, {2, 0.5f, false}};
    for (const SHeldCase& c : cases) {
        keys[0]->SetBlendMode(c.mode);
        std::shared_ptr<CTrackData> store = CreateTrackData(5, keys);
        ASSERT_EQ(store->GetCount(), 2);
        lit->SetBool(!c.lit);
        EXPECT_TRUE(store->Apply(*lit, 0, c.progress));
        EXPECT_EQ(scene.target->m_Lit, c.lit) << c.mode << " " << c.progress;
    }
    keys.clear();
    for (const char* text : {"closed", "open"}) {
        auto key = Key<CKeyString>("CKeyString", static_cast<float>(keys.size()), 2);
        FieldOf(key, "State")->SetString(text);
    }
    std::shared_ptr<CTrackData> strings = CreateTrackData(6, keys);
    std::shared_ptr<IProperty> caption = scene.TargetProperty("Caption");
    EXPECT_TRUE(strings->Apply(*caption, 0, 0.49f));
    EXPECT_EQ(scene.target->m_Caption, "closed");
    EXPECT_TRUE(strings->Apply(*caption, 0, 0.5f));
    EXPECT_EQ(scene.target->m_Caption, "open");
    strings->SetBlendMode(0, 5);
    EXPECT_FALSE(strings->Apply(*caption, 0, 0.2f));
    EXPECT_EQ(scene.target->m_Caption, "open");
}

TEST_F(KeyStoreTest, EmptyFloatStoreWritesSixteenBytesAndLoadsBackEmpty) {
    std::shared_ptr<CTrackData> store = CreateTrackData(3, KeyList{});
    ASSERT_TRUE(store);
    uint32_t reported = 0;
    const Bytes bytes = SavedBytes(*store, &reported);
    EXPECT_EQ(reported, 16u);
    EXPECT_EQ(bytes, SChunkBuilder().Word(3).Word(0).Finish());
    EXPECT_EQ(bytes.size(), 16u);
    const SStoreRead read = ReadStore(bytes);
    ASSERT_TRUE(read.store) << read.error;
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.store->GetTypeId(), 3);
    EXPECT_EQ(read.store->GetCount(), 0);
    EXPECT_EQ(read.position, 16u);
}

TEST_F(KeyStoreTest, ChunksHoldTypeCountValuesAndEntries) {
    FloatKey(0.5f, 1.5f, 2);
    FloatKey(1.0f, -4.0f, 3);
    EXPECT_EQ(
        SavedBytes(*CreateTrackData(3, keys)),
        SChunkBuilder().Word(3).Word(2).Float(1.5f).Float(-4.0f).Float(0.5f).Word(2).Float(1.0f).Word(3).Finish());
    keys.clear();
    for (const char* text : {"", "ab"}) FieldOf(Key<CKeyString>("CKeyString", 2.0f, 0), "State")->SetString(text);
    // An empty string takes its length word alone.
    EXPECT_EQ(
        SavedBytes(*CreateTrackData(6, keys)),
        SChunkBuilder().Word(6).Word(2).Word(0).Word(2).Raw("ab").Float(2.0f).Word(0).Float(2.0f).Word(0).Finish());
    keys.clear();
    for (bool state : {true, false, true}) FieldOf(Key<CKeyBool>("CKeyBool", 0.0f, 0), "State")->SetBool(state);
    EXPECT_EQ(SavedBytes(*CreateTrackData(5, keys)), SChunkBuilder()
                                                         .Word(5)
                                                         .Word(3)
                                                         .Byte(1)
                                                         .Byte(0)
                                                         .Byte(1)
                                                         .Float(0)
                                                         .Word(0)
                                                         .Float(0)
                                                         .Word(0)
                                                         .Float(0)
                                                         .Word(0)
                                                         .Finish());
    keys.clear();
    FieldOf(Key<CKeyColor>("CKeyColor", 0.0f, 1), "Color")->SetColor(color{0.25f, 0.5f, 0.75f, 1.0f});
    EXPECT_EQ(
        SavedBytes(*CreateTrackData(11, keys)),
        SChunkBuilder().Word(11).Word(1).Float(0.25f).Float(0.5f).Float(0.75f).Float(1.0f).Float(0).Word(1).Finish());
}

TEST_F(KeyStoreTest, EveryTypeReadsBackWhatItWrote) {
    FloatKey(0.0f, 1.0f, 1);
    FloatKey(0.5f, 2.0f, 2);
    FieldOf(Key<CKeyBool>("CKeyBool", 0.25f, 2), "State")->SetBool(true);
    FieldOf(Key<CKeyString>("CKeyString", 0.75f, 2), "State")->SetString("a b");
    Key<CKeyVec2>("CKeyVec2", 1.0f, 3)->SetPosition(vec2{3, 4});
    FieldOf(Key<CKeyVec3>("CKeyVec3", 1.5f, 4), "Position")->SetVec3(vec3{5, 6, 7});
    FieldOf(Key<CKeyColor>("CKeyColor", 2.0f, 0), "Color")->SetColor(color{0.1f, 0.2f, 0.3f, 0.4f});
    for (int32_t type : {3, 5, 6, 8, 9, 11}) {
        SCOPED_TRACE(type);
        std::shared_ptr<CTrackData> store = CreateTrackData(type, keys);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->GetTypeId(), type);
        const Bytes bytes = SavedBytes(*store);
        const SStoreRead read = ReadStore(bytes);
        ASSERT_TRUE(read.store) << read.error;
        EXPECT_EQ(read.position, bytes.size());
        EXPECT_EQ(read.store->GetCount(), store->GetCount());
        EXPECT_EQ(SavedBytes(*read.store), bytes);
        for (int32_t i = 0; i < store->GetCount(); ++i) {
            float a = -1, b = -2;
            int32_t ma = -1, mb = -2;
            EXPECT_TRUE(store->GetTime(i, a) && read.store->GetTime(i, b));
            EXPECT_EQ(a, b);
            EXPECT_TRUE(store->GetBlendMode(i, ma) && read.store->GetBlendMode(i, mb));
            EXPECT_EQ(ma, mb);
        }
    }
    // The stores hold only the keys of their type, in key order.
    EXPECT_EQ(CreateTrackData(3, keys)->GetCount(), 2);
    float time = 0;
    EXPECT_TRUE(CreateTrackData(3, keys)->GetTime(1, time));
    EXPECT_EQ(time, 0.5f);
    std::string text;
    EXPECT_TRUE(CreateTrackData(6, keys)->GetString(0, text));
    EXPECT_EQ(text, "a b");
}

TEST_F(KeyStoreTest, BuilderSkipsEmptySlotsAndKeysOfOtherTypes) {
    FloatKey(0.0f, 1.0f, 1);
    keys.push_back(nullptr);
    FieldOf(Key<CKeyBool>("CKeyBool", 0.5f, 0), "State")->SetBool(true);
    FloatKey(1.0f, 3.0f, 2);
    Key<CKeyFireAction>("CKeyFireAction", 1.5f, 1);
    std::shared_ptr<CTrackData> store = CreateTrackData(3, keys);
    ASSERT_EQ(store->GetCount(), 2);
    float value = 0;
    EXPECT_TRUE(store->GetFloat(1, value));
    EXPECT_EQ(value, 3.0f);
    int32_t mode = -1;
    EXPECT_TRUE(store->GetBlendMode(1, mode));
    EXPECT_EQ(mode, 2);
    for (int32_t type : {0, 2, 4, 10, 12, -3}) EXPECT_FALSE(CreateTrackData(type, keys)) << type;
}

TEST_F(KeyStoreTest, AccessorsWorkOnlyForTheOwnTypeAndInsideTheCount) {
    FloatKey(0.0f, 1.0f, 1);
    FloatKey(1.0f, 2.0f, 1);
    std::shared_ptr<CTrackData> store = CreateTrackData(3, keys);
    std::string s;
    vec2 v2;
    vec3 v3;
    color c;
    bool b = false;
    float f = 0;
    EXPECT_FALSE(store->GetString(0, s));
    EXPECT_FALSE(store->GetVec3(0, v3));
    EXPECT_FALSE(store->GetVec2(0, v2));
    EXPECT_FALSE(store->GetColor(0, c));
    EXPECT_FALSE(store->GetBool(0, b));
    EXPECT_FALSE(store->SetString(0, "x"));
    EXPECT_FALSE(store->SetVec3(0, v3));
    EXPECT_FALSE(store->SetVec2(0, v2));
    EXPECT_FALSE(store->SetColor(0, c));
    EXPECT_FALSE(store->SetBool(0, true));
    EXPECT_TRUE(store->SetFloat(1, 8.0f));
    EXPECT_TRUE(store->GetFloat(1, f));
    EXPECT_EQ(f, 8.0f);
    EXPECT_FALSE(store->SetFloat(2, 1.0f));
    EXPECT_FALSE(store->GetFloat(-1, f));
    EXPECT_TRUE(store->SetTime(0, 0.25f));
    EXPECT_TRUE(store->GetTime(0, f));
    EXPECT_EQ(f, 0.25f);
    EXPECT_TRUE(store->SetBlendMode(0, 4));
    int32_t mode = 0;
    EXPECT_TRUE(store->GetBlendMode(0, mode));
    EXPECT_EQ(mode, 4);
    EXPECT_FALSE(store->SetTime(2, 1.0f));
    EXPECT_FALSE(store->GetTime(2, f));
    EXPECT_FALSE(store->SetBlendMode(2, 1));
    EXPECT_FALSE(store->GetBlendMode(2, mode));
}

TEST_F(KeyStoreTest, ValuesCompareExactly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float value : {nan, nan, 0.0f, -0.0f}) FloatKey(0.0f, value, 1);
    std::shared_ptr<CTrackData> floats = CreateTrackData(3, keys);
    EXPECT_FALSE(floats->ValuesEqual(0, 1));
    EXPECT_FALSE(floats->ValuesEqual(0, 0));
    EXPECT_TRUE(floats->ValuesEqual(2, 3));
    EXPECT_FALSE(floats->ValuesEqual(2, 4));
    keys.clear();
    for (float alpha : {1.0f, 0.5f}) FieldOf(Key<CKeyColor>("CKeyColor", 0, 1), "Color")->SetColor({1, 1, 1, alpha});
    EXPECT_FALSE(CreateTrackData(11, keys)->ValuesEqual(0, 1));
    keys.clear();
    for (const char* text : {"door", "doors", "door"})
        FieldOf(Key<CKeyString>("CKeyString", 0, 0), "State")->SetString(text);
    std::shared_ptr<CTrackData> strings = CreateTrackData(6, keys);
    EXPECT_FALSE(strings->ValuesEqual(0, 1));
    EXPECT_TRUE(strings->ValuesEqual(0, 2));
}

TEST_F(KeyStoreTest, BoolBytesReadAsSetWhenNotZero) {
    const Bytes bytes = SChunkBuilder()
                            .Word(5)
                            .Word(3)
                            .Byte(0)
                            .Byte(1)
                            .Byte(7)
                            .Float(0)
                            .Word(0)
                            .Float(1)
                            .Word(0)
                            .Float(2)
                            .Word(0)
                            .Finish();
    const SStoreRead read = ReadStore(bytes);
    ASSERT_TRUE(read.store) << read.error;
    bool values[3] = {true, false, false};
    for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(read.store->GetBool(i, values[i]));
    EXPECT_FALSE(values[0]);
    EXPECT_TRUE(values[1]);
    EXPECT_TRUE(values[2]);
}

TEST_F(KeyStoreTest, StringStoresHoldInKindsOneAndThreeAndSwitchAtHalfInKindTwo) {
    for (const char* text : {"closed", "ajar", "open"}) {
        auto key = Key<CKeyString>("CKeyString", static_cast<float>(keys.size()), 0);
        FieldOf(key, "State")->SetString(text);
    }
    struct SStringKindCase {
        int32_t kind;
        int32_t index;
        float progress;
        const char* caption;
    };
    const SStringKindCase cases[] = {{1, 0, 0.9f, "closed"},  {3, 0, 0.9f, "closed"}, {3, 1, 0.99f, "ajar"},
                                     {2, 0, 0.49f, "closed"}, {2, 0, 0.5f, "ajar"},   {2, 1, 0.5f, "open"},
                                     {4, 1, 0.7f, "ajar"},    {0, 0, 0.7f, "closed"}};
    std::shared_ptr<IProperty> caption = scene.TargetProperty("Caption");
    for (const SStringKindCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " key " << c.index << " at " << c.progress);
        keys[static_cast<size_t>(c.index)]->SetBlendMode(c.kind);
        std::shared_ptr<CTrackData> store = CreateTrackData(6, keys);
        ASSERT_EQ(store->GetCount(), 3);
        caption->SetString("none");
        EXPECT_TRUE(store->Apply(*caption, c.index, c.progress));
        EXPECT_EQ(scene.target->m_Caption, c.caption);
    }
}

TEST_F(KeyStoreTest, ValuesCompareComponentByComponent) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (vec2 value : {vec2{1, nan}, vec2{1, nan}, vec2{0.0f, 2}, vec2{-0.0f, 2}, vec2{0.0f, 3}})
        Key<CKeyVec2>("CKeyVec2", 0, 1)->SetPosition(value);
    std::shared_ptr<CTrackData> points = CreateTrackData(8, keys);
    ASSERT_EQ(points->GetCount(), 5);
    EXPECT_FALSE(points->ValuesEqual(0, 1)) << "a NaN component is never equal";
    EXPECT_TRUE(points->ValuesEqual(2, 3)) << "0 equals -0";
    EXPECT_FALSE(points->ValuesEqual(2, 4));
    EXPECT_FALSE(points->ValuesEqual(4, 5)) << "outside the count";
    keys.clear();
    for (color value :
         {color{0.5f, 0.5f, 0.5f, 1}, color{0.5f, 0.5f, 0.5f, 1}, color{-0.0f, 0, 0, 0}, color{0, 0, 0, 0}})
        FieldOf(Key<CKeyColor>("CKeyColor", 0, 1), "Color")->SetColor(value);
    std::shared_ptr<CTrackData> colours = CreateTrackData(11, keys);
    EXPECT_TRUE(colours->ValuesEqual(0, 1));
    EXPECT_TRUE(colours->ValuesEqual(2, 3));
    EXPECT_FALSE(colours->ValuesEqual(1, 2));
    keys.clear();
    for (bool state : {true, true, false}) FieldOf(Key<CKeyBool>("CKeyBool", 0, 0), "State")->SetBool(state);
    std::shared_ptr<CTrackData> bools = CreateTrackData(5, keys);
    EXPECT_TRUE(bools->ValuesEqual(0, 1));
    EXPECT_FALSE(bools->ValuesEqual(1, 2));
    EXPECT_FALSE(bools->ValuesEqual(-1, 0));
}

TEST(KeyStoreBadInput, ACountOfZeroReadsNothingMoreForEveryType) {
    const uint32_t marker = 0xFEEDF00Du;
    for (uint32_t type : {3u, 5u, 6u, 8u, 9u, 11u}) {
        SCOPED_TRACE(type);
        Bytes bytes = SChunkBuilder().Word(type).Word(0).Finish();
        bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(&marker),
                     reinterpret_cast<const uint8_t*>(&marker) + 4);
        const SStoreRead read = ReadStore(bytes, true);
        ASSERT_TRUE(read.store) << read.error;
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.store->GetTypeId(), static_cast<int32_t>(type));
        EXPECT_EQ(read.store->GetCount(), 0);
        EXPECT_EQ(read.position, 16u);
        EXPECT_EQ(read.marker, marker) << "the word after the chunk is the next thing read";
        float time = 0;
        EXPECT_FALSE(read.store->GetTime(0, time));
        EXPECT_EQ(SavedBytes(*read.store), SChunkBuilder().Word(type).Word(0).Finish());
    }
}

// The value a property holds, exactly (floats in hexadecimal).
std::string ExactValue(IProperty& property, int32_t type) {
    char text[200] = "";
    if (type == 3) std::snprintf(text, sizeof text, "%a", property.GetFloat());
    const vec2 v2 = property.GetVec2();
    if (type == 8) std::snprintf(text, sizeof text, "%a %a", v2.x, v2.y);
    const vec3 v3 = property.GetVec3();
    if (type == 9) std::snprintf(text, sizeof text, "%a %a %a", v3.x, v3.y, v3.z);
    const color c = property.GetColor();
    if (type == 11) std::snprintf(text, sizeof text, "%a %a %a %a", c.r, c.g, c.b, c.a);
    if (type == 5) return property.GetBool() ? "true" : "false";
    if (type == 6) return property.GetString();
    return text;
}

// A key's own blend rule (Interpolate belongs to the typed key classes).
void InterpolateKeyObject(const KeyList& keys, int32_t index, double t, const std::shared_ptr<IProperty>& property) {
    const std::shared_ptr<CKey>& key = keys[static_cast<size_t>(index)];
    if (auto f = rtti_pointer_cast<CKeyBaseFloat>(key->GetSelf())) f->Interpolate(property, keys, index, t);
    if (auto v = rtti_pointer_cast<CKeyVec2>(key->GetSelf())) v->Interpolate(property, keys, index, t);
    if (auto v = rtti_pointer_cast<CKeyVec3>(key->GetSelf())) v->Interpolate(property, keys, index, t);
    if (auto c = rtti_pointer_cast<CKeyColor>(key->GetSelf())) c->Interpolate(property, keys, index, t);
    if (auto b = rtti_pointer_cast<CKeyBool>(key->GetSelf())) b->Interpolate(property, keys, index, t);
    if (auto s = rtti_pointer_cast<CKeyString>(key->GetSelf())) s->Interpolate(property, keys, index, t);
}

// What a track does with key objects: the values gathered through the
// keys' getters, blended by the shared rules.
template <class T, class Getter>
void BlendGathered(const KeyList& keys, int32_t index, float progress, Getter get, IProperty& property,
                   bool (IProperty::*set)(const T&)) {
    std::vector<T> values;
    for (const std::shared_ptr<CKey>& key : keys) values.push_back(get(*key));
    T out{};
    if (InterpolateKeyValues(values.data(), values.size(), index, keys[static_cast<size_t>(index)]->GetBlendMode(),
                             progress, out))
        (property.*set)(out);
}

void ApplyFromKeyObjects(const KeyList& keys, int32_t type, int32_t index, float progress,
                         const std::shared_ptr<IProperty>& property) {
    if (progress == 0.0f) return keys[static_cast<size_t>(index)]->ApplyValue(property);
    if (type == 3) {
        std::vector<float> values;
        for (const std::shared_ptr<CKey>& key : keys) values.push_back(key->GetFloat());
        float out = 0;
        if (InterpolateKeyValues(values.data(), values.size(), index, keys[static_cast<size_t>(index)]->GetBlendMode(),
                                 progress, out))
            property->SetFloat(out);
    }
    if (type == 8)
        BlendGathered<vec2>(
            keys, index, progress, [](const CKey& k) { return k.GetVec2(); }, *property, &IProperty::SetVec2);
    if (type == 9)
        BlendGathered<vec3>(
            keys, index, progress, [](const CKey& k) { return k.GetVec3(); }, *property, &IProperty::SetVec3);
    if (type == 11)
        BlendGathered<color>(
            keys, index, progress, [](const CKey& k) { return k.GetColor(); }, *property, &IProperty::SetColor);
    size_t chosen = 0;
    if ((type == 5 || type == 6) &&
        SelectHeldKeyValue(keys.size(), index, keys[static_cast<size_t>(index)]->GetBlendMode(), progress, chosen))
        keys[chosen]->ApplyValue(property);
}

// Key objects evaluated the way a track evaluates them and the store built
// from them write the same values at every sampled time; numeric keys'
// own rules (Interpolate) agree too, as do bool and string keys except in
// mode 2, where a key by itself never switches.
TEST_F(KeyStoreTest, KeyObjectsAndTheirStoreAgreeAtSampledTimes) {
    Random random(20240611u);  // values and modes drawn reproducibly
    auto randomValue = [&] { return static_cast<float>(random.Next()) / static_cast<float>(kRandMax) * 20.0f - 10.0f; };
    struct SSampledType {
        int32_t type;
        const char* className;
        const char* field;
        const char* group;
    };
    const SSampledType types[] = {{3, "CKeyFloat", "Width", ""}, {8, "CKeyVec2", "Position", "Transformation"},
                                  {9, "CKeyVec3", "Depth", ""},  {11, "CKeyColor", "Color", ""},
                                  {5, "CKeyBool", "Lit", ""},    {6, "CKeyString", "Caption", ""}};
    // Two keys share a time; the last segment is left by its end.
    const float times[] = {0.0f, 0.4f, 0.4f, 1.3f, 2.0f, 3.5f};
    for (const SSampledType& type : types) {
        SCOPED_TRACE(type.className);
        keys.clear();
        for (float time : times) {
            std::shared_ptr<CKey> key = Key<CKey>(type.className, time, random.Next() % 5);
            const float r = randomValue();
            if (type.type == 3) FieldOf(key, "Position")->SetFloat(r);
            if (type.type == 8) FieldOf(key, "Position")->SetVec2(vec2{r, -r});
            if (type.type == 9) FieldOf(key, "Position")->SetVec3(vec3{r, r * 2, -r});
            if (type.type == 11) FieldOf(key, "Color")->SetColor(color{r, 1 - r, r / 2, 0.5f});
            if (type.type == 5) FieldOf(key, "State")->SetBool(r > 0);
            if (type.type == 6) FieldOf(key, "State")->SetString(std::to_string(static_cast<int>(r)));
        }
        std::shared_ptr<CTrackData> store = CreateTrackData(type.type, keys);
        ASSERT_EQ(store->GetCount(), static_cast<int32_t>(keys.size()));
        std::shared_ptr<IProperty> property = scene.TargetProperty(type.field, type.group);
        for (int sample = 0; sample < 200; ++sample) {
            const float time = 3.6f * static_cast<float>(sample) / 199.0f;
            int32_t index = 0;
            float progress = 0;
            Segment(*store, time, index, progress);
            ASSERT_TRUE(store->Apply(*property, index, progress));
            const std::string fromStore = ExactValue(*property, type.type);
            ApplyFromKeyObjects(keys, type.type, index, progress, property);
            EXPECT_EQ(ExactValue(*property, type.type), fromStore) << "at " << time;
            const bool held = type.type == 5 || type.type == 6;
            if (held && keys[static_cast<size_t>(index)]->GetBlendMode() == 2 && progress >= 0.5f) continue;
            InterpolateKeyObject(keys, index, progress, property);
            EXPECT_EQ(ExactValue(*property, type.type), fromStore) << "own rule at " << time;
        }
    }
}

struct SBadChunkCase {
    const char* what;
    Bytes bytes;
    const char* error;
    uint32_t position;  // where the reader is left
};

TEST(KeyStoreBadInput, BrokenChunksGiveNoStoreAndSayWhy) {
    const SBadChunkCase cases[] = {
        {"unknown type id", SChunkBuilder().Word(7).Word(0).Finish(), "Unknown key value type 7", 16},
        {"negative type id", SChunkBuilder().Word(0xFFFFFFFEu).Word(0).Finish(), "Unknown key value type -2", 16},
        {"quaternion keys have no store", SChunkBuilder().Word(10).Word(0).Finish(), "Unknown key value type 10", 16},
        {"count beyond the payload", SChunkBuilder().Word(3).Word(1000).Float(1).Float(0).Word(1).Finish(),
         "Key count 1000 exceeds the 12 bytes of key data", 28},
        {"huge count", SChunkBuilder().Word(6).Word(0xFFFFFFFFu).Finish(),
         "Key count 4294967295 exceeds the 0 bytes of key data", 16},
        {"truncated string", SChunkBuilder().Word(6).Word(1).Word(50).Raw("abc").Float(0).Word(0).Finish(),
         "Truncated string in key 0 of 1", 31},
        {"truncated entries",
         SChunkBuilder().Word(6).Word(2).Word(4).Raw("abcd").Word(4).Raw("efgh").Float(0).Word(0).Finish(),
         "Truncated key times and blend modes (2 keys)", 40},
        {"no count", SChunkBuilder().Word(3).Finish(), "Key data of 0 bytes holds no key count", 12},
        {"no type id", SChunkBuilder().Finish(), "Key data of 0 bytes holds no value type", 8},
        {"payload claims more than the file", SChunkBuilder().Word(9).Word(4).Float(1).Finish(400),
         "Key count 4 exceeds the 4 bytes of key data", 20},
    };
    for (const SBadChunkCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SStoreRead read = ReadStore(c.bytes);
        EXPECT_FALSE(read.store);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.position, c.position);
    }
}

TEST(KeyStoreBadInput, TheReaderEndsPastABrokenChunk) {
    Bytes bytes = SChunkBuilder().Word(6).Word(1).Word(50).Raw("abc").Float(0).Word(0).Finish();
    const uint32_t marker = 0xC0FFEEu;
    bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(&marker), reinterpret_cast<const uint8_t*>(&marker) + 4);
    const SStoreRead read = ReadStore(bytes, true);
    EXPECT_FALSE(read.store);
    EXPECT_EQ(read.marker, marker);
}

TEST(KeyStoreBadInput, AChunkWithAnotherTagIsLeftUnread) {
    const Bytes bytes = SChunkBuilder(4).Word(3).Word(0).Finish();
    const SStoreRead read = ReadStore(bytes);
    EXPECT_FALSE(read.store);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.position, 0u);
    const SStoreRead tooShort = ReadStore(Bytes{8, 0, 0});
    EXPECT_FALSE(tooShort.store);
    EXPECT_EQ(tooShort.error, "");
    EXPECT_EQ(tooShort.position, 0u);
}

}  // namespace
}  // namespace elementstest
