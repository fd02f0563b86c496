// Classes: CScenario, CScenarioEx
// The scenarios' reflected declaration, their track list and their life
// cycle (location entry, load, uninitialisation). Playing is in
// ScenarioPlayback.cpp, the editing operations in ScenarioEditing.cpp.

#include "Core/Source/Objects/Scenario.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CScenario, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CScenarioEx, CScenario, 0)

namespace {

CFieldRef g_scenarioAutoLoopField;
CFieldRef g_scenarioForwardField;

void RememberScenarioField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

void DeclareScenarioMethods(const ClassTypeInfoPtr& type) {
    using C = CScenario;
    DeclareFunction(type, "Play", static_cast<void (C::*)()>(&C::Play));
    DeclareFunction(type, "PlayBackward", &C::PlayBackward);
    DeclareFunction(type, "PlayForward", &C::PlayForward);
    DeclareFunction(type, "ChangeDirection", &C::ChangeDirection);
    DeclareFunction(type, "Pause", static_cast<void (C::*)()>(&C::Pause));
    DeclareFunction(type, "Unpause", &C::Unpause);
    // "Rewind" jumps to the end of the current direction, as a fast-forward.
    DeclareFunction(type, "Rewind", &C::Rewind);
    DeclareFunction(type, "Stop", &C::Stop);
    DeclareFunction(type, "Replay", &C::Replay);
}

}  // namespace

bool CScenario::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CScenario;
    FieldTable<C> fields(type);
    fields.Bit("Auto delete", &C::m_BoolFields, C::kAutoDeleteBit)
        .Description("When selected, the scenario will be automatically deleted after the playback is finished.");
    RememberScenarioField(fields.Bit("Auto loop", &C::m_BoolFields, C::kAutoLoopBit)
                              .Description("When selected, the scenario will be played in a loop."),
                          g_scenarioAutoLoopField);
    fields.Bit("Force scenario time", &C::m_BoolFields, C::kForceScenarioTimeBit)
        .Description(
            "When selected, the Forced Scenario Time property is used instead of the actual duration. Forces the "
            "scenario to have a fixed duration regardless of the actual tracks duration.");
    RememberScenarioField(
        fields.Bit("Forward direction", &C::m_BoolFields, C::kForwardDirectionBit)
            .Description(
                "When selected, the scenario will be played from the beginning to the end. When deselected, the "
                "scenario will be played backwards."),
        g_scenarioForwardField);
    fields.Bit("Autostart", &C::m_BoolFields, C::kAutostartBit)
        .Description("When selected, the scenario will be automatically started when the location is first entered.");
    fields.Bit("Autostart Once", &C::m_BoolFields, C::kAutostartOnceBit)
        .Description("Select to clear autostart flag after first invoke.");
    fields.Bit("Playing", &C::m_BoolFields, C::kPlayingBit, kFieldFlag1);
    fields.Field("Time indicator", &C::m_TimeIndicator)
        .Description("Indicates time offset, at which new actions or keys will be added.");
    fields.Field("Forced scenario time", &C::m_ForcedScenarioTime)
        .Description(
            "Set the Force Scenario Time flag to enable. This affects only the events and not the speed, but will cut "
            "the animation short if set to a lower value, than the actual duration.");
    for (const char* event : {"OnPlay", "OnPlayBackward", "OnEnd", "OnLoop"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    DeclareTrigger<void (*)()>(type, "OnEnd");
    DeclareTrigger<void (*)()>(type, "OnLoop");
    DeclareScenarioMethods(type);
    return true;
}

void CScenario::PlayFromEvent(int32_t, int32_t, const std::shared_ptr<CRttiClass>&) { Play(); }

int32_t CScenario::GetTrackCount() { return static_cast<int32_t>(m_Tracks.size()); }

std::shared_ptr<CTrack> CScenario::GetTrack(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_Tracks.size()) return std::shared_ptr<CTrack>();
    return rtti_pointer_cast<CTrack>(m_Tracks[static_cast<size_t>(index)]->GetSelf());
}

bool CScenario::IsForward() {
    if (std::shared_ptr<IProperty> forward = GetProperty(g_scenarioForwardField)) return forward->GetBool();
    return (m_BoolFields & kForwardDirectionBit) != 0;
}

void CScenario::SetForward(bool forward) { SetBit(kForwardDirectionBit, forward); }

void CScenario::SetAutoDelete(bool on) { SetBit(kAutoDeleteBit, on); }

bool CScenario::SetLooped(bool on) {
    const bool previous = IsLooped();
    SetBit(kAutoLoopBit, on);
    return previous;
}

bool CScenario::AddChild(const HierarchyObjectPtr& child) {
    CHierarchyObject* object = From(child);
    if (object && object->IsKindOf(CTrack::GetStaticTypeInfo().get())) m_Tracks.push_back(static_cast<CTrack*>(object));
    return CHierarchyObject::AddChild(child);
}

void CScenario::RemChild(uint32_t index) {
    if (index < m_Children.size()) {
        const auto found = std::find(m_Tracks.begin(), m_Tracks.end(), m_Children[index]);
        if (found != m_Tracks.end()) m_Tracks.erase(found);
    }
    CHierarchyObject::RemChild(index);
}

bool CScenario::FireActions(const std::string& eventName) {
    // The scene graph looks the event up in the group "Events", where the
    // scenario registers its four events.
    return CHierarchyObject::FireActions(eventName);
}

std::shared_ptr<CClassField> CScenario::FindLegacyField(const std::string& name, const std::string& group,
                                                        bool& wholeValue) {
    // Old files wrote the loop flag under a misspelt name.
    if (group.empty() && name == "Auo loop") return g_scenarioAutoLoopField.Get();
    return CHierarchyObject::FindLegacyField(name, group, wholeValue);
}

void CScenario::EnterLocation() {
    CHierarchyObject::EnterLocation();
    if (!(m_BoolFields & kAutostartBit)) return;
    Play();
    if (m_BoolFields & kAutostartOnceBit) SetBit(kAutostartBit, false);
}

void CScenario::OnLoad() {
    CHierarchyObject::OnLoad();
    // A scenario saved while playing starts its run again.
    if (!IsPlaying()) return;
    SetPlayingFlag(false);
    Play();
}

void CScenario::Uninitialize() {
    m_Tracks.clear();
    CHierarchyObject::Uninitialize();
}

}  // namespace zk
