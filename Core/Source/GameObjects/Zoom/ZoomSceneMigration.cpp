// CZoomScene: the conversions of older zoom layouts, run while the scene
// loads. A scene of the old zoom system (its animations plain scenarios on
// the scene's own triggers) gets the node layout: display nodes, one
// template node with background, zoom root and scenarios, and a container
// for the frame widgets. A scene of the node layout (one template node and
// frame widgets) gets one template frame and descriptor per kind of zoom.
// Both only create, move, rename, destroy and set ordinary objects and
// fields, so the converted layout is what a save of the scene stores.

#include "Core/Source/GameObjects/Zoom/ZoomScene.h"

#include "Core/Source/FunctionInfo/Function.h"
#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomContentNode.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomNames.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/Trigger.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {
namespace {

constexpr const char* kMigrateFunction = "zk::CZoomScene::MigrateToNewZoomScene";

// The settings a template frame of one kind is given (the fields of the
// frame that the row writes; the others keep the template node's values).
struct SFrameSettings {
    vec2 showPosition;
    float startRotation;
    bool fitShowPosition;
    EZoomPositionSource contentShowPosition;
};

// One kind of template frame built from the template node.
struct STemplateKind {
    const char* frameName;           // the template frame's name
    const char* descriptorName;      // its descriptor's object name
    const char* kindName;            // the descriptor's "Name"
    const SFrameSettings* settings;  // null: the frame keeps the node's settings
};

constexpr SFrameSettings kZoomSettings{{512.0f, 384.0f}, 0.0f, false, EZoomPositionSource::Scenario};
constexpr SFrameSettings kMiniZoomSettings{{0.0f, 0.0f}, 0.0f, true, EZoomPositionSource::Source};
constexpr SFrameSettings kPopupSettings{{0.0f, 0.0f}, 0.5f, false, EZoomPositionSource::Scenario};

constexpr STemplateKind kZoomKind{"Zoom_Template", "Zoom_Template_Descriptor", "Zoom", &kZoomSettings};
constexpr STemplateKind kMiniZoomKind{"MiniZoom_Template", "MiniZoom_Template_Descriptor", "Mini Zoom",
                                      &kMiniZoomSettings};
constexpr STemplateKind kMiniHOKind{"MiniHO_Template", "MiniHO_Template_Descriptor", "Mini HO", nullptr};
constexpr STemplateKind kPopupKind{"Popup_Template", "Popup_Template_Descriptor", "Popup", &kPopupSettings};

template <class T>
std::shared_ptr<T> MakeChild(CHierarchyObject& parent, const char* className, const char* name) {
    return HierarchyObjectAs<T>(parent.CreateChild(std::string(className), std::string(name)));
}

void ApplySettings(CZoomFrame& frame, const SFrameSettings& row) {
    frame.m_ShowPosition = row.showPosition;
    frame.m_HidePosition = vec2{0.0f, 0.0f};
    frame.m_StartPosition = vec2{0.0f, 0.0f};
    frame.m_ContentStartSize = vec2{0.0f, 0.0f};
    frame.m_StartRotation = row.startRotation;
    frame.m_UseSameAsSource = false;
    frame.m_FitShowPosition = row.fitShowPosition;
    frame.m_UseCustomStartSize = false;
    frame.m_ContentStartPosition = static_cast<int32_t>(EZoomPositionSource::Source);
    frame.m_ContentShowPosition = static_cast<int32_t>(row.contentShowPosition);
    frame.m_ContentHidePosition = static_cast<int32_t>(EZoomPositionSource::Source);
}

// Hidden, without input and disabled: a node that only keeps objects.
void MakeStorageNode(CWidget& widget) {
    widget.SetVisible(false);
    widget.SetNoInput(true);
    widget.SetEnabled(false);
}

// The scenario moves under the parent, and every one of its tracks animates
// the object.
void Retarget(CScenario& scenario, CHierarchyObject& parent, CHierarchyObject& animated) {
    scenario.MoveTo(parent.GetObjectSelf(), false);
    for (int32_t i = 0; i < scenario.GetTrackCount(); ++i)
        if (std::shared_ptr<CTrack> track = scenario.GetTrack(i)) track->SetObject(*animated.GetGuid());
}

std::shared_ptr<CScenario> FirstScenario(const std::vector<std::shared_ptr<CHierarchyObject>>& list) {
    return list.empty() ? nullptr : rtti_pointer_cast<CScenario>(list.front());
}

std::shared_ptr<CScenario> LastScenario(const std::vector<std::shared_ptr<CHierarchyObject>>& list) {
    return list.empty() ? nullptr : rtti_pointer_cast<CScenario>(list.back());
}

}  // namespace

