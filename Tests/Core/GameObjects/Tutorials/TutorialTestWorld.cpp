// The tutorials' game: the kit's world with tutorial groups and the skip
// question, tutorials and their conditions, touch drivers and the platform.

#include "Tests/Core/GameObjects/Tutorials/TutorialTestWorld.h"

#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/GameObjects/Dialogs/QuestionSkipTutorialDialog.h"
#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/ProjectObjects/ProjectConfigObjects.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/PointerPaths.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/Support/Minigames/KitRecordAction.h"

namespace tttest {

namespace {

void TtAddSkipQuestion(projecttest::FileBuilder& dialogs, const zk::HierarchyObjectPtr& scene) {
    dialogs.Add<zk::CQuestionSkipTutorialDialog>("SkipTutorialQuestion", scene);
}

zk::CLowLevelInput* TtLow(mgkit::World& world) {
    return world.world.input ? world.world.input->GetLowLevelInput().get() : nullptr;
}

}  // namespace

mgkit::WorldOptions TtWorldOptions(const TtOptions& options) {
    mgkit::WorldOptions world;
    world.layout = [options](projecttest::MapGameLayout& layout) {
        if (options.groups) {
            auto settings = layout.file.Add<zk::CProject_DifficultySettings>("Difficulty");
            auto groups = layout.file.Add<zk::CGroup>("Tutorial Groups", settings->GetObjectSelf());
            for (const char* group : {kIntro, kHints})
                layout.file.Add<zk::CTutorialGroup>(group, groups->GetObjectSelf());
        }
        if (options.skipQuestion) projecttest::WriteMapGameDialogs(layout.folder, &TtAddSkipQuestion);
    };
    return world;
}

std::shared_ptr<zk::CWidget> AddTarget(const zk::HierarchyObjectPtr& parent, const std::string& name,
                                       const zk::vec2& position, const zk::vec2& size) {
    return mgkit::As<zk::CWidget>(mgkit::AddWidget(parent, "CWidget", name, position, size));
}

std::shared_ptr<zk::CCheckbox> AddConditionBox(zk::CTutorialObject& tutorial, const zk::HierarchyObjectPtr& scene,
                                               const std::string& name) {
    auto box = mgkit::As<zk::CCheckbox>(mgkit::AddWidget(scene, "CCheckbox", name, {1000, 740}, {20, 20}));
    auto condition = mgkit::MakeAs<zk::CHierarchyObject>(mgkit::Handle(tutorial), "CIsCheckboxCheckedCondition",
                                                         "Activate Conditions_" + name);
    if (!box || !condition) return nullptr;
    mgkit::SetReference(*condition, "Checkbox", *box);
    return box;
}

void RecordTutorial(zk::CTutorialObject& tutorial, const std::vector<std::string>& extraEvents) {
    std::vector<std::string> events = {
        "OnShow", "OnHide", "OnCommit", "OnRollBack", "OnSkip", "OnTutorialActivate", "OnTutorialDeactivate"};
    for (int i = 1; i <= zk::CTutorialObject::kClickTargetEvents; ++i)
        events.push_back("OnClickTarget" + std::to_string(i));
    events.insert(events.end(), extraEvents.begin(), extraEvents.end());
    mgkit::AddRecordActions(tutorial, events);
}

void ListenToTutorial(mgkit::World& world, const std::shared_ptr<zk::CTutorialObject>& tutorial) {
    EXPECT_TRUE(
        world.ListenTo(tutorial, {"OnTutorialShow", "OnTutorialHide", "OnTutorialActivate", "OnTutorialDeactivate"}));
}

std::vector<std::string> Heard(const std::string& who) {
    std::vector<std::string> lines;
    for (const mgkit::SJournalLine& line : mgkit::Journal::Lines())
        if (line.who == who) lines.push_back(line.kind + " " + line.what);
    return lines;
}

void TouchTap(mgkit::World& world, const zk::vec2& at, int id) {
    zk::CLowLevelInput* low = TtLow(world);
    ASSERT_TRUE(low);
    low->TouchBegan(id, at, true, 0.0f);
    world.Frame();
    low->TouchEnded(id, at, true, 0.0f);
    world.Frames(2);
}

void TouchDrag(mgkit::World& world, const zk::vec2& from, const zk::vec2& to, int steps, int id) {
    zk::CLowLevelInput* low = TtLow(world);
    ASSERT_TRUE(low);
    low->TouchBegan(id, from, true, 0.0f);
    world.Frame();
    for (const zk::vec2& point : projecttest::EvenSteps(from, to, steps < 1 ? 1 : steps)) {
        low->TouchMoved(id, point, true, 0.0f);
        world.Frame();
    }
    low->TouchEnded(id, to, true, 0.0f);
    world.Frames(2);
}

void TouchPinch(mgkit::World& world, const zk::vec2& first, float scale, bool cancel) {
    zk::CLowLevelInput* low = TtLow(world);
    ASSERT_TRUE(low);
    const zk::vec2 second{first.x + 100.0f, first.y};
    low->TouchBegan(1, first, true, 0.0f);
    low->TouchBegan(2, second, false, 0.0f);
    world.Frame();
    // Past the threshold: the pinch begins at a distance of 110.
    const float began = 110.0f;
    low->TouchMoved(2, {first.x + began, first.y}, false, 0.0f);
    world.Frame();
    const zk::vec2 end{first.x + began * scale, first.y};
    low->TouchMoved(2, {first.x + began * (1.0f + scale) * 0.5f, first.y}, false, 0.0f);
    world.Frame();
    low->TouchMoved(2, end, false, 0.0f);
    world.Frame();
    if (cancel) {
        low->TouchCancelled(2, end, false, 0.0f);
        low->TouchCancelled(1, first, true, 0.0f);
    } else {
        low->TouchEnded(2, end, false, 0.0f);
        low->TouchEnded(1, first, true, 0.0f);
    }
    world.Frames(2);
}

TtPlatformScope::TtPlatformScope(int platform) : m_Previous(zk::GetDeviceTypeInfo()) {
    zk::SetDeviceTypeInfo(zk::CreateDeviceTypeInfo(901, "TtDevice", "TtDevice", {}, platform));
}

TtPlatformScope::TtPlatformScope(const char* builtInProfile) : m_Previous(zk::GetDeviceTypeInfo()) {
    std::shared_ptr<zk::IDeviceTypeInfo> device = zk::GetPortingManager()->GetDeviceTypeInfoByName(builtInProfile);
    EXPECT_TRUE(device) << builtInProfile;
    zk::SetDeviceTypeInfo(device);
}

TtPlatformScope::~TtPlatformScope() { zk::SetDeviceTypeInfo(m_Previous); }

}  // namespace tttest
