#include "Tests/Core/Widgets/Toggles/ToggleWorld.h"

#include "Core/Source/Input/Input.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/ToggleButton.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Core/Widgets/Toggles/ToggleTestClasses.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

namespace toggletest {

const char* const kUpTexture = "up.png";
const char* const kDownTexture = "down.png";
const char* const kOverTexture = "over.png";

ToggleWorld::ToggleWorld() : NullRendererGameFolder("zarnel-toggles", 800, 600) {
    Journal().clear();
    uint32_t colour = 0xFF0000FFu;
    for (const char* name : {kUpTexture, kDownTexture, kOverTexture, "bkg_off.png", "bkg_on.png", "mark_off.png",
                             "mark_on.png", "over_or_press.png", "over_and_press.png"})
        folder.Write(name, ZarnelTest::SolidPng(8, 8, colour += 0x100u));
    files->Rescan(nullptr);
    input = CNewInput::Create();
    SetInput(input);
    input->SetLowLevelInputSource(source);
}

ToggleWorld::~ToggleWorld() {
    if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
    hierarchy.reset();
    SetInput(nullptr);
    input.reset();
}

bool ToggleWorld::Load(const Builder& build, bool editorMode) {
    if (!ZarnelTest::SaveBuiltScene(folder.Root(), "toggles", build, false)) return false;
    Journal().clear();
    hierarchy = CMorl::Morl()->CreateHierarchy(editorMode, false);
    if (!ZarnelTest::LoadBuiltScene(*hierarchy, folder.Root(), "toggles", ZarnelTest::EStoredForm::kMapFile))
        return false;
    Frame();
    return true;
}

HierarchyObjectPtr ToggleWorld::FindObject(const std::string& name) {
    return hierarchy ? ZarnelTest::FindDescendant(hierarchy->GetRoot(), name) : nullptr;
}

void ToggleWorld::Frame() { input->ProcessQueuedEvents(hierarchy); }

void ToggleWorld::MoveTo(const vec2& at) {
    input->GetLowLevelInput()->MouseMove(at, 0);
    Frame();
}

void ToggleWorld::Press(const vec2& at, int button) {
    input->GetLowLevelInput()->MouseMove(at, 0);
    input->GetLowLevelInput()->MouseDown(at, button, 0);
    Frame();
}

void ToggleWorld::Release(const vec2& at, int button) {
    input->GetLowLevelInput()->MouseUp(at, button, 0);
    Frame();
}

void ToggleWorld::Click(const vec2& at, int button) {
    input->GetLowLevelInput()->MouseMove(at, 0);
    input->GetLowLevelInput()->MouseDown(at, button, 0);
    input->GetLowLevelInput()->MouseUp(at, button, 0);
    Frame();
}

void ToggleWorld::Tap(const vec2& at) {
    input->GetLowLevelInput()->TouchBegan(1, at, true, 0);
    input->GetLowLevelInput()->TouchEnded(1, at, true, 0);
    Frame();
}

std::shared_ptr<CToggleButton> AddToggle(CHierarchy& hierarchy, const HierarchyObjectPtr& parent,
                                         const std::string& name, const vec2& at, bool in, const char* down) {
    auto toggle = std::dynamic_pointer_cast<CToggleButton>(
        hierarchy.CreateObject(CToggleButton::GetStaticTypeInfo(), name, parent));
    if (!toggle) return nullptr;
    Place(toggle, at);
    SetField(*toggle, "Texture Name (up)", kUpTexture);
    SetField(*toggle, "Texture Name (over)", kOverTexture);
    SetField(*toggle, "Texture Name (down)", down);
    if (in) SetField(*toggle, "Toggled", "true");
    for (const char* trigger : {"OnButtonToggled", "OnCheckboxToggled"}) EXPECT_TRUE(ListenTo(toggle, trigger));
    for (const char* event : {"OnPressedIn", "OnPressedOut"}) EXPECT_TRUE(AddRecordAction(toggle, event));
    return toggle;
}

void Place(const HierarchyObjectPtr& object, const vec2& position) {
    if (CWidget* widget = CWidget::From(object.get())) {
        widget->SetPosition(position);
        widget->SetWidth(100.0f);
        widget->SetHeight(100.0f);
    }
}

}  // namespace toggletest
