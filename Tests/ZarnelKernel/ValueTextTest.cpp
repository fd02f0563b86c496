// Text forms of values: formatting and parsing back, as tables of the edge
// cases the engine's option, hierarchy and console texts depend on.

#include "ZarnelKernel/Source/Utilities/ValueFormat.h"
#include "ZarnelKernel/Source/Utilities/ValueParse.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zk;

TEST(ValueFormat, NumbersAndVectors) {
    EXPECT_EQ(DoubleToString(0.1), "0.1");
    EXPECT_EQ(DoubleToString(1e20), "1e+20");
    EXPECT_EQ(FloatToString(0.5f), "0.5");
    EXPECT_EQ(IntToString(-42), "-42");
    std::string out = "old";
    IntToString(7, out);
    EXPECT_EQ(out, "7");
    EXPECT_EQ(BoolToString(true), "1");
    EXPECT_EQ(BoolToString(false), "0");
    EXPECT_EQ(Vec2ToString({1.5f, -2.0f}), "1.5:-2");
    EXPECT_EQ(Vec2iToString({3, -4}), "3:-4");
    EXPECT_EQ(Vec3ToString({1.0f, 2.0f, 3.25f}), "1:2:3.25");
    EXPECT_EQ(Vec4ToString(color{1.0f, 0.5f, 0.0f, 2.0f}), "1:0.5:0:2");
    matrix4 m;
    m.m[3] = 7.5f;
    EXPECT_EQ(Matrix4ToString(m), "1:0:0:7.5:0:1:0:0:0:0:1:0:0:0:0:1");
}

TEST(ValueFormat, LongTextsComeBackWhole) {
    for (size_t length : {1022u, 1023u, 1024u, 1025u, 5000u}) {
        const std::string filler(length, 'x');
        EXPECT_EQ(Format("%s", filler.c_str()), filler) << length;
        std::string out;
        FormatTo(out, "<%s>", filler.c_str());
        EXPECT_EQ(out, "<" + filler + ">") << length;
    }
    EXPECT_EQ(Format("%d-%s", 5, "five"), "5-five");
}

TEST(ValueFormat, ThreadsFormatWithoutSharingBuffers) {
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < 2000; ++i) {
                const std::string expected = std::to_string(t) + ":" + std::to_string(i);
                if (Format("%d:%d", t, i) != expected || IntToString(i) != std::to_string(i)) ++wrong[t];
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

TEST(ValueParse, Booleans) {
    struct Case {
        const char* text;
        bool string;
        bool chars;
    };
    const Case cases[] = {{"1", true, true},    {"true", true, true},    {"TRUE", true, true},
                          {"TrUe", true, true}, {"yes", false, false},   {"Total", false, true},
                          {"t", false, true},   {"10", false, true},     {"", false, false},
                          {"0", false, false},  {"false", false, false}, {"true ", false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(StringToBool(c.text), c.string) << c.text;
        EXPECT_EQ(CharsToBool(c.text), c.chars) << c.text;
    }
    EXPECT_FALSE(CharsToBool(nullptr));
}

TEST(ValueParse, NumbersFallBackToZero) {
    EXPECT_EQ(StringToInt("42"), 42);
    EXPECT_EQ(StringToInt("abc"), 0);
    EXPECT_EQ(StringToInt("12abc"), 12);
    EXPECT_EQ(CharsToInt(nullptr), 0);
    EXPECT_EQ(StringToInt64("9000000000"), 9000000000LL);
    EXPECT_EQ(StringToInt64("-5"), -5);
    EXPECT_EQ(StringToInt64("x"), 0);
    EXPECT_DOUBLE_EQ(StringToDouble("2.5e3"), 2500.0);
    EXPECT_FLOAT_EQ(StringToFloat("not a number"), 0.0f);
    EXPECT_FLOAT_EQ(CharsToFloat("-0.25"), -0.25f);
}

TEST(ValueParse, CompoundValues) {
    struct Vec2Case {
        const char* text;
        vec2 expected;
    };
    const Vec2Case vec2Cases[] = {{"5", {0, 0}}, {"1:2:3", {1, 2}}, {"-80:-100", {-80, -100}},
                                  {":", {0, 0}}, {"a:b", {0, 0}},   {"1.5:", {1.5f, 0}},
                                  {"", {0, 0}}};
    for (const Vec2Case& c : vec2Cases) {
        EXPECT_EQ(StringToVec2(c.text), c.expected) << c.text;
        EXPECT_EQ(ParseVec2(c.text), c.expected) << c.text;
    }
    EXPECT_EQ(StringToVec2i("3:-7"), (vec2i{3, -7}));
    EXPECT_EQ(CharsToVec2i("3"), (vec2i{0, 0}));
    EXPECT_EQ(StringToVec3("1:2"), (vec3{0, 0, 0}));
    EXPECT_EQ(CharsToVec3("1:2:3:4"), (vec3{1, 2, 3}));
    EXPECT_EQ(StringToColor("1:0:0"), (color{0, 0, 0, 0}));
    EXPECT_EQ(StringToColor("1:0:0:1"), (color{1, 0, 0, 1}));
    EXPECT_EQ(StringToMatrix3("1:2:3"), matrix3());
    matrix3 m3;
    for (int i = 0; i < 9; ++i) m3.m[i] = float(i);
    EXPECT_EQ(CharsToMatrix3("0:1:2:3:4:5:6:7:8"), m3);
    EXPECT_EQ(StringToMatrix4("1:2"), matrix4());
}

TEST(ValueParse, MatrixTextReadsBack) {
    matrix4 m;
    for (int i = 0; i < 16; ++i) m.m[i] = float(i) * 0.5f - 3.0f;
    EXPECT_EQ(StringToMatrix4(Matrix4ToString(m)), m);
    EXPECT_EQ(CharsToMatrix4(Matrix4ToString(m).c_str()), m);
}

}  // namespace
