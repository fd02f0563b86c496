// Keyframe objects in real hierarchies: their registration and defaults, the
// blend modes after creation, saving and loading through hierarchy files,
// time and value changes with their notifications, the typed getters, and
// the one-key blend rules written to a real 2D object's properties.

#include "Core/Source/Objects/QuaternionBlend.h"
#include "Tests/Core/Objects/Elements/ElementsTestClasses.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace elementstest {
namespace {

struct SKeyClassCase {
    const char* className;
    const char* valueField;  // empty: no value field
    const char* description;
    uint32_t valueFlags;
    int32_t blendModeAfterCreation;
    int32_t valueType;
};

const SKeyClassCase kKeyClasses[] = {
    {"CKeyFloat", "Position", "Target value to be set at this keyframe.", 0, 1, 3},
    {"CKeyAngle", "Position", "Target rotation in degrees to be set at this keyframe.", kFieldAngle, 1, 3},
    {"CKeyBool", "State", "Target state to be set at this keyframe.", 0, 0, 5},
    {"CKeyColor", "Color",
     "Target color value to be set at this keyframe. Select the color value from the pallete or edit the primaries "
     "directly.",
     0, 1, 11},
    {"CKeyQuaternion", "Rotation", "Target rotation in degrees to be set at this keyframe.", 0, 1, 10},
    {"CKeyString", "State", "State to be set at this keyframe.", 0, 0, 6},
    {"CKeyVec2", "Position", "Target value to be set at this keyframe.", 0, 1, 8},
    {"CKeyVec3", "Position", "Target value to be set at this keyframe.", 0, 1, 9},
    {"CKeyFireAction", "", "", 0, 1, 0},
    {"CKeyBaseFloat", "", "", 0, 1, 3},
};

TEST(KeyObjects, ClassesRegisterTheirFieldsAndStartWithTheirBlendModes) {
    SElementsScene scene;
    for (const SKeyClassCase& c : kKeyClasses) {
        SCOPED_TRACE(c.className);
        std::shared_ptr<CKey> key = scene.Add<CKey>(c.className, "Key", scene.hierarchy->GetRoot());
        ASSERT_TRUE(key);
        EXPECT_TRUE(key->IsKey());
        EXPECT_FALSE(key->IsAction());
        EXPECT_EQ(key->GetDuration(), -1.0f);
        EXPECT_EQ(key->GetTimeOffset(), 0.0f);
        EXPECT_EQ(key->GetBlendMode(), c.blendModeAfterCreation);
        EXPECT_EQ(GetKeyValueType(*key), c.valueType);
        std::shared_ptr<IProperty> time = FieldOf(key, "Time Offset");
        EXPECT_EQ(time->GetDescription(), "Delay of the key in relation to the start of the scenario.");
        EXPECT_EQ(time->GetPrecision(), 2);
        EXPECT_EQ(time->GetStep(), 0.5f);
        EXPECT_TRUE(time->HasFlags(kFieldMarked));
        std::shared_ptr<IProperty> mode = FieldOf(key, "Blend Mode");
        EXPECT_EQ(mode->GetDescription(), "The texture will blend with the background using the selected method.");
        EXPECT_TRUE(mode->HasFlags(kFieldNamedValues));
        if (*c.valueField) {
            std::shared_ptr<IProperty> value = FieldOf(key, c.valueField);
            EXPECT_EQ(value->GetDescription(), c.description);
            EXPECT_EQ(value->GetFlags() & kFieldAngle, c.valueFlags);
        }
        scene.hierarchy->DestroyObject(key);
    }
    // The fire-action key's only entry is its event list.
    auto fire = scene.Add<CKeyFireAction>("CKeyFireAction", "Fire", scene.hierarchy->GetRoot());
    std::shared_ptr<IProperty> onFire = FieldOf(fire, "OnFire", "Events");
    EXPECT_EQ(onFire->GetKind(), kEditorDropDown);
    EXPECT_EQ(onFire->GetDescription(), "");
    std::shared_ptr<IProperty> angle =
        FieldOf(scene.Add<CKeyAngle>("CKeyAngle", "A", scene.hierarchy->GetRoot()), "Position");
    EXPECT_EQ(angle->GetPrecision(), 2);
    EXPECT_EQ(angle->GetStep(), 1.0f);
}

TEST(KeyObjects, TypedGettersAnswerOnlyForTheirOwnType) {
    SElementsScene scene;
    const HierarchyObjectPtr root = scene.hierarchy->GetRoot();
    auto number = scene.Add<CKeyFloat>("CKeyFloat", "Number", root);
    FieldOf(number, "Position")->SetFloat(7.5f);
    float f = 0.0f;
    EXPECT_TRUE(number->TryGetFloat(f));
    EXPECT_EQ(f, 7.5f);
    bool b = true;
    std::string s = "kept";
    vec2 v2{9, 9};
    vec3 v3{9, 9, 9};
    color c{9, 9, 9, 9};
    EXPECT_FALSE(number->TryGetBool(b));
    EXPECT_FALSE(number->TryGetString(s));
    EXPECT_FALSE(number->TryGetVec2(v2));
    EXPECT_FALSE(number->TryGetVec3(v3));
    EXPECT_FALSE(number->TryGetColor(c));
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "kept");
    // The shared defaults of the other types.
    EXPECT_EQ(number->GetColor(), (color{0, 0, 0, 0}));
    EXPECT_EQ(number->GetQuaternion(), (quaternion{0, 0, 0, 1}));
    EXPECT_EQ(number->GetString(), "");
    EXPECT_EQ(number->GetVec2(), (vec2{0, 0}));
    EXPECT_EQ(number->GetVec3(), (vec3{0, 0, 0}));
    EXPECT_FALSE(number->GetBool());

