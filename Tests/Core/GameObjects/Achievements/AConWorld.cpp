// The played game of the container tests: its map files, the test kind and
// the answer tap, and the drivers and observers the tests use.

#include "Tests/Core/GameObjects/Achievements/AConWorld.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace acontest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CAConScriptedAchievement, zk::CAchievement, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CAConAnswerTap, zk::CAchievementContainer, 0)

std::map<std::string, CAConScriptedAchievement::Script> CAConScriptedAchievement::scripts;
std::vector<AConHeard> CAConScriptedAchievement::heard;
std::vector<std::string> CAConScriptedAchievement::calls;
std::set<std::string> CAConScriptedAchievement::suppressed;
std::function<void(CAConScriptedAchievement&)> CAConScriptedAchievement::onCall;
std::vector<int> CAConAnswerTap::answers;

namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::IdOf;
using projecttest::MapGameLayout;

// The room: the objects events are about, the two targets and the
// presentation template.
void AConWriteRoom(MapGameLayout& written, std::map<std::string, std::string>& ids) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "RoomScene");
    ASSERT_TRUE(scene);
    const zk::HierarchyObjectPtr self = scene->GetObjectSelf();
    for (const char* name : {"Player", "Chest", "Puzzle", "Shelf", "Door"}) map.Add<zk::CHierarchyObject>(name, self);
    auto target = AddPlaced<zk::CWidget>(map, "Target", self, {100.0f, 100.0f}, {300.0f, 200.0f});
    auto spare = AddPlaced<zk::CWidget>(map, "Spare", self, {500.0f, 100.0f}, {300.0f, 200.0f});
    auto templates = AddPlaced<zk::CWidget>(map, "Templates", self, {0.0f, 600.0f}, {300.0f, 100.0f});
    ASSERT_TRUE(target && spare && templates);
    const zk::HierarchyObjectPtr held = templates->GetObjectSelf();
    auto bar = AddPlaced<zk::CWidget>(map, "Bar", held, {0.0f, 0.0f}, {0.0f, 10.0f});
    ASSERT_TRUE(bar);
    // Half a second of widening: ten frames of 0.05 s, the end in the eleventh.
    auto popup = projecttest::AddWidthRun(map, "Popup", held, *bar, 0.5f);
    ASSERT_TRUE(popup);
    map.Add<zk::CLabel>("TitleText", popup->GetObjectSelf());
    map.Add<zk::CPanel>("IconImage", popup->GetObjectSelf());
    map.Add<zk::CLabel>("DescriptionText", held);
    map.Add<zk::CLabel>("CompletedText", held);
    map.Add<zk::CPanel>("CompletedImage", held);
    for (const char* name :
         {"Target", "Spare", "Popup", "TitleText", "IconImage", "DescriptionText", "CompletedText", "CompletedImage"})
        ids[name] = IdOf(*zk::CHierarchyObject::From(projecttest::FindNamed(map.Get(), name)));
    map.Save(written.folder, "room.morlmap");
}

void AConWriteHall(MapGameLayout& written, std::map<std::string, std::string>& ids) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "HallScene");
    ASSERT_TRUE(scene);
    const zk::HierarchyObjectPtr self = scene->GetObjectSelf();
    auto target = AddPlaced<zk::CWidget>(map, "HallTarget", self, {0.0f, 0.0f}, {300.0f, 200.0f});
    auto bar = AddPlaced<zk::CWidget>(map, "HallBar", self, {0.0f, 600.0f}, {0.0f, 10.0f});
    ASSERT_TRUE(target && bar);
    auto popup = projecttest::AddWidthRun(map, "HallPopup", self, *bar, 0.5f);
    ASSERT_TRUE(popup);
    map.Add<zk::CLabel>("HallTitle", popup->GetObjectSelf());
    for (const char* name : {"HallTarget", "HallPopup", "HallTitle"})
        ids[name] = IdOf(*zk::CHierarchyObject::From(projecttest::FindNamed(map.Get(), name)));
    map.Save(written.folder, "hall.morlmap");
}

