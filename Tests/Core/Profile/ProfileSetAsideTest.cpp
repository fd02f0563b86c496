// Damaged profiles removed from the list keep their files: the profile file,
// its backup and its save packages are renamed aside as ".corrupt" in the
// profiles folder before the save renumbers the others, and an older copy
// of that name is never replaced. Sound profiles are still deleted.

#include "Tests/Core/Profile/ProfileTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace proftest {
namespace {

using ProfileSetAsideTest = ProfilesWorld;

std::vector<std::string> ListedNames(zk::CProfileManager& manager) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < manager.GetProfileCount(); ++i) names.push_back(manager.GetProfile(i)->GetName());
    return names;
}

// The names in the folder that end in ".corrupt", sorted.
std::vector<std::string> SetAsideNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 8 && name.compare(name.size() - 8, 8, ".corrupt") == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(ProfileSetAsideTest, DamagedProfilesGoAsideBeforeTheOthersAreRenumbered) {
    manager->CreateDefaultProfile();
    for (const char* name : {"Dan", "Cat", "Bob", "Amy"}) ASSERT_TRUE(manager->CreateNewProfile(name, false));
    ASSERT_EQ(ListedNames(*manager), (std::vector<std::string>{"Amy", "Bob", "Cat", "Dan"}));
    // The first and third are damaged beyond their backups.
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"Profile_01.prf", "garbage one"},   {"Profile_01_bak.prf", "garbage one bak"},
        {"Profile_03.prf", "<garbage three"}, {"Profile_03_bak.prf", "garbage three bak"}};
    for (const auto& [file, bytes] : damaged) ASSERT_TRUE(ZarnelTest::WriteFileBytes(FilePath(file), bytes));

    Start({});
    ASSERT_TRUE(manager->LoadProfiles());
    ASSERT_EQ(manager->GetProfileCount(), 4);
    std::vector<std::shared_ptr<zk::IProfile>> corrupted;
    for (int32_t i = 0; i < manager->GetProfileCount(); ++i)
        if (manager->GetProfile(i)->IsCorrupted()) corrupted.push_back(manager->GetProfile(i));
    ASSERT_EQ(corrupted.size(), 2u);
    for (const auto& profile : corrupted) ASSERT_TRUE(manager->DeleteProfile(profile));

    EXPECT_EQ(ListedNames(*manager), (std::vector<std::string>{"Bob", "Dan"}));
    EXPECT_EQ(SetAsideNames(Folder()),
              (std::vector<std::string>{"Profile_01.prf.corrupt", "Profile_01_bak.prf.corrupt",
                                        "Profile_03.prf.corrupt", "Profile_03_bak.prf.corrupt"}));
    for (const auto& [file, bytes] : damaged)
        EXPECT_EQ(ZarnelTest::ReadFileBytes(FilePath(file + ".corrupt")), bytes) << file;
    EXPECT_FALSE(std::filesystem::exists(FilePath("Profile_03.prf")));
    EXPECT_FALSE(std::filesystem::exists(FilePath("Profile_04.prf")));

    Start({});
    ASSERT_TRUE(manager->LoadProfiles());
    EXPECT_EQ(ListedNames(*manager), (std::vector<std::string>{"Bob", "Dan"}));
    for (int32_t i = 0; i < manager->GetProfileCount(); ++i)
        EXPECT_FALSE(manager->GetProfile(i)->IsCorrupted()) << i;
}

TEST_F(ProfileSetAsideTest, AnEarlierSetAsideCopyIsNeverReplaced) {
    manager->CreateDefaultProfile();
    ASSERT_TRUE(manager->CreateNewProfile("Eve", false));
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(FilePath("Profile_01.prf"), "second damage"));
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(FilePath("Profile_01_bak.prf"), "second damage bak"));
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(FilePath("Profile_01.prf.corrupt"), "first damage"));
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(FilePath("Profile_01.prf.1.corrupt"), "first damage again"));

    Start({});
    ASSERT_TRUE(manager->LoadProfiles());
    ASSERT_EQ(manager->GetProfileCount(), 1);
    ASSERT_TRUE(manager->GetProfile(0)->IsCorrupted());
    ASSERT_TRUE(manager->DeleteProfile(manager->GetProfile(0)));

    EXPECT_EQ(ZarnelTest::ReadFileBytes(FilePath("Profile_01.prf.corrupt")), "first damage");
    EXPECT_EQ(ZarnelTest::ReadFileBytes(FilePath("Profile_01.prf.1.corrupt")), "first damage again");
    EXPECT_EQ(ZarnelTest::ReadFileBytes(FilePath("Profile_01.prf.2.corrupt")), "second damage");
    EXPECT_EQ(ZarnelTest::ReadFileBytes(FilePath("Profile_01_bak.prf.corrupt")), "second damage bak");
    EXPECT_FALSE(std::filesystem::exists(FilePath("Profile_01.prf")));
}