    auto text = scene.Add<CKeyString>("CKeyString", "Text", root);
    FieldOf(text, "State")->SetString("door open");
    EXPECT_TRUE(text->TryGetString(s));
    EXPECT_EQ(s, "door open");
    EXPECT_EQ(text->GetFloat(), 0.0f);
    auto tint = scene.Add<CKeyColor>("CKeyColor", "Tint", root);
    EXPECT_EQ(tint->GetColor(), (color{1, 1, 1, 1}));  // a colour key starts opaque white
    EXPECT_TRUE(tint->TryGetColor(c));
    EXPECT_EQ(c, (color{1, 1, 1, 1}));
    auto turn = scene.Add<CKeyQuaternion>("CKeyQuaternion", "Turn", root);
    EXPECT_EQ(turn->GetQuaternion(), (quaternion{0, 0, 0, 1}));
}

TEST(KeyObjects, SameValueComparesThroughTheOwnType) {
    SElementsScene scene;
    const HierarchyObjectPtr root = scene.hierarchy->GetRoot();
    auto spot = scene.Add<CKeyVec2>("CKeyVec2", "Spot", root);
    auto number = scene.Add<CKeyFloat>("CKeyFloat", "Number", root);
    FieldOf(number, "Position")->SetFloat(5.0f);
    // The float key offers the default (0, 0) as its vec2.
    EXPECT_TRUE(spot->HasSameValue(*number));
    spot->SetPosition(vec2{1, 0});
    EXPECT_FALSE(spot->HasSameValue(*number));
    EXPECT_FALSE(number->HasSameValue(*spot));
    auto other = scene.Add<CKeyFloat>("CKeyFloat", "Other", root);
    FieldOf(other, "Position")->SetFloat(5.0f);
    EXPECT_TRUE(number->HasSameValue(*other));
    FieldOf(other, "Position")->SetFloat(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(other->HasSameValue(*other));  // NaN is never equal
    auto first = scene.Add<CKeyString>("CKeyString", "First", root);
    auto second = scene.Add<CKeyString>("CKeyString", "Second", root);
    FieldOf(first, "State")->SetString("open");
    FieldOf(second, "State")->SetString("opened");
    EXPECT_FALSE(first->HasSameValue(*second));
    FieldOf(second, "State")->SetString("open");
    EXPECT_TRUE(first->HasSameValue(*second));
    auto fire = scene.Add<CKeyFireAction>("CKeyFireAction", "Fire", root);
    EXPECT_FALSE(fire->HasSameValue(*fire));
}

TEST(KeyObjects, TimeAndValueChangesReportOnlyRealChanges) {
    SElementsScene scene;
    auto key = scene.Add<CCountingFloatKey>("CCountingFloatKey", "Key", scene.hierarchy->GetRoot());
    key->SetTimeOffset(0.0f);  // the current value
    EXPECT_TRUE(key->m_Changed.empty());
    key->SetTimeOffset(1.5f);
    EXPECT_EQ(key->GetTimeOffset(), 1.5f);
    EXPECT_EQ(key->m_Changed, (std::vector<std::string>{"Time Offset"}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    key->SetTimeOffset(nan);
    key->SetTimeOffset(nan);  // a NaN is always stored and reported
    EXPECT_TRUE(std::isnan(key->GetTimeOffset()));
    EXPECT_EQ(key->m_Changed.size(), 3u);

    key->m_Changed.clear();
    std::shared_ptr<IProperty> width = scene.TargetProperty("Width");
    width->SetFloat(0.0f);
    key->CaptureValue(width);  // the same value: nothing to report
    EXPECT_TRUE(key->m_Changed.empty());
    width->SetFloat(64.0f);
    key->CaptureValue(width);
    EXPECT_EQ(key->GetFloat(), 64.0f);
    EXPECT_EQ(key->m_Changed, (std::vector<std::string>{"Position"}));
    key->CaptureValue(std::shared_ptr<IProperty>());  // an empty property does nothing
    EXPECT_EQ(key->GetFloat(), 64.0f);
    // The base float key stores what it reads, without comparing.
    auto plain = scene.Add<CKeyBaseFloat>("CKeyBaseFloat", "Plain", scene.hierarchy->GetRoot());
    plain->CaptureValue(width);
    EXPECT_EQ(plain->GetFloat(), 64.0f);

    auto spot = scene.Add<CCountingVec2Key>("CCountingVec2Key", "Spot", scene.hierarchy->GetRoot());
    spot->SetPosition(vec2{0, 0});
    EXPECT_TRUE(spot->m_Changed.empty());
    spot->SetPosition(vec2{3, 4});
    EXPECT_EQ(spot->GetPositionRef(), (vec2{3, 4}));
    EXPECT_EQ(spot->m_Changed, (std::vector<std::string>{"Position"}));
    spot->SetBlendMode(3);  // no notification
    EXPECT_EQ(spot->GetBlendMode(), 3);
    EXPECT_EQ(spot->m_Changed.size(), 1u);
}

TEST(KeyObjects, CaptureAndApplyGoThroughTheTypedProperties) {
    SElementsScene scene;
    const HierarchyObjectPtr root = scene.hierarchy->GetRoot();
    scene.TargetProperty("Position", "Transformation")->SetVec2(vec2{12, -3});
    scene.TargetProperty("Depth")->SetVec3(vec3{1, 2, 3});
    scene.TargetProperty("Color")->SetColor(color{0.5f, 0.25f, 0, 1});
    scene.TargetProperty("Lit")->SetBool(true);
    scene.TargetProperty("Caption")->SetString("hello");
    scene.TargetProperty("Turn")->SetQuaternion(quaternion{0, 1, 0, 0});
    struct SCaptureCase {
        const char* className;
        const char* field;
        const char* group;
    };
    const SCaptureCase cases[] = {{"CKeyVec2", "Position", "Transformation"},
                                  {"CKeyVec3", "Depth", ""},
                                  {"CKeyColor", "Color", ""},
                                  {"CKeyBool", "Lit", ""},
                                  {"CKeyString", "Caption", ""},
                                  {"CKeyQuaternion", "Turn", ""}};
    std::vector<std::shared_ptr<CKey>> keys;
    for (const SCaptureCase& c : cases) {
        std::shared_ptr<CKey> key = scene.Add<CKey>(c.className, c.className, root);
        key->CaptureValue(scene.TargetProperty(c.field, c.group));
        keys.push_back(key);
    }
    EXPECT_EQ(keys[0]->GetVec2(), (vec2{12, -3}));
    EXPECT_EQ(keys[1]->GetVec3(), (vec3{1, 2, 3}));
    EXPECT_EQ(keys[2]->GetColor(), (color{0.5f, 0.25f, 0, 1}));
    EXPECT_TRUE(keys[3]->GetBool());
    EXPECT_EQ(keys[4]->GetString(), "hello");
    EXPECT_EQ(keys[5]->GetQuaternion(), (quaternion{0, 1, 0, 0}));

    // Reset the target, then write every key back.
    scene.target->SetPosition(vec2{0, 0});
    scene.target->m_Depth = vec3{};
    scene.target->m_Lit = false;
    scene.target->m_Caption.clear();
    scene.target->m_Turn = quaternion{};
    scene.TargetProperty("Color")->SetColor(color{1, 1, 1, 1});
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i]->ApplyValue(scene.TargetProperty(cases[i].field, cases[i].group));
        keys[i]->ApplyValue(std::shared_ptr<IProperty>());  // nothing happens
    }
    EXPECT_EQ(scene.target->GetPosition(), (vec2{12, -3}));
    EXPECT_EQ(scene.target->m_Depth, (vec3{1, 2, 3}));
    EXPECT_EQ(scene.target->GetColor(), (color{0.5f, 0.25f, 0, 1}));
    EXPECT_TRUE(scene.target->m_Lit);
    EXPECT_EQ(scene.target->m_Caption, "hello");
    EXPECT_EQ(scene.target->m_Turn, (quaternion{0, 1, 0, 0}));
}

struct SFloatBlendCase {
    int32_t mode;
    double t;
    float expected;
};

TEST(KeyObjects, FloatKeyBlendsTowardsTheNextKey) {
    SElementsScene scene;
    const HierarchyObjectPtr root = scene.hierarchy->GetRoot();
    auto own = scene.Add<CKeyFloat>("CKeyFloat", "Own", root);
    auto next = scene.Add<CKeyFloat>("CKeyFloat", "Next", root);
    FieldOf(own, "Position")->SetFloat(2.0f);
    FieldOf(next, "Position")->SetFloat(4.0f);
    std::shared_ptr<IProperty> width = scene.TargetProperty("Width");
    const SFloatBlendCase cases[] = {{1, 0.25, 2.5f}, {2, 0.49, 2.0f}, {2, 0.5, 4.0f}, {0, 0.9, 2.0f},
                                     {4, 0.9, 2.0f},  {7, 0.9, 2.0f},  {3, 0.5, 2.0f}, {1, 1.0, 4.0f}};
    for (const SFloatBlendCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " t " << c.t);
        own->SetBlendMode(c.mode);
        width->SetFloat(-1.0f);
        own->BlendToNext(width, next, c.t);
        EXPECT_FLOAT_EQ(scene.target->GetWidth(), c.expected);
    }
    own->SetBlendMode(1);
    own->BlendToNext(width, std::shared_ptr<CKey>(), 0.5);  // no next key: the own value
    EXPECT_EQ(scene.target->GetWidth(), 2.0f);
    own->BlendToNext(std::shared_ptr<IProperty>(), next, 0.5);  // nothing to write to
    EXPECT_EQ(scene.target->GetWidth(), 2.0f);
}

