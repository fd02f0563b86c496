// Fields: text and binary forms of every basic type through real files,
// defaults from constructors, bit fields, lists, editor metadata, access
// through a pointer member, and malformed input.

#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/Variant.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/TestLibrary/TestClasses.h"
#include "Tests/Support/FileContents.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <fstream>
#include <functional>

namespace reftest {
namespace {

ClassTypeInfoPtr BasicTypes() { return CTestBasicTypes::GetStaticTypeInfo(); }

FieldPtr FieldOf(const ClassTypeInfoPtr& type, const std::string& fullName) {
    FieldPtr field = type->FindField(fullName);
    EXPECT_TRUE(field) << fullName;
    return field;
}

std::shared_ptr<IStreamWriter> OpenWriter(const std::string& path) {
    return StreamWriter::CreateForFile(path, FileModeWrite, FileLocationExecutable, FileBufferingAuto);
}
std::shared_ptr<IStreamReader> OpenReader(const std::string& path) {
    return StreamReader::CreateForFile(path, FileModeRead, FileLocationExecutable, FileBufferingAuto);
}

struct TextCase {
    const char* field;
    const char* input;
    const char* output;
};

// One non-default value for every field, as text, and the text it prints as.
const TextCase kTextCases[] = {
    {"Bool", "0", "0"},  // true is the default
    {"Int16", "-300", "-300"},
    {"UInt16", "65535", "65535"},
    {"Int32", "-7", "-7"},
    {"UInt32", "-1", "-1"},  // "%d" of the bits
    {"Float", "0.25", "0.25"},
    {"Double", "1e+100", "1e+100"},
    {"String", "a b|c", "a b|c"},
    {"Vec2", "1.5:-3", "1.5:-3"},
    {"Vec2i", "4:-5", "4:-5"},
    {"Vec3", "1:2:3.5", "1:2:3.5"},
    {"Color", "1:0:1:0", "1:0:1:0"},
    {"Guid", "-1:1:2:3:4:5:6:7:8:9:10", "-1:1:2:3:4:5:6:7:8:9:10"},
    {"Reference", "5:0:0:0:0:0:0:0:0:0:1", "5:0:0:0:0:0:0:0:0:0:1"},
    {"Int List", "3|4|5", "3|4|5"},
    {"UInt List", "1|-1", "1|-1"},
    {"UShort List", "7|65535", "7|65535"},
    {"Float List", "0.5|-2", "0.5|-2"},
    {"Char List", "65|-1", "65|-1"},
    {"String List", "a||b", "a||b"},
    {"Vec2 List", "1:2|3:4", "1:2|3:4"},
    {"Color List", "1:0:0:1|0:1:0:0", "1:0:0:1|0:1:0:0"},
    {"Guid List", "1:2:3:4:5:6:7:8:9:10:11|0:0:0:0:0:0:0:0:0:0:0", "1:2:3:4:5:6:7:8:9:10:11|0:0:0:0:0:0:0:0:0:0:0"},
    {"Reference List", "9:8:7:6:5:4:3:2:1:0:0", "9:8:7:6:5:4:3:2:1:0:0"},
    {"Allowed Render Channels", "255", "255"},
    {"Allow Channel 1", "1", "1"},
};

void ApplyTextCases(CTestBasicTypes& object) {
    for (const TextCase& c : kTextCases) {
        FieldPtr field = FieldOf(BasicTypes(), c.field);
        ASSERT_TRUE(field->FromString(&object, c.input, 0)) << c.field;
    }
}

TEST(FieldText, EveryBasicTypeRoundTripsAsText) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.field);
        FieldPtr field = FieldOf(BasicTypes(), c.field);
        CTestBasicTypes object;
        CTestBasicTypes copy;
        ASSERT_TRUE(field->FromString(&object, c.input, 0));
        std::string text;
        ASSERT_TRUE(field->ToString(&object, text));
        EXPECT_EQ(text, c.output);
        EXPECT_FALSE(field->IsDefault(&object));
        ASSERT_TRUE(field->FromString(&copy, text, 0));
        EXPECT_TRUE(field->EqualsOther(&object, field.get(), &copy));
    }
    // Members behind the texts.
    CTestBasicTypes object;
    FieldOf(BasicTypes(), "UInt32")->FromString(&object, "-1", 0);
    EXPECT_EQ(object.m_Uint32, 0xFFFFFFFFu);
    FieldOf(BasicTypes(), "Bool")->FromString(&object, "TRUE", 0);
    EXPECT_TRUE(object.m_Bool);
    FieldOf(BasicTypes(), "Bool")->FromString(&object, "yes", 0);
    EXPECT_FALSE(object.m_Bool);
    FieldOf(BasicTypes(), "Reference")->FromString(&object, "5:0:0:0:0:0:0:0:0:0:1", 7);
    EXPECT_EQ(object.m_Reference.GetGuid().tag, 7u);
}