void CZoomScene::CollectTriggerTargets(std::vector<std::shared_ptr<CHierarchyObject>>& out, const std::string& trigger,
                                       const CTypeInfo* type) {
    out.clear();
    std::shared_ptr<CTrigger> connections = GetOrCreateTrigger(trigger);
    if (!connections) return;
    for (uint32_t i = 0; i < connections->GetConnectionCount(); ++i) {
        const FunctionBase* connection = connections->GetConnection(i);
        if (!connection) continue;
        std::shared_ptr<CHierarchyObject> target =
            HierarchyObjectAs<CHierarchyObject>(FindObjectByGuid(connection->GetTargetGuid()));
        if (target && (!type || target->IsKindOf(type))) out.push_back(std::move(target));
    }
}

void CZoomScene::PrepareMigratedNode(const std::shared_ptr<CWidget>& widget) {
    if (!widget) return;
    widget->SetVisible(false);
    widget->SetNoInput(true);
    widget->SetPivot(GetPivot());
    widget->SetWidth(GetWidth());
    widget->SetHeight(GetHeight());
    widget->SetPositionAbsolute(GetPositionAbsolute());
}

// ---------------------------------------------------------------------------
// The migration of the old zoom system

namespace {

// The scenarios the old system connected to the scene's triggers: the first
// one shown with the first zoom, the last one hidden with the last zoom, the
// last pop-up show and the first pop-up hide.
struct SOldScenarios {
    std::shared_ptr<CScenario> showFirst;
    std::shared_ptr<CScenario> hideLast;
    std::shared_ptr<CScenario> showPopUp;
    std::shared_ptr<CScenario> hidePopUp;
};

// Every child of the scene but the container itself goes into the container.
// A move the hierarchy refuses ends the moves: the children from there on
// stay where they are.
void MoveChildrenInto(CZoomScene& scene, CHierarchy& hierarchy, const std::shared_ptr<CWidget>& container) {
    uint32_t index = 0;
    while (index < scene.GetChildCount()) {
        HierarchyObjectPtr child = scene.GetChild(index);
        if (CHierarchyObject::From(child) == container.get()) {
            ++index;
            continue;
        }
        if (!hierarchy.MoveObject(child, container, false)) {
            LogError(__FILE__, __LINE__, kMigrateFunction, 0,
                     "Can't move '%s' into OldUnusedContent; it and the children after it stay in the scene",
                     child ? child->GetName().c_str() : "");
            return;
        }
    }
}

// The old content goes into "OldUnusedContent", which is kept, switched
// off, under the scene.
void StoreOldContent(CZoomScene& scene, CHierarchy& hierarchy, const std::shared_ptr<CWidget>& old) {
    MoveChildrenInto(scene, hierarchy, old);
    if (old->GetParentRaw() != &scene) hierarchy.MoveObject(old, scene.GetObjectSelf(), false);
    old->SetEnabled(false);
    old->SetVisible(false);
    old->SetNoInput(true);
}

// The scenarios of the old system's triggers, by the first/last rule.
SOldScenarios CollectOldScenarios(CZoomScene& scene) {
    SOldScenarios scenarios;
    std::vector<std::shared_ptr<CHierarchyObject>> targets;
    const CTypeInfo* scenarioType = CScenario::GetStaticTypeInfo().get();
    scene.CollectTriggerTargets(targets, zoom_names::kOnShowFirst, scenarioType);
    scenarios.showFirst = FirstScenario(targets);
    scene.CollectTriggerTargets(targets, zoom_names::kOnHideLast, scenarioType);
    scenarios.hideLast = LastScenario(targets);
    scene.CollectTriggerTargets(targets, zoom_names::kOnShowPopUp, scenarioType);
    scenarios.showPopUp = LastScenario(targets);
    scene.CollectTriggerTargets(targets, zoom_names::kOnHidePopUp, scenarioType);
    scenarios.hidePopUp = FirstScenario(targets);
    return scenarios;
}

// The node where zooms rest, the one where a zoom waits behind another and
// the one the open zoom is shown in.
void MakeDisplayNodes(CZoomScene& scene) {
    const std::pair<const char*, base_reference_ptr*> nodes[] = {
        {"ZoomCacheRoot", &scene.m_ZoomsCacheNode},
        {"ZoomBackgroundGroup", &scene.m_ContentBackgroundNode},
        {"ZoomAnimGroup", &scene.m_ContentDisplayNode}};
    for (const auto& [name, field] : nodes) {
        std::shared_ptr<CWidget> node = MakeChild<CWidget>(scene, "CWidget", name);
        if (!node) continue;
        scene.PrepareMigratedNode(node);
        field->assign(node);
    }
}

// The background of the node: the first old zoom background, else a new
// "ZoomFader". The background scenarios animate it.
void MakeBackground(CZoomScene& scene, CZoomContentNode& node, const std::shared_ptr<CWidget>& old,
                    const SOldScenarios& scenarios) {
    std::vector<std::shared_ptr<CZoomBackground>> found;
    if (old) old->CollectDescendants(found);
    std::shared_ptr<CZoomBackground> background;
    if (found.empty()) {
        background = MakeChild<CZoomBackground>(node, "CZoomBackground", "ZoomFader");
    } else {
        background = found.front();
        background->MoveTo(node.GetObjectSelf(), false);
    }
    if (!background) {
        LogError(__FILE__, __LINE__, kMigrateFunction, 0,
                 "Can't create ZoomFader in '%s'; the zoom background and its scenarios are left unset",
                 node.GetPath().c_str());
        return;
    }
    node.m_ZoomBackgroundNode = background;
    scene.PrepareMigratedNode(background);
    background->SetVisible(true);
    if (scenarios.showFirst) {
        Retarget(*scenarios.showFirst, *background, *background);
        node.m_BackgroundShowScenario = scenarios.showFirst;
    }
    if (scenarios.hideLast) {
        Retarget(*scenarios.hideLast, *background, *background);
        node.m_BackgroundHideScenario = scenarios.hideLast;
    }
}

// The outer "ZoomRoot", which the pop-up scenarios animate around its
// centre, and the inner one the contents go under, placed so that the
// outer's pivot does not shift them.
void MakeZoomRoot(CZoomContentNode& node, const SOldScenarios& scenarios) {
    std::shared_ptr<CWidget> outer = MakeChild<CWidget>(node, "CWidget", "ZoomRoot");
    if (!outer) {
        LogError(__FILE__, __LINE__, kMigrateFunction, 0,
                 "Can't create ZoomRoot in '%s'; the zoom root and the pop-up scenarios are left unset",
                 node.GetPath().c_str());
        return;
    }
    outer->SetVisible(true);
    outer->SetNoInput(false);
    outer->SetPivotInCenter(true);
    if (std::shared_ptr<CWidget> inner = MakeChild<CWidget>(*outer, "CWidget", "ZoomRoot")) {
        node.m_ZoomRootNode = inner;
        inner->SetVisible(true);
        inner->SetNoInput(false);
        const vec2 pivot = outer->GetPivot();
        inner->Move(vec2{-pivot.x, -pivot.y});
    }
    if (scenarios.showPopUp) {
        Retarget(*scenarios.showPopUp, node, *outer);
        node.m_ShowScenario = scenarios.showPopUp;
    }
    if (scenarios.hidePopUp) {
        Retarget(*scenarios.hidePopUp, node, *outer);
        node.m_HideScenario = scenarios.hidePopUp;
    }
}

}  // namespace