TEST(KeyObjects, BoolKeysHoldAndStringKeysSwitchAtHalf) {
    SElementsScene scene;
    const HierarchyObjectPtr root = scene.hierarchy->GetRoot();
    auto on = scene.Add<CKeyBool>("CKeyBool", "On", root);
    auto off = scene.Add<CKeyBool>("CKeyBool", "Off", root);
    FieldOf(on, "State")->SetBool(true);
    std::shared_ptr<IProperty> lit = scene.TargetProperty("Lit");
    for (int32_t mode = 0; mode <= 5; ++mode) {
        on->SetBlendMode(mode);
        lit->SetBool(false);
        on->BlendToNext(lit, off, 0.9);
        EXPECT_TRUE(scene.target->m_Lit) << mode;
        lit->SetBool(false);
        on->Interpolate(lit, KeyList{on, off}, 0, 0.9);
        EXPECT_TRUE(scene.target->m_Lit) << mode;
    }

    auto x = scene.Add<CKeyString>("CKeyString", "X", root);
    auto y = scene.Add<CKeyString>("CKeyString", "Y", root);
    FieldOf(x, "State")->SetString("x");
    FieldOf(y, "State")->SetString("y");
    std::shared_ptr<IProperty> caption = scene.TargetProperty("Caption");
    const KeyList keys{x, y};
    struct SStringCase {
        int32_t mode;
        double t;
        const char* expected;
    };
    const SStringCase cases[] = {{2, 0.0, "x"}, {2, 0.49, "x"}, {2, 0.5, "y"}, {2, 0.9, "y"},
                                 {0, 0.9, "x"}, {1, 0.9, "x"},  {3, 0.9, "x"}, {4, 0.9, "x"}};
    for (const SStringCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " t " << c.t);
        x->SetBlendMode(c.mode);
        caption->SetString("");
        x->Interpolate(caption, keys, 0, c.t);
        EXPECT_EQ(scene.target->m_Caption, c.expected);
    }
    x->SetBlendMode(2);
    x->Interpolate(caption, keys, 1, 0.9);  // past the last key: the key's own value
    EXPECT_EQ(scene.target->m_Caption, "x");
}

