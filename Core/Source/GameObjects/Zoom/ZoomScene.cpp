// CZoomScene: its fields, the list of loaded zoom scenes and its queries,
// loading and leaving, entering the location, and closing from outside.

#include "Core/Source/GameObjects/Zoom/ZoomScene.h"

#include "Core/Source/GameObjects/InventoryItemUse.h"
#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomContentNode.h"
#include "Core/Source/GameObjects/Zoom/ZoomNames.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomScene, CPanel, 0)

namespace {

// The field definition of "Zoom Templates", read by the zoom contents'
// template choice.
CFieldRef g_zoomTemplatesField;

constexpr const char* kZoomSceneMarginGroup = "Margin";
constexpr const char* kLocationZoomingGroup = "Location Zooming";
constexpr const char* kZoomBlurGroup = "Zoom Blur";
constexpr const char* kZoomSceneMiniFrameText = "Select an object used as a frame for the Mini HO.";
// Left and touch clicks reach the widget; right and middle ones do not.
constexpr int32_t kZoomSceneLeftClick = 0;
constexpr int32_t kZoomSceneTouchClick = 3;
// The fast-forward bits that close an open zoom: always, and on leaving
// with "HideAllOnLeave".
constexpr int kZoomSceneFastForwardCloses = 0x1;
constexpr int kZoomSceneFastForwardLeaves = 0x2;

}  // namespace

bool CZoomScene::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CZoomScene;
    FieldTable<C> fields(type);
    FieldDeclaration templates =
        fields.Plain("", "Zoom Templates", kFieldDropDown).DropDown(&ClassDropDownOf<CZoomTemplateDescriptor>);
    if (CClassField* field = templates.Get()) g_zoomTemplatesField.Assign(field->GetSelf());
    fields.Category("Zoom");
    fields.Field("ZoomContentNode template", &C::m_ZoomContentNodeTemplate)
        .Description("Node with base content for zoom - scenarios and frames.");
    fields.Field("Zooms cache node", &C::m_ZoomsCacheNode)
        .Description("The node where zooms will be moved when loading location.");
    fields.Field("Content Display Node", &C::m_ContentDisplayNode)
        .Description("The node where active zoom will be displayed.");
    fields.Field("Content Background Node", &C::m_ContentBackgroundNode)
        .Description("The node where zoom existing zoom node will be moved when new one appears.");
    fields.Field("PopUp Particle Node", &C::m_PopUpParticleNode)
        .Description("The node where the Particle FX od a PopUp will be displayed.");
    fields.Field(kZoomSceneMarginGroup, "Min top", &C::m_MinTop, kFieldFlag1);
    fields.Field(kZoomSceneMarginGroup, "Max bottom", &C::m_MaxBottom, kFieldFlag1);
    fields.Field(kZoomSceneMarginGroup, "Min left", &C::m_MinLeft, kFieldFlag1);
    fields.Field(kZoomSceneMarginGroup, "Max right", &C::m_MaxRight, kFieldFlag1);
    fields.Field("Frame", &C::m_Frame, kFieldFlag1).Description("Select an object used as a frame for the zoom.");
    fields.Field("MiniHOFrame", &C::m_MiniHOFrame, kFieldFlag1).Description(kZoomSceneMiniFrameText);
    fields.Field("MiniZoomFrame", &C::m_MiniZoomFrame, kFieldFlag1).Description(kZoomSceneMiniFrameText);
    fields.Field("HideAllOnLeave", &C::m_HideAllOnLeave)
        .Description("Select this flag to force closing the Zoom when location is switched");
    fields.Field("Default PopUp Rotation", &C::m_DefaultPopUpRotation, kFieldAngle)
        .Description("Default final rotation value for PopUp closing animation.")
        .Precision(2)
        .Step(0.01f)
        .Flags(kFieldFlag1);
    fields.Field("Use Default PopUp Rotation", &C::m_UseDefaultPopUpRotation, kFieldFlag1)
        .Description("Select this field to use default PopUp rotation.");
    fields.Field("Was Visible", &C::m_WasVisible, kFieldFlag1);
    fields.Field("Allow Custom Size Zooms", &C::m_AllowCustomSizeZooms);
    fields.Field("Default Zoom Size", &C::m_DefaultZoomSize);
    fields.Category("");
    fields.Field(kLocationZoomingGroup, zoom_names::kEnabled, &C::m_LocationZoomingEnabled);
    fields.Field(kLocationZoomingGroup, "Max Zoom Percentage", &C::m_MaxZoomPercentage);
    fields.Field(kLocationZoomingGroup, "Min Zoom Percentage", &C::m_MinZoomPercentage);
    fields.Field(kLocationZoomingGroup, "Animation Time", &C::m_AnimationTime);
    fields.Field(kLocationZoomingGroup, "Allow Deformation", &C::m_AllowDeformation)
        .Description("If set ot true then zooming recangle can have different aspect ratio than scene.");
    DeclareBlurFields(fields);
    fields.Category("");
    fields.Field("OnHudZoomsVector", &C::m_OnHudZoomsVector, kFieldFlag1);
    fields.Field("ZoomSceneMigratedFlag", &C::m_ZoomSceneMigratedFlag, kFieldFlag1);

    for (const char* trigger : {zoom_names::kOnShowFirst, zoom_names::kOnHideLast, zoom_names::kOnShowNext,
                                zoom_names::kOnShowPopUp, zoom_names::kOnHidePopUp})
        DeclareTrigger<void (*)()>(type, trigger);
    DeclareFunction(type, "AfterShow", &C::AfterShow);
    DeclareFunction(type, "AfterHide", &C::AfterHide);
    DeclareFunction(type, "OnWindowChanged", &C::OnWindowChanged);
    return true;
}

