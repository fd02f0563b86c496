// CGestureTutorialObject: its registration with the legacy "Gesturename",
// the listener and allowed gestures while active, and the gesture hooks.

#include "Core/Source/GameObjects/Tutorials/GestureTutorialObject.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/ValueParse.h"

#include <algorithm>
#include <set>

namespace zk {

ZK_RTTI_IMPLEMENT(CGestureTutorialObject, CTutorialObject, 0)

namespace {

// "Gesture Names", to tell its changes apart.
CFieldRef g_TtGestureNamesField;

constexpr const char* kTtPinchTypeField = "Pinch Type";
constexpr const char* kTtRecognizedEvent = "OnGestureRecognized";

}  // namespace

bool CGestureTutorialObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGestureTutorialObject;
    FieldTable<C> fields(type);
    // Edited as a list of kind names the editor supplies.
    if (CClassField* names =
            fields.Field("Gesture Names", &C::m_GestureNames, kFieldNamedValues).DropDown(nullptr).Get())
        g_TtGestureNamesField.Assign(names->GetSelf());
    fields.Field(kTtPinchTypeField, &C::m_PinchType, kFieldNamedValues).DropDown(nullptr);
    fields.Field("Excluded Objects", &C::m_ExcludedObjects)
        .Description("Objects which should process all gestures during tutorial");
    fields.Plain("Events", kTtRecognizedEvent, kFieldDropDown)
        .Category("Events")
        .DropDown(&ActionClassDropDownProvider);
    fields.Field("Block If Dialog Opened", &C::m_BlockIfDialogOpened)
        .Description("If set to true gesture tutorial will not react on any events when any dialog is opened");
    return true;
}

// --- Loading and the editor ---

void CGestureTutorialObject::LoadMissingField(const std::string& name, const std::string& group,
                                              const std::string& value) {
    if (group.empty() && name == "Gesturename") {
        // The one kind older data stored.
        m_GestureNames.clear();
        m_GestureNames.push_back(StringToInt(value));
        return;
    }
    CTutorialObject::LoadMissingField(name, group, value);
}

void CGestureTutorialObject::OnLoad() {
    CTutorialObject::OnLoad();
    RefreshPinchTypeVisibility();
}

void CGestureTutorialObject::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CTutorialObject::OnPropertyChange(field);
    if (g_TtGestureNamesField.Is(field)) RefreshPinchTypeVisibility();
}

void CGestureTutorialObject::RefreshPinchTypeVisibility() {
    if (IsEditorMode() && FindProperty(kTtPinchTypeField, std::string()))
        m_PinchTypeShown = ListsGesture(EGestureType::Pinch);
}

// --- Queries ---

bool CGestureTutorialObject::ListsGesture(int32_t kind) const {
    return std::find(m_GestureNames.begin(), m_GestureNames.end(), kind) != m_GestureNames.end();
}

bool CGestureTutorialObject::AdmitsPinchScale(float scale) const {
    switch (m_PinchType) {
        case kPinchAny:
            return true;
        case kPinchOut:
            return scale > 1.0f;
        case kPinchIn:
            return scale < 1.0f;
        default:
            return false;
    }
}

// --- Activation ---

void CGestureTutorialObject::ActivateTutorial() {
    CTutorialObject::ActivateTutorial();
    // With no targets the tutorial has the listed kinds recognised anywhere,
    // but a grab only where a widget asks for it.
    std::set<int> kinds;
    if (m_Targets.empty())
        for (int32_t kind : m_GestureNames)
            if (kind != EGestureType::Grab) kinds.insert(kind);
    ListenToInput(kinds);
    // What reaches the other widgets: the listed kinds, and taps with a
    // listed grab (a grab starts with one).
    kinds.insert(m_GestureNames.begin(), m_GestureNames.end());
    if (ListsGesture(EGestureType::Grab)) kinds.insert(EGestureType::Tap);
    IActiveWidgetsFilter* filter = GetTutorialFilter();
    if (!filter) return;
    filter->SetGestureKinds(kinds, kFilterLayer);
    for (const reference_ptr<CWidget>& reference : m_ExcludedObjects) {
        std::shared_ptr<CWidget> excluded = reference.lock();
        if (!excluded) continue;
        filter->AddActiveWidget(excluded, kFilterLayer);
        filter->AddGestureException(excluded, kFilterLayer);
    }
}

void CGestureTutorialObject::DeactivateTutorial() {
    StopListeningToInput();
    CTutorialObject::DeactivateTutorial();
}

void CGestureTutorialObject::ConnectEventsToTargets(const std::shared_ptr<CWidget>& /*target*/) {}

// --- Gestures ---

void CGestureTutorialObject::OnTap(const std::shared_ptr<CWidget>& object, const vec2& /*position*/) {
    if (ListsGesture(EGestureType::Tap)) RecognizeGesture(object);
}

void CGestureTutorialObject::OnGestureStart(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) {
    // A pinch counts by the scale it ends at, so its start decides nothing.
    if (info && info->GestureType != EGestureType::Pinch && ListsGesture(info->GestureType)) RecognizeGesture(object);
}

void CGestureTutorialObject::OnGesturePerformed(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) {
    if (info && ListsGesture(info->GestureType)) RecognizeGesture(object);
}

void CGestureTutorialObject::OnGestureEnd(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) {
    if (info) JudgeGestureEnd(object, *info);
}

void CGestureTutorialObject::OnGestureCancel(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) {
    // A cancelled pinch ended where the fingers were; other kinds are lost.
    if (info && info->GestureType == EGestureType::Pinch) JudgeGestureEnd(object, *info);
}

void CGestureTutorialObject::JudgeGestureEnd(const std::shared_ptr<CWidget>& object, const SGestureEventInfo& info) {
    if (!ListsGesture(info.GestureType)) return;
    if (info.GestureType == EGestureType::Pinch &&
        !AdmitsPinchScale(static_cast<const SPinchGestureEventInfo&>(info).Scale))
        return;
    RecognizeGesture(object);
}

void CGestureTutorialObject::RecognizeGesture(const std::shared_ptr<CWidget>& object) {
    if (m_BlockIfDialogOpened)
        if (CHierarchy* hierarchy = GetHierarchyRaw())
            if (hierarchy->GetTopDialog()) return;
    if (m_Targets.empty() && !object) {
        FireActions(kTtRecognizedEvent);
        return;
    }
    if (!object || !IsTarget(object->GetObjectSelf())) return;
    TargetClicked(SEventCallInfo{object});
    FireActions(kTtRecognizedEvent);
}

}  // namespace zk