TEST(FieldText, QuaternionsHaveNoTextForm) {
    CTestBasicTypes object;
    FieldPtr field = FieldOf(BasicTypes(), "Quaternion");
    std::string text = "unchanged";
    EXPECT_FALSE(field->ToString(&object, text));
    EXPECT_FALSE(field->FromString(&object, "1:2:3:4", 0));
    EXPECT_TRUE(field->IsDefault(&object));
}

TEST(FieldText, ListTextForms) {
    struct Case {
        const char* input;
        size_t count;
        const char* output;
    };
    const Case cases[] = {
        {"3|4|5", 3, "3|4|5"}, {"", 1, "0"},  // one element converted from the empty text
        {"7|", 2, "7|0"},      {"|", 2, "0|0"}, {"x|12abc", 2, "0|12"},
    };
    FieldPtr field = FieldOf(BasicTypes(), "Int List");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        CTestBasicTypes object;
        ASSERT_TRUE(field->FromString(&object, c.input, 0));
        EXPECT_EQ(object.m_IntList.size(), c.count);
        std::string text;
        field->ToString(&object, text);
        EXPECT_EQ(text, c.output);
    }
    CTestBasicTypes empty;
    std::string text = "x";
    ASSERT_TRUE(field->ToString(&empty, text));
    EXPECT_EQ(text, "");
}

TEST(FieldText, MalformedNumbersGiveTheAtoiAndAtofResults) {
    const TextCase cases[] = {
        {"Int32", "abc", "0"},
        {"Int32", "  12xyz", "12"},
        {"Int32", "+8", "8"},
        {"Int32", "-", "0"},
        {"Int32", "99999999999999999999999", "2147483647"},
        {"Int32", "-99999999999", "-2147483648"},
        {"Int16", "70000", "4464"},  // cut to 16 bits
        {"Float", "1e999", "inf"},
        {"Float", "garbage", "0"},
        {"Float", "  -2.5e1x", "-25"},
        {"Double", "0x10", "16"},
        {"Vec2", "5", "0:0"},  // no ":" gives the zero vector
        {"Vec2", "5:", "5:0"},
        {"Vec3", "1:2", "0:0:0"},
        {"Color", "1", "0:0:0:0"},
        {"Vec2i", "a:b", "0:0"},
        {"Guid", "1:2:3", "0:0:0:0:0:0:0:0:0:0:0"},
        {"Guid", "1:2:3:4:5:6:7:8:9:10:300 and more", "1:2:3:4:5:6:7:8:9:10:44"},
        {"Reference", ":::", "0:0:0:0:0:0:0:0:0:0:0"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.input);
        CTestBasicTypes object;
        FieldPtr field = FieldOf(BasicTypes(), c.field);
        ASSERT_TRUE(field->FromString(&object, c.input, 0));
        std::string text;
        field->ToString(&object, text);
        EXPECT_EQ(text, c.output);
    }
}

