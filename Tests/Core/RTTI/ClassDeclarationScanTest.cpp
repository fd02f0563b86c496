// Finding where reflected classes are declared: the class-body macro, the
// macros built on it, and what does not count (comments, definitions).

#include "Tests/Core/RTTI/ClassDeclarationScan.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ClassFiles::DeclaredClasses;
using ClassFiles::DeclaringMacros;

const char kPlainNodeMacro[] =
    "#define ZK_TEST_PLAIN_NODE(ClassName, BaseName) \\\n"
    "    class ClassName : public BaseName {          \\\n"
    "        ZK_RTTI_CLASS(ClassName)                 \\\n"
    "    };\n";

struct DeclarationCase {
    std::string text;
    std::vector<std::string> declared;
};

TEST(ClassDeclarationScan, FindsClassBodiesAndMacroUsesOnly) {
    const std::vector<std::string> macros = {"ZK_TEST_PLAIN_NODE"};
    const DeclarationCase cases[] = {
        {"class CA : public CB {\n    ZK_RTTI_CLASS(CA)\npublic:\n};\n", {"CA"}},
        {"class CA : public CB {\n    ZK_RTTI_CLASS( CA )\n};\nclass CC {\n    ZK_RTTI_CLASS(CC)\n};\n", {"CA", "CC"}},
        {"//     class CDoor : public CHierarchyObject {\n//         ZK_RTTI_CLASS(CDoor)\n", {}},
        {"class CA {\n    ZK_RTTI_CLASS(CA)  // not ZK_RTTI_CLASS(CB)\n};\n", {"CA"}},
        {std::string(kPlainNodeMacro) + "ZK_TEST_PLAIN_NODE(CProject_HUD, CProject_Hierarchy)\n", {"CProject_HUD"}},
        {"#define ZK_RTTI_CLASS(ClassName) \\\n    using ThisClass = ClassName;\n", {}},
        {"MY_ZK_RTTI_CLASS(CA)\n", {}},
    };
    for (const DeclarationCase& c : cases) EXPECT_EQ(DeclaredClasses(c.text, macros), c.declared) << c.text;
}

TEST(ClassDeclarationScan, MacrosWhoseBodyDeclaresAClass) {
    EXPECT_EQ(DeclaringMacros(kPlainNodeMacro), std::vector<std::string>{"ZK_TEST_PLAIN_NODE"});
    EXPECT_EQ(DeclaringMacros("#define ZK_RTTI_CLASS(ClassName) \\\n    ClassName x;\n"), std::vector<std::string>{});
    EXPECT_EQ(DeclaringMacros("#define ZK_OTHER(ZK_RTTI_CLASS) x\n"), std::vector<std::string>{});
    EXPECT_EQ(DeclaringMacros("#define ZK_BODY ZK_RTTI_CLASS(CFixed)\n"), std::vector<std::string>{"ZK_BODY"});
    EXPECT_EQ(DeclaringMacros("// #define ZK_NOT(C) ZK_RTTI_CLASS(C)\n"), std::vector<std::string>{});
}

TEST(ClassDeclarationScan, TreeScanUsesMacrosOfOtherFilesAndSkipsBuildFolders) {
    ZarnelTest::TempFolder folder;
    ASSERT_TRUE(folder.Made());
    const std::string door = "class CDoor {\n    ZK_RTTI_CLASS(CDoor)\n};\n";
    folder.Write("Core/Nodes.h", std::string(kPlainNodeMacro) + "ZK_TEST_PLAIN_NODE(CNode, CBase)\n");
    folder.Write("Core/Other.cpp", "ZK_TEST_PLAIN_NODE(CElsewhere, CBase)\n");
    folder.Write("Core/Door.h", door);
    folder.Write("Core/Door.txt", "class CText {\n    ZK_RTTI_CLASS(CText)\n};\n");
    folder.Write("build/test/CMakeCache.txt", "");
    folder.Write("build/test/include/Door.h", door);
    folder.Write(".hidden/Door.h", door);

    const ClassFiles::Declarations found = ClassFiles::ScanDeclarations(folder.Root());
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found.at("CNode"), std::vector<std::filesystem::path>{"Core/Nodes.h"});
    EXPECT_EQ(found.at("CElsewhere"), std::vector<std::filesystem::path>{"Core/Other.cpp"});
    EXPECT_EQ(found.at("CDoor"), std::vector<std::filesystem::path>{"Core/Door.h"});
}

}  // namespace
