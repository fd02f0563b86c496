#include "Tests/Core/GameObjects/Diary/Generator/GeneratorWorld.h"

#include "Core/Source/GameObjects/Actions/Diary/CompleteDiaryObjectiveAction.h"
#include "Core/Source/GameObjects/Actions/Diary/UnlockDiaryObjectiveAction.h"
#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryObjectiveStyle.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerationArea.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/RootFonts.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Renderer/NullRenderer.h"

#include <gtest/gtest.h>

namespace diarygentest {

void AddEventLog(projecttest::FileBuilder& map, const zk::HierarchyObjectPtr& holder, const std::string& event,
                 const std::string& text) {
    auto log = map.Add<zk::CLogDebugInfoAction>(event + "_log", holder);
    ASSERT_TRUE(log);
    ZarnelTest::SetField(*log, "Log text", text);
}

namespace {

void WriteGarden(const std::string& folder, const SGeneratorOptions& options) {
    projecttest::FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Scene");
    auto diary = map.Add<zk::CDiary>("Diary", scene->GetObjectSelf());
    auto tab = map.Add<zk::CDiaryTab>("Tab", diary->GetObjectSelf());
    auto generator = map.Add<zk::CDiaryPageGenerator>("Generator", tab->GetObjectSelf());
    ASSERT_TRUE(scene && diary && tab && generator);
    generator->SetWidth(options.areaWidth);
    generator->SetHeight(options.areaHeight * static_cast<float>(options.areas));
    generator->m_SortObjectives = options.sort;
    generator->m_EntryExtraSpace = options.extraSpace;
    for (int i = 0; i < options.areas; ++i) {
        auto area = map.Add<zk::CDiaryPageGenerationArea>("Area" + std::to_string(i), generator->GetObjectSelf());
        area->SetWidth(options.areaWidth);
        area->SetHeight(options.areaHeight);
    }
    for (const char* event : {"OnFirstPageReached", "OnLastPageReached", "OnFirstPageLeaved", "OnLastPageLeaved"})
        AddEventLog(map, tab->GetObjectSelf(), event, std::string("tab: ") + event);
    AddEventLog(map, generator->GetObjectSelf(), "OnObjectiveAdded", "generator: added");
    AddEventLog(map, generator->GetObjectSelf(), "OnObjectiveCompleted", "generator: completed");
    if (options.styles) {
        const std::pair<zk::reference_ptr<zk::CDiaryObjectiveStyle>*, const char*> styles[] = {
            {&generator->m_ActiveTitleFontStyle, "TitleOn"},
            {&generator->m_InactiveTitleFontStyle, "TitleOff"},
            {&generator->m_ActiveDescFontStyle, "DescOn"},
            {&generator->m_InactiveDescFontStyle, "DescOff"}};
        for (const auto& [field, name] : styles) {
            auto style = map.Add<zk::CDiaryObjectiveStyle>(name, scene->GetObjectSelf());
            style->SetFont("DiaryFont");
            // A one-line text of the entries' font, to measure with.
            style->SetCaption(GeneratorWorld::TitleKey(0));
            style->SetVisible(false);
            *field = style;
        }
    }
    auto added = map.Add<zk::CLabel>("AddedNotice", scene->GetObjectSelf());
    auto completed = map.Add<zk::CLabel>("CompletedNotice", scene->GetObjectSelf());
    generator->m_AddedObjectiveLabel = added;
    generator->m_CompletedObjectiveLabel = completed;
    generator->m_AddedObjectiveLabelPrefix = "NEW_OBJECTIVE";
    generator->m_CompletedObjectiveLabelPrefix = "DONE_OBJECTIVE";
    if (options.images) {
        generator->m_ObjectiveNotAccomplishedImage = "open.png";
        generator->m_ObjectiveAccomplishedImage = "done.png";
    }
    auto quests = map.Add<zk::CWidget>("Quests", generator->GetObjectSelf());
    auto clickers = map.Add<zk::CWidget>("Clickers", scene->GetObjectSelf());
    auto shows = map.Add<zk::CWidget>("Shows", scene->GetObjectSelf());
    for (int i = 0; i < options.objectives; ++i) {
        const std::string index = std::to_string(i);
        auto quest = map.Add<zk::CDiaryObjective>("Quest" + index, quests->GetObjectSelf());
        quest->m_Title = GeneratorWorld::TitleKey(i);
        quest->m_Description = "QUEST" + index + "_DESC";
        auto unlocker = map.Add<zk::CWidget>("Unlocker" + index, clickers->GetObjectSelf());
        auto unlock = map.Add<zk::CUnlockDiaryObjectiveAction>("OnClick_unlock", unlocker->GetObjectSelf());
        auto completer = map.Add<zk::CWidget>("Completer" + index, clickers->GetObjectSelf());
        auto complete = map.Add<zk::CCompleteDiaryObjectiveAction>("OnClick_complete", completer->GetObjectSelf());
        AddEventLog(map, quest->GetObjectSelf(), "OnUnlocked", "Quest" + index + ": unlocked");
        AddEventLog(map, quest->GetObjectSelf(), "OnCompleted", "Quest" + index + ": completed");
        unlock->m_Target = quest;
        complete->m_Target = quest;
    }
    if (options.extra)
        options.extra(map, SGeneratorParts{scene->GetObjectSelf(), tab->GetObjectSelf(), generator->GetObjectSelf(),
                                           shows->GetObjectSelf()});
    map.Save(folder, "garden.morlmap");
    if (!options.editMap) return;
    const std::string path = folder + "/garden.morlmap";
    std::string text = ZarnelTest::ReadFileBytes(path);
    options.editMap(text);
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(path, text));
}

}  // namespace