void CZoomScene::DeclareBlurFields(FieldTable<CZoomScene>& fields) {
    using C = CZoomScene;
    fields.Category("|Zoom Blur");
    fields.Field(kZoomBlurGroup, "Use Blur Effect", &C::m_UseBlurEffect);
    fields.Field(kZoomBlurGroup, "Texture X", &C::m_TextureX);
    fields.Field(kZoomBlurGroup, "Texture Y", &C::m_TextureY);
    fields.Field(kZoomBlurGroup, "Samples", &C::m_Samples);
    fields.Field(kZoomBlurGroup, "Sigma", &C::m_Sigma);
    fields.Field(kZoomBlurGroup, "Pixel Per Sample", &C::m_PixelPerSample);
    fields.Field(kZoomBlurGroup, "Kernel Radius Multiplier", &C::m_KernelRadiusMultiplier);
    fields.Field(kZoomBlurGroup, "Zooms Scene2D", &C::m_ZoomsScene2D);
    // The word is kept in binary saves; XML files keep its bits, one view
    // each.
    fields.Field(kZoomBlurGroup, "Allowed Render Channels", &C::m_AllowedRenderChannels,
                 kFieldFlag1 | kFieldNoXmlLoad | kFieldNoXmlSave);
    static constexpr const char* kChannelNames[] = {"Allow Channel 0", "Allow Channel 1", "Allow Channel 2",
                                                    "Allow Channel 3", "Allow Channel 4", "Allow Channel 5",
                                                    "Allow Channel 6", "Allow Channel 7"};
    for (uint32_t channel = 0; channel < 8; ++channel)
        fields.Bit(kZoomBlurGroup, kChannelNames[channel], &C::m_AllowedRenderChannels, 1u << channel, kFieldNoBinary);
}

namespace {

// Every loaded zoom scene, in load order. Held weakly: a scene destroyed
// without leaving for good drops out instead of dangling. Main thread only.
std::vector<std::weak_ptr<CZoomScene>>& ZoomScenes() {
    static std::vector<std::weak_ptr<CZoomScene>> scenes;
    return scenes;
}

void DropGoneScenes() {
    std::erase_if(ZoomScenes(), [](const std::weak_ptr<CZoomScene>& scene) { return scene.expired(); });
}

// The current content of the scene when it is active.
std::shared_ptr<CZoomContent> ActiveContentOf(const std::shared_ptr<CZoomScene>& scene) {
    std::shared_ptr<CZoomContent> content = scene ? scene->GetCurrentContent() : nullptr;
    return content && content->IsActive() ? content : nullptr;
}

}  // namespace

