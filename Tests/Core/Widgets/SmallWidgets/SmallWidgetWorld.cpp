#include "Tests/Core/Widgets/SmallWidgets/SmallWidgetWorld.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Core/Widgets/SmallWidgets/SmallWidgetClasses.h"
#include "Tests/Support/GameFiles.h"

#include <cstdint>

namespace smallwidgettest {

const char* const kTextures[6] = {"pictures/near_a.png",    "pictures/near_b.png", "pictures/delayed_a.png",
                                  "pictures/delayed_b.png", "pictures/nested.png", "pictures/other.png"};

const char* const kTwinTextureFolder = "twin/";

SmallWidgetWorld::SmallWidgetWorld() : NullRendererGameFolder("zarnel-small-widgets", 800, 600) {
    Journal().clear();
    uint32_t colour = 0xFF2040A0u;
    // Each texture twice: a second copy under "twin/" for the same scene
    // loaded a second time, since the renderer keeps what it has read.
    for (const char* name : kTextures) {
        folder.Write(name, ZarnelTest::SolidPng(8, 8, colour += 0x10u));
        folder.Write(std::string(kTwinTextureFolder) + name, ZarnelTest::SolidPng(8, 8, colour));
    }
    files->Rescan(nullptr);
    input = CNewInput::Create();
    SetInput(input);
    input->SetLowLevelInputSource(source);
}

SmallWidgetWorld::~SmallWidgetWorld() {
    if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
    hierarchy.reset();
    SetInput(nullptr);
    input.reset();
}

bool SmallWidgetWorld::Load(const Builder& build, EStoredForm form, bool editorMode) {
    if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
    hierarchy.reset();
    if (!ZarnelTest::SaveBuiltScene(folder.Root(), "widgets", build, true)) return false;
    Journal().clear();
    hierarchy = CMorl::Morl()->CreateHierarchy(editorMode, false);
    return ZarnelTest::LoadBuiltScene(*hierarchy, folder.Root(), "widgets", form);
}

HierarchyObjectPtr SmallWidgetWorld::FindObject(const std::string& name) {
    return hierarchy ? ZarnelTest::FindDescendant(hierarchy->GetRoot(), name) : nullptr;
}

void SmallWidgetWorld::InputFrame() { input->ProcessQueuedEvents(hierarchy); }

void SmallWidgetWorld::Update(float step) { hierarchy->Update(step); }

void SmallWidgetWorld::MoveTo(const vec2& at) {
    input->GetLowLevelInput()->MouseMove(at, 0);
    InputFrame();
    Update();
}

void SmallWidgetWorld::Press(const vec2& at) {
    input->GetLowLevelInput()->MouseMove(at, 0);
    input->GetLowLevelInput()->MouseDown(at, 0, 0);
    InputFrame();
    Update();
}

void SmallWidgetWorld::Release(const vec2& at) {
    input->GetLowLevelInput()->MouseUp(at, 0, 0);
    InputFrame();
    Update();
}

std::shared_ptr<CHierarchyObject2D> AddWidget(CHierarchy& hierarchy, const std::string& className,
                                              const std::string& name, const HierarchyObjectPtr& parent,
                                              const vec2& position) {
    CHierarchyObject* held = CHierarchyObject::From(AddObject(hierarchy, className, name, parent));
    std::shared_ptr<CHierarchyObject2D> object =
        held ? rtti_pointer_cast<CHierarchyObject2D>(held->GetSelf()) : nullptr;
    if (!object) return nullptr;
    object->SetPosition(position);
    object->SetWidth(100.0f);
    object->SetHeight(100.0f);
    return object;
}

std::shared_ptr<CPanel> AddPanel(CHierarchy& hierarchy, const std::string& name, const HierarchyObjectPtr& parent,
                                 const std::string& texture) {
    std::shared_ptr<CPanel> panel =
        std::dynamic_pointer_cast<CPanel>(AddWidget(hierarchy, "CPanel", name, parent, vec2{0, 0}));
    if (panel) SetField(*panel, "Texture Name", texture);
    return panel;
}

}  // namespace smallwidgettest
