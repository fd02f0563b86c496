// The profile record and its file: round trips, the digest, backups, damaged
// files and save packages, on real files.

#include "Tests/Core/Profile/ProfileTestSupport.h"

#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/FileSystem/PackageCreator.h"
#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Profile/ProfileFiles.h"
#include "Core/Source/ProjectObjects/ProjectConfigObjects.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Support/Core/ReferencePackageDigest.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <cstdio>
#include <cstring>

namespace proftest {
namespace {

using zk::CProfile;

std::shared_ptr<CProfile> FilledProfile(const std::string& name) {
    auto profile = std::make_shared<CProfile>();
    profile->SetName(name);
    profile->SetSaveDataIndex(3);
    profile->SetSoundVolume(0.25f);
    profile->SetGamma(0.8f);
    profile->SetCustomCursor(false);
    profile->StartGameContent("Main");
    profile->PushProgress("Main", 0.5f);
    profile->PushProgress("Main", 0.75f);
    profile->SetGamePlayedTime("Main", 1234);
    profile->StartGameContent("Bonus");
    profile->EndGameContent("Bonus");
    profile->EnableGameContent("Content_CE");
    // The profile reads the objective's fields through its properties: a
    // live object of a hierarchy, as the diary hands it over.
    std::shared_ptr<zk::CHierarchy> scene = zk::CMorl::Morl()->CreateHierarchy(false, false);
    zk::HierarchyObjectPtr root = scene->CreateObject("CHierarchyRoot", "scene", {});
    zk::CHierarchyObject* objective = zk::CHierarchyObject::From(scene->CreateObject("CDiaryObjective", "Key", root));
    auto diaryObjective = objective ? zk::rtti_pointer_cast<zk::CDiaryObjective>(objective->GetSelf()) : nullptr;
    if (diaryObjective) {
        diaryObjective->m_Title = "Find the key";
        diaryObjective->m_UseInLiveTile = true;
        diaryObjective->m_AssociatedLiveTileGraphic = "key.png";
        profile->AddLastObjective(objective);
    }
    scene->Finalize();
    return profile;
}

void ExpectSameRecord(CProfile& a, CProfile& b) {
    EXPECT_EQ(a.GetName(), b.GetName());
    EXPECT_EQ(a.GetSaveDataIndex(), b.GetSaveDataIndex());
    EXPECT_FLOAT_EQ(a.GetSoundVolume(), b.GetSoundVolume());
    EXPECT_FLOAT_EQ(a.GetGamma(), b.GetGamma());
    EXPECT_EQ(a.IsCustomCursor(), b.IsCustomCursor());
    for (const char* content : {"Main", "Bonus", "Other"}) {
        EXPECT_EQ(a.IsGameContentStarted(content), b.IsGameContentStarted(content)) << content;
        EXPECT_EQ(a.GetGameProgress(content), b.GetGameProgress(content)) << content;
        EXPECT_EQ(a.GetGamePlayedTime(content), b.GetGamePlayedTime(content)) << content;
    }
    std::vector<std::string> startedA, startedB;
    a.GetStartedGameContents(startedA);
    b.GetStartedGameContents(startedB);
    EXPECT_EQ(startedA, startedB);
    EXPECT_EQ(a.IsGameContentEnabled("Content_CE"), b.IsGameContentEnabled("Content_CE"));
    EXPECT_EQ(a.GetLastObjectives(), b.GetLastObjectives());
    EXPECT_EQ(a.ComputeHash(), b.ComputeHash());
}

using ProfileFileTest = ProfilesWorld;

std::string U32Bytes(uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    return bytes;
}

// The digest of a profile, fed by hand in its order (name, save index,
// corrupted flag, overall progress bits, then per started content its
// started flag, its progress and its played time, then the enabled contents)
// and computed step by step, against the engine's.
TEST(ProfileDigest, MatchesTheStepByStepDigestOfItsFields) {
    struct Case {
        const char* name;
        int32_t index;
        bool corrupted;
    } cases[] = {{"Finn", 3, false}, {"Zo\xC3\xAB <&>", -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProfile profile;
        profile.SetName(c.name);
        profile.SetSaveDataIndex(c.index);
        profile.SetCorrupted(c.corrupted);
        profile.StartGameContent("Main");
        profile.PushProgress("Main", 0.5f);
        profile.PushProgress("Main", 0.75f);
        profile.SetGamePlayedTime("Main", 1234);
        profile.EnableGameContent("Content_CE");
        ASSERT_EQ(profile.GetGameProgress("Main"), 2);

        const float overall = 0.75f;
        uint32_t overallBits = 0;
        std::memcpy(&overallBits, &overall, 4);
        const std::string fed = std::string(c.name) + U32Bytes(static_cast<uint32_t>(c.index)) +
                                U32Bytes(c.corrupted ? 1u : 0u) + U32Bytes(overallBits) + "Main" + U32Bytes(1) +
                                "Main" + U32Bytes(2) + "Main" + U32Bytes(1234) + "Content_CE";
        EXPECT_EQ(static_cast<uint32_t>(profile.ComputeHash()), ZarnelTest::ReferencePackageDigest(fed, 0));
    }
}

TEST_F(ProfileFileTest, SavedProfileReadsBackWithItsBackupAndSpecialCharacters) {
    const std::string name = "Ann <&> \"Bo\" 'Cy'";
    auto saved = FilledProfile(name);
    ASSERT_TRUE(saved->SaveToFile("Profile_01.prf", "Profile_01_bak.prf", manager->GetProfilesFolder()));
    const std::string text = ZarnelTest::ReadFileBytes(FilePath("Profile_01.prf"));
    EXPECT_NE(text.find("&lt;&amp;&gt;"), std::string::npos) << text;
    EXPECT_EQ(ZarnelTest::ReadFileBytes(FilePath("Profile_01_bak.prf")), text);

    zk::TestSupport::LogCapture log;
    CProfile loaded;
    ASSERT_TRUE(loaded.LoadProfile(manager->GetProfilesFolder() + "Profile_01.prf",
                                   manager->GetProfilesFolder() + "Profile_01_bak.prf"));
    EXPECT_FALSE(loaded.IsCorrupted());
    ExpectSameRecord(*saved, loaded);
    EXPECT_EQ(loaded.GetName(), name);
    EXPECT_EQ(loaded.GetLastObjectives(), std::vector<std::string>{"Find the key:key.png"});
    for (const auto& line : log.Entries()) EXPECT_EQ(line.message.find("Corrupted profile"), std::string::npos);
}

TEST_F(ProfileFileTest, EditsToCoveredValuesBreakTheDigestOthersDoNot) {
    auto saved = FilledProfile("Dora");
    const std::string text = saved->ToXML();
    struct Case {
        const char* what;
        std::string from, to;
        bool corrupted;
    } cases[] = {
        {"progress", "<GameProgress>2</GameProgress>", "<GameProgress>9</GameProgress>", true},
        {"name", "<Player_name>Dora</Player_name>", "<Player_name>Dorb</Player_name>", true},
        {"save index", "<Save_data_index>3</Save_data_index>", "<Save_data_index>4</Save_data_index>", true},
        {"played time", "<GamePlayedTime>1234</GamePlayedTime>", "<GamePlayedTime>1</GamePlayedTime>", true},
        {"enabled content", "Content_CE|", "Content_XX|", true},
        {"volume", "<Sound_volume>0.25</Sound_volume>", "<Sound_volume>0.5</Sound_volume>", false},
        {"gamma", "<Gamma>0.8</Gamma>", "<Gamma>1</Gamma>", false},
        {"missing Corrupted key", "<Corrupted>0</Corrupted>", "", true},
    };
    for (const Case& c : cases) {
        std::string edited = text;
        const size_t at = edited.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        edited.replace(at, c.from.size(), c.to);
        ZarnelTest::WriteFileBytes(FilePath("Edited.prf"), edited);
        CProfile loaded;
        ASSERT_TRUE(
            loaded.LoadProfile(manager->GetProfilesFolder() + "Edited.prf", manager->GetProfilesFolder() + "None.prf"));
        EXPECT_EQ(loaded.IsCorrupted(), c.corrupted) << c.what;
    }
}

TEST_F(ProfileFileTest, BoolTextTrueReadsAsFalse) {
    auto saved = FilledProfile("Eve");
    saved->SetCustomCursor(true);
    std::string text = saved->ToXML();
    const std::string from = "<Custom_cursor>1</Custom_cursor>";
    text.replace(text.find(from), from.size(), "<Custom_cursor>true</Custom_cursor>");
    ZarnelTest::WriteFileBytes(FilePath("Bool.prf"), text);
    CProfile loaded;
    ASSERT_TRUE(
        loaded.LoadProfile(manager->GetProfilesFolder() + "Bool.prf", manager->GetProfilesFolder() + "None.prf"));
    EXPECT_FALSE(loaded.IsCustomCursor());
    EXPECT_FALSE(loaded.IsCorrupted());
}

// A list field left holding only blanks or NUL bytes (a hand edit, a disk
// that wrote zeros) reads as an empty list; the reader must not look at the
// last character of an empty text.
TEST_F(ProfileFileTest, BlankOrNulOnlyListFieldsReadAsEmptyLists) {
    auto saved = FilledProfile("Gus");
    const std::string text = saved->ToXML();
    // Written as character references too: the XML reader drops text that is
    // only white space, but hands decoded references through.
    const std::string blanks[] = {" ",       "\t\r\n ", std::string(3, '\0'), "&#32;",       "&#x20;&#9;&#13;",
                                  " &#32; ", "&#0;",    "&#32;&#0;&#32;",     "&#32;|&#32;", "|"};
    int index = 0;
    for (const std::string& blank : blanks) {
        std::string edited = text;
        for (const char* key : {"GameContents", "LastObjectives", "EnabledGameContents"}) {
            const std::string open = std::string("<") + key + ">";
            const std::string close = std::string("</") + key + ">";
            const size_t from = edited.find(open);
            ASSERT_NE(from, std::string::npos) << key;
            const size_t to = edited.find(close, from);
            ASSERT_NE(to, std::string::npos) << key;
            edited.replace(from + open.size(), to - from - open.size(), blank);
        }
        const std::string file = "Blank" + std::to_string(index++) + ".prf";
        ASSERT_TRUE(ZarnelTest::WriteFileBytes(FilePath(file), edited));
        CProfile loaded;
        ASSERT_TRUE(loaded.LoadProfile(manager->GetProfilesFolder() + file, manager->GetProfilesFolder() + "None.prf"))
            << index;
        std::vector<std::string> started;
        loaded.GetStartedGameContents(started);
        EXPECT_TRUE(started.empty()) << index;
        EXPECT_FALSE(loaded.IsGameContentEnabled("Content_CE")) << index;
        for (const std::string& objective : loaded.GetLastObjectives())
            EXPECT_NE(objective.find_first_not_of(std::string(" \t\r\n\0|", 6)), std::string::npos) << index;
        EXPECT_EQ(loaded.GetName(), "Gus") << index;
    }
}

// A link planted at a profile file or under one of the temporary names a
// save uses refuses the save with a log line: nothing is written through it
// and the link stays. Once it is gone the save goes through.
TEST_F(ProfileFileTest, LinksPlantedAtProfileFilesOrTheirTemporaryNamesRefuseTheSave) {
    const std::string victim = FilePath("../victim.txt");
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(victim, "untouched"));
    struct Case {
        const char* planted;
        bool transaction;
        const char* refused;  // the file the log line names
    };
    const Case cases[] = {
        {"Profile_01.prf.profile-saving", false, "Profile_01.prf"},
        {"Profile_01_bak.prf.profile-saving", false, "Profile_01_bak.prf"},
        {"Profile_01.prf", false, "Profile_01.prf"},
        {"Profile_02.prf.profile-saving", true, "Profile_02.prf"},
        {"Profile_02_bak.prf", true, "Profile_02_bak.prf"},
        {"ProfilesCommit.lst.tmp", true, "ProfilesCommit.lst"},
    };
    auto saved = FilledProfile("Hal");
    auto save = [&](bool transaction) {
        if (!transaction)
            return saved->SaveToFile("Profile_01.prf", "Profile_01_bak.prf", manager->GetProfilesFolder());
        zk::ProfileFiles::CSaveTransaction group(manager->GetProfilesFolder());
        return saved->SaveToFile("Profile_02.prf", "Profile_02_bak.prf", manager->GetProfilesFolder(), &group) &&
               group.Commit();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.planted);
        const std::string link = FilePath(c.planted);
        std::filesystem::create_directories(std::filesystem::path(link).parent_path());
        std::filesystem::remove(link);
        std::filesystem::create_symlink(victim, link);
        zk::TestSupport::LogCapture log;
        EXPECT_FALSE(save(c.transaction));
        const std::string what =
            std::string(c.refused) == "ProfilesCommit.lst" ? "profile commit record" : "profile file";
        auto normal = [](const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); };
        EXPECT_TRUE(log.Has('e', "Refused to write " + what + " " + normal(FilePath(c.refused)) + ": " + normal(link) +
                                     " is a symbolic link"))
            << (log.Empty() ? "" : log.Entries().back().message);
        EXPECT_EQ(ZarnelTest::ReadFileBytes(victim), "untouched");
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        std::filesystem::remove(link);
        EXPECT_TRUE(save(c.transaction));
    }
    for (const char* name : {"Profile_01.prf", "Profile_01_bak.prf", "Profile_02.prf", "Profile_02_bak.prf"}) {
        EXPECT_FALSE(std::filesystem::is_symlink(FilePath(name))) << name;
        CProfile loaded;
        EXPECT_TRUE(loaded.LoadProfile(FilePath(name), manager->GetProfilesFolder() + "None.prf")) << name;
        EXPECT_EQ(loaded.GetName(), "Hal") << name;
    }
    std::filesystem::remove(victim);
}