TEST(FieldDefaults, DefaultsComeFromTheConstructor) {
    CTestBasicTypes fresh;
    for (const FieldPtr& field : BasicTypes()->GetFields())
        EXPECT_TRUE(field->IsDefault(&fresh)) << field->GetFullName();
    auto int32Field = std::dynamic_pointer_cast<cClassSimpleFieldImpl<int32_t, 1>>(FieldOf(BasicTypes(), "Int32"));
    ASSERT_TRUE(int32Field);
    EXPECT_EQ(int32Field->GetDefault(), -123456);
    auto guidField = std::dynamic_pointer_cast<cClassSimpleFieldImpl<MORL_GUID, 1>>(FieldOf(BasicTypes(), "Guid"));
    ASSERT_TRUE(guidField);
    EXPECT_EQ(guidField->GetDefault(), fresh.m_GuidValue);
    // A reference differing only in its tag is not the default.
    CTestBasicTypes tagged;
    MORL_GUID id = fresh.m_Reference.GetGuid();
    id.tag = 1;
    tagged.m_Reference.SetGuid(id);
    EXPECT_FALSE(FieldOf(BasicTypes(), "Reference")->IsDefault(&tagged));
}

// Saves every binary field of one object to a real file and loads them into
// another.
TEST(FieldBinary, EveryBasicTypeRoundTripsThroughAFile) {
    TempFolder temp;
    const std::string path = temp / "fields.bin";
    CTestBasicTypes source;
    ApplyTextCases(source);
    source.m_Quaternion = {1.0f, 2.0f, 3.0f, 4.0f};
    const auto& fields = BasicTypes()->GetBinaryFields();
    std::vector<uint32_t> written;
    uint32_t total = 0;
    {
        auto writer = OpenWriter(path);
        ASSERT_TRUE(writer);
        for (const FieldPtr& field : fields) {
            written.push_back(field->Save(&source, *writer));
            total += written.back();
        }
    }
    EXPECT_EQ(std::filesystem::file_size(path), total);

    CTestBasicTypes target;
    auto reader = OpenReader(path);
    ASSERT_TRUE(reader);
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldPtr& field = fields[i];
        SCOPED_TRACE(field->GetFullName());
        EXPECT_EQ(field->Load(&target, *reader), written[i]);
        if (field->GetTypeCode() == kValueQuaternion) {
            EXPECT_EQ(written[i], 0u);  // a quaternion stores nothing and keeps its value
            EXPECT_TRUE(field->IsDefault(&target));
        } else {
            EXPECT_TRUE(field->EqualsOther(&source, field.get(), &target));
        }
    }
    EXPECT_EQ(reader->GetStream()->Tell(), total);
}

TEST(FieldBinary, ValueFormsAndSizes) {
    struct Case {
        const char* field;
        const char* value;
        std::string bytes;
    };
    const Case cases[] = {
        {"Bool", "1", std::string("\x01", 1)},
        {"Int16", "-2", std::string("\xFE\xFF", 2)},
        {"Int32", "1", std::string("\x01\x00\x00\x00", 4)},
        {"Float", "1", std::string("\x00\x00\x80\x3F", 4)},
        {"String", "abc",
         std::string("\x03"
                     "abc",
                     4)},
        {"Vec2i", "1:2", std::string("\x01\x00\x00\x00\x02\x00\x00\x00", 8)},
        // 0xAARRGGBB: alpha 0.5 -> 127, red 1 -> 255, green 0.2 -> 51, blue 0.
        {"Color", "1:0.2:0:0.5", std::string("\x00\x33\xFF\x7F", 4)},
        {"Int List", "1|2", std::string("\x02\x00\x00\x00\x01\x00\x00\x00\x02\x00\x00\x00", 12)},
        {"Char List", "65|66",
         std::string("\x02\x00\x00\x00"
                     "AB",
                     6)},
        {"String List", "x", std::string("\x01\x00\x00\x00\x01x", 6)},
    };
    TempFolder temp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const std::string path = temp / "value.bin";
        CTestBasicTypes object;
        FieldPtr field = FieldOf(BasicTypes(), c.field);
        field->FromString(&object, c.value, 0);
        {
            auto writer = OpenWriter(path);
            ASSERT_TRUE(writer);
            EXPECT_EQ(field->Save(&object, *writer), c.bytes.size());
        }
        const std::string stored = ZarnelTest::ReadFileBytes(path);
        EXPECT_EQ(stored, c.bytes);
    }
    // Reference and identity fields store the whole record, tag included.
    CTestBasicTypes object;
    MORL_GUID id = NewGuid();
    id.tag = 0xA1B2C3D4;
    object.m_Reference.SetGuid(id);
    const std::string path = temp / "reference.bin";
    {
        auto writer = OpenWriter(path);
        EXPECT_EQ(FieldOf(BasicTypes(), "Reference")->Save(&object, *writer), 20u);
    }
    CTestBasicTypes loaded;
    auto reader = OpenReader(path);
    EXPECT_EQ(FieldOf(BasicTypes(), "Reference")->Load(&loaded, *reader), 20u);
    EXPECT_EQ(loaded.m_Reference.GetGuid(), id);
}

