// The objective tutorial's game: its room, the entries handed to the
// generator and the read-backs.

#include "Tests/Core/GameObjects/Tutorials/Objective/ObjectiveTutorialWorld.h"

#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Tutorials/ObjectiveTutorialObject.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/ProjectObjects/ProjectConfigObjects.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/Support/Minigames/KitRecordAction.h"

namespace ottest {

namespace {

constexpr const char* kOtGroup = "Intro";

mgkit::WorldOptions OtOptions() {
    mgkit::WorldOptions world;
    world.frameStep = 0.05f;
    world.layout = [](projecttest::MapGameLayout& layout) {
        auto settings = layout.file.Add<zk::CProject_DifficultySettings>("Difficulty");
        auto groups = layout.file.Add<zk::CGroup>("Tutorial Groups", settings->GetObjectSelf());
        layout.file.Add<zk::CTutorialGroup>(kOtGroup, groups->GetObjectSelf());
    };
    return world;
}

void AddOtRecord(const zk::HierarchyObjectPtr& parent, const std::string& name) {
    EXPECT_TRUE(mgkit::Make(parent, mgkit::CKitRecordAction::GetStaticTypeInfo()->GetName(), name)) << name;
}

void AddOtActions(zk::CObjectiveTutorialObject& tutorial, OtActions actions) {
    const zk::HierarchyObjectPtr under = mgkit::Handle(tutorial);
    switch (actions) {
        case OtActions::kPrefixed:
            AddOtRecord(under, "OnClickTarget2_Show");
            AddOtRecord(under, "OnClickTarget1_Show");
            AddOtRecord(under, "OnClickTarget1_Sound");
            break;
        case OtActions::kContainers: {
            zk::HierarchyObjectPtr first = mgkit::Make(under, "CGroup", "OnClickTarget1");
            zk::HierarchyObjectPtr second = mgkit::Make(under, "CGroup", "OnClickTarget2");
            AddOtRecord(first, "Show");
            AddOtRecord(first, "Sound");
            AddOtRecord(second, "Old");
            break;
        }
        case OtActions::kFirstContainerOnly: {
            zk::HierarchyObjectPtr first = mgkit::Make(under, "CGroup", "OnClickTarget1");
            AddOtRecord(first, "Show");
            AddOtRecord(under, "OnClickTarget1_Extra");
            break;
        }
    }
}

}  // namespace

zk::vec2 OtTitleAt(int index) { return kOtAreaAt + zk::vec2{0.0f, 2.0f * kOtLabelSize.y * static_cast<float>(index)}; }
zk::vec2 OtDescriptionAt(int index) { return OtTitleAt(index) + zk::vec2{0.0f, kOtLabelSize.y}; }

OtWorld::OtWorld(const OtSetUp& setUp) : world(OtOptions()) {
    const zk::HierarchyObjectPtr scene = world.RoomScene();
    auto panel = mgkit::AddWidget(scene, "CDiaryPageGenerator", "Generator", kOtGeneratorAt, {600, 400});
    EXPECT_TRUE(panel);
    // Entries in the order given, all on the one page.
    if (panel) mgkit::SetField(*mgkit::As<zk::CHierarchyObject>(panel), "Sort objectives", "false");
    EXPECT_TRUE(mgkit::AddWidget(panel, "CDiaryPageGenerationArea", "Area", kOtAreaAt, kOtAreaSize));
    for (size_t i = 0; i < setUp.states.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        auto objective = mgkit::MakeAs<zk::CDiaryObjective>(scene, "CDiaryObjective", "Objective" + number);
        EXPECT_TRUE(objective);
        if (!objective) continue;
        mgkit::SetField(*objective, "Stan zadania", std::to_string(setUp.states[i]));
        mgkit::SetField(*objective, "Title", "Task " + number);
        mgkit::SetField(*objective, "Description", "Do thing " + number);
    }
    auto written = mgkit::As<zk::CWidget>(mgkit::AddWidget(scene, "CWidget", "Arrow", kOtArrowAt, {30, 30}));
    auto tutorial = mgkit::MakeAs<zk::CObjectiveTutorialObject>(scene, "CObjectiveTutorialObject", "Tutorial");
    EXPECT_TRUE(written && tutorial);
    if (!written || !tutorial) return;
    mgkit::SetField(*tutorial, "Visible", "false");
    mgkit::SetField(*tutorial, "Tutorial Group", kOtGroup);
    mgkit::SetField(*tutorial, "Fade Time", "0");
    if (setUp.generator) mgkit::SetReference(*tutorial, "Generator", *mgkit::As<zk::CHierarchyObject>(panel));
    mgkit::SetReference(*tutorial, "Arrow.Widget", *written);
    mgkit::SetField(*tutorial, "Arrow.Auto Move", setUp.autoMove ? "true" : "false");
    AddOtActions(*tutorial, setUp.actions);
    auto box = mgkit::As<zk::CCheckbox>(mgkit::AddWidget(scene, "CCheckbox", "Ready", {1000, 740}, {20, 20}));
    auto condition = mgkit::MakeAs<zk::CHierarchyObject>(mgkit::Handle(*tutorial), "CIsCheckboxCheckedCondition",
                                                         "Activate Conditions_Ready");
    EXPECT_TRUE(box && condition);
    if (box && condition) mgkit::SetReference(*condition, "Checkbox", *box);

    started = world.Start();
    if (!started) return;
    this->tutorial = world.Find<zk::CObjectiveTutorialObject>("Tutorial");
    generator = world.Find<zk::CDiaryPageGenerator>("Generator");
    arrow = world.Find<zk::CWidget>("Arrow");
    EXPECT_TRUE(this->tutorial && generator && arrow);
    if (!generator) return;
    // As the game does it: every objective unlocked, then the completed
    // ones completed; the generator makes each entry's labels.
    for (size_t i = 0; i < setUp.states.size(); ++i) generator->AddObjective(Objective(static_cast<int>(i + 1)));
    for (size_t i = 0; i < setUp.states.size(); ++i)
        if (setUp.states[i] == zk::CDiaryObjective::kStateCompleted)
            generator->CompleteObjective(Objective(static_cast<int>(i + 1)));
    EXPECT_EQ(generator->GetEntries().size(), setUp.states.size());
}

std::shared_ptr<zk::CLabel> OtWorld::Title(int number) const {
    return world.Find<zk::CLabel>("title_Objective" + std::to_string(number));
}

std::shared_ptr<zk::CLabel> OtWorld::Description(int number) const {
    return world.Find<zk::CLabel>("desc_Objective" + std::to_string(number));
}

std::shared_ptr<zk::CDiaryObjective> OtWorld::Objective(int number) const {
    return world.Find<zk::CDiaryObjective>("Objective" + std::to_string(number));
}

void OtWorld::Begin() {
    mgkit::Journal::Clear();
    auto box = world.Find<zk::CCheckbox>("Ready");
    ASSERT_TRUE(box);
    box->SetChecked(true);
    world.Frame();
}

std::vector<std::string> OtWorld::TargetActionNames() const {
    std::vector<std::string> names;
    if (!tutorial) return names;
    for (zk::CHierarchyObject* child : tutorial->GetChildren())
        if (child->GetName().rfind("OnClickTarget", 0) == 0) names.push_back(child->GetName());
    return names;
}

std::vector<std::string> OtWorld::TargetNames() const {
    std::vector<std::string> names;
    if (!tutorial) return names;
    for (const std::shared_ptr<zk::CWidget>& target : tutorial->CollectTargets()) names.push_back(target->GetName());
    return names;
}

std::vector<std::string> OtWorld::Actions() { return mgkit::Journal::Texts("action"); }

std::vector<std::string> OtWorld::ActionsOfClick(const std::shared_ptr<zk::CLabel>& widget) {
    mgkit::Journal::Clear();
    EXPECT_TRUE(widget);
    if (widget) world.Click(*widget);
    return Actions();
}

}  // namespace ottest