TEST_F(ProfileFileTest, SaveNamesFollowTheIndexAndStayInsideTheFolder) {
    struct Case {
        std::string base;
        int32_t index;
        std::string name;
    } cases[] = {
        {"Chapter One", 3, "Save_Chapter_One03"},
        {"Chapter One", 12, "Save_Chapter_One12"},
        {"Chapter One", -1, ""},
        {"../../etc/x", 1, "Save_______etc_x01"},
        {"a:b\\c", 0, "Save_a_b_c00"},
    };
    for (const Case& c : cases) {
        CProfile profile;
        profile.SetSaveDataIndex(c.index);
        EXPECT_EQ(profile.GetSaveName(c.base), c.name) << c.base;
        EXPECT_EQ(profile.GetBackupSaveName(c.base), c.name.empty() ? "" : c.name + "_bak") << c.base;
    }
}

TEST_F(ProfileFileTest, DamagedMainFileFallsBackOnTheBackup) {
    auto good = FilledProfile("Finn");
    const std::string text = good->ToXML();
    auto differentMain = FilledProfile("Finn");
    differentMain->PushProgress("Other", 0.9f);
    std::string hashBroken = differentMain->ToXML();
    const std::string progress = "<GameProgress>2</GameProgress>";
    hashBroken.replace(hashBroken.find(progress), progress.size(), "<GameProgress>7</GameProgress>");
    struct Case {
        const char* what;
        std::string main;
    } cases[] = {
        {"half written", text.substr(0, text.size() / 2)},
        {"garbage", std::string("\x01\xff<root><<<", 11)},
        {"empty", ""},
        {"no element", "<?xml version=\"1.0\"?>\n<!-- nothing here -->\n"},
        {"plain text", "not a profile\n"},
        {"digest mismatch with extra entries", hashBroken},
    };
    for (const Case& c : cases) {
        ZarnelTest::WriteFileBytes(FilePath("Profile_01.prf"), c.main);
        ZarnelTest::WriteFileBytes(FilePath("Profile_01_bak.prf"), text);
        zk::TestSupport::LogCapture log;
        CProfile loaded;
        ASSERT_TRUE(loaded.LoadProfile(manager->GetProfilesFolder() + "Profile_01.prf",
                                       manager->GetProfilesFolder() + "Profile_01_bak.prf"))
            << c.what;
        EXPECT_FALSE(loaded.IsCorrupted()) << c.what;
        ExpectSameRecord(*good, loaded);
        EXPECT_TRUE(
            log.Has('w', "Corrupted profile! fileName:" + manager->GetProfilesFolder() + "Profile_01.prf name:Finn"))
            << c.what;
    }
}

