// The naming rule on its own: names after the class, family lists in the
// first comment, and compiler paths made relative to the repository.

#include "Tests/Core/RTTI/ClassFileRule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ClassFiles::IsNamedAfter;
using ClassFiles::ListedClasses;
using ClassFiles::RepositoryRelative;

struct NamedCase {
    const char* className;
    const char* file;
    bool named;
};

TEST(ClassFileRule, FileNamedAfterTheClassWithoutPrefixAndNamespace) {
    const NamedCase cases[] = {
        {"CHierarchyObject", "Core/Source/HierarchyAndObjects/HierarchyObject.h", true},
        {"CHierarchyObject", "HierarchyObject.cpp", true},
        {"zk::CHierarchyObject", "HierarchyObject.cpp", true},
        {"CProject_GameContent", "ProjectGameContent.h", true},
        {"CProject_GameContent", "Project_GameContent.cpp", true},
        {"CProject_GameContent", "Project_Gamecontent.h", false},
        {"CA_B_C", "A_BC.h", false},
        {"cFader", "Fader.h", true},
        {"CHierarchyObject", "CHierarchyObject.h", false},
        {"CHierarchyObject", "HierarchyObjects.h", false},
        {"CHierarchyObject", "Hierarchy.h", false},
        {"CBuildSettings_Root", "BuildSettings.h", false},
        {"Chain", "Chain.h", true},
        {"Chain", "hain.h", false},
        {"exec", "exec.h", true},
        {"exec", "ExecCommands.h", false},
    };
    for (const NamedCase& c : cases)
        EXPECT_EQ(IsNamedAfter(c.className, c.file), c.named) << c.className << " " << c.file;
}

struct ListCase {
    const char* text;
    std::vector<std::string> listed;
};

TEST(ClassFileRule, FamilyListIsReadFromTheFirstCommentOnly) {
    const ListCase cases[] = {
        {"#pragma once\n// Classes: CA, CB\n// What they do.\n\n#include \"x.h\"\n", {"CA", "CB"}},
        {"#pragma once\n// The family.\n// Classes: CA, CB\n", {"CA", "CB"}},
        {"// Classes: CA, CB,\n//    CC,\n//    CD\n// Then prose, not names.\n", {"CA", "CB", "CC", "CD"}},
        {"// Classes: CA\n\n#include \"x.h\"\n", {"CA"}},
        {"// Classes: CA CB\r\n", {"CA", "CB"}},
        // A list in a later comment does not count.
        {"#pragma once\n// About the file.\n\n#include \"x.h\"\n// Classes: CA\n", {}},
        {"#include \"x.h\"\n\nint x;\n", {}},
        {"//Classes: CA\n", {}},
        {"", {}},
    };
    for (const ListCase& c : cases) EXPECT_EQ(ListedClasses(c.text), c.listed) << c.text;
}

TEST(ClassFileRule, FamilyFileSatisfiesTheRuleForTheClassesItLists) {
    const char* family = "#pragma once\n// Classes: CKey, CKeyBaseFloat\n";
    EXPECT_TRUE(ClassFiles::SatisfiesRule("CKeyBaseFloat", "Objects/Key.h", family));
    EXPECT_TRUE(ClassFiles::SatisfiesRule("zk::CKeyBaseFloat", "Objects/Key.h", family));
    EXPECT_TRUE(ClassFiles::SatisfiesRule("CKey", "Objects/Key.h", "#pragma once\n"));
    EXPECT_FALSE(ClassFiles::SatisfiesRule("CScenarioEx", "Objects/Key.h", family));
    EXPECT_FALSE(ClassFiles::SatisfiesRule("CKeyBase", "Objects/Key.h", family));
}

struct PathCase {
    const char* compiled;
    const char* root;
    const char* build;
    const char* relative;
};

TEST(ClassFileRule, CompilerPathsBecomeRepositoryRelative) {
    const PathCase cases[] = {
        // A unity batch includes its sources relatively; ccache makes the
        // batch's own path relative to the build folder.
        {"Core/ZarnelUnity/CoreData_lib/../../../../../Core/Source/JSON/JSONManager.cpp", "/r", "/r/build/test",
         "Core/Source/JSON/JSONManager.cpp"},
        {"/r/build/test/Core/ZarnelUnity/CoreData_lib/../../../../../Core/Source/JSON/JSONManager.cpp", "/r",
         "/r/build/test", "Core/Source/JSON/JSONManager.cpp"},
        {"/r/Core/./Source/RTTI/RttiClass.cpp", "/r", "/r/build/test", "Core/Source/RTTI/RttiClass.cpp"},
        {"../../Core/Source/RTTI/RttiClass.cpp", "/r", "/r/build/release", "Core/Source/RTTI/RttiClass.cpp"},
        {"/r/Core/Source/RTTI/RttiClass.cpp", "/r/", "/r/build/test", "Core/Source/RTTI/RttiClass.cpp"},
        // A build folder outside the checkout.
        {"../../work/r/Tests/Core/TestLibrary/Chain.cpp", "/work/r", "/tmp/build", "Tests/Core/TestLibrary/Chain.cpp"},
        {"/elsewhere/Core/Source/RTTI/RttiClass.cpp", "/r", "/r/build/test", ""},
        {"/r2/Core/Source/RTTI/RttiClass.cpp", "/r", "/r/build/test", ""},
        {"../../../outside.cpp", "/r", "/r/build/test", ""},
        {"", "/r", "/r/build/test", ""},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(RepositoryRelative(c.compiled, c.root, c.build).generic_string(), c.relative) << c.compiled;
}

}  // namespace