TEST(FieldBinary, CutValuesLeaveTheMemberAlone) {
    struct Case {
        const char* field;
        std::string bytes;
    };
    const Case cases[] = {
        {"Int32", std::string("\x01\x02", 2)},
        {"String", std::string("\x64"
                               "only ten..",
                               11)},  // announces 100
        {"Guid", std::string(12, '\x01')},
        {"Color", std::string("\xFF", 1)},
        {"Vec3", std::string(8, '\0')},
    };
    TempFolder temp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const std::string path = temp / "cut.bin";
        ZarnelTest::WriteFileBytes(path, c.bytes);
        CTestBasicTypes object;
        FieldPtr field = FieldOf(BasicTypes(), c.field);
        auto reader = OpenReader(path);
        ASSERT_TRUE(reader);
        EXPECT_EQ(field->Load(&object, *reader), c.bytes.size());
        EXPECT_TRUE(field->IsDefault(&object));
    }
}

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(FieldBinary, AListCountPastItsDataIsRefusedWithoutAHugeAllocation) {
    TempFolder temp;
    const std::string path = temp / "list.bin";
    // Announces 4,294,967,295 elements; three follow.
    ZarnelTest::WriteFileBytes(path,
                               std::string("\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x02\x00\x00\x00\x03\x00\x00\x00", 16));
    const long peakBefore = PeakResidentKilobytes();
    CTestBasicTypes object;
    object.m_IntList = {42};
    FieldPtr field = FieldOf(BasicTypes(), "Int List");
    LogCapture log;
    auto reader = OpenReader(path);
    ASSERT_TRUE(reader);
    EXPECT_EQ(field->Load(&object, *reader), 16u);
    EXPECT_TRUE(object.m_IntList.empty());
    EXPECT_TRUE(log.Has('e',
                        "List field Int List announces 4294967295 elements but its data ends after 3; "
                        "the list is not loaded"));
    // Reserving the announced count would need 16 GiB.
    EXPECT_LT(PeakResidentKilobytes() - peakBefore, 64 * 1024);

    // The same for texts: the list of strings announces 2 and holds one.
    ZarnelTest::WriteFileBytes(path, std::string("\x02\x00\x00\x00\x01x", 6));
    CTestBasicTypes other;
    other.m_StringList = {"kept?"};
    auto second = OpenReader(path);
    EXPECT_EQ(FieldOf(BasicTypes(), "String List")->Load(&other, *second), 6u);
    EXPECT_TRUE(other.m_StringList.empty());
}