TEST_F(ProfileFileTest, MissingFilesAndDamageWithoutBackup) {
    const std::string folder = manager->GetProfilesFolder();
    CProfile none;
    EXPECT_FALSE(none.LoadProfile(folder + "Profile_05.prf", folder + "Profile_05_bak.prf"));

    auto good = FilledProfile("Gil");
    ZarnelTest::WriteFileBytes(FilePath("Profile_06_bak.prf"), good->ToXML());
    CProfile backupOnly;
    ASSERT_TRUE(backupOnly.LoadProfile(folder + "Profile_06.prf", folder + "Profile_06_bak.prf"));
    EXPECT_FALSE(backupOnly.IsCorrupted());
    EXPECT_EQ(backupOnly.GetName(), "Gil");

    ZarnelTest::WriteFileBytes(FilePath("Profile_07.prf"), "<root><Player_name>Hal</Player_name>");
    zk::TestSupport::LogCapture log;
    CProfile damaged;
    ASSERT_TRUE(damaged.LoadProfile(folder + "Profile_07.prf", folder + "Profile_07_bak.prf"));
    EXPECT_TRUE(damaged.IsCorrupted());
    bool warned = false;
    for (const auto& line : log.Entries()) warned |= line.message.rfind("Corrupted profile! fileName:", 0) == 0;
    EXPECT_TRUE(warned);
}

