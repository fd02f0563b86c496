// Lists of unsigned shorts (the form of index tables such as exclusion
// maps): their text form, which skips empty pieces and truncates numbers to
// 16 bits, their binary form through a real file, and the element
// operations; other list types keep reading empty pieces as elements.

#include "Core/Source/RTTI/Value.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/TestLibrary/TestClasses.h"
#include "Tests/Support/FileContents.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

#include <functional>

namespace reftest {
namespace {

FieldPtr UShortListField() {
    FieldPtr field = CTestBasicTypes::GetStaticTypeInfo()->FindField("UShort List");
    EXPECT_TRUE(field);
    return field;
}

struct SUShortTextCase {
    const char* input;
    std::vector<uint16_t> items;
    const char* output;
};

const SUShortTextCase kUShortTextCases[] = {
    {"1|5|7", {1, 5, 7}, "1|5|7"},
    {"1||2", {1, 2}, "1|2"},
    {"70000", {4464}, "4464"},  // 70000 - 65536
    {"-1", {65535}, "65535"},
    {"65536", {0}, "0"},
    {"", {}, ""},
    {"|", {}, ""},
    {"||3|", {3}, "3"},
    {" 12abc|x", {12, 0}, "12|0"},      // the leading integer; none gives 0
    {"99999999999", {65535}, "65535"},  // saturated at the 32-bit limit first
};

TEST(UShortListText, FieldAndValueReadAlike) {
    FieldPtr field = UShortListField();
    ASSERT_TRUE(field);
    for (const SUShortTextCase& c : kUShortTextCases) {
        SCOPED_TRACE(c.input);
        CTestBasicTypes object;
        object.m_UshortList = {42};
        ASSERT_TRUE(field->FromString(&object, c.input, 0));
        EXPECT_EQ(object.m_UshortList, c.items);
        std::string text = "x";
        ASSERT_TRUE(field->ToString(&object, text));
        EXPECT_EQ(text, c.output);
        EXPECT_EQ(field->IsDefault(&object), c.items.empty());
        // The free-standing value reads the same text the same way.
        std::shared_ptr<IValue> value = field->CreateValue();
        ASSERT_TRUE(value->FromString(c.input, 0));
        ASSERT_TRUE(value->ToString(text));
        EXPECT_EQ(text, c.output);
    }
}

// The generic reading of other lists is unchanged: each piece, empty or
// not, gives an element.
TEST(UShortListText, OtherListsStillReadEmptyPieces) {
    const std::pair<const char*, size_t> cases[] = {
        {"Int List", 1}, {"UInt List", 1}, {"Float List", 1}, {"String List", 1}, {"Vec2 List", 1}};
    for (const auto& [name, count] : cases) {
        SCOPED_TRACE(name);
        FieldPtr field = CTestBasicTypes::GetStaticTypeInfo()->FindField(name);
        ASSERT_TRUE(field);
        CTestBasicTypes object;
        ASSERT_TRUE(field->FromString(&object, "", 0));
        EXPECT_EQ(field->GetItemCount(&object), count);
        ASSERT_TRUE(field->FromString(&object, "1||2", 0));
        EXPECT_EQ(field->GetItemCount(&object), 3u);
    }
}

// A 32-bit count, then two bytes an element, little-endian.
TEST(UShortListBinary, CountThenTwoBytesEachThroughAFile) {
    FieldPtr field = UShortListField();
    ASSERT_TRUE(field);
    TempFolder temp;
    const std::string path = temp / "ushorts.bin";
    CTestBasicTypes source;
    source.m_UshortList = {0x1001, 0x3002, 0x2FFF};
    {
        auto writer = StreamWriter::CreateForFile(path, FileModeWrite, FileLocationExecutable, FileBufferingAuto);
        ASSERT_TRUE(writer);
        EXPECT_EQ(field->Save(&source, *writer), 10u);
    }
    EXPECT_EQ(ZarnelTest::ReadFileBytes(path), std::string("\x03\x00\x00\x00\x01\x10\x02\x30\xFF\x2F", 10));
    CTestBasicTypes loaded;
    loaded.m_UshortList = {7, 7, 7, 7, 7};
    auto reader = StreamReader::CreateForFile(path, FileModeRead, FileLocationExecutable, FileBufferingAuto);
    ASSERT_TRUE(reader);
    EXPECT_EQ(field->LoadStored(&loaded, *reader, 10), 10u);
    EXPECT_EQ(loaded.m_UshortList, source.m_UshortList);
    // A stored size that cannot hold the count is refused, the list left empty.
    LogCapture log;
    auto again = StreamReader::CreateForFile(path, FileModeRead, FileLocationExecutable, FileBufferingAuto);
    ASSERT_TRUE(again);
    field->LoadStored(&loaded, *again, 9);
    EXPECT_TRUE(loaded.m_UshortList.empty());
    EXPECT_EQ(log.Messages('e').size(), 1u);
}

TEST(UShortListElements, OperationsAndRefusedIndices) {
    FieldPtr field = UShortListField();
    ASSERT_TRUE(field);
    CTestBasicTypes object;
    object.m_UshortList = {1, 2};
    const uint16_t nine = 9;
    struct SStep {
        const char* what;
        bool expected;
        std::function<bool()> run;
        std::vector<uint16_t> after;
    };
    const SStep steps[] = {
        {"insert text before 0",
         true,
         [&] { return field->InsertItemFromString(&object, 0, "70000", 0); },
         {4464, 1, 2}},
        {"insert number at the count", true, [&] { return field->InsertItem(&object, 3, &nine, 0); }, {4464, 1, 2, 9}},
        {"insert past the count", false, [&] { return field->InsertItem(&object, 5, &nine, 0); }, {4464, 1, 2, 9}},
        {"insert text past the count",
         false,
         [&] { return field->InsertItemFromString(&object, 5, "3", 0); },
         {4464, 1, 2, 9}},
        {"append text", true, [&] { return field->AddItemFromString(&object, "-1", 0); }, {4464, 1, 2, 9, 65535}},
        {"set text", true, [&] { return field->SetItemFromString(&object, 1, "8193", 0); }, {4464, 8193, 2, 9, 65535}},
        {"set number", true, [&] { return field->SetItem(&object, 2, &nine, 0); }, {4464, 8193, 9, 9, 65535}},
        {"set past the end", false, [&] { return field->SetItem(&object, 5, &nine, 0); }, {4464, 8193, 9, 9, 65535}},
        {"up", true, [&] { return field->MoveItemUp(&object, 1); }, {8193, 4464, 9, 9, 65535}},
        {"down", true, [&] { return field->MoveItemDown(&object, 3); }, {8193, 4464, 9, 65535, 9}},
        {"first up", false, [&] { return field->MoveItemUp(&object, 0); }, {8193, 4464, 9, 65535, 9}},
        {"last down", false, [&] { return field->MoveItemDown(&object, 4); }, {8193, 4464, 9, 65535, 9}},
        {"up past the end", false, [&] { return field->MoveItemUp(&object, 9); }, {8193, 4464, 9, 65535, 9}},
        {"erase past the end", false, [&] { return field->RemoveItem(&object, 5); }, {8193, 4464, 9, 65535, 9}},
        {"erase", true, [&] { return field->RemoveItem(&object, 0); }, {4464, 9, 65535, 9}},
        {"pop", true, [&] { return field->RemoveLastItem(&object); }, {4464, 9, 65535}},
        {"resize", true, [&] { return field->Resize(&object, 1); }, {4464}},
        {"only one up", false, [&] { return field->MoveItemUp(&object, 0); }, {4464}},
        {"only one down", false, [&] { return field->MoveItemDown(&object, 0); }, {4464}},
        {"pop the last", true, [&] { return field->RemoveLastItem(&object); }, {}},
        {"pop none", false, [&] { return field->RemoveLastItem(&object); }, {}},
    };
    for (const SStep& step : steps) {
        EXPECT_EQ(step.run(), step.expected) << step.what;
        EXPECT_EQ(object.m_UshortList, step.after) << step.what;
    }
    object.m_UshortList = {5};
    uint16_t out = 0;
    std::string text;
    EXPECT_TRUE(field->GetItem(&object, 0, &out));
    EXPECT_EQ(out, 5);
    EXPECT_TRUE(field->GetItemAsString(&object, 0, text));
    EXPECT_EQ(text, "5");
    EXPECT_FALSE(field->GetItem(&object, 1, &out));
    EXPECT_FALSE(field->GetItemAsString(&object, 1, text));
    EXPECT_EQ(field->GetItemCount(&object), 1u);
}

}  // namespace
}  // namespace reftest