TEST(FieldBits, BitFieldsTouchOnlyTheirBit) {
    CTestBasicTypes object;  // word 0x00A5: bits 0, 2, 5, 7
    FieldPtr bit0 = FieldOf(BasicTypes(), "Allow Channel 0");
    FieldPtr bit1 = FieldOf(BasicTypes(), "Allow Channel 1");
    const bool on = true;
    const bool off = false;
    ASSERT_TRUE(bit1->SetValue(&object, &on, 0));
    EXPECT_EQ(object.m_Channels, 0x00A7);
    EXPECT_FALSE(bit1->IsDefault(&object));
    EXPECT_TRUE(bit0->IsDefault(&object));
    ASSERT_TRUE(bit0->SetValue(&object, &off, 0));
    EXPECT_EQ(object.m_Channels, 0x00A6);
    EXPECT_EQ(*static_cast<bool*>(bit1->GetValueAddress(&object)), true);
    EXPECT_EQ(*static_cast<bool*>(bit0->GetValueAddress(&object)), false);
    EXPECT_EQ(bit0->GetStorageAddress(&object), &object.m_Channels);

    CTestBasicTypes other;
    other.m_Channels = 0x00A6 ^ 0x0102;  // bit 0 agrees, bit 1 differs
    EXPECT_TRUE(bit0->EqualsOther(&object, bit0.get(), &other));
    EXPECT_FALSE(bit1->EqualsOther(&object, bit1.get(), &other));

    // The word goes to the binary forms; its bits never do.
    EXPECT_TRUE(bit0->HasFlags(kFieldNoBinary));
    EXPECT_EQ(bit0->GetTypeCode(), kValueBool);
    EXPECT_EQ(bit0->GetEditorKind(), kEditorBool);
    FieldPtr word = FieldOf(BasicTypes(), "Allowed Render Channels");
    EXPECT_EQ(word->GetFlags() & 0x1C01u, static_cast<uint32_t>(kFieldFlag1 | kFieldNoXmlLoad | kFieldNoXmlSave));
    const auto& binary = BasicTypes()->GetBinaryFields();
    EXPECT_NE(std::find(binary.begin(), binary.end(), word), binary.end());
    EXPECT_EQ(std::find(binary.begin(), binary.end(), bit0), binary.end());

    // Bits of the object's own bool-field word.
    FieldPtr locked = CTestNode::GetStaticTypeInfo()->FindField("Locked");
    ASSERT_TRUE(locked->FromString(&object, "1", 0));
    EXPECT_EQ(object.GetBoolFields(), CTestNode::kLockedBit);
}

TEST(FieldLists, OperationsRefuseIndicesOutsideTheList) {
    FieldPtr field = FieldOf(BasicTypes(), "Int List");
    CTestBasicTypes object;
    object.m_IntList = {1, 2, 3};
    const int32_t nine = 9;
    struct Step {
        const char* what;
        bool expected;
        std::function<bool()> run;
        std::vector<int32_t> after;
    };
    const Step steps[] = {
        {"insert at count", true, [&] { return field->InsertItem(&object, 3, &nine, 0); }, {1, 2, 3, 9}},
        {"insert past count", false, [&] { return field->InsertItem(&object, 5, &nine, 0); }, {1, 2, 3, 9}},
        {"insert empty at 0", true, [&] { return field->InsertEmptyItem(&object, 0); }, {0, 1, 2, 3, 9}},
        {"set past end", false, [&] { return field->SetItemFromString(&object, 5, "4", 0); }, {0, 1, 2, 3, 9}},
        {"set last", true, [&] { return field->SetItemFromString(&object, 4, "4", 0); }, {0, 1, 2, 3, 4}},
        {"swap last with next", false, [&] { return field->MoveItemDown(&object, 4); }, {0, 1, 2, 3, 4}},
        {"swap first with previous", false, [&] { return field->MoveItemUp(&object, 0); }, {0, 1, 2, 3, 4}},
        {"swap 0 with next", true, [&] { return field->MoveItemDown(&object, 0); }, {1, 0, 2, 3, 4}},
        {"swap 4 with previous", true, [&] { return field->MoveItemUp(&object, 4); }, {1, 0, 2, 4, 3}},
        {"remove past end", false, [&] { return field->RemoveItem(&object, 5); }, {1, 0, 2, 4, 3}},
        {"remove 1", true, [&] { return field->RemoveItem(&object, 1); }, {1, 2, 4, 3}},
        {"add from text", true, [&] { return field->AddItemFromString(&object, "7", 0); }, {1, 2, 4, 3, 7}},
        {"resize", true, [&] { return field->Resize(&object, 2); }, {1, 2}},
        {"remove last", true, [&] { return field->RemoveLastItem(&object); }, {1}},
        {"remove last", true, [&] { return field->RemoveLastItem(&object); }, {}},
        {"remove last of none", false, [&] { return field->RemoveLastItem(&object); }, {}},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(step.run(), step.expected) << step.what;
        EXPECT_EQ(object.m_IntList, step.after) << step.what;
    }
    std::string text;
    EXPECT_FALSE(field->GetItemAsString(&object, 0, text));
    int32_t out = 0;
    EXPECT_FALSE(field->GetItem(&object, 0, &out));
    // Simple fields have no list operations.
    EXPECT_FALSE(FieldOf(BasicTypes(), "Int32")->InsertEmptyItem(&object, 0));
    EXPECT_EQ(FieldOf(BasicTypes(), "Int32")->GetItemCount(&object), 0u);
}