TEST(KeyObjects, SplineKeysUseTheirNeighboursWithTheEndsRepeated) {
    SElementsScene scene;
    const HierarchyObjectPtr root = scene.hierarchy->GetRoot();
    auto makeKeys = [&](const std::vector<float>& values) {
        KeyList keys;
        for (float value : values) {
            auto key = scene.Add<CKeyFloat>("CKeyFloat", "K", root);
            FieldOf(key, "Position")->SetFloat(value);
            key->SetBlendMode(3);
            keys.push_back(key);
        }
        return keys;
    };
    std::shared_ptr<IProperty> width = scene.TargetProperty("Width");
    auto at = [&](const KeyList& keys, int32_t index, double t) {
        width->SetFloat(-100.0f);
        std::static_pointer_cast<CKeyFloat>(keys[static_cast<size_t>(index)])->Interpolate(width, keys, index, t);
        return scene.target->GetWidth();
    };
    const KeyList middle = makeKeys({0, 0, 1, 1});
    EXPECT_FLOAT_EQ(at(middle, 1, 0.5), 0.5f);
    EXPECT_FLOAT_EQ(at(middle, 1, 0.0), 0.0f);
    EXPECT_FLOAT_EQ(at(middle, 1, 1.0), 1.0f);
    // First segment: the own value serves as the previous point; a zero
    // there would give 0.5625.
    EXPECT_FLOAT_EQ(at(makeKeys({1, 0, 0}), 0, 0.5), 0.5f);
    // Last segment: the next value serves as the point after it.
    EXPECT_FLOAT_EQ(at(makeKeys({0, 0, 1}), 1, 0.5), 0.5f);
    // The last key blends towards nothing: its own value.
    EXPECT_FLOAT_EQ(at(middle, 3, 0.5), 1.0f);
    // Without a property nothing is written.
    width->SetFloat(-100.0f);
    std::static_pointer_cast<CKeyFloat>(middle[1])->Interpolate(std::shared_ptr<IProperty>(), middle, 1, 0.5);
    EXPECT_EQ(scene.target->GetWidth(), -100.0f);

    // Vec2 keys, per component.
    KeyList spots;
    for (const vec2& v : {vec2{0, 10}, vec2{0, 10}, vec2{2, 20}, vec2{2, 20}}) {
        auto key = scene.Add<CKeyVec2>("CKeyVec2", "S", root);
        key->SetPosition(v);
        key->SetBlendMode(3);
        spots.push_back(key);
    }
    std::shared_ptr<IProperty> position = scene.TargetProperty("Position", "Transformation");
    std::static_pointer_cast<CKeyVec2>(spots[1])->Interpolate(position, spots, 1, 0.5);
    EXPECT_EQ(scene.target->GetPosition(), (vec2{1, 15}));
}