std::vector<std::shared_ptr<CZoomScene>> CZoomScene::GetZoomScenes() {
    std::vector<std::shared_ptr<CZoomScene>> live;
    live.reserve(ZoomScenes().size());
    for (const std::weak_ptr<CZoomScene>& weak : ZoomScenes())
        if (std::shared_ptr<CZoomScene> scene = weak.lock()) live.push_back(std::move(scene));
    return live;
}

std::shared_ptr<CZoomScene> CZoomScene::GetVisibleZoomScene() {
    for (const std::weak_ptr<CZoomScene>& weak : ZoomScenes())
        if (std::shared_ptr<CZoomScene> scene = weak.lock(); scene && scene->IsVisible()) return scene;
    return nullptr;
}

bool CZoomScene::IsAnyZoomSceneVisible() { return GetOpenedZoomContent() != nullptr; }

std::shared_ptr<CZoomContent> CZoomScene::GetOpenedZoomContent() { return ActiveContentOf(GetVisibleZoomScene()); }

std::shared_ptr<CZoomScene> CZoomScene::FindZoomScene(const std::shared_ptr<CHierarchy>& hierarchy, bool visibleOnly) {
    if (!hierarchy) return nullptr;
    for (const std::weak_ptr<CZoomScene>& weak : ZoomScenes()) {
        std::shared_ptr<CZoomScene> scene = weak.lock();
        if (scene && scene->GetHierarchyRaw() == hierarchy.get() && (!visibleOnly || scene->IsVisible())) return scene;
    }
    return nullptr;
}

std::shared_ptr<CZoomContent> CZoomScene::GetOpenedZoomContentOf(const std::shared_ptr<CHierarchy>& hierarchy) {
    return ActiveContentOf(FindZoomScene(hierarchy, true));
}

void CZoomScene::OnLoad() {
    CPanel::OnLoad();
    // Listed once: a second load of the same scene does not list it twice.
    DropGoneScenes();
    std::shared_ptr<CZoomScene> self = rtti_pointer_cast<CZoomScene>(GetSelf());
    auto& scenes = ZoomScenes();
    if (self && std::none_of(scenes.begin(), scenes.end(),
                             [&](const std::weak_ptr<CZoomScene>& scene) { return scene.lock() == self; }))
        scenes.push_back(self);
    BuildZoomTemplates();
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsToolHierarchy()) return;
    std::vector<std::shared_ptr<CZoomContentNode>> nodes;
    CollectDescendants(nodes);
    if (!nodes.empty()) m_ZoomSceneMigratedFlag = true;
    if (m_ZoomSceneMigratedFlag) return;
    MigrateToNewZoomScene();
    m_ZoomSceneMigratedFlag = true;
}

void CZoomScene::Uninitialize() {
    const CZoomScene* self = this;
    std::erase_if(ZoomScenes(), [self](const std::weak_ptr<CZoomScene>& scene) {
        std::shared_ptr<CZoomScene> live = scene.lock();
        return !live || live.get() == self;
    });
    m_CurrentContent.reset();
    CPanel::Uninitialize();
}

std::shared_ptr<CClassField> CZoomScene::GetZoomTemplatesField() { return g_zoomTemplatesField.Get(); }

std::shared_ptr<CHierarchyObject> CZoomScene::GetZoomsCacheNode() { return m_ZoomsCacheNode.lock(); }

void CZoomScene::SetFlagProperty(CRttiClass* object, const char* name, bool value) {
    if (!object) return;
    if (std::shared_ptr<IProperty> property = object->FindProperty(name, std::string())) property->SetBool(value);
}

// --- Entering the location ---

