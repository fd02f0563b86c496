#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"
#include "Core/Source/Morl.h"

namespace gamepadtest {

using namespace zk;

GamepadScene::GamepadScene() {
    input = CNewInput::Create();
    SetInput(input);
    input->SetLowLevelInputSource(source);
    projectHierarchy = CMorl::Morl()->CreateHierarchy(false, false);
    project = rtti_pointer_cast<CProject>(
        CHierarchyObject::From(projectHierarchy->CreateObject("CProject", "Project", projectHierarchy->GetRoot()))
            ->GetSelf());
    GamepadJournal().clear();
}

GamepadScene::~GamepadScene() {
    for (auto& hierarchy : {scene, projectHierarchy})
        if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
    SetInput(nullptr);
    input.reset();
}

bool GamepadScene::Build(const std::function<void(CHierarchy&)>& steps) {
    const std::string path = folder / "gamepad.morlmap";
    {
        std::shared_ptr<CHierarchy> original = CMorl::Morl()->CreateHierarchy(false, false);
        original->SetName("gamepad");
        steps(*original);
        original->Save(path, "");
        original->Finalize();
    }
    scene = CMorl::Morl()->CreateHierarchy(false, false);
    scene->SetProject(project->GetObjectSelf());
    const bool loaded = scene->Load(path, true);
    GamepadJournal().clear();
    return loaded;
}

namespace {

CHierarchyObject* FindIn(CHierarchyObject* object, const std::string& name) {
    if (!object) return nullptr;
    if (object->GetName() == name) return object;
    for (CHierarchyObject* child : object->GetChildren())
        if (CHierarchyObject* found = FindIn(child, name)) return found;
    return nullptr;
}

}  // namespace

std::shared_ptr<CRttiClass> GamepadScene::FindObject(const std::string& name) {
    CHierarchyObject* found = FindIn(CHierarchyObject::From(scene->GetRoot()), name);
    return found ? found->GetSelf() : nullptr;
}

void GamepadScene::Advance(float seconds, float step) {
    for (float done = 0.0f; done + 1e-4f < seconds; done += step) {
        scene->Update(step);
        project->Update(step);
    }
}

void GamepadScene::Fire(const std::string& object, const std::string& trigger) {
    if (std::shared_ptr<CRttiClass> target = FindObject(object)) target->FireTrigger(trigger);
}

CHierarchyObject* Add(CHierarchy& h, const std::string& className, const std::string& name, CHierarchyObject* parent) {
    HierarchyObjectPtr parentPtr = parent ? parent->GetObjectSelf() : h.GetRoot();
    return CHierarchyObject::From(h.CreateObject(className, name, parentPtr));
}

void AddProbe(CHierarchy& h, CHierarchyObject* object, const std::string& event, const std::string& tag) {
    Add(h, "CGamepadProbeAction", event + "_" + tag, object);
}

CGamepadInput* AddLocationController(CHierarchy& h) {
    AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
    auto* location = AddAs<CGamepadProbeOwner>(h, "CGamepadProbeOwner", "Location");
    if (!location) return nullptr;
    location->m_DeclaredType = EGamepadInputType::Dialog;
    auto* controller = AddAs<CGamepadInput>(h, "CGamepadInput", "LocationInput");
    if (!controller) return nullptr;
    controller->SetActivationObject(location->GetSelf());
    return controller;
}

CWidgetGamepadInputAction* AddWidgetAction(CHierarchy& h, CGamepadInput* controller, CHierarchyObject* widget,
                                           const std::string& name, int32_t button, int32_t action) {
    auto* entry = AddAs<CWidgetGamepadInputAction>(h, "CWidgetGamepadInputAction", name, controller);
    if (!entry || !widget) return nullptr;
    entry->SetInput(button, 0, 0);
    entry->SetAction(action);
    entry->SetActionWidget(widget->GetSelf());
    return entry;
}

}  // namespace gamepadtest