TEST(KeyObjects, QuaternionKeysSlerpSwitchAndSquad) {
    SElementsScene scene;
    const HierarchyObjectPtr root = scene.hierarchy->GetRoot();
    const float half = std::sqrt(0.5f);
    const quaternion rotations[] = {
        {0, 0, 0, 1}, {0, 0, 0.38268343f, 0.92387953f}, {0, 0, half, half}, {0, 0, 0.92387953f, 0.38268343f}};
    KeyList keys;
    for (const quaternion& q : rotations) {
        auto key = scene.Add<CKeyQuaternion>("CKeyQuaternion", "Q", root);
        FieldOf(key, "Rotation")->SetQuaternion(q);
        keys.push_back(key);
    }
    auto second = std::static_pointer_cast<CKeyQuaternion>(keys[1]);
    std::shared_ptr<IProperty> turn = scene.TargetProperty("Turn");
    second->SetBlendMode(1);
    second->BlendToNext(turn, keys[2], 0.5);
    EXPECT_EQ(scene.target->m_Turn, Slerp(rotations[1], rotations[2], 0.5f));
    second->SetBlendMode(2);
    second->BlendToNext(turn, keys[2], 0.5);
    EXPECT_EQ(scene.target->m_Turn, rotations[2]);
    second->SetBlendMode(3);
    second->Interpolate(turn, keys, 1, 0.25);
    EXPECT_EQ(scene.target->m_Turn, Squad(rotations[0], rotations[1], rotations[2], rotations[3], 0.25f));
    // On the last segment the next rotation also closes the curve.
    auto third = std::static_pointer_cast<CKeyQuaternion>(keys[2]);
    third->SetBlendMode(3);
    third->Interpolate(turn, keys, 2, 0.25);
    EXPECT_EQ(scene.target->m_Turn, Squad(rotations[1], rotations[2], rotations[3], rotations[3], 0.25f));
    for (int32_t mode : {0, 4, 9}) {
        second->SetBlendMode(mode);
        second->BlendToNext(turn, keys[2], 0.75);
        EXPECT_EQ(scene.target->m_Turn, rotations[1]) << mode;
    }
}

