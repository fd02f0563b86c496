// The placed objects of the maps the tests write.

#include "Tests/Support/Game/MapParts.h"

#include "Tests/Support/Core/SceneEditing.h"

#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/GameObjects/Actions/CallFunctionAction.h"
#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"

#include <gtest/gtest.h>

#include <sstream>

namespace projecttest {

std::string IdOf(const zk::CHierarchyObject& object) { return zk::MORL_GUID::ToString(*object.GetGuid()); }

std::shared_ptr<zk::CNonWideScene2D> AddShownScene(FileBuilder& map, const std::string& name,
                                                   const std::string& corner) {
    std::shared_ptr<zk::CNonWideScene2D> scene = map.Add<zk::CNonWideScene2D>(name);
    if (scene) ZarnelTest::SetField(*scene, "Visible rect.Bottom right", corner);
    EXPECT_TRUE(scene) << name;
    return scene;
}

namespace {

std::string PartNumber(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

void AddMechanicsSounds(ProjectBuilder& file, const std::vector<std::pair<std::string, std::string>>& sounds) {
    auto object = file.Add<zk::CProject_MechanicsSounds>("MechanicsSounds");
    auto list = object ? file.Add<zk::CGroup>(zk::CProject_MechanicsSounds::kListName, object) : nullptr;
    ASSERT_TRUE(list);
    for (const auto& [name, soundFile] : sounds) {
        auto sound = file.Add<zk::CMechanicsSound>(name, list);
        ASSERT_TRUE(sound) << name;
        sound->m_SoundFile = soundFile;
    }
}

void AddWidthTrack(FileBuilder& map, zk::CHierarchyObject& scenario, zk::CHierarchyObject& target, float seconds) {
    zk::HierarchyObjectPtr track = map.Get()->CreateObject("CTrack", "Width", scenario.GetObjectSelf());
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(track);
    ASSERT_TRUE(held) << scenario.GetName();
    ZarnelTest::SetField(*held, "Object", zk::MORL_GUID::ToString(*target.GetGuid()));
    ZarnelTest::SetField(*held, "Property", "Width");
    for (float time : {0.0f, seconds}) {
        zk::CHierarchyObject* key =
            zk::CHierarchyObject::From(map.Get()->CreateObject("CKeyFloat", "Key_" + PartNumber(time), track));
        ASSERT_TRUE(key) << scenario.GetName();
        ZarnelTest::SetField(*key, "Time Offset", PartNumber(time));
        ZarnelTest::SetField(*key, "Position", PartNumber(time / seconds * 100.0f));
    }
}

std::shared_ptr<zk::CScenario> AddWidthRun(FileBuilder& map, const std::string& name,
                                           const zk::HierarchyObjectPtr& parent, zk::CHierarchyObject& target,
                                           float seconds) {
    std::shared_ptr<zk::CScenario> scenario = map.Add<zk::CScenario>(name, parent);
    EXPECT_TRUE(scenario) << name;
    if (scenario) AddWidthTrack(map, *scenario, target, seconds);
    return scenario;
}

void AddLogNote(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                const std::string& text) {
    std::shared_ptr<zk::CLogDebugInfoAction> note = map.Add<zk::CLogDebugInfoAction>(name, parent);
    ASSERT_TRUE(note) << name;
    std::shared_ptr<zk::IProperty> property = note->FindProperty("Log text", "");
    ASSERT_TRUE(property) << name;
    property->SetString(text);
}

std::vector<std::string> LogNotes(const LogCapture& log) {
    std::vector<std::string> notes;
    for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries())
        if (entry.kind == 'm' && entry.function.find("CLogDebugInfoAction") != std::string::npos)
            notes.push_back(entry.message);
    return notes;
}

void AddCallAction(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& owner,
                   zk::CHierarchyObject& target, const std::string& function) {
    std::shared_ptr<zk::CCallFunctionAction> call = map.Add<zk::CCallFunctionAction>(name, owner);
    ASSERT_TRUE(call) << name;
    ZarnelTest::SetField(*call, "Object", zk::MORL_GUID::ToString(*target.GetGuid()));
    ZarnelTest::SetField(*call, "Function", function);
}

}  // namespace projecttest
