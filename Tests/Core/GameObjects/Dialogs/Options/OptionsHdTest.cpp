// The options dialog's HD choice over a build's real load information
// ("loadinfo.morlbin", written the way the build tools write it and read
// back from its file): the box shows only when a resource set of the build
// is high resolution, the choice is stored only when the device's "HD" row
// allows it (else the box goes back and the can't-enable notice shows), the
// restart notice shows while the choice differs from the HD state in use,
// and the choice reaches the global profile under "HD" when OK saves.

#include "Tests/Core/GameObjects/Dialogs/Options/OptionsGame.h"

#include "Core/Source/BuildSettings/BuildSettings_Build.h"
#include "Core/Source/BuildSystem/LoadInfo.h"
#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Tests/Support/Core/LoadInfoBytes.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

namespace optionstest {
namespace {

// "loadinfo.morlbin" of a build "release": a set for the running device
// and, when asked, a set for a high-resolution device type.
std::string BuildLoadInfoBytes(const std::string& device, bool hdSet) {
    std::vector<std::string> names = {"sd"};
    std::vector<std::string> devices = {device};
    if (hdSet) {
        names.insert(names.begin(), "hd");
        devices.insert(devices.begin(), "windows_1080p");
    }
    return ZarnelTest::MakeLoadInfoBytes(names, [&devices](size_t i, zk::CBuildSettings_ResourcesSet& set) {
        set.m_SupportedDevices = {devices[i]};
    });
}

// The build's load information written to its file and read by the engine
// root, and the running device's "HD" row, for one test; both go back.
class BuildInForce {
public:
    BuildInForce(bool hdSet, const char* deviceHD) : m_Folder("zarnel-options-build") {
        zk::CMorl* root = zk::CMorl::Instance();
        if (!root) return;
        m_Previous = root->GetDeviceTypeInfo();
        // The running device, with its "HD" row.
        std::shared_ptr<zk::IDeviceTypeInfo> device = zk::CreateDeviceTypeInfo(0, "windows", "Windows", {}, 0);
        device->SetValue("HD", deviceHD);
        root->SetDeviceTypeInfo(device);
        m_Set = true;
        const std::string path = m_Folder.Write("loadinfo.morlbin", BuildLoadInfoBytes("windows", hdSet));
        const std::string bytes = ZarnelTest::ReadFileBytes(path);
        // The engine's load information, read from the build's file.
        m_PreviousLoadInfo = zk::GetLoadInfo(false);
        auto loadInfo = std::make_shared<zk::CLoadInfo>();
        zk::SetBuildServices(loadInfo, zk::GetAtlasManager());
        m_Loaded = !bytes.empty() && loadInfo->LoadFromStream(ZarnelTest::LoadInfoReaderOf(bytes));
    }
    ~BuildInForce() {
        if (!m_Set) return;
        zk::CMorl* root = zk::CMorl::Instance();
        zk::SetBuildServices(m_PreviousLoadInfo, zk::GetAtlasManager());
        root->SetDeviceTypeInfo(m_Previous);
    }
    BuildInForce(const BuildInForce&) = delete;
    BuildInForce& operator=(const BuildInForce&) = delete;
    bool Loaded() const { return m_Loaded; }

private:
    ZarnelTest::TempFolder m_Folder;
    std::shared_ptr<zk::IDeviceTypeInfo> m_Previous;
    std::shared_ptr<zk::ILoadInfo> m_PreviousLoadInfo;
    bool m_Set = false;
    bool m_Loaded = false;
};

uint32_t HdConnections(OptionsGame& game) {
    std::shared_ptr<zk::CTrigger> trigger = game.Get<zk::CCheckbox>("HDBox")->FindTrigger("OnCheckboxToggled");
    return trigger ? trigger->GetConnectionCount() : 0u;
}

TEST(OptionsHd, WithoutAnHdResourceSetTheBoxIsHiddenAndUnconnected) {
    BuildInForce build(false, "1");
    ASSERT_TRUE(build.Loaded());
    OptionsGame game;
    ASSERT_TRUE(game.project);
    EXPECT_FALSE(zk::COptionsDialog::IsHDAvailable());
    EXPECT_FALSE(zk::COptionsDialog::CanEnableHD());
    EXPECT_FALSE(game.Get<zk::CCheckbox>("HDBox")->IsVisible());
    EXPECT_EQ(HdConnections(game), 0u);
}

TEST(OptionsHd, TheDeviceRowAllowsTheChoiceAndOkSavesItUnderHd) {
    BuildInForce build(true, "1");
    ASSERT_TRUE(build.Loaded());
    OptionsGame game;
    ASSERT_TRUE(game.project && game.host.Created());
    ASSERT_TRUE(zk::COptionsDialog::IsHDAvailable());
    ASSERT_TRUE(zk::COptionsDialog::CanEnableHD());
    auto manager = zk::CProfileManager::GetInstance();
    manager->SetHDEnabled(false);
    ASSERT_TRUE(manager->SaveProfiles());
    const std::string globalFile = game.world.ProfilesFolder() + "/GlobalProfile.prf";
    EXPECT_NE(ZarnelTest::ReadFileBytes(globalFile).find("<HD>0</HD>"), std::string::npos);
    ASSERT_TRUE(game.ShowOptions());
    EXPECT_TRUE(game.Get<zk::CCheckbox>("HDBox")->IsVisible());
    EXPECT_EQ(HdConnections(game), 1u);
    // The engine runs without HD: no restart needed yet.
    ASSERT_FALSE(zk::CMorl::Instance()->IsHDEnabled());
    EXPECT_FALSE(game.Get<zk::CWidget>("RestartInfo")->IsVisible());
    game.SdlClick("HDBox");
    EXPECT_TRUE(manager->IsHDEnabled());
    EXPECT_TRUE(game.Get<zk::CWidget>("RestartInfo")->IsVisible());
    game.SdlClick("OKButton");
    game.HostFrames(6);
    EXPECT_NE(ZarnelTest::ReadFileBytes(globalFile).find("<HD>1</HD>"), std::string::npos);
}

TEST(OptionsHd, ADeviceWithoutTheHdRowPutsTheBoxBackAndShowsTheNotice) {
    BuildInForce build(true, "0");
    ASSERT_TRUE(build.Loaded());
    OptionsGame game;
    ASSERT_TRUE(game.project && game.host.Created());
    ASSERT_TRUE(zk::COptionsDialog::IsHDAvailable());
    ASSERT_FALSE(zk::COptionsDialog::CanEnableHD());
    auto manager = zk::CProfileManager::GetInstance();
    manager->SetHDEnabled(false);
    ASSERT_TRUE(game.ShowOptions());
    game.SdlClick("HDBox");
    game.HostFrames(6);
    EXPECT_FALSE(manager->IsHDEnabled());
    EXPECT_FALSE(game.Get<zk::CCheckbox>("HDBox")->IsChecked());
    EXPECT_EQ(game.TopDialogName(), "NoHD");
}

}  // namespace
}  // namespace optionstest