class KeyFileForms : public ::testing::TestWithParam<const char*> {};

TEST_P(KeyFileForms, KeysKeepTimesModesAndValuesThroughTheirFile) {
    ZarnelTest::TempFolder folder;
    SElementsScene scene;
    std::shared_ptr<CTrack> track = scene.AddTrack("Track", "Width");
    const HierarchyObjectPtr parent = track->GetObjectSelf();
    auto number = scene.Add<CKeyFloat>("CKeyFloat", "Number", parent);
    number->SetTimeOffset(0.25f);
    number->SetBlendMode(3);
    FieldOf(number, "Position")->SetFloat(-2.5f);
    auto flag = scene.Add<CKeyBool>("CKeyBool", "Flag", parent);
    FieldOf(flag, "State")->SetBool(true);
    auto text = scene.Add<CKeyString>("CKeyString", "Text", parent);
    text->SetBlendMode(2);
    FieldOf(text, "State")->SetString("open");
    auto tint = scene.Add<CKeyColor>("CKeyColor", "Tint", parent);
    // Channels the binary form keeps exactly (it stores a byte each).
    FieldOf(tint, "Color")->SetColor(color{0, 1, 0, 1});
    auto spot = scene.Add<CKeyVec2>("CKeyVec2", "Spot", parent);
    spot->SetPosition(vec2{7, 8});
    auto depth = scene.Add<CKeyVec3>("CKeyVec3", "Depth", parent);
    FieldOf(depth, "Position")->SetVec3(vec3{1, 2, 3});
    auto turn = scene.Add<CKeyQuaternion>("CKeyQuaternion", "Turn", parent);
    FieldOf(turn, "Rotation")->SetQuaternion(quaternion{0, 1, 0, 0});

    scene.SaveAndReload(GetParam(), folder);
    HierarchyObjectPtr loaded = scene.hierarchy->GetRoot()->FindChild("Track");
    ASSERT_TRUE(loaded);
    auto keyNamed = [&](const char* name) {
        HierarchyObjectPtr child = loaded->FindChild(name);
        return child ? rtti_pointer_cast<CKey>(CHierarchyObject::From(child)->GetSelf()) : std::shared_ptr<CKey>();
    };
    ASSERT_TRUE(keyNamed("Number"));
    EXPECT_EQ(keyNamed("Number")->GetTimeOffset(), 0.25f);
    EXPECT_EQ(keyNamed("Number")->GetBlendMode(), 3);
    EXPECT_EQ(keyNamed("Number")->GetFloat(), -2.5f);
    EXPECT_TRUE(keyNamed("Flag")->GetBool());
    EXPECT_EQ(keyNamed("Flag")->GetBlendMode(), 0);
    EXPECT_EQ(keyNamed("Text")->GetString(), "open");
    EXPECT_EQ(keyNamed("Text")->GetBlendMode(), 2);
    EXPECT_EQ(keyNamed("Tint")->GetColor(), (color{0, 1, 0, 1}));
    EXPECT_EQ(keyNamed("Spot")->GetVec2(), (vec2{7, 8}));
    EXPECT_EQ(keyNamed("Depth")->GetVec3(), (vec3{1, 2, 3}));
    // Rotations have no stored form: the loaded key holds its default.
    EXPECT_EQ(keyNamed("Turn")->GetQuaternion(), (quaternion{0, 0, 0, 1}));
}

INSTANTIATE_TEST_SUITE_P(Forms, KeyFileForms, ::testing::Values("map", "twin"));

}  // namespace
}  // namespace elementstest
