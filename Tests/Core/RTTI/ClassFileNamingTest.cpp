// Every reflected class of the engine lives in files named after it, or in
// family files that list it (the rule is in ClassFileRule.h): both the source
// that registers it (as the registry recorded it) and the header that
// declares it. Classes of the tests and benchmarks are left out. The program
// links the whole core, so every class of every layer is registered.

#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/RTTI/ClassDeclarationScan.h"
#include "Tests/Core/RTTI/ClassFileRule.h"
#include "Tests/Core/TestLibrary/TestClasses.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <sstream>

namespace {

using reftest::CClassTypeInfo;
using reftest::ClassTypeInfoPtr;
namespace fs = std::filesystem;

const fs::path kRoot = ZARNEL_SOURCE_ROOT;
const fs::path kBuild = ZARNEL_BUILD_ROOT;

fs::path DefiningFile(const ClassTypeInfoPtr& type) {
    return ClassFiles::RepositoryRelative(type->GetDefiningFile(), kRoot, kBuild);
}

bool OutsideEngine(const fs::path& file) {
    const fs::path top = *file.begin();
    return top == "Tests" || top == "Benchmarks";
}

std::vector<ClassTypeInfoPtr> RegisteredClasses() {
    std::vector<ClassTypeInfoPtr> classes;
    for (size_t i = 0; i < reftest::CRTTISystem::GetTypeCount(); ++i) {
        auto type = reftest::CRTTISystem::GetTypeAt(i);
        if (type && type->GetKind() == reftest::kTypeKindClass)
            classes.push_back(std::static_pointer_cast<CClassTypeInfo>(type));
    }
    return classes;
}

struct SFileTexts {
    std::map<fs::path, std::string> texts;
    const std::string& Of(const fs::path& file) {
        auto found = texts.find(file);
        if (found == texts.end()) found = texts.emplace(file, ClassFiles::ReadText(kRoot / file)).first;
        return found->second;
    }
};

struct SNamingCount {
    int checked = 0;
    int named = 0;
    int listed = 0;
};

// Checks one class's registering and declaring files; appends what breaks
// the rule to problems.
void CheckClass(const std::string& name, const fs::path& defining, const std::vector<fs::path>& declaring,
                SFileTexts& texts, SNamingCount& count, std::ostringstream& problems) {
    std::vector<fs::path> files = {defining};
    bool declared = false;
    for (const fs::path& file : declaring) {
        if (OutsideEngine(file)) continue;
        declared = true;
        if (file != defining) files.push_back(file);
    }
    if (!declared) problems << name << ": no ZK_RTTI_CLASS(" << name << ") found outside the tests\n";
    bool allNamed = true;
    bool broken = false;
    for (const fs::path& file : files) {
        if (ClassFiles::IsNamedAfter(name, file)) continue;
        allNamed = false;
        if (ClassFiles::SatisfiesRule(name, file, texts.Of(file))) continue;
        broken = true;
        problems << name << ": " << file.generic_string() << " is not named after it and does not list it\n";
    }
    ++count.checked;
    if (allNamed) ++count.named;
    if (!allNamed && !broken) ++count.listed;
}

TEST(ClassFiles, EveryEngineClassLivesInAFileNamedAfterItOrListedByIt) {
    const ClassFiles::Declarations declarations = ClassFiles::ScanDeclarations(kRoot);
    SFileTexts texts;
    SNamingCount count;
    std::ostringstream problems;
    for (const ClassTypeInfoPtr& type : RegisteredClasses()) {
        const fs::path defining = DefiningFile(type);
        if (defining.empty()) {
            problems << type->GetName() << ": registering file \"" << type->GetDefiningFile()
                     << "\" is not in the repository\n";
            continue;
        }
        if (OutsideEngine(defining)) continue;
        const auto declared = declarations.find(type->GetName());
        CheckClass(type->GetName(), defining,
                   declared == declarations.end() ? std::vector<fs::path>() : declared->second, texts, count, problems);
    }
    EXPECT_EQ(problems.str(), "");
    // Every class the core registers was looked at.
    EXPECT_EQ(count.checked, reftest::kCoreClassCount);
    std::cout << count.checked << " engine classes: " << count.named << " in files named after them, " << count.listed
              << " in family files\n";
}

struct DefiningCase {
    ClassTypeInfoPtr type;
    const char* file;
};

TEST(ClassFiles, RegistryNamesTheFileThatRegistersEachClass) {
    const DefiningCase cases[] = {
        {reftest::CRttiClass::GetStaticTypeInfo(), "Core/Source/RTTI/RttiClass.cpp"},
        {reftest::CRTTISystem::FindType("CHierarchyObject", false),
         "Core/Source/HierarchyAndObjects/HierarchyObject.cpp"},
        {reftest::CTestNode::GetStaticTypeInfo(), "Tests/Core/TestLibrary/TestNode.cpp"},
        {reftest::CChain3::GetStaticTypeInfo(), "Tests/Core/TestLibrary/Chain.cpp"},
    };
    for (const DefiningCase& c : cases) {
        ASSERT_TRUE(c.type) << c.file;
        EXPECT_EQ(DefiningFile(c.type).generic_string(), c.file) << c.type->GetDefiningFile();
        EXPECT_TRUE(fs::is_regular_file(kRoot / c.file)) << c.file;
    }
}

TEST(ClassFiles, ClassMadeAtRunTimeHasNoDefiningFile) {
    ClassTypeInfoPtr type =
        CClassTypeInfo::Create("CMadeAtRunTime", sizeof(reftest::CChain1), nullptr, nullptr, nullptr, 0);
    ASSERT_TRUE(type);
    EXPECT_STREQ(type->GetDefiningFile(), "");
    EXPECT_TRUE(DefiningFile(type).empty());
}

}  // namespace