TEST_F(ProfileFileTest, DamagedSavePackageMarksTheProfileCorrupted) {
    auto profile = FilledProfile("Ida");
    const std::string folder = Folder();
    std::filesystem::create_directories(folder);
    auto writePackage = [&](const std::string& name) {
        zk::CPackageCreator creator(folder + name, "", false, true);
        const std::string bytes = "saved game state";
        ASSERT_TRUE(creator.AddFile(
            zk::MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, "state.bin")));
        ASSERT_TRUE(creator.SavePackage());
    };
    auto flipByte = [&](const std::string& path) {
        std::string bytes = ZarnelTest::ReadFileBytes(path);
        ASSERT_GT(bytes.size(), 20u);
        bytes[bytes.size() / 2] ^= 0x5a;
        ZarnelTest::WriteFileBytes(path, bytes);
    };
    const std::string main = folder + profile->GetSaveName("Main") + ".mor";
    const std::string backup = folder + profile->GetBackupSaveName("Main") + ".mor";

    EXPECT_FALSE(profile->VerifySaves()) << "no save at all is fine";
    writePackage(profile->GetSaveName("Main"));
    EXPECT_FALSE(profile->VerifySaves());
    flipByte(main);
    EXPECT_TRUE(profile->VerifySaves());
    writePackage(profile->GetBackupSaveName("Main"));
    EXPECT_FALSE(profile->VerifySaves()) << "an intact backup stands in";
    flipByte(backup);
    EXPECT_TRUE(profile->VerifySaves());

    ASSERT_TRUE(profile->SaveToFile("Profile_01.prf", "Profile_01_bak.prf", manager->GetProfilesFolder()));
    CProfile loaded;
    ASSERT_TRUE(loaded.LoadProfile(manager->GetProfilesFolder() + "Profile_01.prf",
                                   manager->GetProfilesFolder() + "Profile_01_bak.prf"));
    EXPECT_TRUE(loaded.IsCorrupted());
}

