// CZoomFrame: its declaration, the gamepad declaration, the links it keeps
// and the filling of a content's show parameters from its settings.

#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"

#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomNames.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/RTTI/TypeInfo.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomFrame, CLogicObject, 0)

namespace {

constexpr const char* kNodeGroup = "ZoomContentNode";
constexpr const char* kMarginGroup = "Margin";
constexpr const char* kStartGroup = "Start position";
constexpr const char* kShowGroup = "Show position";
constexpr const char* kHideGroup = "Hide position";
constexpr const char* kSizeGroup = "Show size";

// The position sources by name; the start offers the first three, the show
// the first four, the hide all five.
std::shared_ptr<CDropDownList> PositionSources(int32_t count) {
    std::shared_ptr<CDropDownList> list = CDropDownList::Create(kValueInt32);
    const char* const names[] = {"Custom", "Scenario", "Source", "Start", "Show"};
    for (int32_t i = 0; i < count; ++i) list->AddIntItem(i, names[i]);
    return list;
}
std::shared_ptr<CDropDownList> StartSources() { return PositionSources(3); }
std::shared_ptr<CDropDownList> ShowSources() { return PositionSources(4); }
std::shared_ptr<CDropDownList> HideSources() { return PositionSources(5); }

bool Is(int32_t value, EZoomPositionSource source) { return value == static_cast<int32_t>(source); }

void DeclareNodeFields(FieldTable<CZoomFrame>& fields) {
    using C = CZoomFrame;
    fields.Field(kNodeGroup, "Can be cloned", &C::m_CanBeCloned)
        .Description(
            "If set to true copy of this frame will be created for each zoom content. <br />If you need to use frame "
            "directly (e.g. because it contains HoInventory ) then unselect this flag.");
    fields.Field(kNodeGroup, "Zoom root node", &C::m_ZoomRootNode)
        .Description("Node where zoom content will be moved.");
    fields.Field(kNodeGroup, "Show scenario", &C::m_ShowScenario).Description("Show scenario for zoom content.");
    fields.Field(kNodeGroup, "Hide scenario", &C::m_HideScenario).Description("Hide scenario for zoom content.");
    fields.Field(kNodeGroup, "Zoom background node", &C::m_ZoomBackgroundNode).Description("Zoom background node.");
    fields.Field(kNodeGroup, "Background show scenario", &C::m_BackgroundShowScenario)
        .Description("Show scenario for zoom background.");
    fields.Field(kNodeGroup, "Background hide scenario", &C::m_BackgroundHideScenario)
        .Description("Hide scenario for zoom background.");
    fields.Field(kMarginGroup, "Min top", &C::m_MinTop);
    fields.Field(kMarginGroup, "Max bottom", &C::m_MaxBottom);
    fields.Field(kMarginGroup, "Min left", &C::m_MinLeft);
    fields.Field(kMarginGroup, "Max right", &C::m_MaxRight);
}

void DeclarePositionFields(FieldTable<CZoomFrame>& fields) {
    using C = CZoomFrame;
    fields.Field(kStartGroup, "Content start position", &C::m_ContentStartPosition, kFieldNamedValues)
        .DropDown(&StartSources);
    fields.Field(kStartGroup, zoom_names::kPosition, &C::m_StartPosition)
        .Description("Position from which content will appear.");
    fields.Field(kShowGroup, "Content show position", &C::m_ContentShowPosition, kFieldNamedValues)
        .DropDown(&ShowSources);
    fields.Field(kShowGroup, zoom_names::kPosition, &C::m_ShowPosition)
        .Description("Position where content will be shown on.");
    fields.Field(kHideGroup, "Content hide position", &C::m_ContentHidePosition, kFieldNamedValues)
        .DropDown(&HideSources);
    fields.Field(kHideGroup, zoom_names::kPosition, &C::m_HidePosition)
        .Description("Position where content will hide to.");
}

}  // namespace

bool CZoomFrame::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CZoomFrame;
    FieldTable<C> fields(type);
    fields.Category("Logic");
    DeclareNodeFields(fields);
    DeclarePositionFields(fields);
    fields.Field(kSizeGroup, "Use custom start size", &C::m_UseCustomStartSize);
    fields.Field(kSizeGroup, "Content start size", &C::m_ContentStartSize)
        .Description("Base content size when appear starts.");
    fields.Field(kSizeGroup, "Use same as source", &C::m_UseSameAsSource);
    fields.Field("Start rotation", &C::m_StartRotation)
        .Precision(2)
        .Step(1.0f)
        .Description(
            "Starting rotation of frame (end rotation is always 0). <br />This setting may be overridden by value set "
            "in switcher (used by popups).");
    fields.Field("Fit show position", &C::m_FitShowPosition)
        .Description("Determine if content position must be fitted to specified margin in ZoomScene.");
    fields.Field("Advanced", "Forced Display Node", &C::m_ForcedDisplayNode)
        .Description(
            "Widget to which this frame will be moved when displayed. This overrides default zoom display node "
            "defined in zoom scene.");
    fields.Category("");
    for (const char* trigger : {"OnShowing", "AfterShow", zoom_names::kOnHiding})
        DeclareTrigger<void (*)()>(type, trigger);
    return true;
}