void CZoomScene::MigrateToNewZoomScene() {
    LogMessage(__FILE__, __LINE__, kMigrateFunction, 0,
               "Trying to migrate old ZoomScene system into new one, if possible");
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy) return;
    CHierarchyObject* root = CHierarchyObject::From(hierarchy->GetExistingRoot());
    std::shared_ptr<CWidget> old = root ? MakeChild<CWidget>(*root, "CWidget", "OldUnusedContent") : nullptr;
    const SOldScenarios scenarios = CollectOldScenarios(*this);
    if (old) StoreOldContent(*this, *hierarchy, old);
    MakeDisplayNodes(*this);
    if (auto node = MakeChild<CZoomContentNode>(*this, "CZoomContentNode", "ZoomContentNode")) {
        PrepareMigratedNode(node);
        MakeBackground(*this, *node, old, scenarios);
        MakeZoomRoot(*node, scenarios);
        m_ZoomContentNodeTemplate = node;
    }
    // The frame widgets are kept out of sight until the templates are built
    // from them; the mini zoom's frame stays where it is.
    if (std::shared_ptr<CWidget> frames = MakeChild<CWidget>(*this, "CWidget", "FramesContainer")) {
        MakeStorageNode(*frames);
        for (const reference_ptr<CWidget>* field : {&m_Frame, &m_MiniHOFrame})
            if (std::shared_ptr<CWidget> frame = field->lock()) frame->MoveTo(frames, false);
    }
}

