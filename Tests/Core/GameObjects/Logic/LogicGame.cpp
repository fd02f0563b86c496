#include "Tests/Core/GameObjects/Logic/LogicGame.h"

#include "Tests/Support/Game/MapParts.h"

#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"

#include <gtest/gtest.h>

namespace logictest {

LogicGame::LogicGame() { m_Scene = m_Garden.Add<zk::CNonWideScene2D>("Scene")->GetObjectSelf(); }

zk::HierarchyObjectPtr LogicGame::Make(const std::string& className, const std::string& name,
                                       const zk::HierarchyObjectPtr& parent) {
    const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
    EXPECT_TRUE(type) << className;
    if (!type) return nullptr;
    zk::HierarchyObjectPtr made = m_Garden.Get()->CreateObject(type, name, parent ? parent : m_Scene);
    EXPECT_TRUE(made) << className << " " << name;
    return made;
}

zk::HierarchyObjectPtr LogicGame::Log(const std::string& name, const std::string& text,
                                      const zk::HierarchyObjectPtr& parent) {
    zk::HierarchyObjectPtr log = Make("CLogDebugInfoAction", name, parent);
    Set(log, "Log text", text);
    return log;
}

void LogicGame::Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, std::string()) : nullptr;
    EXPECT_TRUE(property && property->SetString(text)) << field << " = " << text;
}

std::shared_ptr<zk::CHierarchy> LogicGame::Open() {
    m_Garden.Save(game.world.Game(), "garden.morlmap");
    game.Open();
    EXPECT_TRUE(game.content && game.content->LoadGame(true));
    return Garden();
}

std::shared_ptr<zk::CHierarchy> LogicGame::SaveAndReopen() {
    EXPECT_TRUE(game.project->SaveCurrentGame(false));
    game.Close();
    game.Open();
    EXPECT_TRUE(game.content && game.content->LoadGame(true));
    return Garden();
}

std::vector<std::string> LogicGame::Lines() const { return projecttest::LogNotes(log); }

}  // namespace logictest
