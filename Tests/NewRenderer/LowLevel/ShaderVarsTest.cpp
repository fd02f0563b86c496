// Shader variable sets: kinds, replacement by name, defines, and how Apply
// hands the values to a program.

#include "NewRenderer/Source/LowLevel/ShaderVars.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace renderertest {
namespace {

using namespace zk;

// A program that keeps what it is given, one record per setter call.
class RecordingProgram : public IShaderProgram {
public:
    std::map<std::string, int> locations;
    std::vector<std::string> calls;
    std::vector<float> lastMatrix;

    int GetLocation(const std::string& name) override {
        const auto found = locations.find(name);
        return found == locations.end() ? -1 : found->second;
    }
    void SetInt(int location, int32_t value) override { Record("int", location, 1, float(value)); }
    void SetInts(int location, const int32_t* values, int32_t count) override {
        Record("ints", location, count, float(values[0]));
    }
    void SetFloat(int location, float value) override { Record("float", location, 1, value); }
    void SetFloats(int location, const float* values, int32_t count) override {
        Record("floats", location, count, values[0]);
    }
    void SetMatrix3(int location, const float* matrix) override { Record("m3", location, 1, matrix[0]); }
    void SetMatrices3(int location, const float* matrices, int32_t count) override {
        Record("m3s", location, count, matrices[0]);
    }
    void SetMatrix4(int location, const float* matrix) override {
        lastMatrix.assign(matrix, matrix + 16);
        Record("m4", location, 1, matrix[0]);
    }
    void SetMatrices4(int location, const float* matrices, int32_t count) override {
        Record("m4s", location, count, matrices[0]);
    }

private:
    void Record(const char* what, int location, int32_t count, float first) {
        calls.push_back(std::string(what) + "@" + std::to_string(location) + "x" + std::to_string(count) + "=" +
                        std::to_string(int(first)));
    }
};

TEST(ShaderVars, AVariableKeepsItsKindAndIsReplacedByName) {
    cShaderVarsSet set;
    std::shared_ptr<IShaderVar> scalar = set.SetValue1("alpha", 0.5f);
    float matrix[16] = {7};
    // Another kind under the same name leaves the variable as it was.
    EXPECT_EQ(set.SetMatrix4("alpha", matrix), scalar);
    ASSERT_EQ(set.GetVariables().size(), 1u);
    EXPECT_EQ(set.GetVariables()[0]->GetKind(), kShaderVarFloat);
    EXPECT_EQ(set.GetVariables()[0]->GetCount(), 1);
    float stored;
    std::memcpy(&stored, set.GetVariables()[0]->GetData().data(), 4);
    EXPECT_EQ(stored, 0.5f);

    const float values[3] = {1, 2, 3};
    EXPECT_EQ(set.SetValues1("alpha", values, 3), scalar);
    EXPECT_EQ(set.GetVariables()[0]->GetCount(), 3);
    EXPECT_EQ(set.GetVariables()[0]->GetData().size(), 12u);

    set.SetMatrices3("normals", matrix, 1);
    set.SetValue0("stage", 2);
    ASSERT_EQ(set.GetVariables().size(), 3u);
    EXPECT_EQ(set.GetVariables()[1]->GetData().size(), 36u);
    EXPECT_EQ(set.GetVariables()[2]->GetKind(), kShaderVarInt);
    EXPECT_EQ(scalar->GetName(), "alpha");
}

TEST(ShaderVars, DefinesReportOnlyChangesUntilTheFlagIsSet) {
    cShaderVarsSet fresh;
    const std::string* stored = fresh.SetDefine("BLUR", "1");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(*stored, "1");
    EXPECT_TRUE(fresh.DefinesChanged());
    // Once the flag is set, the same value still answers the stored text.
    EXPECT_NE(fresh.SetDefine("BLUR", "1"), nullptr);
    const std::string* changed = fresh.SetDefine("BLUR", "2");
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(*changed, "2");
}

TEST(ShaderVars, ApplyPassesOneOrManyValuesAndSkipsUnknownNames) {
    cShaderVarsSet set;
    set.SetValue0("stage", 3);
    const int32_t stages[2] = {4, 5};
    set.SetValues0("stages", stages, 2);
    set.SetValue1("alpha", 0.0f);
    float matrix[16] = {9, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    set.SetMatrix4("world", matrix);
    set.SetFlipY("world");
    float matrices[32] = {6};
    set.SetMatrices4("bones", matrices, 2);
    set.SetMatrix3("missing", matrix);

    RecordingProgram program;
    program.locations = {{"stage", 0}, {"stages", 1}, {"alpha", 2}, {"world", 3}, {"bones", 4}};
    set.Apply(nullptr, &program);
    EXPECT_EQ(program.calls,
              (std::vector<std::string>{"int@0x1=3", "ints@1x2=4", "float@2x1=0", "m4@3x1=9", "m4s@4x2=6"}));
    // No back end flips render targets, so the flagged matrix arrives as is.
    EXPECT_EQ(program.lastMatrix[5], 1.0f);

    RecordingProgram untouched;
    set.Apply(nullptr, nullptr);
    cShaderVarsSet empty;
    empty.Apply(nullptr, &untouched);
    EXPECT_TRUE(untouched.calls.empty());
}

}  // namespace
}  // namespace renderertest