// ---------------------------------------------------------------------------
// The template frames of the node layout

namespace {

// The scene's child of that name, else a new one of the class.
template <class T>
std::shared_ptr<T> FindOrMakeChild(CZoomScene& scene, const char* className, const char* name, bool& made) {
    made = false;
    if (HierarchyObjectPtr found = scene.FindChild(name)) return HierarchyObjectAs<T>(found);
    made = true;
    return MakeChild<T>(scene, className, name);
}

// A copy of the template node under the container, renamed for its kind;
// empty when the copy could not be made.
std::shared_ptr<CZoomFrame> CloneTemplateNode(const std::shared_ptr<CZoomContentNode>& node,
                                              const std::shared_ptr<CWidget>& container, const STemplateKind& kind) {
    std::shared_ptr<CZoomFrame> frame = CloneObject<CZoomFrame>(node, container);
    if (frame) frame->Rename(kind.frameName);
    return frame;
}

// The descriptor that names the template frame for its kind.
void AddDescriptor(CHierarchy& hierarchy, const std::shared_ptr<CHierarchyObject>& group,
                   const std::shared_ptr<CZoomFrame>& frame, const STemplateKind& kind) {
    if (!group) return;
    auto descriptor = HierarchyObjectAs<CZoomTemplateDescriptor>(
        hierarchy.CreateObject(CZoomTemplateDescriptor::GetStaticTypeInfo(), kind.descriptorName, group));
    if (!descriptor) return;
    descriptor->m_Name = kind.kindName;
    descriptor->m_Target = frame;
}

// The frame widget goes beside the template's zoom root (or into the
// template when it has none).
void PlaceFrameWidget(CHierarchy& hierarchy, CZoomFrame& frame, const std::shared_ptr<CWidget>& widget) {
    std::shared_ptr<CHierarchyObject2D> zoomRoot = frame.GetZoomRootNode();
    HierarchyObjectPtr parent = zoomRoot ? zoomRoot->GetParent() : nullptr;
    hierarchy.MoveObject(widget, parent ? parent : frame.GetObjectSelf(), false);
}

}  // namespace

void CZoomScene::BuildZoomTemplates() {
    std::shared_ptr<CZoomContentNode> node = m_ZoomContentNodeTemplate.lock();
    struct SFrameField {
        reference_ptr<CWidget>* field;
        const STemplateKind* kind;
    };
    const SFrameField frames[] = {
        {&m_Frame, &kZoomKind}, {&m_MiniZoomFrame, &kMiniZoomKind}, {&m_MiniHOFrame, &kMiniHOKind}};
    const bool anyFrame =
        std::any_of(std::begin(frames), std::end(frames), [](const SFrameField& entry) { return entry.field->lock(); });
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!node || !anyFrame || !hierarchy) return;
    bool made = false;
    auto container = FindOrMakeChild<CWidget>(*this, "CWidget", "TemplateContainer", made);
    if (!container) return;
    MakeStorageNode(*container);
    while (container->MoveUp()) {
    }
    auto group = FindOrMakeChild<CHierarchyObject>(*this, "CGroup", "Zoom Templates", made);
    if (group && made) group->SetTemplateFlag(true);
    for (const SFrameField& entry : frames) {
        std::shared_ptr<CWidget> widget = entry.field->lock();
        if (!widget) continue;
        std::shared_ptr<CZoomFrame> frame = CloneTemplateNode(node, container, *entry.kind);
        if (!frame) continue;
        PlaceFrameWidget(*hierarchy, *frame, widget);
        SetFlagProperty(widget.get(), zoom_names::kEnabled, true);
        SetFlagProperty(widget.get(), zoom_names::kVisible, true);
        AddDescriptor(*hierarchy, group, frame, *entry.kind);
        entry.field->reset();
        if (entry.kind->settings) ApplySettings(*frame, *entry.kind->settings);
    }
    if (std::shared_ptr<CZoomFrame> popup = CloneTemplateNode(node, container, kPopupKind)) {
        AddDescriptor(*hierarchy, group, popup, kPopupKind);
        ApplySettings(*popup, *kPopupKind.settings);
    }
    if (HierarchyObjectPtr oldFrames = FindChild("Frames")) hierarchy->DestroyObject(oldFrames);
    hierarchy->DestroyObject(node->GetObjectSelf());
    m_ZoomContentNodeTemplate.reset();
}

}  // namespace zk
