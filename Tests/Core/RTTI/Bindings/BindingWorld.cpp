// Writing and loading the hierarchies of the binding tests.

#include "Tests/Core/RTTI/Bindings/BindingWorld.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/RTTI/Bindings/BindingEar.h"

#include <gtest/gtest.h>

namespace bindtest {

using namespace zk;

namespace {

std::shared_ptr<CRttiClass> BindingMake(CHierarchy& hierarchy, const HierarchyObjectPtr& parent, const char* className,
                                        const char* name) {
    CHierarchyObject* made = CHierarchyObject::From(hierarchy.CreateObject(className, name, parent));
    EXPECT_TRUE(made) << className;
    return made ? made->GetSelf() : nullptr;
}

void BindingSet(const std::shared_ptr<CRttiClass>& object, const char* field, const std::string& text) {
    const std::shared_ptr<IProperty> property = object ? object->FindProperty(field, "") : nullptr;
    EXPECT_TRUE(property && property->SetString(text)) << field;
}

void BindingConnect(const std::shared_ptr<CRttiClass>& source, const char* trigger,
                    const std::shared_ptr<CRttiClass>& target, const char* method) {
    EXPECT_TRUE(source && target && source->ConnectTriggerTo(trigger, target, method)) << trigger << " " << method;
}

void BuildBindings(CHierarchy& hierarchy, const HierarchyObjectPtr& scene) {
    const auto clock = BindingMake(hierarchy, scene, "CTimer", "Clock");
    BindingSet(clock, "Timer", "1");
    const auto clock2 = BindingMake(hierarchy, scene, "CTimer", "Clock2");
    BindingSet(BindingMake(hierarchy, scene, "CDockObject2D", "Dock"), "Visible", "false");
    const auto anim = BindingMake(hierarchy, scene, "CAnimationTemplate", "Anim");
    const auto fade = BindingMake(hierarchy, scene, "CTransition", "Fade");
    const auto dialog = BindingMake(hierarchy, scene, "CDialog", "Difficulty");
    const auto play = BindingMake(hierarchy, scene, "CPlayGameContentAction", "Play");
    const auto listener = BindingMake(hierarchy, scene, "CBindingEar", "Listener");
    ASSERT_TRUE(clock2 && listener);
    // Listed under the timer's event "OnTimer".
    const auto send = BindingMake(hierarchy, clock2->GetObjectSelf(), "CSendValueAction", "OnTimer_1");
    BindingSet(send, "Value", "42 %s \"x\"");
    BindingSet(send, "Target", IdentityText(listener));
    BindingConnect(clock, "OnUpdated", listener, "HeardProgress");
    BindingConnect(anim, "OnEnd", listener, "HeardTemplateEnd");
    BindingConnect(fade, "OnEnd", listener, "HeardTransitionEnd");
    BindingConnect(dialog, "OnAccept", play, "OnDifficultyAccepted");
    BindingConnect(dialog, "OnDialogHiden", play, "OnDifficultyDialogHiden");
}

void BuildEars(CHierarchy& hierarchy, const HierarchyObjectPtr& scene) {
    BindingMake(hierarchy, scene, "CBindingEar", "Far");
}

}  // namespace

std::string IdentityText(const std::shared_ptr<CRttiClass>& object) {
    return object ? MORL_GUID::ToString(*object->GetGuid()) : std::string();
}

BindingWorld::BindingWorld(ZarnelTest::EStoredForm form) : m_Form(form) {
    const bool twin = form == ZarnelTest::EStoredForm::kBinaryTwin;
    m_Written = ZarnelTest::SaveBuiltScene(m_Folder.Root(), "bindings", &BuildBindings, twin) &&
                ZarnelTest::SaveBuiltScene(m_Folder.Root(), "ears", &BuildEars, twin);
}

BindingWorld::~BindingWorld() {
    Unload(m_Bindings);
    Unload(m_Ears);
    BindingJournal().clear();
}

bool BindingWorld::Load(std::shared_ptr<CHierarchy>& slot, const std::string& name) {
    Unload(slot);
    slot = ZarnelTest::MakeHierarchy(name);
    if (ZarnelTest::LoadBuiltScene(*slot, m_Folder.Root(), name, m_Form)) return true;
    slot.reset();
    return false;
}

void BindingWorld::Unload(std::shared_ptr<CHierarchy>& slot) {
    if (slot && slot->IsInitialized()) slot->Finalize();
    slot.reset();
}

std::shared_ptr<CRttiClass> BindingWorld::Held(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& name) {
    if (!hierarchy) return nullptr;
    CHierarchyObject* object = CHierarchyObject::From(ZarnelTest::FindDescendant(hierarchy->GetRoot(), name));
    return object ? object->GetSelf() : nullptr;
}

}  // namespace bindtest
