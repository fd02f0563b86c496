#include "Tests/Core/GameObjects/Diary/Diary/DiaryPanelWorld.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Core/Source/GameObjects/Diary/DiaryPage.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/InventoryBar.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <set>

namespace diarypaneltest {

namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;

template <class T>
std::shared_ptr<T> MakeUnder(FileBuilder& map, const std::string& name, zk::CHierarchyObject& parent) {
    return map.Add<T>(name, parent.GetObjectSelf());
}

// A track of the scenario on the target's property.
std::shared_ptr<zk::CTrack> AddPanelTrack(FileBuilder& map, zk::CScenario& scenario, const std::string& name,
                                          zk::CHierarchyObject& target, const std::string& property) {
    std::shared_ptr<zk::CTrack> track = MakeUnder<zk::CTrack>(map, name, scenario);
    EXPECT_TRUE(track) << name;
    if (!track) return track;
    track->SetObject(*target.GetGuid());
    track->FindProperty("Property", "")->SetString(property);
    return track;
}

template <class K>
std::shared_ptr<K> AddPanelKey(FileBuilder& map, zk::CTrack& track, float time) {
    std::shared_ptr<K> key = MakeUnder<K>(map, "Key_" + std::to_string(track.GetChildCount()), track);
    EXPECT_TRUE(key) << track.GetName();
    if (key) key->SetTimeOffset(time);
    return key;
}

void AddAlphaKeys(FileBuilder& map, zk::CTrack& track, float seconds, float from, float to) {
    for (const auto& [time, alpha] : {std::pair{0.0f, from}, std::pair{seconds, to}})
        if (auto key = AddPanelKey<zk::CKeyColor>(map, track, time))
            key->FindProperty("Color", "")->SetColor(zk::color{1.0f, 1.0f, 1.0f, alpha});
}

void AddVisibleKey(FileBuilder& map, zk::CTrack& track, float time, bool visible) {
    if (auto key = AddPanelKey<zk::CKeyBool>(map, track, time)) key->FindProperty("State", "")->SetBool(visible);
}

// The diary's fade in (shown at once) and fade out (hidden at the end).
std::shared_ptr<zk::CScenario> AddDiaryFade(FileBuilder& map, const std::string& name, zk::CHierarchyObject& scene,
                                            zk::CDiary& diary, bool in) {
    std::shared_ptr<zk::CScenario> scenario = MakeUnder<zk::CScenario>(map, name, scene);
    if (!scenario) return scenario;
    const float seconds = in ? 0.3f : 0.2f;
    if (auto visible = AddPanelTrack(map, *scenario, "Visible", diary, "Visible"))
        for (float time : {0.0f, seconds}) AddVisibleKey(map, *visible, time, in || time == 0.0f);
    if (auto alpha = AddPanelTrack(map, *scenario, "Color", diary, "Color"))
        AddAlphaKeys(map, *alpha, seconds, in ? 0.0f : 1.0f, in ? 1.0f : 0.0f);
    return scenario;
}

void AddDiaryButton(FileBuilder& map, const std::string& name, const zk::vec2& at, zk::CHierarchyObject& scene,
                    zk::CDiary& diary) {
    auto button = AddPlaced<zk::CDiaryButton>(map, name, scene.GetObjectSelf(), at, {100.0f, 60.0f});
    ASSERT_TRUE(button) << name;
    button->FindProperty("Plays mechanics sounds", "")->SetBool(true);
    button->m_OpenDiaryScenario = AddDiaryFade(map, name + "Open", scene, diary, true);
    button->m_CloseDiaryScenario = AddDiaryFade(map, name + "Close", scene, diary, false);
    auto glow = AddPlaced<zk::CWidget>(map, name + "Glow", button->GetObjectSelf(), {0.0f, 0.0f}, {10.0f, 10.0f});
    auto star = AddPlaced<zk::CWidget>(map, name + "Star", button->GetObjectSelf(), {90.0f, 0.0f}, {10.0f, 10.0f});
    const auto run = [&](const char* suffix, zk::CWidget& target) {
        return projecttest::AddWidthRun(map, name + suffix, scene.GetObjectSelf(), target, 0.15f);
    };
    button->m_HighlightEnableScenario = run("GlowOn", *glow);
    button->m_HighlightDisableScenario = run("GlowOff", *glow);
    button->m_NewContentEnableScenario = run("NewOn", *star);
    button->m_NewContentDisableScenario = run("NewOff", *star);
    for (const char* event : {"OnDiaryShow", "OnDiaryHide"})
        projecttest::AddLogNote(map, std::string(event) + "_Note", button->GetObjectSelf(), name + " " + event);
}

void AddDiaryTab(FileBuilder& map, const std::string& name, zk::CDiary& diary, const std::vector<std::string>& pages,
                 bool shown) {
    auto tab = AddPlaced<zk::CDiaryTab>(map, name, diary.GetObjectSelf(), {0.0f, 0.0f}, {824.0f, 500.0f});
    ASSERT_TRUE(tab) << name;
    tab->SetVisible(shown);
    for (const std::string& page : pages)
        AddPlaced<zk::CDiaryPage>(map, page, tab->GetObjectSelf(), {20.0f, 20.0f}, {780.0f, 460.0f});
    auto marker = AddPlaced<zk::CWidget>(map, name + "Mark", tab->GetObjectSelf(), {0.0f, 0.0f}, {10.0f, 10.0f});
    tab->m_ContentChangedScenario = projecttest::AddWidthRun(map, name + "News", diary.GetObjectSelf(), *marker, 0.15f);
}

void LayOutDiaryPanel(projecttest::MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    projecttest::AddMechanicsSounds(layout.file, {{"Diary open", "diary_open.snd"},
                                                  {"Diary close", "diary_close.snd"},
                                                  {"Button_Click", "click.snd"}});
    ZarnelTest::WriteFileBytes(layout.folder + "/tone.wav", audiotest::SquareWave(0.1f, 40, 9000));
    for (const char* file : {"diary_open.snd", "diary_close.snd", "click.snd"})
        ZarnelTest::WriteFileBytes(layout.folder + "/" + file,
                                   "<Sound><CSample><CSampleFile FileName=\"tone.wav\"/></CSample></Sound>");

    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "Level1Scene");
    auto diary = AddPlaced<zk::CDiary>(map, "Diary", scene->GetObjectSelf(), {200.0f, 0.0f}, {824.0f, 600.0f});
    ASSERT_TRUE(diary);
    diary->SetTextureName("");
    diary->SetAlpha(1.0f);
    AddDiaryTab(map, "TabA", *diary, {"PageA1", "PageA2"}, true);
    AddDiaryTab(map, "TabB", *diary, {"PageB1"}, false);
    AddDiaryButton(map, "Button", {20.0f, 20.0f}, *scene, *diary);
    AddDiaryButton(map, "Secondary", {20.0f, 120.0f}, *scene, *diary);
    diary->m_DiaryButton = projecttest::HeldAs<zk::CDiaryButton>(projecttest::FindNamed(map.Get(), "Button"));
    diary->m_DiarySecondaryButton =
        projecttest::HeldAs<zk::CDiaryButton>(projecttest::FindNamed(map.Get(), "Secondary"));
    projecttest::AddLogNote(map, "OnContentRead_Note", diary->GetObjectSelf(), "Diary OnContentRead");
    projecttest::AddCallAction(map, "CloseByMethod", scene->GetObjectSelf(), *diary, "CloseDiary");
    projecttest::AddInventoryBar(map, "Inventory", scene->GetObjectSelf());
    AddPlaced<zk::CItem>(map, "Key", scene->GetObjectSelf(), {140.0f, 300.0f}, {40.0f, 40.0f});
    map.Save(layout.folder, "level1.morlmap");
}

}  // namespace

