// The options dialog's music bar on the music heard: a song of a map file
// plays through the audio device's manual output, and the level of what the
// mixer puts out follows the bar. And the dialog where nothing it changes
// exists: no project, no profile, no managers, no renderer and no host.

#include "Tests/Core/Audio/MusicTestSupport.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <gtest/gtest.h>

namespace optionstest {
namespace {

using musictest::MusicMap;
using musictest::MusicRig;

template <class T>
std::shared_ptr<T> MakeIn(zk::CHierarchy& hierarchy, const std::string& name, const zk::HierarchyObjectPtr& parent) {
    zk::CHierarchyObject* made =
        zk::CHierarchyObject::From(hierarchy.CreateObject(T::GetStaticTypeInfo(), name, parent));
    return made ? zk::rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

TEST(OptionsMusic, TheMusicBarScalesThePlayingSongsLevel) {
    MusicMap map;
    const int song = map.Song("Tune", "tune.wav");
    map.Playlist("Calm", {map.Link("CalmTune", song)}, {});
    MusicRig rig({{"tune.wav", musictest::AsText(musictest::ChannelWave(6.0f, 0))}}, map);
    ASSERT_TRUE(rig.Ready());
    zk::CHierarchy& hierarchy = rig.Hierarchy();
    zk::HierarchyObjectPtr root = hierarchy.GetRoot();
    auto options = MakeIn<zk::COptionsDialog>(hierarchy, "Options", root);
    ASSERT_TRUE(options);
    auto bar = MakeIn<zk::CScrollBar>(hierarchy, "MusicBar", options->GetObjectSelf());
    options->m_MusicVolumeScrollbar = bar;
    options->OnLoad();
    auto& music = rig.Manager();
    music.SetPlaylist(rig.Playlist("Calm"), false, false);
    music.Play();
    for (double level : rig.Run(3).left) EXPECT_NEAR(level, musictest::kLevel, 2.0);
    for (const float volume : {0.5f, 0.2f, 1.0f, 0.0f}) {
        bar->SetValue(volume);
        EXPECT_FLOAT_EQ(music.GetVolume(), volume);
        // The mixer works in hundredths of a decibel.
        for (double level : rig.Run(3).left)
            EXPECT_NEAR(level, musictest::kLevel * volume, 0.002 * musictest::kLevel) << volume;
    }
}

TEST(OptionsBadInput, WithNothingToChangeEveryStepIsSkipped) {
    // No profile manager, no managers, no renderer and no host to reach.
    zk::CProfileManager::DestroyInstance();
    ASSERT_FALSE(zk::CProfileManager::GetInstance());
    ASSERT_FALSE(zk::CMusicManager::GetInstance());
    ASSERT_FALSE(zk::CSoundManager::GetInstance());
    zk::IHost* previousHost = zk::GetHost();
    zk::SetHost(nullptr);
    std::shared_ptr<zk::IGfxRenderer> previousRenderer = zk::GetRenderer();
    zk::SetRenderer(nullptr);
    std::shared_ptr<zk::CHierarchy> hierarchy = zk::CMorl::Morl()->CreateHierarchy(false, false);
    zk::HierarchyObjectPtr root = hierarchy->CreateObject("CHierarchyRoot", "Loose", {});
    auto options = MakeIn<zk::COptionsDialog>(*hierarchy, "Options", root);
    ASSERT_TRUE(options);
    auto music = MakeIn<zk::CScrollBar>(*hierarchy, "MusicBar", options->GetObjectSelf());
    auto sound = MakeIn<zk::CScrollBar>(*hierarchy, "SoundBar", options->GetObjectSelf());
    auto gamma = MakeIn<zk::CScrollBar>(*hierarchy, "GammaBar", options->GetObjectSelf());
    auto fullscreen = MakeIn<zk::CCheckbox>(*hierarchy, "FullscreenBox", options->GetObjectSelf());
    options->m_MusicVolumeScrollbar = music;
    options->m_SoundVolumeScrollbar = sound;
    options->m_GammaScrollbar = gamma;
    options->m_FullscreenCheckbox = fullscreen;
    options->m_ChangeDifficultyButton = MakeIn<zk::CWidget>(*hierarchy, "ChangeDifficulty", options->GetObjectSelf());
    zk::TestSupport::LogCapture log;
    options->OnLoad();
    options->Show();
    music->SetValue(0.5f);
    sound->SetValue(0.5f);
    gamma->SetValue(0.5f);
    EXPECT_FLOAT_EQ(music->GetValue(), 0.5f);
    for (const bool on : {true, false}) {
        options->OnCursorChecked(on);
        options->OnDifficultyChecked(on);
        options->OnVoiceoversChecked(on);
        options->OnFullscreenChecked(on);
        options->OnTutorialEnabledChecked(on);
        options->OnLeftHandedChecked(on);
        options->OnHDChecked(on);
        options->OnGamepadVibrationsChecked(on);
        options->OnSetAspectCorrectionChecked(on);
    }
    options->OnVoiceoversVolumeSteady();
    options->OnResetGamma();
    options->OnAcceptGamma();
    options->OnCancelGamma();
    options->OnResetSettings();
    options->UpdateDifficulty();
    options->OnCancelDificultyDialog();
    options->OnAccept();
    options->Cancel();
    options->Update(0.05f);
    // The messages come all the same; what needs a project did nothing.
    EXPECT_TRUE(log.Has('m', "Custom cursor enabled: 1"));
    EXPECT_TRUE(log.Has('m', "Difficulty changed to: 2"));
    EXPECT_FALSE(log.Has('m', "Switching fullscreen failed"));
    EXPECT_FALSE(log.Has('m', "Fullscreen aspect correction not supported!"));
    // Without managers and renderer the snapshot keeps its first values
    // (gamma: what the gamma dialog's accept took from its bar), and the
    // reset's new snapshot puts the bars there.
    EXPECT_FLOAT_EQ(options->GetSavedMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(options->GetSavedGamma(), 0.5f);
    EXPECT_FLOAT_EQ(gamma->GetValue(), 0.5f);
    EXPECT_FLOAT_EQ(music->GetValue(), 0.0f);
    EXPECT_EQ(options->GetSavedDifficultyLevel(), 0);
    EXPECT_FALSE(fullscreen->IsChecked());
    hierarchy->Finalize();
    zk::SetRenderer(previousRenderer);
    zk::SetHost(previousHost);
}

TEST(OptionsBadInput, InAToolHierarchyNothingIsConnectedAndUpdateChangesNothing) {
    std::shared_ptr<zk::CHierarchy> hierarchy = zk::CMorl::Morl()->CreateHierarchy(true, false);
    ASSERT_TRUE(hierarchy && hierarchy->IsToolHierarchy());
    zk::HierarchyObjectPtr root = hierarchy->CreateObject("CHierarchyRoot", "Editing", {});
    auto options = MakeIn<zk::COptionsDialog>(*hierarchy, "Options", root);
    ASSERT_TRUE(options);
    auto sound = MakeIn<zk::CScrollBar>(*hierarchy, "SoundBar", options->GetObjectSelf());
    auto fullscreen = MakeIn<zk::CCheckbox>(*hierarchy, "FullscreenBox", options->GetObjectSelf());
    sound->SetRange(0.0f, 100.0f);
    options->m_SoundVolumeScrollbar = sound;
    options->m_FullscreenCheckbox = fullscreen;
    fullscreen->SetChecked(true);
    options->OnLoad();
    // A trigger nothing connects to may not exist at all.
    std::shared_ptr<zk::CTrigger> change = sound->FindTrigger("On change value");
    EXPECT_EQ(change ? change->GetConnectionCount() : 0u, 0u);
    // The designer's range stays as edited.
    EXPECT_FLOAT_EQ(sound->GetMaxValue(), 100.0f);
    options->Update(0.05f);
    EXPECT_TRUE(fullscreen->IsChecked());
    hierarchy->Finalize();
}

}  // namespace
}  // namespace optionstest