class RecordingMonitor : public zk::IProfileMonitor {
public:
    void OnGameContentStarted(const std::shared_ptr<zk::IProfile>&, const std::string& c) override {
        events.push_back("start " + c);
    }
    void OnGameContentEnded(const std::shared_ptr<zk::IProfile>&, const std::string& c) override {
        events.push_back("end " + c);
    }
    void OnProfilesSaved() override { events.push_back("saved"); }
    void OnProfileDeleted(const std::shared_ptr<zk::IProfile>& p) override {
        events.push_back("deleted " + p->GetName());
    }
    void OnDeletingSave(const std::shared_ptr<zk::IProfile>&, const std::string& c) override {
        events.push_back("deleting " + c);
    }
    void OnActiveProfileChanged(const std::shared_ptr<zk::IProfile>& p) override {
        events.push_back("active " + (p ? p->GetName() : std::string("none")));
    }
    void OnDifficultyChanged(const std::shared_ptr<zk::IProfile>&, int32_t d) override {
        events.push_back("difficulty " + std::to_string(d));
    }
    std::vector<std::string> events;
};

TEST_F(ProfileFileTest, StartingAndEndingContentsNotifyAndResetProgress) {
    auto monitor = std::make_shared<RecordingMonitor>();
    manager->AddMonitor(monitor);
    auto profile = std::make_shared<CProfile>();
    profile->StartGameContent("Main");
    profile->PushProgress("Main", 0.1f);
    profile->StartGameContent("Main");  // already started: keeps progress
    EXPECT_EQ(profile->GetGameProgress("Main"), 1);
    profile->EndGameContent("Never");  // never started: nothing
    profile->EndGameContent("Main");
    profile->StartGameContent("Main");  // ended: starts over
    EXPECT_EQ(profile->GetGameProgress("Main"), 0);
    profile->SetDifficulty(2);
    profile->SetDifficulty(2);
    EXPECT_EQ(monitor->events, (std::vector<std::string>{"start Main", "end Main", "start Main", "difficulty 2"}));
}