GeneratorWorld::GeneratorWorld(const SGeneratorOptions& options) { Build(options); }

void GeneratorWorld::Build(const SGeneratorOptions& options) {
    const std::string folder = game.world.Game();
    ZarnelTest::DictionaryRows rows = {{"NEW_OBJECTIVE", "New:"}, {"DONE_OBJECTIVE", "Done:"}};
    for (int i = 0; i < options.objectives; ++i) {
        rows.emplace_back(TitleKey(i), "Quest " + std::to_string(i));
        rows.emplace_back("QUEST" + std::to_string(i) + "_DESC", "Find thing " + std::to_string(i));
    }
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(folder + "/text.xml", ZarnelTest::DictionaryWorkbook(rows)));
    ASSERT_TRUE(ZarnelTest::WriteDejaVuFontScript(folder, "DiaryFont", "DejaVuSansMono.ttf", 20));
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(folder + "/open.png", ZarnelTest::SolidPng(30, 24, 0xFF0000FFu)));
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(folder + "/done.png", ZarnelTest::SolidPng(40, 20, 0xFF00FF00u)));
    // The files came after the file system listed the folder.
    game.world.fileSystem->Rescan(nullptr);
    ASSERT_TRUE(zk::CMorl::Instance()->LoadFontScriptFile("fonts.morlfont", "en", 1.0f, false, false));
    ASSERT_TRUE(ZarnelTest::UseNullRendererOverEngineFiles(&host, zk::CMorl::Instance()));
    locale.Load("text.xml");
    WriteGarden(folder, options);
    ASSERT_TRUE(game.OpenAndLoadGame());
    ASSERT_TRUE(Map());
}

GeneratorWorld::~GeneratorWorld() { game.Close(); }

std::shared_ptr<zk::CDiaryPageGenerator> GeneratorWorld::Generator() const {
    return Find<zk::CDiaryPageGenerator>("Generator");
}

std::shared_ptr<zk::CDiaryTab> GeneratorWorld::Tab() const { return Find<zk::CDiaryTab>("Tab"); }

std::shared_ptr<zk::CDiaryObjective> GeneratorWorld::Objective(int index) const {
    return Find<zk::CDiaryObjective>("Quest" + std::to_string(index));
}

namespace {

bool Click(const GeneratorWorld& world, const std::string& holder) {
    auto clicker = world.Find<zk::CWidget>(holder);
    return clicker && clicker->FireActions("OnClick");
}

}  // namespace

bool GeneratorWorld::Unlock(int index) const { return Click(*this, "Unlocker" + std::to_string(index)); }
bool GeneratorWorld::Complete(int index) const { return Click(*this, "Completer" + std::to_string(index)); }

void GeneratorWorld::Frames(float seconds, float step) const {
    for (float t = 0.0f; t < seconds - 0.001f; t += step) {
        if (auto map = Map()) map->Update(step);
        if (game.project) game.project->Update(step);
    }
}

float GeneratorWorld::LineHeight() const { return projecttest::RootFontLineHeight("DiaryFont"); }

float GeneratorWorld::LabelHeight() const {
    auto style = Find<zk::CDiaryObjectiveStyle>("TitleOn");
    return style ? style->GetHeight() : 0.0f;
}

std::vector<std::string> GeneratorWorld::EntryNames() const {
    std::vector<std::string> names;
    if (auto generator = Generator())
        for (const auto& entry : generator->GetEntries())
            names.push_back(entry->GetObjective() ? entry->GetObjective()->GetName() : std::string("(gone)"));
    return names;
}

}  // namespace diarygentest
