#include "Tests/Core/Widgets/ToolBox/ToolBoxGame.h"

#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Renderer/NullRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <gtest/gtest.h>

namespace toolboxtest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CTBRecordAction, CActionLogic, 0)

namespace {

class ToolBoxWindowHost : public IHost {
public:
    int GetClientWidth() override { return 1280; }
    int GetClientHeight() override { return 768; }
};

ToolBoxWindowHost& ToolBoxHost() {
    static ToolBoxWindowHost host;
    return host;
}

void SetTBField(CHierarchyObject& object, const std::string& field, const std::string& text) {
    FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    ASSERT_TRUE(found) << field;
    ASSERT_TRUE(found->FromString(&object, text, 0)) << field << " = " << text;
    object.OnPropertyChange(found);
}

void SetTBSlotRoots(CToolBox& box, const std::vector<HierarchyObjectPtr>& roots) {
    std::shared_ptr<IProperty> list = box.FindProperty("Slot Roots", "");
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->Resize(roots.size()));
    for (size_t i = 0; i < roots.size(); ++i)
        ASSERT_TRUE(list->SetItemGuid(i, *CHierarchyObject::From(roots[i])->GetGuid()));
}

std::string GuidOf(const HierarchyObjectPtr& object) {
    return MORL_GUID::ToString(*CHierarchyObject::From(object)->GetGuid());
}

template <class T>
std::shared_ptr<T> AddRect(projecttest::FileBuilder& menu, const std::string& name, const vec2& at, float width,
                           float height, const HierarchyObjectPtr& parent = nullptr) {
    auto object = menu.Add<T>(name, parent);
    EXPECT_TRUE(object) << name;
    if (!object) return nullptr;
    object->SetPosition(at);
    object->SetWidth(width);
    object->SetHeight(height);
    return object;
}

// A box with `slots` slot roots of 50, those from `visible` on hidden.
std::shared_ptr<CToolBox> AddBox(projecttest::FileBuilder& menu, const std::string& name, float x, float width,
                                 int slots, int visible) {
    auto box = AddRect<CToolBox>(menu, name, {x, kBoxTop}, width, 77.0f);
    std::vector<HierarchyObjectPtr> roots;
    for (int i = 0; i < slots; ++i) {
        auto slot =
            AddRect<CPanel>(menu, name + "Slot" + std::to_string(i), {0, 0}, width, kSlotHeight, box->GetObjectSelf());
        if (i >= visible) slot->SetVisible(false);
        roots.push_back(slot->GetObjectSelf());
    }
    if (!roots.empty()) SetTBSlotRoots(*box, roots);
    menu.Add<CTBRecordAction>("OnToolBoxShow_1", box->GetObjectSelf());
    menu.Add<CTBRecordAction>("OnToolBoxHide_1", box->GetObjectSelf());
    return box;
}

template <class A>
void AddButton(projecttest::FileBuilder& menu, const std::string& name, int index, const HierarchyObjectPtr& target,
               bool instant) {
    auto button = AddRect<CPanel>(menu, name, {100.0f + 150.0f * index, kButtonY}, 100.0f, 50.0f);
    auto action = menu.Add<A>("OnClick_1", button->GetObjectSelf());
    ASSERT_TRUE(action);
    if (target) SetTBField(*action, "Target ToolBox", GuidOf(target));
    SetTBField(*action, "Instant", instant ? "1" : "0");
}

}  // namespace

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

bool CTBRecordAction::DoFireAction() {
    const CHierarchyObject* owner = GetParentRaw();
    Journal().push_back((owner ? owner->GetName() : std::string("?")) + " " + GetName());
    return true;
}

void ToolBoxGame::WriteFiles() {
    const std::string game = world.Game();
    projecttest::ProjectBuilder file;
    file.MainMenu();
    projecttest::FileBuilder menu;
    auto full = AddBox(menu, "Full", 100.0f, 300.0f, 2, 2);
    auto handle = AddRect<CDragWidget>(menu, "FullHandle", {0, 0}, 300.0f, kHandleHeight, full->GetObjectSelf());
    SetTBField(*full, "Drag Widget", GuidOf(handle->GetObjectSelf()));
    SetTBField(*full, "Drag Widget Root", GuidOf(handle->GetObjectSelf()));
    auto half = AddBox(menu, "Half", 500.0f, 200.0f, 4, 2);
    AddBox(menu, "Flat", 800.0f, 100.0f, 1, 0);
    auto stray = AddBox(menu, "Stray", 1000.0f, 100.0f, 0, 0);
    auto straySlot = AddRect<CPanel>(menu, "StraySlot", {1000.0f, 500.0f}, 100.0f, kSlotHeight);
    straySlot->SetVisible(false);
    SetTBSlotRoots(*stray, {straySlot->GetObjectSelf()});
    AddButton<CShowToolBoxAction>(menu, "OpenFull", 0, full->GetObjectSelf(), false);
    AddButton<CHideToolBoxAction>(menu, "CloseFull", 1, full->GetObjectSelf(), false);
    AddButton<CShowToolBoxAction>(menu, "SnapFull", 2, full->GetObjectSelf(), true);
    AddButton<CShowToolBoxAction>(menu, "OpenHalf", 3, half->GetObjectSelf(), false);
    AddButton<CShowToolBoxAction>(menu, "Dangling", 4, nullptr, false);
    menu.Save(game, "menu.morlmap", true);
    file.SaveProject(game);
}

ToolBoxGame::ToolBoxGame() {
    Journal().clear();
    WriteFiles();
    world.Start();
    ReleaseRenderer();
    SetRendererFactory(&ZarnelTest::CreateNullRendererOverEngineFiles);
    EXPECT_TRUE(CreateRenderer(&ToolBoxHost(), CMorl::Instance()));
    world.input->SetLowLevelInputSource(m_Source);
    project = LoadProjectFile("project.morlproject", false, false);
    if (!project) return;
    project->LoadProject();
    project->FinishContentLoading(true);
    project->LoadStartUpHierarchy();
    Frames(1);
    m_LoadJournal = Journal();
    Journal().clear();
}

ToolBoxGame::~ToolBoxGame() {
    if (project) project->Close(true);
    project.reset();
}

std::shared_ptr<CToolBox> ToolBoxGame::Box(const std::string& name) const { return Find<CToolBox>(name); }

void ToolBoxGame::Frames(int count) {
    for (int i = 0; i < count; ++i) project->UpdateProject(kTBFrame);
}

CLowLevelInput& ToolBoxGame::Low() { return *world.input->GetLowLevelInput(); }

void ToolBoxGame::Click(const vec2& at) {
    Low().MouseMove(at, 0);
    Low().MouseDown(at, 0, 0);
    Low().MouseUp(at, 0, 0);
    Frames(1);
}

}  // namespace toolboxtest
