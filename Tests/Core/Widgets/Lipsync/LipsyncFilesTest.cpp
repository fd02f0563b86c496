// The lip-sync files in a real game folder: the text forms read through the
// file system, the twins the data build writes (their bytes, and the maps
// they read back), the twin read before the text form, the character twin
// written only while missing, the data build of a hierarchy reaching the
// widget through a line's hook, and the texture listing of a character.

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/ResourceInformation/TextureInformationManager.h"
#include "Tests/Core/Widgets/Lipsync/LipsyncWorld.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

namespace lipsynctest {
namespace {

using Bytes = std::vector<uint8_t>;
using Names = std::vector<std::string>;

void PutU32(Bytes& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(value >> shift));
}

void PutI16(Bytes& bytes, int value) {
    bytes.push_back(uint8_t(value & 0xFF));
    bytes.push_back(uint8_t((value >> 8) & 0xFF));
}

void PutText(Bytes& bytes, const std::string& text) {
    PutU32(bytes, uint32_t(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

Bytes ReadBytes(const LipsyncWorld& lips, const std::string& name) {
    return ZarnelTest::ReadFileByteVector(lips.Game() + "/" + name);
}

// The twins of the kid and of "hello", as the writers lay them out: the
// character's names at their first use in ascending code order (A 65, E 69,
// O 79, x 120, "MB" 0x424D), the line's entries in ascending time.
Bytes KidTwin() {
    Bytes bytes{'L', 'C', '0', '1'};
    PutU32(bytes, 5);
    PutU32(bytes, 5);
    for (const char* name : {kMouthA, kMouthE, kMouthO, kMouthRest, kMouthM}) PutText(bytes, name);
    const int mappings[][2] = {{'A', 0}, {'E', 1}, {'O', 2}, {'x', 3}, {0x424D, 4}};
    for (const auto& [code, index] : mappings) {
        PutI16(bytes, code);
        PutI16(bytes, index);
    }
    return bytes;
}

Bytes HelloTwin() {
    Bytes bytes{'L', 'S', '0', '1'};
    PutU32(bytes, 5);
    const int entries[][2] = {{0, 'A'}, {400, 'E'}, {1000, 'O'}, {2000, 0x424D}, {2600, 'x'}};
    for (const auto& [time, code] : entries) {
        PutU32(bytes, uint32_t(time));
        PutI16(bytes, code);
        PutI16(bytes, 0);
    }
    return bytes;
}

TEST(LSFiles, TheTextFormsReadThroughTheFileSystem) {
    LipsyncWorld lips;
    LipsyncMouthTable table;
    // The first line is trimmed, lines of three or five tokens are left out,
    // a run of spaces separates like one, "MBP" maps the code "MB".
    EXPECT_TRUE(CLipsync::LoadCharacterFile("kid.lipchar", table));
    EXPECT_EQ(table, KidTable());
    LipsyncTimeline timeline;
    EXPECT_TRUE(CLipsync::LoadLipsyncFile("hello", timeline));
    EXPECT_EQ(timeline, HelloTimeline());
    Names textures{"stale"};
    EXPECT_TRUE(CLipsync::GetCharacterTextures("kid.lipchar", textures));
    EXPECT_EQ(textures, (Names{kMouthA, kMouthE, kMouthM, kMouthO, kMouthRest}));
    EXPECT_FALSE(CLipsync::GetCharacterTextures("nobody.lipchar", textures));
    EXPECT_TRUE(textures.empty());
    EXPECT_EQ(CLipsync::GetCharacterTwinName("kid.lipchar"), "kid.lipbcha");
    EXPECT_EQ(CLipsync::GetCharacterTwinName("kid.v2.lipchar"), "kid.v2.lipbcha");
    EXPECT_EQ(CLipsync::GetCharacterTwinName("kid"), "kid.lipbcha");
}

TEST(LSFiles, AMissingTextFormIsReportedByTheFileSystemAndTheTwinProbesAreQuiet) {
    LipsyncWorld lips;
    projecttest::LogCapture log;
    LipsyncTimeline timeline{{1, 1}};
    EXPECT_FALSE(CLipsync::LoadLipsyncFile("missing", timeline));
    EXPECT_TRUE(timeline.empty());
    LipsyncMouthTable table{{1, "stale"}};
    EXPECT_FALSE(CLipsync::LoadCharacterFile("nobody.lipchar", table));
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(log.Messages('e'),
              (Names{"File \"missing.liptext\" does not exists.", "File \"nobody.lipchar\" does not exists."}));
    EXPECT_TRUE(log.Messages('w').empty());
}

TEST(LSFiles, TheDataBuildWritesTwinsThatReadBackToTheSameMaps) {
    LipsyncWorld lips;
    ASSERT_FALSE(lips.Exists("hello.lipbtex") || lips.Exists("kid.lipbcha"));
    lips.Mouth()->BuildBinaryFiles("hello");
    EXPECT_EQ(ReadBytes(lips, "hello.lipbtex"), HelloTwin());
    EXPECT_EQ(ReadBytes(lips, "kid.lipbcha"), KidTwin());
    LipsyncMouthTable table;
    LipsyncTimeline timeline;
    std::string problem;
    const Bytes kid = ReadBytes(lips, "kid.lipbcha");
    EXPECT_EQ(ReadCharacterTwin(kid.data(), kid.size(), table, problem), ELipsyncTwinRead::Read);
    EXPECT_EQ(table, KidTable());
    const Bytes hello = ReadBytes(lips, "hello.lipbtex");
    EXPECT_EQ(ReadLipsyncTwin(hello.data(), hello.size(), timeline, problem), ELipsyncTwinRead::Read);
    EXPECT_EQ(timeline, HelloTimeline());

    // From now on the readers take the twins: text forms that say otherwise
    // are not read.
    lips.Write("kid.lipchar", "#bitmaps\nA 0 other.png 0\n");
    lips.Write("hello.liptext", "<lipsync><phn msStart=\"5\" msSEnd=\"6\">O</phn></lipsync>");
    EXPECT_TRUE(CLipsync::LoadCharacterFile("kid.lipchar", table));
    EXPECT_EQ(table, KidTable());
    EXPECT_TRUE(CLipsync::LoadLipsyncFile("hello", timeline));
    EXPECT_EQ(timeline, HelloTimeline());
}

TEST(LSFiles, TheCharacterTwinNamesEachTextureOnceAtItsFirstUse) {
    LipsyncWorld lips;
    lips.Write("pair.lipchar", "#bitmaps\nO 0 round.png 0\nU 0 round.png 0\nA 0 open.png 0\nx 0 round.png 0\n");
    const std::string root = lips.world.fileSystem->GetSearchDirectoryOf("pair.lipchar");
    ASSERT_FALSE(root.empty());
    EXPECT_TRUE(CLipsync::ConvertCharacterToBinary("pair.lipchar", root));
    Bytes expected{'L', 'C', '0', '1'};
    PutU32(expected, 2);
    PutU32(expected, 4);
    PutText(expected, "open.png");
    PutText(expected, "round.png");
    const int mappings[][2] = {{'A', 0}, {'O', 1}, {'U', 1}, {'x', 1}};
    for (const auto& [code, index] : mappings) {
        PutI16(expected, code);
        PutI16(expected, index);
    }
    EXPECT_EQ(ReadBytes(lips, "pair.lipbcha"), expected);
    // An empty table writes nothing.
    lips.Write("blank.lipchar", "#bitmaps only\n# and a comment\n");
    LipsyncMouthTable table{{1, "stale"}};
    EXPECT_TRUE(CLipsync::LoadCharacterFile("blank.lipchar", table));
    EXPECT_TRUE(table.empty());
    EXPECT_FALSE(CLipsync::ConvertCharacterToBinary("blank.lipchar", root));
    EXPECT_FALSE(lips.Exists("blank.lipbcha"));
}

TEST(LSFiles, TheCharacterTwinIsWrittenOnlyWhileTheFileSystemHasNone) {
    LipsyncWorld lips;
    lips.Mouth()->BuildBinaryFiles("hello");
    // Another twin of the character, and a changed line.
    Bytes other{'L', 'C', '0', '1'};
    PutU32(other, 1);
    PutU32(other, 1);
    PutText(other, "kept.png");
    PutI16(other, 'x');
    PutI16(other, 0);
    lips.Write("kid.lipbcha", other);
    std::filesystem::remove(lips.Game() + "/hello.lipbtex");
    lips.Write("hello.liptext", "<lipsync><phn msStart=\"0\" msSEnd=\"50\">O</phn></lipsync>");
    lips.Mouth()->BuildBinaryFiles("hello");
    EXPECT_EQ(ReadBytes(lips, "kid.lipbcha"), other);
    Bytes line{'L', 'S', '0', '1'};
    PutU32(line, 2);
    for (const auto& [time, code] : {std::pair{0, int('O')}, std::pair{50, int('x')}}) {
        PutU32(line, uint32_t(time));
        PutI16(line, code);
        PutI16(line, 0);
    }
    EXPECT_EQ(ReadBytes(lips, "hello.lipbtex"), line);
}

TEST(LSFiles, WithoutALineOrACharacterTheDataBuildWritesNothing) {
    LipsyncWorld lips;
    lips.Mouth()->BuildBinaryFiles("");
    EXPECT_FALSE(lips.Exists(".lipbtex") || lips.Exists("kid.lipbcha"));
    SetField(*lips.Mouth(), "Character File", "");
    lips.Mouth()->BuildBinaryFiles("hello");
    EXPECT_FALSE(lips.Exists("hello.lipbtex") || lips.Exists("kid.lipbcha") || lips.Exists(".lipbcha"));
}

TEST(LSFiles, TheHierarchyBuildHasEveryLineWriteItsTwins) {
    LipsyncWorld lips;
    lips.map->BuildHierarchy(nullptr);
    EXPECT_EQ(ReadBytes(lips, "hello.lipbtex"), HelloTwin());
    EXPECT_EQ(ReadBytes(lips, "kid.lipbcha"), KidTwin());
    // The twins join the file system's index: a fresh load finds them.
    EXPECT_TRUE(lips.world.fileSystem->HasFile("hello.lipbtex"));
    EXPECT_TRUE(lips.world.fileSystem->HasFile("kid.lipbcha"));
}

TEST(LSFiles, TheTextureListingNamesTheCharactersMouths) {
    LipsyncWorld lips;
    projecttest::ProjectBuilder file;
    file.MainMenu("lips.morlmap");
    file.SaveProject(lips.Game());
    lips.world.fileSystem->Rescan(nullptr);
    std::shared_ptr<CProject> project = LoadProjectFile("project.morlproject", false, true);
    ASSERT_TRUE(project);
    auto textures = std::make_shared<CTextureInformationManager>(CMorl::Instance()->Link());
    textures->GatherTextureInformation(project->GetHierarchy());
    Names used;
    for (const auto& [key, descriptor] : textures->GetUsedMap()) used.push_back(key);
    EXPECT_EQ(used, (Names{kMouthA, kMouthE, kMouthM, kMouthO, kMouthRest}));
    TextureDescriptorPtr rest = textures->FindTexture(kMouthRest);
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->users, (Names{lips.Mouth()->GetPath()}));
    EXPECT_EQ(rest->groups, (Names{"project.MainMenu"})) << "the node's path";
    project->Close(true);
}

}  // namespace
}  // namespace lipsynctest