// Records what the profile reports, in order.
class RecordingReporter : public zk::IEventReporter {
public:
    void ReportVoiceOversEnabledChanged(bool enabled) override {
        events.push_back("voiceovers " + std::to_string(enabled));
    }
    void ReportLeftHandedModeChanged(bool enabled) override {
        events.push_back("lefthanded " + std::to_string(enabled));
    }
    void ReportDifficultyChanged(int difficulty) override {
        events.push_back("difficulty " + std::to_string(difficulty));
    }
    std::vector<std::string> events;
};

// Settings changes reach the game event reporter, only when a value really
// changes; without a reporter they are simply stored.
TEST_F(ProfileFileTest, SettingChangesAreReportedWhenTheyChange) {
    auto profile = std::make_shared<CProfile>();
    profile->SetDifficulty(1);  // no reporter yet
    auto reporter = std::make_shared<RecordingReporter>();
    zk::SetEventReporter(reporter);
    profile->SetDifficulty(2);
    profile->SetDifficulty(2);
    profile->SetVoiceoversEnabled(false);
    profile->SetVoiceoversEnabled(false);
    profile->SetLeftHandedMode(true);
    profile->SetLeftHandedMode(false);
    zk::SetEventReporter(nullptr);
    profile->SetLeftHandedMode(true);
    EXPECT_EQ(reporter->events,
              (std::vector<std::string>{"difficulty 2", "voiceovers 0", "lefthanded 1", "lefthanded 0"}));
    EXPECT_EQ(profile->GetDifficulty(), 2);
    EXPECT_FALSE(profile->AreVoiceoversEnabled());
    EXPECT_TRUE(profile->IsLeftHandedMode());
}

