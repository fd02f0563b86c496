// Joining, normalising and classifying engine paths.
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

using zk::PathScope;

namespace {

struct CombineCase {
    const char* base;
    const char* relative;
    PathScope scope;
    bool normalised;
    const char* expected;
};

TEST(CombinePath, JoinsAndNormalises) {
    const CombineCase cases[] = {
        {"C:/Game", "data/../save/./x", PathScope::Anywhere, true, "C:/Game/save/./x"},
        {"C:\\Game", "data\\..\\save\\.\\x", PathScope::Anywhere, true, "C:/Game/save/./x"},
        {"C:/Game", "../x", PathScope::Anywhere, true, "C:/x"},
        // Climbing above the first part cannot be normalised: the joined text is left.
        {"a", "../../x", PathScope::Anywhere, false, "a/../../x"},
        {"", "out", PathScope::Anywhere, true, "out"},
        {"C:", "x", PathScope::Anywhere, true, "C:x"},
        {"a//b/", "c\\\\d/", PathScope::Anywhere, true, "a/b/c/d"},
        // Rooted paths keep their root.
        {"/usr/games/zarnel/", "textures//a.png", PathScope::Anywhere, true, "/usr/games/zarnel/textures/a.png"},
        {"/usr/games", "../../x", PathScope::Anywhere, true, "/x"},
        {"/usr", "../../x", PathScope::Anywhere, false, "/usr/../../x"},
        // An absolute relative part replaces the base.
        {"/usr/games", "/srv/data/./a", PathScope::Anywhere, true, "/srv/data/./a"},
        {"/usr/games", "\\srv\\a", PathScope::Anywhere, true, "/srv/a"},
        // Inside the base: the relative part may move around but not leave.
        {"/srv/data", "a/../b", PathScope::InsideBase, true, "/srv/data/b"},
        {"/srv/data", "./../b", PathScope::InsideBase, true, "/srv/data/b"},
        {"/srv/data", "../x", PathScope::InsideBase, false, "/srv/data/../x"},
        {"/srv/data", "a/../../x", PathScope::InsideBase, false, "/srv/data/a/../../x"},
        {"/srv/data", "/etc/passwd", PathScope::InsideBase, false, "/etc/passwd"},
        {"/srv/data", "C:x", PathScope::InsideBase, false, "C:x"},
    };
    for (const CombineCase& c : cases) {
        std::string out = "stale";
        EXPECT_EQ(zk::CombinePath(out, c.base, c.relative, c.scope), c.normalised) << c.base << " + " << c.relative;
        EXPECT_EQ(out, c.expected) << c.base << " + " << c.relative;
    }
}

TEST(CombinePath, OutputMayBeTheBase) {
    std::string path = "/srv/data";
    ASSERT_TRUE(zk::CombinePath(path, path, "saves/../slot1"));
    EXPECT_EQ(path, "/srv/data/slot1");
}

TEST(IsAbsolutePath, DrivesSchemesAndRootsAreAbsolute) {
    const std::pair<const char*, bool> cases[] = {
        {"C:\\x", true},
        {"C:", true},
        {"\\x", true},
        {"/x", true},
        {"https://example.org/a", true},
        {"program_data:x", false},  // the underscore is not part of a scheme
        {"x", false},
        {"c", false},
        {"a/b", false},
        {"", false},
        {"/a|b", false},
        {"C:\\a<b", false},
        {"/\"quoted\"", false},
    };
    for (const auto& [path, absolute] : cases) EXPECT_EQ(zk::IsAbsolutePath(path), absolute) << path;
}

TEST(ChangeExtension, LooksForTheExtensionInTheFileNameOnly) {
    struct Case {
        const char* path;
        const char* extension;
        const char* expected;
    };
    const Case cases[] = {
        {"a/b.c/d", "txt", "a/b.c/d.txt"},     {"a/b.c/d.e", ".txt", "a/b.c/d.txt"},
        {"a\\b.c\\d", "txt", "a\\b.c\\d.txt"}, {"../file", ".png", "../file.png"},
        {"./file", "png", "./file.png"},       {"x.y", "", "x"},
        {"x.tar.gz", "zip", "x.tar.zip"},      {"x", "", "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zk::ChangeExtension(c.path, c.extension), c.expected) << c.path << " " << c.extension;
}

TEST(ExecutablePath, NamesTheRunningProgram) {
    const std::string executable = std::filesystem::canonical(PATHS_TEST_EXECUTABLE).string();
    const std::string folder = executable.substr(0, executable.rfind('/') + 1);
    EXPECT_EQ(zk::GetExecutablePath(true), executable);
    EXPECT_EQ(zk::GetExecutableFolder(), folder);
    EXPECT_EQ(zk::GetExecutableName(true), "PathsTests");
    EXPECT_EQ(zk::GetExecutableName(false), "PathsTests");
}

}  // namespace
