// The configuration's include check (scripts/check-includes.py) over fixture
// trees in a temporary folder: quoted includes written from the repository
// root pass; sibling, "./" and "../" includes, paths outside the module
// folders and root paths that a file beside the includer would shadow are
// each reported on one line, and fail the check.

#include "Tests/Support/ProbeProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A file of a fixture tree and the line the check prints for it (empty when
// the file breaks no rule).
struct FixtureFile {
    const char* path;
    const char* text;
    const char* report;
};

// In the order the check reports: by path, then by line.
const std::vector<FixtureFile> kTree = {
    {"Core/Source/Base/Other.h", "#pragma once\n", ""},
    {"Core/Source/Base/Reader.h",
     "#pragma once\n"
     "#include <vector>\n"
     "#include \"vector\"\n",
     "Core/Source/Base/Reader.h:3: include \"vector\" is not written from the repository root (begin with one of "
     "Audio/, Benchmarks/, Core/, GameApp/, Include/, NewRenderer/, Tests/, ZarnelKernel/, ZarnelMinigames/, platform/)\n"},
    {"Core/Source/Base/Writer.h",
     "#pragma once\n"
     "#include \"Core/Source/Base/Other.h\"\n"
     "  #  include \"Core/Source/Base/Other.h\"  // spaced\n"
     "#include <vector>\n",
     ""},
    // Not a C or C++ file, and not in a module folder: not looked at.
    {"Core/Source/Base/notes.txt", "#include \"Other.h\"\n", ""},
    {"Docs/Example.cpp", "#include \"Other.h\"\n", ""},
    {"Tests/Core/Input/InputProbe.cpp", "#include \"InputProbe.h\"\n",
     "Tests/Core/Input/InputProbe.cpp:1: include \"InputProbe.h\" is not written from the repository root (write "
     "\"Tests/Core/Input/InputProbe.h\")\n"},
    {"Tests/Core/Input/InputProbe.h",
     "#pragma once\n"
     "#include \"Tests/Core/CoreTestSupport.h\"\n"
     "#include \"../CoreTestSupport.h\"\n"
     "#include \"./InputProbe.h\"\n"
     "#include \"../Gone.h\"\n",
     "Tests/Core/Input/InputProbe.h:3: include \"../CoreTestSupport.h\" is not written from the repository root "
     "(write \"Tests/Core/CoreTestSupport.h\")\n"
     "Tests/Core/Input/InputProbe.h:4: include \"./InputProbe.h\" is not written from the repository root (write "
     "\"Tests/Core/Input/InputProbe.h\")\n"
     "Tests/Core/Input/InputProbe.h:5: include \"../Gone.h\" is not written from the repository root (a \"./\" or "
     "\"../\" path; name the file from the root)\n"},
    {"Tests/Core/CoreTestSupport.h", "#pragma once\n", ""},
    // A root path the compiler would find beside the includer first.
    {"Tests/Shadow/Core/Source/Base/Other.h", "#pragma once\n", ""},
    {"Tests/Shadow/ShadowTest.cpp", "#include \"Core/Source/Base/Other.h\"\n",
     "Tests/Shadow/ShadowTest.cpp:1: include \"Core/Source/Base/Other.h\" is found beside the including file as "
     "\"Tests/Shadow/Core/Source/Base/Other.h\" before the repository root\n"},
};

ProbeResult RunCheck(const TempFolder& tree) {
    return RunProbe(ZARNEL_PYTHON3, tree.Root(), {}, {ZARNEL_INCLUDE_CHECK, tree.Root()});
}

TEST(IncludeCheck, ReportsEachIncludeNotWrittenFromTheRootOnALineOfItsOwn) {
    TempFolder tree("zarnel-include-check");
    std::string expected;
    for (const FixtureFile& file : kTree) {
        tree.Write(file.path, std::string(file.text));
        expected += file.report;
    }
    const ProbeResult result = RunCheck(tree);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(result.err, "");
}

TEST(IncludeCheck, ATreeWrittenFromTheRootPasses) {
    TempFolder tree("zarnel-include-check");
    for (const FixtureFile& file : kTree)
        if (std::string(file.report).empty()) tree.Write(file.path, std::string(file.text));
    const ProbeResult result = RunCheck(tree);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(result.out, "");
}

}  // namespace