TEST_F(ProfileFileTest, TutorialGroupsAndDifficultyPresets) {
    // The catalogue lives in a hierarchy, as in a project file: two easier
    // levels before the hard one give it rank 2.
    std::shared_ptr<zk::CHierarchy> catalogue = zk::CMorl::Morl()->CreateHierarchy(false, false);
    auto make = [&](const zk::ClassTypeInfoPtr& type, const std::string& name, const zk::HierarchyObjectPtr& parent) {
        zk::CHierarchyObject* made = zk::CHierarchyObject::From(catalogue->CreateObject(type, name, parent));
        return made ? made->GetSelf() : nullptr;
    };
    auto settings = zk::rtti_pointer_cast<zk::CProject_DifficultySettings>(
        make(zk::CProject_DifficultySettings::GetStaticTypeInfo(), "Difficulty", catalogue->GetRoot()));
    ASSERT_TRUE(settings);
    auto groups = make(zk::CGroup::GetStaticTypeInfo(), "Tutorial Groups", settings->GetObjectSelf());
    make(zk::CTutorialGroup::GetStaticTypeInfo(), "Inventory", zk::rtti_pointer_cast<zk::CHierarchyObject>(groups));
    make(zk::CTutorialGroup::GetStaticTypeInfo(), "Map", zk::rtti_pointer_cast<zk::CHierarchyObject>(groups));
    auto levels = make(zk::CGroup::GetStaticTypeInfo(), "Predefined Difficulty Settings", settings->GetObjectSelf());
    const auto levelType = zk::CPredefinedGameDifficulty::GetStaticTypeInfo();
    make(levelType, "Easy", zk::rtti_pointer_cast<zk::CHierarchyObject>(levels));
    make(levelType, "Normal", zk::rtti_pointer_cast<zk::CHierarchyObject>(levels));
    auto hard = zk::rtti_pointer_cast<zk::CPredefinedGameDifficulty>(
        make(levelType, "Hard", zk::rtti_pointer_cast<zk::CHierarchyObject>(levels)));
    ASSERT_TRUE(hard);
    hard->GetParameters().MGDifficulty = 0.9f;
    hard->GetParameters().TutorialEnabled = false;
    ASSERT_TRUE(settings->FindProperty("Default Difficulty", "")->SetGuid(*hard->GetGuid()));
    settings->OnLoad();
    project->RegisterDifficultySettings(settings);

    auto profile = std::make_shared<CProfile>();
    EXPECT_FLOAT_EQ(profile->GetMinigameDifficulty(), 0.9f);
    EXPECT_EQ(profile->GetDifficultyPreset(), hard);
    EXPECT_EQ(profile->GetDifficultyPresetIndex(), 2);
    profile->SkipTutorialGroup("Map");
    profile->SkipTutorialGroup("Unknown");
    EXPECT_TRUE(profile->IsTutorialGroupSkipped("Map"));
    EXPECT_FALSE(profile->IsTutorialGroupSkipped("Inventory"));
    EXPECT_FALSE(profile->IsTutorialGroupSkipped("Unknown"));
    // Tutorials off: a fresh content skips the default group.
    profile->StartGameContent("Main");
    EXPECT_TRUE(profile->IsTutorialGroupSkipped("DEFAULT"));

    profile->SetName("Jo");
    profile->SetSaveDataIndex(1);
    ASSERT_TRUE(profile->SaveToFile("Profile_01.prf", "Profile_01_bak.prf", manager->GetProfilesFolder()));
    CProfile loaded;
    ASSERT_TRUE(loaded.LoadProfile(manager->GetProfilesFolder() + "Profile_01.prf",
                                   manager->GetProfilesFolder() + "Profile_01_bak.prf"));
    EXPECT_TRUE(loaded.IsTutorialGroupSkipped("Map"));
    EXPECT_FALSE(loaded.IsTutorialGroupSkipped("Inventory"));
    EXPECT_EQ(loaded.GetDifficultyPreset(), hard);
    EXPECT_FALSE(loaded.GetDifficultyParameters().TutorialEnabled);
    hard.reset();
    settings.reset();
    catalogue->Finalize();
    EXPECT_FALSE(project->GetDifficultySettings()) << "the project keeps only a weak reference";
}

}  // namespace
}  // namespace proftest