TEST(FieldLists, ReferenceListsTakeTheTagAndRemap) {
    FieldPtr field = FieldOf(BasicTypes(), "Reference List");
    CTestBasicTypes object;
    const MORL_GUID first = NewGuid();
    const MORL_GUID replacement = NewGuid();
    ASSERT_TRUE(field->AddItemFromString(&object, MORL_GUID::ToString(first), 3));
    ASSERT_TRUE(field->InsertItemGuid(&object, 0, first, 4));
    ASSERT_EQ(object.m_ReferenceList.size(), 2u);
    MORL_GUID tagged = first;
    tagged.tag = 4;
    EXPECT_EQ(object.m_ReferenceList[0].GetGuid(), tagged);
    tagged.tag = 3;
    EXPECT_EQ(object.m_ReferenceList[1].GetGuid(), tagged);
    GuidMap map{{tagged, replacement}};
    field->RemapReferences(&object, map);
    EXPECT_EQ(object.m_ReferenceList[1].GetGuid(), replacement);
    EXPECT_EQ(object.m_ReferenceList[0].GetGuid().data1, first.data1);
    MORL_GUID out;
    ASSERT_TRUE(field->GetItemGuid(&object, 1, out));
    EXPECT_EQ(out, replacement);
}

TEST(FieldMetadata, KindsCodesAndFlagsDerivedFromTypesAndDeclarations) {
    struct Case {
        const char* type;
        const char* field;
        int32_t kind;
        int32_t code;
        uint32_t flagsSet;
    };
    const Case cases[] = {
        {"CTestDoor", "Open", kEditorBool, kValueBool, 0},
        {"CTestDoor", "Rotation", kEditorFloat, kValueFloat, kFieldAngle},
        {"CTestDoor", "Open Sound", kEditorResourceName, kValueString, kFieldResourceName},
        {"CTestDoor", "Message", kEditorDisplayedText, kValueString, kFieldDisplayedText},
        {"CTestDoor", "Debug Font", kEditorFontName, kValueString, kFieldFontName},
        // Flags given only before AddField: the subtype bit was dropped (no
        // type code yet) and the kind stays the text kind.
        {"CTestDoor", "Late Subtype", kEditorText, kValueString, 0},
        {"CTestDoor", "Target", kEditorReference, kValueReference, 0},
        {"CTestDoor", "Width", kEditorInteger, kValueInt32, 0},
        {"CTestDoor", "Render Channels.Width", kEditorInteger, kValueInt32, 0},
        {"CTestDoor", "Always", kEditorInteger, kValueInt32, kFieldAlwaysSaved},
        {"CTestDoor", "OnOpen", kEditorDropDown, kValueNone, kFieldDropDown | kFieldMarked | kFieldNotStored},
        {"CTestBasicTypes", "Int List", kEditorList | kEditorInteger, kValueInt32, kFieldMarked},
        {"CTestBasicTypes", "String List", kEditorList | kEditorText, kValueString, kFieldMarked},
        {"CTestBasicTypes", "Reference List", kEditorList | kEditorReference, kValueReference, kFieldMarked},
        {"CTestBasicTypes", "Guid", 1, kValueGuid, 0},
        {"CTestBasicTypes", "Vec2i", 0, kValueVec2i, 0},
        {"CTestBasicTypes", "Color", kEditorColor, kValueColor, 0},
        {"CTestBasicTypes", "Quaternion", kEditorQuaternion, kValueQuaternion, 0},
        {"CTestBasicTypes", "Double", kEditorDouble, kValueDouble, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        FieldPtr field = FieldOf(CRTTISystem::FindType(c.type, false), c.field);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetEditorKind(), c.kind);
        EXPECT_EQ(field->GetTypeCode(), c.code);
        EXPECT_EQ(field->GetFlags() & c.flagsSet, c.flagsSet);
    }
    EXPECT_FALSE(FieldOf(CTestDoor::GetStaticTypeInfo(), "Late Subtype")->HasFlags(kFieldResourceName));
    // The subtype bit of a non-text field is dropped.
    EXPECT_FALSE(FieldOf(CTestDoor::GetStaticTypeInfo(), "Width")->HasFlags(kFieldResourceName));
    FieldPtr width = CTestDoor::GetStaticTypeInfo()->FindField("Width");
    EXPECT_TRUE(ApplyFieldFlags(width, kFieldResourceName) == width && !width->HasFlags(kFieldResourceName));
    EXPECT_FALSE(ApplyFieldFlags(FieldPtr(), kFieldDropDown));
}