// A damaged file that cannot be moved (every ".corrupt" name for it taken)
// is never written over: the saves refuse until it has gone aside.
TEST_F(ProfileSetAsideTest, ADamagedFileThatCannotMoveHoldsTheSavesBack) {
    manager->CreateDefaultProfile();
    for (const char* name : {"Bob", "Amy"}) ASSERT_TRUE(manager->CreateNewProfile(name, false));
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(FilePath("Profile_01.prf"), "damaged amy"));
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(FilePath("Profile_01_bak.prf"), "damaged amy bak"));
    std::vector<std::string> blockers = {"Profile_01.prf.corrupt"};
    for (int n = 1; n < 1000; ++n) blockers.push_back("Profile_01.prf." + std::to_string(n) + ".corrupt");
    for (const std::string& blocker : blockers) ASSERT_TRUE(ZarnelTest::WriteFileBytes(FilePath(blocker), "older"));

    Start({});
    ASSERT_TRUE(manager->LoadProfiles());
    ASSERT_EQ(manager->GetProfileCount(), 2);
    ASSERT_TRUE(manager->GetProfile(0)->IsCorrupted());
    ASSERT_TRUE(manager->DeleteProfile(manager->GetProfile(0)));
    EXPECT_EQ(ListedNames(*manager), (std::vector<std::string>{"Bob"}));
    EXPECT_EQ(ZarnelTest::ReadFileBytes(FilePath("Profile_01.prf")), "damaged amy") << "not written over";
    EXPECT_FALSE(manager->SaveProfiles());
    EXPECT_EQ(ZarnelTest::ReadFileBytes(FilePath("Profile_01.prf")), "damaged amy");

    // A name freed: the next save moves the file aside, then writes.
    std::filesystem::remove(FilePath("Profile_01.prf.500.corrupt"));
    EXPECT_TRUE(manager->SaveProfiles());
    EXPECT_EQ(ZarnelTest::ReadFileBytes(FilePath("Profile_01.prf.500.corrupt")), "damaged amy");
    EXPECT_EQ(ZarnelTest::ReadFileBytes(FilePath("Profile_01_bak.prf.corrupt")), "damaged amy bak");
    EXPECT_NE(ZarnelTest::ReadFileBytes(FilePath("Profile_01.prf")).find("Bob"), std::string::npos);
    Start({});
    ASSERT_TRUE(manager->LoadProfiles());
    EXPECT_EQ(ListedNames(*manager), (std::vector<std::string>{"Bob"}));
}

TEST_F(ProfileSetAsideTest, DamagedSavesGoAsideWithTheirProfileAndSoundOnesAreDeleted) {
    manager->CreateDefaultProfile();
    auto sound = manager->CreateNewProfile("Sam", false);
    auto broken = std::dynamic_pointer_cast<zk::CProfile>(manager->CreateNewProfile("Rex", false));
    ASSERT_TRUE(sound && broken);
    sound->StartGameContent("Main");
    broken->StartGameContent("Main");
    ASSERT_TRUE(manager->SaveProfiles());
    const std::string soundSave = sound->GetSaveName("Main") + ".mor";
    const std::string brokenSave = broken->GetSaveName("Main") + ".mor";
    const std::string brokenBackup = broken->GetBackupSaveName("Main") + ".mor";
    ASSERT_NE(soundSave, brokenSave);
    // Rex's save and its backup exist and are damaged: Rex reads as damaged.
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(FilePath(brokenSave), "not a package"));
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(FilePath(brokenBackup), "not a package either"));
    const std::string rexFile = ZarnelTest::ReadFileBytes(FilePath("Profile_01.prf"));
    ASSERT_NE(rexFile.find("Rex"), std::string::npos);

    Start({});
    ASSERT_TRUE(manager->LoadProfiles());
    ASSERT_EQ(ListedNames(*manager), (std::vector<std::string>{"Rex", "Sam"}));
    ASSERT_TRUE(manager->GetProfile(0)->IsCorrupted());
    ASSERT_FALSE(manager->GetProfile(1)->IsCorrupted());
    // Sam's save comes after the check of the saves at load.
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(FilePath(soundSave), "Sam's save"));
    ASSERT_TRUE(manager->DeleteProfile(manager->GetProfile(0)));
    EXPECT_EQ(ZarnelTest::ReadFileBytes(FilePath(brokenSave + ".corrupt")), "not a package");
    EXPECT_EQ(ZarnelTest::ReadFileBytes(FilePath(brokenBackup + ".corrupt")), "not a package either");
    EXPECT_EQ(ZarnelTest::ReadFileBytes(FilePath("Profile_01.prf.corrupt")), rexFile);
    EXPECT_NE(ZarnelTest::ReadFileBytes(FilePath("Profile_01.prf")).find("Sam"), std::string::npos);

    // A sound profile is deleted with its saves, nothing set aside.
    const std::vector<std::string> before = SetAsideNames(Folder());
    ASSERT_TRUE(manager->DeleteProfile(manager->GetProfile(0)));
    EXPECT_FALSE(std::filesystem::exists(FilePath(soundSave)));
    EXPECT_FALSE(std::filesystem::exists(FilePath("Profile_01.prf")));
    EXPECT_EQ(SetAsideNames(Folder()), before);
}

}  // namespace
}  // namespace proftest