void AConWriteAchievements(MapGameLayout& written, const AConOptions& options,
                           std::map<std::string, std::string>& ids) {
    {
        // An identity no map of the game holds.
        FileBuilder nowhere;
        ids["missing"] = IdOf(*nowhere.Add<zk::CWidget>("Nowhere"));
    }
    FileBuilder state;
    zk::CHierarchyObject* container =
        zk::CHierarchyObject::From(state.Get()->CreateObject(options.containerClass, "Container", state.Root()));
    ASSERT_TRUE(container) << options.containerClass;
    for (const auto& [field, object] : options.presentation) {
        ASSERT_TRUE(ids.count(object)) << object;
        ZarnelTest::SetField(*container, field, ids[object]);
    }
    for (const std::string& name : options.achievements)
        ASSERT_TRUE(state.Add<CAConScriptedAchievement>(name, container->GetObjectSelf())) << name;
    state.Save(written.folder, "achievements.morlmap");
    auto node = written.file.Node<zk::CProject_Achievements>("Achievements", "achievements.morlmap");
    ASSERT_TRUE(node);
    node->m_KeepCompletedGlobal = options.keepCompletedGlobal;
}

void AConWriteGame(MapGameLayout& written, const AConOptions& options) {
    std::map<std::string, std::string> ids;
    written.content->m_GameContentType = options.contentKind;
    for (const char* icon : {"first", "first_done", "second", "second_done"})
        ASSERT_TRUE(
            ZarnelTest::WriteFileBytes(written.folder + "/" + icon + ".png", ZarnelTest::SolidPng(4, 4, 0xFF00FFFF)));
    written.Location("Room", "room.morlmap");
    written.Location("Hall", "hall.morlmap");
    AConWriteRoom(written, ids);
    AConWriteHall(written, ids);
    AConWriteAchievements(written, options, ids);
}

}  // namespace

int32_t CAConScriptedAchievement::Notify(const std::shared_ptr<zk::CAchievementContainer>&,
                                         const zk::SAchievementEventInfo& event) {
    heard.push_back({GetName(), event.event, event.category, AConNameOf(event.sender), AConNameOf(event.object),
                     event.time, event.delayed});
    const auto script = scripts.find(GetName());
    const int32_t state =
        script != scripts.end() && script->second ? script->second(event) : zk::EAchievementState::Pending;
    if (state == zk::EAchievementState::Completed) SetProgress(1.0f, false);
    return state;
}

void CAConScriptedAchievement::Note(const char* what) {
    calls.push_back(std::string(what) + " " + GetName());
    if (onCall) onCall(*this);
}

void CAConScriptedAchievement::SyncProgress() {
    Note("sync");
    zk::CAchievement::SyncProgress();
}

void CAConScriptedAchievement::LoadPlatformProgress() {
    Note("load");
    zk::CAchievement::LoadPlatformProgress();
}

void CAConScriptedAchievement::ResetProgress() {
    Note("reset");
    zk::CAchievement::ResetProgress();
}

void CAConScriptedAchievement::OnDeferredPresentationCleared() {
    Note("cleared");
    zk::CAchievement::OnDeferredPresentationCleared();
}

void CAConScriptedAchievement::Reset() {
    scripts.clear();
    heard.clear();
    calls.clear();
    suppressed.clear();
    onCall = nullptr;
}

int CAConAnswerTap::NotifyAchievements(const zk::SAchievementEventInfo& event) {
    const int answer = zk::CAchievementContainer::NotifyAchievements(event);
    answers.push_back(answer);
    return answer;
}

std::string AConNameOf(const std::shared_ptr<zk::CRttiClass>& object) {
    zk::CHierarchyObject* held = object ? zk::CHierarchyObject::From(object.get()) : nullptr;
    return held ? held->GetName() : std::string("-");
}

CAConScriptedAchievement::Script CompletesOn(int32_t event, int32_t category) {
    return [event, category](const zk::SAchievementEventInfo& info) {
        return info.event == event && info.category == category ? zk::EAchievementState::Completed
                                                                : zk::EAchievementState::Pending;
    };
}

AConReferences AConFullPresentation() {
    return {{"Scenario Target", "Target"},
            {"Scenario", "Popup"},
            {"Title Label", "TitleText"},
            {"Description Label", "DescriptionText"},
            {"Completed Description Label", "CompletedText"},
            {"Icon", "IconImage"},
            {"Completed Icon", "CompletedImage"}};
}