TEST(FieldMetadata, EditorValuesNamesAndCategories) {
    ClassTypeInfoPtr door = CTestDoor::GetStaticTypeInfo();
    FieldPtr rotation = door->FindField("Rotation");
    EXPECT_FLOAT_EQ(rotation->GetStep(), 0.1f);
    EXPECT_EQ(rotation->GetPrecision(), 2);
    EXPECT_EQ(rotation->GetCategory(), "|General");
    FieldPtr speed = door->FindField("Speed");
    EXPECT_EQ(speed->GetPrecision(), 3);
    EXPECT_EQ(speed->GetCategory(), "|Motion");
    EXPECT_EQ(speed->GetMinimum(), 0.0f);
    EXPECT_EQ(speed->GetMaximum(), 10.0f);
    EXPECT_EQ(speed->GetDescription(), "Units per second");
    FieldPtr width = door->FindField("Width");
    EXPECT_EQ(width->GetStep(), 1.0f);
    EXPECT_EQ(width->GetMinimum(), -CClassField::kFloatLimit);
    EXPECT_EQ(door->FindField("Open Sound")->GetFileFilter(), "Sounds (*.snd *.wav)");
    FieldPtr grouped = door->FindPrefixedField("Width", "Render Channels");
    ASSERT_TRUE(grouped);
    EXPECT_EQ(grouped->GetFullName(), "Render Channels.Width");
    EXPECT_EQ(grouped->GetName(), "Width");
    EXPECT_NE(grouped, width);
    EXPECT_EQ(width->GetFullName(), "Width");
    EXPECT_EQ(grouped->GetFullNameHash(), HashString("Render Channels.Width"));
    // The category is reset when the field table ends.
    EXPECT_EQ(CClassTypeInfo::GetCurrentFieldCategory(), "");
}

TEST(FieldMetadata, FieldReferencesRecogniseTheirOwnFieldOnly) {
    FieldPtr first = CBigExact::GetStaticTypeInfo()->FindField("First");
    FieldPtr sameName = CBigOver::GetStaticTypeInfo()->FindField("First");
    CFieldRef ref;
    ref.Assign(first);
    EXPECT_TRUE(ref.Is(first));
    EXPECT_FALSE(ref.Is(sameName));
    EXPECT_FALSE(ref.Is(FieldPtr()));
    EXPECT_EQ(ref.Get(), first);
}