DiaryPanelGame::DiaryPanelGame() : projecttest::MapGame(LayOutDiaryPanel) {
    audio = device.Open(world.fileSystem);
}

std::shared_ptr<zk::CDiary> DiaryPanelGame::Diary() const { return In<zk::CDiary>("Diary"); }

std::shared_ptr<zk::CDiaryButton> DiaryPanelGame::Button(const std::string& name) const {
    return In<zk::CDiaryButton>(name);
}

std::shared_ptr<zk::CInventory> DiaryPanelGame::Bar() const { return In<zk::CInventory>("Inventory"); }

zk::vec2 DiaryPanelGame::MiddleOf(const std::string& name) const {
    std::shared_ptr<zk::CWidget> widget = In<zk::CWidget>(name);
    if (!widget) return {};
    return widget->LocalToGlobal({widget->GetWidth() * 0.5f, widget->GetHeight() * 0.5f}, true);
}

zk::vec2 DiaryPanelGame::PointIn(const std::string& name, const zk::vec2& local) const {
    std::shared_ptr<zk::CWidget> widget = In<zk::CWidget>(name);
    return widget ? widget->LocalToGlobal(local, true) : zk::vec2{};
}

std::vector<std::string> DiaryPanelGame::Started(int frames, const std::vector<std::string>& scenarios, double step) {
    std::vector<std::string> started;
    std::set<std::string> playing;
    const auto look = [&] {
        for (const std::string& name : scenarios) {
            std::shared_ptr<zk::CScenario> scenario = In<zk::CScenario>(name);
            const bool now = scenario && scenario->IsPlaying();
            if (now && playing.insert(name).second) started.push_back(name);
            if (!now) playing.erase(name);
        }
    };
    look();
    for (int i = 0; i < frames; ++i) {
        Frames(1, step);
        look();
    }
    return started;
}

void DiaryPanelLevel::SetUp() {
    ASSERT_TRUE(game.Enter("Level1"));
    diary = game.Diary();
    button = game.Button();
    secondary = game.Button("Secondary");
    bar = game.Bar();
    ASSERT_TRUE(diary && button && secondary && bar);
}

}  // namespace diarypaneltest
