#include "Core/Source/Widgets/Widget.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Objects/WidgetFader.h"
#include "Core/Source/Objects/WidgetHighlighter.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CWidget, CHierarchyObject2D, 0)

namespace {

CFieldRef g_noInputField;
CFieldRef g_enabledField;
CFieldRef g_fitWidescreenField;
CFieldRef g_activeAreaOffsetField;
CFieldRef g_hitmapFileField;
CFieldRef g_widgetComponentsField;
std::weak_ptr<CTriggerDef> g_onAccessChanged;

void RememberWidgetField(const FieldDeclaration& declared, CFieldRef& out) {
    out.Assign(declared.Get() ? declared.Get()->GetSelf() : nullptr);
}

// The editor's choice of components to add under a widget. The base class
// lives in the game floor, above this layer, so it is named, not included.
std::shared_ptr<CDropDownList> WidgetComponentClassDropDownProvider() {
    return CreateClassDropDownList("CWidgetComponent");
}

using NoArgumentEvent = void (*)();
using PositionEvent = void (*)(vec2);
using DragEvent = void (*)(SDragGestureEventInfo*);
using GrabEvent = void (*)(SGrabGestureEventInfo*);

void DeclareTriggers(const ClassTypeInfoPtr& type, const char* const* names, size_t count) {
    for (size_t i = 0; i < count; ++i) DeclareTrigger<NoArgumentEvent>(type, names[i]);
}

void DeclareWidgetTriggers(const ClassTypeInfoPtr& type) {
    static const char* const kButtons[] = {
        "OnMouseEnter",          "OnMouseLeave",           "OnMouseMoveOver",         "OnMouseButtonDown",
        "OnMouseLeftButtonDown", "OnMouseRightButtonDown", "OnMouseMiddleButtonDown", "OnMouseButtonUp",
        "OnMouseLeftButtonUp",   "OnMouseRightButtonUp",   "OnMouseMiddleButtonUp"};
    static const char* const kClicksAndGestures[] = {
        "OnTouchClick",  "OnMouseClick",   "OnMouseLeftClick", "OnMouseRightClick", "OnMouseMiddleClick",
        "OnRotateStart", "OnRotateUpdate", "OnRotateEnd",      "OnRotateCancel",    "OnZoomStart",
        "OnZoomUpdate",  "OnZoomEnd",      "OnZoomCancel",     "OnFadeInFinished",  "OnFadeOutFinished"};
    static const char* const kDrags[] = {"OnDragStart", "OnDragUpdate", "OnDragEnd", "OnDragCancel"};
    static const char* const kGrabs[] = {"OnGrabStart", "OnGrabUpdate", "OnGrabEnd", "OnGrabCancel"};
    static const char* const kGamepad[] = {"OnGamepadSelect", "OnGamepadDeselect"};
    DeclareTriggers(type, kButtons, std::size(kButtons));
    DeclareTrigger<PositionEvent>(type, "OnClick");
    DeclareTriggers(type, kClicksAndGestures, std::size(kClicksAndGestures));
    g_onAccessChanged = DeclareTrigger<NoArgumentEvent>(type, "OnAccessChanged");
    for (const char* name : kDrags) DeclareTrigger<DragEvent>(type, name);
    for (const char* name : kGrabs) DeclareTrigger<GrabEvent>(type, name);
    DeclareTriggers(type, kGamepad, std::size(kGamepad));
}

void DeclareWidgetFunctions(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "IsEnabled", &CWidget::IsEnabled, kFunctionTextCallable);
    DeclareFunction(type, "IsInputEnabled", &CWidget::IsInputEnabled, kFunctionTextCallable);
    DeclareFunction(type, "SetEnabled", &CWidget::SetEnabled, kFunctionTextCallable);
    DeclareFunction(type, "SetNoInput", &CWidget::SetNoInput, kFunctionTextCallable);
    DeclareFunction(type, "FadeOut", &CWidget::FadeOut, kFunctionTextCallable);
    DeclareFunction(type, "FadeIn", &CWidget::FadeIn, kFunctionTextCallable);
    DeclareFunction(type, "HighlighterEnded", &CWidget::HighlighterEnded, 0);
}

// Platform codes that never rescale for wide screens: Windows, Mac OS X,
// Metro and Durango. Without a device the engine runs on the desktop.
bool PlatformFitsWidescreen() {
    IMorl* root = GetEngineRoot();
    const int32_t platform = root ? root->GetPlatform() : -1;
    return platform >= 0 && platform != 0 && platform != 1 && platform != 4 && platform != 9;
}

float SignOf(float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); }

}  // namespace