void CZoomScene::EnterLocation() {
    CPanel::EnterLocation();
    m_MainScene.reset();
    m_TopScene.reset();
    std::vector<std::shared_ptr<CBaseScene2D>> scenes;
    CollectInHierarchy(scenes);
    for (const std::shared_ptr<CBaseScene2D>& scene : scenes) {
        if (m_MainScene.expired()) m_MainScene = scene;
        if (scene->GetName() == kTopSceneName) m_TopScene = scene;
    }
    m_BlurLevels.clear();
    if (!m_UseBlurEffect) return;
    // The backgrounds of open zooms cover the whole screen, whatever the
    // window became while the location was away.
    const std::pair<int, int> screen = GetProjectScreenSize();
    for (const std::shared_ptr<CZoomBackground>& background : m_ZoomBackgrounds) {
        if (!background) continue;
        background->SetPositionAbsolute(vec2{0.0f, 0.0f});
        const vec2 size =
            background->ParentToGlobalVector(vec2{static_cast<float>(screen.first), static_cast<float>(screen.second)});
        background->SetWidth(size.x);
        background->SetHeight(size.y);
    }
}

// --- Closing from outside ---

bool CZoomScene::CloseOpenedZoom(bool /*keep*/) {
    if (!GetOpenedZoomContent()) return false;
    Hide();
    return true;
}

void CZoomScene::Hide() {
    LogWarning(__FILE__, __LINE__, "zk::CZoomScene::Hide", 0,
               "Calling CZoomScene::Hide directly instead of using HideZoomContent. Please remove this in 1.10.0");
    std::shared_ptr<CZoomContent> content = m_CurrentContent;
    HideZoomContent(content);
}

bool CZoomScene::MustCloseZoom() {
    if (!GetOpenedZoomContent() || m_Busy) return false;
    CHierarchy* hierarchy = GetHierarchyRaw();
    const int flags = hierarchy ? hierarchy->GetFastForwardMode() : 0;
    return (flags & kZoomSceneFastForwardCloses) != 0 ||
           ((flags & kZoomSceneFastForwardLeaves) != 0 && m_HideAllOnLeave);
}

bool CZoomScene::IsBusy(float& remainingTime) {
    if (MustCloseZoom()) {
        remainingTime = 0.0f;
        return true;
    }
    return CPanel::IsBusy(remainingTime);
}

void CZoomScene::FastForward() {
    CPanel::FastForward();
    if (MustCloseZoom()) Hide();
}

void CZoomScene::RemoveZoomContents() {
    std::vector<std::shared_ptr<CZoomContent>> contents;
    CollectDescendants(contents);
    for (const std::shared_ptr<CZoomContent>& content : contents) {
        if (!IsHudZoom(content)) {
            content->ReturnToContentNode();
        } else if (content->IsExpired()) {
            content->ReturnToContentNode();
            RemoveFromHudZooms(content);
        }
    }
}

void CZoomScene::MouseClick(int32_t kind, const vec2& position) {
    std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw());
    if (!registry) registry = GetCurrentProjectRegistry();
    std::shared_ptr<IInventoryItemUse> inventory = registry ? registry->Find<IInventoryItemUse>() : nullptr;
    if (inventory && inventory->HasItemInHand()) return;
    if (kind == kZoomSceneLeftClick || kind == kZoomSceneTouchClick) CPanel::MouseClick(kind, position);
}

void CZoomScene::OnWindowChanged(const vec2i& /*size*/) {
    for (float& edge : m_SavedCameraRect) edge = 0.0f;
}

// --- The contents opened from the HUD ---

bool CZoomScene::IsHudZoom(const std::shared_ptr<CZoomContent>& content) const {
    if (!content) return false;
    const MORL_GUID* guid = content->GetGuid();
    return guid && std::any_of(m_OnHudZoomsVector.begin(), m_OnHudZoomsVector.end(),
                               [&](const reference_ptr<CZoomContent>& entry) { return entry.GetGuid() == *guid; });
}

void CZoomScene::RemoveFromHudZooms(const std::shared_ptr<CZoomContent>& content) {
    const MORL_GUID* guid = content ? content->GetGuid() : nullptr;
    if (!guid) return;
    std::erase_if(m_OnHudZoomsVector,
                  [&](const reference_ptr<CZoomContent>& entry) { return entry.GetGuid() == *guid; });
}

}  // namespace zk

namespace zk {
CZoomScene::CZoomScene() noexcept = default;
CZoomScene::~CZoomScene() = default;
}  // namespace zk