int32_t CZoomFrame::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t /*type*/) {
    constexpr int32_t kActivate = 0, kDeactivate = 1, kFrameContext = 2;
    triggers.emplace_back(kActivate, "OnShowing");
    triggers.emplace_back(kDeactivate, zoom_names::kOnHiding);
    return kFrameContext;
}

void CZoomFrame::FillShowParameters(SZoomShowParams& params, const std::shared_ptr<CHierarchyObject>& source,
                                    const vec2& offset, const std::shared_ptr<CZoomScene>& zoomScene) {
    using E = EZoomPositionSource;
    // A zoom scene that shows a zoom and takes no input keeps what it has.
    if (zoomScene && zoomScene->IsVisible() && !zoomScene->IsEnabled()) return;
    std::shared_ptr<CWidget> widget = source ? CWidget::Cast(source->GetObjectSelf()) : nullptr;
    // The offset is given in the zoom scene's frame.
    const vec2 shift = zoomScene ? zoomScene->LocalToGlobalVector(offset) : offset;
    params.SourceWidget = widget;
    const vec2 atSource = widget ? widget->GetPositionAbsolute() + shift : vec2{};
    // Custom positions lie in the frame of the source's parent.
    bool convertStart = false, convertShow = false, convertHide = false;

    params.HasStartPosition = !Is(m_ContentStartPosition, E::Scenario);
    if (Is(m_ContentStartPosition, E::Source) && widget) {
        params.StartPosition = atSource;
    } else if (Is(m_ContentStartPosition, E::Custom)) {
        params.StartPosition = m_StartPosition + shift;
        convertStart = true;
    }

    params.HasShowPosition = !Is(m_ContentShowPosition, E::Scenario);
    if (Is(m_ContentShowPosition, E::Source) && widget) {
        params.ShowPosition = atSource;
    } else if (Is(m_ContentShowPosition, E::Custom)) {
        params.ShowPosition = m_ShowPosition;
        convertShow = true;
    } else if (Is(m_ContentShowPosition, E::Start)) {
        params.ShowPosition = params.StartPosition;
        convertShow = convertStart;
    }

    params.HasHidePosition = !Is(m_ContentHidePosition, E::Scenario);
    if (Is(m_ContentHidePosition, E::Source) && widget) {
        params.HidePosition = atSource;
    } else if (Is(m_ContentHidePosition, E::Custom)) {
        params.HidePosition = m_HidePosition;
        convertHide = true;
    } else if (Is(m_ContentHidePosition, E::Start)) {
        params.HidePosition = params.StartPosition;
        convertHide = convertStart;
    } else if (Is(m_ContentHidePosition, E::Show)) {
        params.HidePosition = params.ShowPosition;
        convertHide = convertShow;
    }

    // Without a source there is no frame to convert from: the positions are
    // taken as global ones.
    if (widget) {
        if (convertStart) params.StartPosition = widget->ParentToGlobal(params.StartPosition, false);
        if (convertShow) params.ShowPosition = widget->ParentToGlobal(params.ShowPosition, false);
        if (convertHide) params.HidePosition = widget->ParentToGlobal(params.HidePosition, false);
    }

    params.AnimateSize = m_UseCustomStartSize;
    params.StartSizeGiven = m_UseCustomStartSize && !m_UseSameAsSource;
    params.StartSize = m_ContentStartSize;
    params.SizeFlag = m_UseCustomStartSize;
    params.HasStartRotation = m_StartRotation != 0.0f;
    params.StartRotation = m_StartRotation;
    params.FitShowPosition = m_FitShowPosition;
    params.HideSource = false;
    params.ShowSourceAfterHiding = false;
    params.PopUp = false;
    params.ContainsHOInstance = false;
}

std::shared_ptr<CHierarchyObject2D> CZoomFrame::GetZoomRootNode() const { return m_ZoomRootNode.lock(); }
std::shared_ptr<CScenario> CZoomFrame::GetShowScenario() const { return m_ShowScenario.lock(); }
std::shared_ptr<CScenario> CZoomFrame::GetHideScenario() const { return m_HideScenario.lock(); }
std::shared_ptr<CZoomBackground> CZoomFrame::GetZoomBackground() const { return m_ZoomBackgroundNode.lock(); }
std::shared_ptr<CScenario> CZoomFrame::GetBackgroundShowScenario() const { return m_BackgroundShowScenario.lock(); }
std::shared_ptr<CScenario> CZoomFrame::GetBackgroundHideScenario() const { return m_BackgroundHideScenario.lock(); }
std::shared_ptr<CWidget> CZoomFrame::GetForcedDisplayNode() const { return m_ForcedDisplayNode.lock(); }

}  // namespace zk
