// The variant conversion matrix: every variant kind asked for every one of
// the 21 outputs. Each row lists the outputs the kind answers and the value
// it gives; every output not listed must be refused.

#include "Core/Source/RTTI/ValueText.h"
#include "Core/Source/RTTI/Variant.h"
#include "Tests/Support/CommaDecimalLocale.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iomanip>
#include <locale>
#include <map>
#include <sstream>

namespace reftest {
namespace {

using namespace zk;

const char* const kOutputNames[] = {
    "Reference", "Guid",   "Color", "Quaternion", "Matrix4", "Matrix3", "Vec3",  "Vec2i",  "Vec2",  "Char", "String",
    "Bool",      "Double", "Float", "UInt64",     "Int64",   "UInt32",  "Int32", "UInt16", "Int16", "Byte",
};

// As "%.*g" prints it in the "C" locale, whatever the process locale.
std::string Real(double value, int digits) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::setprecision(digits) << value;
    return text.str();
}

std::string GuidText(const MORL_GUID& guid) { return MORL_GUID::ToString(guid) + "/" + std::to_string(guid.tag); }

// Asks the variant for one output and prints what it gave; false when refused.
bool Ask(const IVariant& v, int output, std::string& text) {
    std::string out;
    bool ok = false;
    switch (output) {
        case kCastReference: {
            base_reference_ptr r;
            if ((ok = v.GetAsReference(&r))) text = GuidText(r.GetGuid());
            break;
        }
        case kCastGuid: {
            MORL_GUID g;
            if ((ok = v.GetAsGuid(&g))) text = GuidText(g);
            break;
        }
        case kCastColor: {
            color c;
            if ((ok = v.GetAsColor(&c))) WriteValueText(c, text);
            break;
        }
        case kCastQuaternion: {
            quaternion q;
            if ((ok = v.GetAsQuaternion(&q)))
                text = Real(q.x, 6) + "," + Real(q.y, 6) + "," + Real(q.z, 6) + "," + Real(q.w, 6);
            break;
        }
        case kCastMatrix4: {
            matrix4 m;
            if ((ok = v.GetAsMatrix4(&m))) WriteValueText(m, text);
            break;
        }
        case kCastMatrix3: {
            matrix3 m;
            if ((ok = v.GetAsMatrix3(&m))) WriteValueText(m, text);
            break;
        }
        case kCastVec3: {
            vec3 x;
            if ((ok = v.GetAsVec3(&x))) WriteValueText(x, text);
            break;
        }
        case kCastVec2i: {
            vec2i x;
            if ((ok = v.GetAsVec2i(&x))) WriteValueText(x, text);
            break;
        }
        case kCastVec2: {
            vec2 x;
            if ((ok = v.GetAsVec2(&x))) WriteValueText(x, text);
            break;
        }
        case kCastChar: {
            char x = 0;
            if ((ok = v.GetAsChar(&x))) text = std::to_string(static_cast<int>(x));
            break;
        }
        case kCastString: {
            std::string x;
            if ((ok = v.GetAsString(&x))) text = "\"" + x + "\"";
            break;
        }
        case kCastBool: {
            bool x = false;
            if ((ok = v.GetAsBool(&x))) text = x ? "true" : "false";
            break;
        }
        case kCastDouble: {
            double x = 0;
            if ((ok = v.GetAsDouble(&x))) text = Real(x, 17);
            break;
        }
        case kCastFloat: {
            float x = 0;
            if ((ok = v.GetAsFloat(&x))) text = Real(x, 9);
            break;
        }
        case kCastUInt64: {
            uint64_t x = 0;
            if ((ok = v.GetAsUInt64(&x))) text = std::to_string(x);
            break;
        }
        case kCastInt64: {
            int64_t x = 0;
            if ((ok = v.GetAsInt64(&x))) text = std::to_string(x);
            break;
        }
        case kCastUInt32: {
            uint32_t x = 0;
            if ((ok = v.GetAsUInt32(&x))) text = std::to_string(x);
            break;
        }
        case kCastInt32: {
            int32_t x = 0;
            if ((ok = v.GetAsInt32(&x))) text = std::to_string(x);
            break;
        }
        case kCastUInt16: {
            uint16_t x = 0;
            if ((ok = v.GetAsUInt16(&x))) text = std::to_string(x);
            break;
        }
        case kCastInt16: {
            int16_t x = 0;
            if ((ok = v.GetAsInt16(&x))) text = std::to_string(x);
            break;
        }
        case kCastByte: {
            uint8_t x = 0;
            if ((ok = v.GetAsByte(&x))) text = std::to_string(x);
            break;
        }
    }
    return ok;
}

template <class T>
std::function<std::shared_ptr<CVariant>()> Holding(T value) {
    return [value] { return std::make_shared<CVariantValImpl<T>>(value); };
}

MORL_GUID SampleGuid() {
    MORL_GUID guid = CharsToGuid("-1:1:2:3:4:5:6:7:8:9:10");
    guid.tag = 5;
    return guid;
}

base_reference_ptr SampleReference() {
    base_reference_ptr reference;
    reference.SetGuid(SampleGuid());
    return reference;
}

const std::string kSampleGuidText = "-1:1:2:3:4:5:6:7:8:9:10";
const std::string kNullGuid = "0:0:0:0:0:0:0:0:0:0:0/0";
const std::string kZero3 = "0:0:0";
const std::string kZero4 = "0:0:0:0";
const std::string kZero9 = "0:0:0:0:0:0:0:0:0";
const std::string kZero16 = "0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0";

// Every numeric output and bool for one integer value.
std::map<std::string, std::string> Integers(const std::string& text, const std::string& boolean,
                                            const std::string& real, const std::string& u64, const std::string& i64,
                                            const std::string& u32, const std::string& i32, const std::string& u16,
                                            const std::string& i16, const std::string& ch, const std::string& byte) {
    return {{"String", "\"" + text + "\""},
            {"Bool", boolean},
            {"Double", real},
            {"Float", real},
            {"UInt64", u64},
            {"Int64", i64},
            {"UInt32", u32},
            {"Int32", i32},
            {"UInt16", u16},
            {"Int16", i16},
            {"Char", ch},
            {"Byte", byte}};
}

struct Row {
    const char* name;
    std::function<std::shared_ptr<CVariant>()> make;
    std::map<std::string, std::string> answers;
};

std::vector<Row> MatrixRows() {
    static uint16_t s_bitWord = 0x0006;
    std::vector<Row> rows = {
        {"bool", Holding(true), {{"Bool", "true"}, {"String", "\"1\""}}},
        {"int32 -1", Holding<int32_t>(-1),
         Integers("-1", "true", "-1", "18446744073709551615", "-1", "4294967295", "-1", "65535", "-1", "-1", "255")},
        {"uint32 3000000000", Holding<uint32_t>(3000000000u),
         Integers("-1294967296", "true", "3000000000", "3000000000", "3000000000", "3000000000", "-1294967296", "24064",
                  "24064", "0", "0")},
        {"int16 -2", Holding<int16_t>(-2),
         Integers("-2", "true", "-2", "18446744073709551614", "-2", "4294967294", "-2", "65534", "-2", "-2", "254")},
        {"uint16 65535", Holding<uint16_t>(65535),
         Integers("65535", "true", "65535", "65535", "65535", "65535", "65535", "65535", "-1", "-1", "255")},
        {"double 2.9",
         Holding(2.9),
         {{"String", "\"2.9\""},
          {"Bool", "true"},
          {"Double", "2.8999999999999999"},
          {"Float", "2.9000001"},
          {"UInt64", "2"},
          {"Int64", "2"},
          {"UInt32", "2"},
          {"Int32", "2"},
          {"UInt16", "2"},
          {"Int16", "2"},
          {"Char", "2"},
          {"Byte", "2"}}},
        {"double 0", Holding(0.0), Integers("0", "false", "0", "0", "0", "0", "0", "0", "0", "0", "0")},
        {"float -3.75",
         Holding(-3.75f),
         {{"String", "\"-3.75\""},
          {"Bool", "true"},
          {"Double", "-3.75"},
          {"Float", "-3.75"},
          {"UInt64", "18446744073709551613"},
          {"Int64", "-3"},
          {"UInt32", "4294967293"},
          {"Int32", "-3"},
          {"UInt16", "65533"},
          {"Int16", "-3"},
          {"Char", "-3"},
          {"Byte", "253"}}},
        {"double 1e300",
         Holding(1e300),
         {{"String", "\"1e+300\""},
          {"Bool", "true"},
          {"Double", "1.0000000000000001e+300"},
          {"Float", "inf"},
          {"UInt64", "18446744073709551615"},
          {"Int64", "9223372036854775807"},
          {"UInt32", "4294967295"},
          {"Int32", "2147483647"},
          {"UInt16", "65535"},
          {"Int16", "-1"},
          {"Char", "-1"},
          {"Byte", "255"}}},
        {"string TRUE", Holding(std::string("TRUE")), {{"Reference", kNullGuid}, {"Guid", kNullGuid}, {"Color", kZero4},
                                                       {"Matrix4", kZero16},     {"Matrix3", kZero9}, {"Vec3", kZero3},
                                                       {"Vec2i", "0:0"},         {"Vec2", "0:0"},     {"Char", "0"},
                                                       {"String", "\"TRUE\""},   {"Bool", "true"},    {"Double", "0"},
                                                       {"Float", "0"},           {"UInt64", "0"},     {"Int64", "0"},
                                                       {"UInt32", "0"},          {"Int32", "0"},      {"UInt16", "0"},
                                                       {"Int16", "0"},           {"Byte", "0"}}},
        {"string 12:3.5",
         Holding(std::string("12:3.5")),
         {{"Reference", kNullGuid}, {"Guid", kNullGuid},      {"Color", kZero4}, {"Matrix4", kZero16},
          {"Matrix3", kZero9},      {"Vec3", kZero3},         {"Vec2i", "12:3"}, {"Vec2", "12:3.5"},
          {"Char", "12"},           {"String", "\"12:3.5\""}, {"Bool", "false"}, {"Double", "12"},
          {"Float", "12"},          {"UInt64", "12"},         {"Int64", "12"},   {"UInt32", "12"},
          {"Int32", "12"},          {"UInt16", "12"},         {"Int16", "12"},   {"Byte", "12"}}},
        {"string guid",
         Holding(kSampleGuidText),
         {{"Reference", kSampleGuidText + "/0"},
          {"Guid", kSampleGuidText + "/0"},
          {"Color", "-1:1:2:3"},
          {"Matrix4", kZero16},
          {"Matrix3", "-1:1:2:3:4:5:6:7:8"},
          {"Vec3", "-1:1:2"},
          {"Vec2i", "-1:1"},
          {"Vec2", "-1:1"},
          {"Char", "-1"},
          {"String", "\"" + kSampleGuidText + "\""},
          {"Bool", "false"},
          {"Double", "-1"},
          {"Float", "-1"},
          {"UInt64", "18446744073709551615"},
          {"Int64", "-1"},
          {"UInt32", "4294967295"},
          {"Int32", "-1"},
          {"UInt16", "65535"},
          {"Int16", "-1"},
          {"Byte", "255"}}},
        {"string yes",
         Holding(std::string("yes")),
         {{"Reference", kNullGuid}, {"Guid", kNullGuid}, {"Color", kZero4}, {"Matrix4", kZero16}, {"Matrix3", kZero9},
          {"Vec3", kZero3},         {"Vec2i", "0:0"},    {"Vec2", "0:0"},   {"Char", "0"},        {"String", "\"yes\""},
          {"Bool", "false"},        {"Double", "0"},     {"Float", "0"},    {"UInt64", "0"},      {"Int64", "0"},
          {"UInt32", "0"},          {"Int32", "0"},      {"UInt16", "0"},   {"Int16", "0"},       {"Byte", "0"}}},
        {"vec2", Holding(vec2{1.5f, -2.0f}), {{"Vec2", "1.5:-2"}, {"String", "\"1.5:-2\""}}},
        {"vec2i", Holding(vec2i{3, -4}), {{"Vec2i", "3:-4"}, {"String", "\"3:-4\""}}},
        {"vec3", Holding(vec3{1.0f, 2.0f, 3.5f}), {{"Vec3", "1:2:3.5"}, {"String", "\"1:2:3.5\""}}},
        {"color", Holding(color{1.0f, 0.5f, 0.25f, 0.0f}), {{"Color", "1:0.5:0.25:0"}, {"String", "\"1:0.5:0.25:0\""}}},
        {"quaternion", Holding(quaternion{0.0f, 1.0f, 0.0f, 0.5f}), {{"Quaternion", "0,1,0,0.5"}}},
        {"guid",
         Holding(SampleGuid()),
         {{"Guid", kSampleGuidText + "/5"},
          {"Reference", kSampleGuidText + "/5"},
          {"String", "\"" + kSampleGuidText + "\""}}},
        {"reference",
         Holding(SampleReference()),
         {{"Reference", kSampleGuidText + "/5"},
          {"Guid", kSampleGuidText + "/5"},
          {"String", "\"" + kSampleGuidText + "\""}}},
        {"bit 0x0006 & 0x0004", [] { return std::make_shared<CFlagVariantImpl<uint16_t>>(&s_bitWord, 0x0004u); },
         Integers("1", "true", "1", "1", "1", "1", "1", "1", "1", "1", "1")},
        {"bit 0x0006 & 0x0001", [] { return std::make_shared<CFlagVariantImpl<uint16_t>>(&s_bitWord, 0x0001u); },
         Integers("0", "false", "0", "0", "0", "0", "0", "0", "0", "0", "0")},
    };
    rows[2].answers["Float"] = "3e+09";  // nine digits of the float
    return rows;
}

void ConversionMatrixTable() {
    for (const Row& row : MatrixRows()) {
        std::shared_ptr<CVariant> variant = row.make();
        for (int output = kCastReference; output <= kCastByte; ++output) {
            const std::string name = kOutputNames[output];
            SCOPED_TRACE(std::string(row.name) + " as " + name);
            std::string text;
            const bool answered = Ask(*variant, output, text);
            auto expected = row.answers.find(name);
            if (expected == row.answers.end()) {
                EXPECT_FALSE(answered) << "gave " << text;
            } else {
                EXPECT_TRUE(answered);
                EXPECT_EQ(text, expected->second);
            }
        }
    }
}

TEST(Variants, ConversionMatrix) { ConversionMatrixTable(); }

// The whole matrix again with the process locale's decimal mark a comma: the
// value texts are the engine's own, not the locale's.
TEST(Variants, ConversionMatrixHoldsUnderACommaDecimalLocale) {
    ZarnelTest::CommaDecimalLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no locale with a comma as decimal mark";
    char probe[16];
    std::snprintf(probe, sizeof(probe), "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the runtime follows " << comma.Name();
    ConversionMatrixTable();
    EXPECT_EQ(TextToDouble("2.75"), 2.75);
    std::string text;
    ASSERT_TRUE(WriteValueText(0.5, text));
    EXPECT_EQ(text, "0.5");
    ASSERT_TRUE(WriteValueText(-1.25f, text));
    EXPECT_EQ(text, "-1.25");
}

TEST(Variants, ClonesCopyTheValueNotTheAddress) {
    int32_t member = 41;
    CVariantImpl<int32_t> bound(&member);
    std::shared_ptr<CVariant> clone = bound.Clone();
    member = 7;
    int32_t out = 0;
    ASSERT_TRUE(clone->GetAsInt32(&out));
    EXPECT_EQ(out, 41);
    ASSERT_TRUE(bound.GetAsInt32(&out));
    EXPECT_EQ(out, 7);

    // A bit clones into a bool variant, which answers only bool and text.
    uint32_t word = 0x10;
    CFlagVariantImpl<uint32_t> bit(&word, 0x10);
    std::shared_ptr<CVariant> bitClone = bit.Clone();
    word = 0;
    bool on = false;
    ASSERT_TRUE(bitClone->GetAsBool(&on));
    EXPECT_TRUE(on);
    EXPECT_FALSE(bitClone->GetAsInt32(&out));

    // Nothing to read: refused, never a crash.
    CVariantImpl<int32_t> unbound(nullptr);
    EXPECT_FALSE(unbound.GetAsInt32(&out));
    EXPECT_FALSE(unbound.Clone());
    EXPECT_FALSE(CVariantValImpl<int32_t>(1).GetAsInt32(nullptr));
}

}  // namespace
}  // namespace reftest