TEST(FieldAccess, ValuesBehindAPointerMember) {
    ClassTypeInfoPtr scene = CRTTISystem::FindType("CRectThroughPointer", false);
    FieldPtr topLeft = scene->FindField("Visible rect.Top left");
    FieldPtr bottomRight = scene->FindField("Visible rect.Bottom right");
    ASSERT_TRUE(topLeft && bottomRight);
    EXPECT_EQ(topLeft->GetInnerOffset(), 0);
    EXPECT_EQ(bottomRight->GetInnerOffset(), 8);
    CRectThroughPointer object;
    EXPECT_TRUE(topLeft->IsDefault(&object));
    ASSERT_TRUE(bottomRight->FromString(&object, "5:6", 0));
    EXPECT_EQ(object.m_OwnRect.bottomRight, (vec2{5.0f, 6.0f}));
    EXPECT_FALSE(bottomRight->IsDefault(&object));

    // While the pointer is null: no address, no text, setters refuse,
    // comparisons agree, saving writes the default and loading drops.
    object.m_Rect = nullptr;
    std::string text;
    EXPECT_FALSE(bottomRight->GetValueAddress(&object));
    EXPECT_FALSE(bottomRight->CreateVariant(&object));
    EXPECT_FALSE(bottomRight->ToString(&object, text));
    EXPECT_FALSE(bottomRight->FromString(&object, "1:1", 0));
    EXPECT_FALSE(bottomRight->StoreDefault(&object));
    EXPECT_TRUE(bottomRight->IsDefault(&object));
    CVariantValImpl<vec2> variant(vec2{9.0f, 9.0f});
    EXPECT_TRUE(bottomRight->EqualsVariant(&object, &variant));
    EXPECT_FALSE(bottomRight->SetFromVariant(&object, &variant, 0));
    TempFolder temp;
    const std::string path = temp / "rect.bin";
    {
        auto writer = OpenWriter(path);
        EXPECT_EQ(bottomRight->Save(&object, *writer), 8u);
    }
    auto reader = OpenReader(path);
    EXPECT_EQ(bottomRight->Load(&object, *reader), 8u);
    object.m_Rect = &object.m_OwnRect;
    reader = OpenReader(path);
    EXPECT_EQ(bottomRight->Load(&object, *reader), 8u);
    EXPECT_EQ(object.m_OwnRect.bottomRight, (vec2{3.0f, 4.0f}));
}

TEST(FieldValues, ValuesHoldCopiesOfTheFieldsType) {
    CTestBasicTypes object;
    FieldPtr field = FieldOf(BasicTypes(), "Vec2");
    auto value = field->CreateValue();
    ASSERT_TRUE(value);
    EXPECT_EQ(*static_cast<vec2*>(value->GetAddress()), vec2{});
    ASSERT_TRUE(value->SetValue(field->GetValueAddress(&object), 0));
    auto copy = value->Clone();
    object.m_Vec2 = {0.0f, 0.0f};
    std::string text;
    copy->ToString(text);
    EXPECT_EQ(text, "1.5:-2");
    ASSERT_TRUE(field->SetValue(&object, copy->GetAddress(), 0));
    EXPECT_EQ(object.m_Vec2, (vec2{1.5f, -2.0f}));
    EXPECT_FALSE(value->InsertEmptyItem(0));

    // List values parse "|" parts and skip empty ones.
    auto list = FieldOf(BasicTypes(), "Int List")->CreateValue();
    ASSERT_TRUE(list->FromString("1||2|", 0));
    EXPECT_EQ(list->GetItemCount(), 2u);
    ASSERT_TRUE(list->FromString("", 0));
    EXPECT_EQ(list->GetItemCount(), 0u);
    EXPECT_TRUE(list->AddItemFromString("5"));
    EXPECT_FALSE(list->MoveItemDown(0));
    EXPECT_FALSE(list->SetItemFromString(1, "6"));

    auto references = FieldOf(BasicTypes(), "Reference List")->CreateValue();
    const MORL_GUID from = NewGuid();
    const MORL_GUID to = NewGuid();
    references->FromString(MORL_GUID::ToString(from), 0);
    references->RemapReferences(GuidMap{{from, to}});
    references->ToString(text);
    EXPECT_EQ(text, MORL_GUID::ToString(to));
}

}  // namespace
}  // namespace reftest