AConGame::AConGame(const AConOptions& options)
    : MapGame([&options](MapGameLayout& written) { AConWriteGame(written, options); }) {
    CAConScriptedAchievement::Reset();
    CAConAnswerTap::answers.clear();
    if (!project) return;
    // The first delivery puts the profile's state in place.
    Frames(1);
    if (options.enterRoom && !Enter("Room")) return;
    Deliver();
    CAConScriptedAchievement::heard.clear();
    CAConScriptedAchievement::calls.clear();
    CAConAnswerTap::answers.clear();
    m_Ready = Container() != nullptr;
}

// The scripts go first: they may hold what the test made after the game.
AConGame::~AConGame() {
    CAConScriptedAchievement::Reset();
    Close();
    CAConScriptedAchievement::Reset();
    CAConAnswerTap::answers.clear();
}

std::shared_ptr<zk::CProject_Achievements> AConGame::Achievements() const {
    return project ? project->GetAchievements() : nullptr;
}

std::shared_ptr<zk::CAchievementContainer> AConGame::Container() const {
    std::shared_ptr<zk::CProject_Achievements> node = Achievements();
    return node ? projecttest::FindAs<zk::CAchievementContainer>(node->GetStateHierarchy(), "Container") : nullptr;
}

std::shared_ptr<CAConScriptedAchievement> AConGame::Achievement(const std::string& name) const {
    std::shared_ptr<zk::CProject_Achievements> node = Achievements();
    return node ? projecttest::FindAs<CAConScriptedAchievement>(node->GetStateHierarchy(), name) : nullptr;
}

zk::HierarchyObjectPtr AConGame::Object(const std::string& name) const {
    if (!project) return nullptr;
    for (const char* node : {"Room", "Hall", "MainMenu"}) {
        std::shared_ptr<zk::CProject_Hierarchy> held = Node(node);
        std::shared_ptr<zk::CHierarchy> hierarchy = held ? project->GetHierarchyForNode(held.get()) : nullptr;
        if (zk::HierarchyObjectPtr found = hierarchy ? projecttest::FindNamed(hierarchy, name) : nullptr) return found;
    }
    return nullptr;
}

void AConGame::Send(int32_t event, int32_t category, const zk::HierarchyObjectPtr& object,
                    const zk::HierarchyObjectPtr& sender) {
    const zk::HierarchyObjectPtr from = sender ? sender : project->GetObjectSelf();
    zk::CHierarchyObject::NotifyAchievementEvent(from, event, category, object, -1.0f);
}

void AConGame::Deliver() {
    if (std::shared_ptr<zk::CProject_Achievements> node = Achievements()) node->ProcessQueue();
}

std::vector<std::string> AConGame::Asked() {
    std::vector<std::string> names;
    for (const AConHeard& entry : CAConScriptedAchievement::heard) names.push_back(entry.achievement);
    return names;
}

std::vector<std::shared_ptr<zk::CScenario>> AConGame::Copies(const std::string& target) const {
    zk::CHierarchyObject* widget = zk::CHierarchyObject::From(Object(target));
    return widget ? projecttest::ChildrenAs<zk::CScenario>(*widget) : std::vector<std::shared_ptr<zk::CScenario>>{};
}

std::vector<std::string> AConGame::Timeline(const std::string& target, int frames) {
    std::vector<std::string> timeline;
    auto note = [&] {
        const std::vector<std::shared_ptr<zk::CScenario>> copies = Copies(target);
        EXPECT_LE(copies.size(), 1u) << "one presentation at a time";
        std::shared_ptr<zk::CLabel> title;
        for (const char* name : {"TitleText", "HallTitle"})
            if (!copies.empty() && !title) title = projecttest::HeldAs<zk::CLabel>(copies.front()->FindChild(name));
        timeline.push_back(copies.empty() ? std::string("-") : title ? title->GetCaption() : std::string("?"));
    };
    note();
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        note();
    }
    return timeline;
}

std::vector<std::string> AConGame::Turns(const std::vector<std::string>& timeline) {
    std::vector<std::string> turns;
    for (const std::string& entry : timeline)
        if (turns.empty() || turns.back() != entry) turns.push_back(entry);
    return turns;
}

}  // namespace acontest
