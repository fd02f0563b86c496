#include "Tests/Core/Widgets/Panel/PanelWorld.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

namespace paneltest {

ZK_RTTI_IMPLEMENT(CPNEar, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CPNRecordAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CPNDerivedPanel, CPanel, 0)

bool CPNEar::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Hear", &CPNEar::Hear);
    return true;
}

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

PanelWorld::PanelWorld() : NullRendererGameFolder("zarnel-panel", 1024, 768) {
    Journal().clear();
    folder.Write("strip.png", SolidPng(kFrameWidth * kFrameCount, kFrameHeight, 0xFF00FF00u));
    folder.Write("walk.morlimage", StripAnimation("strip.png", kFrameCount, "10"));
    files->Rescan(nullptr);
    map = ZarnelTest::MakeHierarchy("Panels");
    scene = map->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", map->GetRoot());
}

PanelWorld::~PanelWorld() {
    map->Finalize();
    scene.reset();
    map.reset();
}

std::shared_ptr<CPanel> PanelWorld::AddPanel(const std::string& name, const std::string& texture) {
    auto panel = As<CPanel>(map->CreateObject(CPanel::GetStaticTypeInfo(), name, scene));
    if (panel && !texture.empty()) SetField(*panel, "Texture Name", texture);
    return panel;
}

void PanelWorld::Listen(const std::shared_ptr<CPanel>& panel, const std::vector<std::string>& triggers) {
    for (const std::string& trigger : triggers) {
        HierarchyObjectPtr ear = map->CreateObject(CPNEar::GetStaticTypeInfo(), trigger, map->GetRoot());
        ASSERT_TRUE(ear);
        EXPECT_TRUE(panel->ConnectTriggerTo(trigger, std::static_pointer_cast<CRttiClass>(ear), "Hear")) << trigger;
    }
}

void PanelWorld::AddRecordAction(const std::shared_ptr<CPanel>& panel, const std::string& event) {
    EXPECT_TRUE(map->CreateObject(CPNRecordAction::GetStaticTypeInfo(), event + "_Record", panel->GetObjectSelf()));
}

void PanelWorld::Write(const std::string& name, const std::string& bytes) {
    folder.Write(name, bytes);
    files->Rescan(nullptr);
}

}  // namespace paneltest