bool CWidget::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CWidget;
    FieldTable<C> fields(type);
    FieldDeclaration noInput = fields.Bit("No Input", &C::m_BoolFields, kNoInputBit);
    noInput.Description(
        "When true, the object is transparent to input, regardless of other properties. Read the documentation for "
        "more information.");
    FieldDeclaration enabled = fields.Bit("Enabled", &C::m_BoolFields, kEnabledBit);
    enabled.Description(
        "When true, the object will receive input events. Read the documentation for more information.");
    FieldDeclaration fitWidescreen =
        fields.Bit("FitWidescreen", &C::m_BoolFields, kFitWidescreenBit, kFieldEditorPresentation);
    fitWidescreen.Description("Please don't use. It doesn't work for all platforms coherently.");
    FieldDeclaration offset = fields.Field("Active Area Offset", &C::m_ActiveAreaOffset);
    offset.Precision(1).Step(0.5f);
    FieldDeclaration hitmap = fields.Field("Hitmap file", &C::m_HitmapFile, kFieldResourceName);
    hitmap.FileFilter("").Description("Provide a filename of a hitmap file.");
    FieldDeclaration components = fields.Plain("", "WidgetComponents", kFieldDropDown);
    components.DropDown(&WidgetComponentClassDropDownProvider);
    fields.Category("Logic");
    fields.Plain("Events", "OnClick", kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");
    fields.Category("");

    RememberWidgetField(noInput, g_noInputField);
    RememberWidgetField(enabled, g_enabledField);
    RememberWidgetField(fitWidescreen, g_fitWidescreenField);
    RememberWidgetField(offset, g_activeAreaOffsetField);
    RememberWidgetField(hitmap, g_hitmapFileField);
    RememberWidgetField(components, g_widgetComponentsField);

    DeclareWidgetFunctions(type);
    DeclareWidgetTriggers(type);
    return true;
}

std::shared_ptr<CClassField> CWidget::GetNoInputField() { return g_noInputField.Get(); }
std::shared_ptr<CClassField> CWidget::GetEnabledField() { return g_enabledField.Get(); }
std::shared_ptr<CClassField> CWidget::GetFitWidescreenField() { return g_fitWidescreenField.Get(); }
std::shared_ptr<CClassField> CWidget::GetActiveAreaOffsetField() { return g_activeAreaOffsetField.Get(); }
std::shared_ptr<CClassField> CWidget::GetHitmapFileField() { return g_hitmapFileField.Get(); }
std::shared_ptr<CClassField> CWidget::GetWidgetComponentsField() { return g_widgetComponentsField.Get(); }
std::shared_ptr<CTriggerDef> CWidget::GetOnAccessChangedTrigger() { return g_onAccessChanged.lock(); }

CWidget::CWidget() noexcept { m_BoolFields = (m_BoolFields | kEnabledBit) & ~kFitWidescreenBit; }

// The fader and the highlighter go first (the highlighter gives the scale
// and rotation back), then the hit map and the 2D object.
CWidget::~CWidget() {
    m_Fader.reset();
    m_Highlighter.reset();
}

bool CWidget::IsBusy(float& remainingTime) {
    if (IsFading()) return true;
    return CHierarchyObject2D::IsBusy(remainingTime);
}

void CWidget::FastForward() {
    CHierarchyObject2D::FastForward();
    if (IsFading()) FinishFade();
}

void CWidget::Update(float timeStep) {
    CHierarchyObject2D::Update(timeStep);
    StepFadeAndHighlight(timeStep);
}

void CWidget::LoadResources() { CHierarchyObject2D::LoadResources(); }

void CWidget::Initialize(CHierarchy* hierarchy) { CHierarchyObject2D::Initialize(hierarchy); }

void CWidget::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject2D::OnPropertyChange(field);
}

void CWidget::UpdateFromScene() { CHierarchyObject2D::UpdateFromScene(); }

void CWidget::log(const std::string& prefix) {
    CHierarchyObject2D::log(prefix);
    LogMessage(__FILE__, __LINE__, "zk::CWidget::log", 0, "   IsEnabled: %d", IsEnabled() ? 1 : 0);
    LogMessage(__FILE__, __LINE__, "zk::CWidget::log", 0, "   IsInputEnabled: %d", IsInputEnabled() ? 1 : 0);
}

void CWidget::OnLoad() {
    CHierarchyObject2D::OnLoad();
    ApplyFitWidescreen();
}

void CWidget::ApplyFitWidescreen() {
    if (IsEditorMode() || !IsFitWidescreen() || !PlatformFitsWidescreen()) return;
    const std::pair<int, int> screen = GetProjectScreenSize();
    if (screen.second <= 0) return;
    SetScale(FitWidescreenScale(GetScale(), static_cast<float>(screen.first) / static_cast<float>(screen.second)));
}

vec2 FitWidescreenScale(const vec2& scale, float aspect) {
    const float k = std::fmin(aspect / 1.3333334f, 1.2499999f);
    // A zero x scale would divide by zero: the y scale is kept then.
    const float y = scale.x != 0.0f ? std::fabs(scale.y * k / scale.x) : std::fabs(scale.y);
    return vec2{std::fabs(k) * SignOf(scale.x), y * SignOf(scale.y)};
}

CWidget* CWidget::From(IHierarchyObject* object) {
    if (!object || !s_classTypeInfoRaw || !object->IsKindOf(s_classTypeInfoRaw)) return nullptr;
    return static_cast<CWidget*>(object);
}

std::shared_ptr<CWidget> CWidget::Cast(const HierarchyObjectPtr& object) {
    CWidget* widget = From(object.get());
    return widget ? std::shared_ptr<CWidget>(object, widget) : nullptr;
}

}  // namespace zk
