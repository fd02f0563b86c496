// What map locations and macro-locations share: the declaration,
// loading (the map ancestor and the first-load defaults), the texture the
// flags pick, the hover effect with its cursor and cursor-context text,
// clicks (two taps on touch) and the gamepad's select, deselect and switch.

#include "Core/Source/GameObjects/Map/GameMapLocationBase.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/GameObjects/ElementItemUse.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/MapNames.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/ContextTextFonts.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CGameMapLocationBase, CPanel, 0)

namespace {

// The gamepad navigation actions a location offers; "Switch" travels as a
// location switcher's does.
constexpr int32_t kLocationGamepadSelect = EGamepadInputAction::Select;
constexpr int32_t kLocationGamepadDeselect = EGamepadInputAction::Deselect;
constexpr int32_t kLocationGamepadSwitch = CHierarchySwitcher::kGamepadSwitch;
// The click kind of a touch.
constexpr int32_t kLocationTouchClick = 3;
// Image names: the image-file picker.
constexpr uint32_t kLocationImageField = kFieldResourceName;
// Run-time state of the location, kept with the game save.
constexpr uint32_t kLocationStateField = kFieldFlag1;
// Dictionary keys.
constexpr uint32_t kLocationTextKeyField = kFieldDisplayedText;

constexpr const char* kMapLocationEvents[] = {"OnLocationClicked", "OnLocationClickedEx", "OnLocationZoomed",
                                              "OnLocationUnzoomed", "OnRemoveMeHideRequest"};

// The hover speed of a fade of that many seconds (a fade of 0 completes in
// one frame).
float LocationHoverSpeedFor(float fadeSeconds) {
    return fadeSeconds > 0.0f ? 1.0f / fadeSeconds : CGameMapLocationBase::kInstantHoverSpeed;
}

}  // namespace

CGameMapLocationBase::CGameMapLocationBase() = default;
CGameMapLocationBase::~CGameMapLocationBase() = default;

bool CGameMapLocationBase::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGameMapLocationBase;
    FieldTable<C> fields(type);
    fields.Field("Normal Texture", &C::m_NormalTexture, kLocationImageField).FileFilter(kImageFileFilter);
    fields.Field("Grey Texture", &C::m_GreyTexture, kLocationImageField).FileFilter(kImageFileFilter);
    fields.Field("Available Texture", &C::m_AvailableTexture, kLocationImageField).FileFilter(kImageFileFilter);
    fields.Field("Over Texture", &C::m_OverTexture, kLocationImageField).FileFilter(kImageFileFilter);
    fields.Field("Locked Texture", &C::m_LockedTexture, kLocationImageField).FileFilter(kImageFileFilter);
    fields.Field("Context Offset", &C::m_ContextOffset)
        .Description("Widget that will be used as offset for context name");
    fields.Field("Context String", &C::m_ContextString, kLocationTextKeyField);
    fields.Field("Action Available Offset", &C::m_ActionAvailableOffset);
    fields.Field(map_names::kYouAreHereOffset, &C::m_YouAreHereOffset);
    fields.Field("Location Locked Offset", &C::m_LocationLockedOffset);
    fields.Field("Additive Over", &C::m_AdditiveOver);
    fields.Field("Saved Scale", &C::m_SavedScale, kLocationStateField);
    fields.Field("First Load", &C::m_FirstLoad, kLocationStateField);
    fields.Field("Reachable", &C::m_Reachable, kLocationStateField);
    fields.Field("Visited", &C::m_Visited, kLocationStateField);
    fields.Field("Revealed", &C::m_Revealed, kLocationStateField);
    fields.Field("Locked", &C::m_Locked, kLocationStateField);
    for (const char* event : kMapLocationEvents)
        fields.Plain("Events", event, kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
    return true;
}

// --- Loading ---

void CGameMapLocationBase::OnLoad() {
    CPanel::OnLoad();
    HierarchyObjectPtr ancestor = FindAncestor(CGameMap::GetStaticTypeInfo());
    CHierarchyObject* held = CHierarchyObject::From(ancestor);
    std::shared_ptr<CGameMap> map = held ? rtti_pointer_cast<CGameMap>(held->GetSelf()) : nullptr;
    m_Map = map;
    if (!map) return;
    if (m_FirstLoad && !IsInToolHierarchy()) {
        InitLocationTextures();
        m_FirstLoad = false;
    }
    SetUpOverlays();
}

void CGameMapLocationBase::InitLocationTextures() {
    SetVisible(false);
    m_SavedScale = GetScale();
    const std::string& texture = GetTextureName();
    if (m_NormalTexture.empty()) m_NormalTexture = texture;
    if (m_OverTexture.empty()) m_OverTexture = texture;
    if (m_GreyTexture.empty()) m_GreyTexture = texture;
    if (m_AvailableTexture.empty()) m_AvailableTexture = m_GreyTexture;
    if (m_LockedTexture.empty()) m_LockedTexture = texture;
}

void CGameMapLocationBase::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CPanel::GatherFontTexts(out);
    std::string font;
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->GetCursorContextFontName(font);
    out.emplace_back(font, m_ContextString);
    // The gamepad input's prompt labels show the context text as well.
    std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw());
    if (!registry) registry = GetCurrentProjectRegistry();
    std::shared_ptr<IContextTextFonts> gamepad = registry ? registry->Find<IContextTextFonts>() : nullptr;
    if (!gamepad) return;
    std::vector<std::string> fonts;
    gamepad->GatherFontNames(fonts);
    for (const std::string& prompt : fonts) out.emplace_back(prompt, m_ContextString);
}

void CGameMapLocationBase::GatherMapTextures(std::vector<std::string>& names) {
    names.push_back(GetLoadedOverTexture());
}

std::string CGameMapLocationBase::GetLoadedOverTexture() {
    // The map orders its textures when it loads, before its locations load
    // and fill an empty "Over Texture" from their own picture: it is told
    // the name the first load will give.
    return m_OverTexture.empty() && m_FirstLoad ? GetTextureName() : m_OverTexture;
}

// --- State ---

void CGameMapLocationBase::RefreshAppearance() {
    SetVisible(m_Revealed);
    RefreshStateTexture();
}

void CGameMapLocationBase::RefreshStateTexture() {
    if (m_Visited)
        SetTextureName(m_Reachable && !m_Locked ? m_NormalTexture : m_LockedTexture);
    else if (m_Locked)
        SetTextureName(m_LockedTexture);
    else
        SetTextureName(m_Reachable ? m_AvailableTexture : m_GreyTexture);
}

bool CGameMapLocationBase::ShowsAvailableActions() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    return profile && profile->GetDifficultyParameters().ShowAvailableActions;
}

std::string CGameMapLocationBase::GetOverTexture() { return m_OverTexture; }

std::string CGameMapLocationBase::GetContextString() { return m_ContextString; }

int32_t CGameMapLocationBase::GetCursorType(const std::shared_ptr<CGameMap>& map) {
    if (!map) return 0;
    if (m_Reachable) return map->m_MapCursorType;
    return map->m_UseLocationLockedCursor ? map->m_LockedLocationCursorType : map->m_MapCursorType;
}

// --- Hover ---

void CGameMapLocationBase::HoverIn(bool contextOwnerHint, bool quiet) {
    std::shared_ptr<CGameMap> map = GetMap();
    if (map && CanShowHover()) {
        m_HoverSpeed = LocationHoverSpeedFor(map->m_MouseOverFadeTime);
        if (!quiet)
            if (std::shared_ptr<ICursor> cursor = GetCursor())
                cursor->SetCursorType(kHoverCursorLayer, GetCursorType(map));
        if (m_HoverImage) m_HoverImage->SetTextureName(GetOverTexture());
    }
    if (std::shared_ptr<CHUD> hud = GetActiveHUD(); hud && !quiet) {
        std::shared_ptr<CWidget> owner;
        if (UsesContextOwner(contextOwnerHint ? 1 : 0)) {
            owner = m_ContextOffset.lock();
            if (!owner) owner = rtti_pointer_cast<CWidget>(GetSelf());
        }
        hud->SetCursorContextOwner(owner);
        hud->ShowCursorContextText(GetContextString(), false, color{1.0f, 1.0f, 1.0f, 1.0f}, std::string());
    }
    FireActions("OnLocationZoomed");
}

void CGameMapLocationBase::HoverOut() {
    std::shared_ptr<CGameMap> map = GetMap();
    if (map && CanShowHover()) {
        m_HoverSpeed = -LocationHoverSpeedFor(map->m_MouseOverFadeTime);
        if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetLayerCursor(kHoverCursorLayer, std::string());
    }
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) {
        hud->HideCursorContextText(false);
        hud->SetCursorContextOwner(nullptr);
    }
    FireActions("OnLocationUnzoomed");
}

void CGameMapLocationBase::ResetHover() { HoverOut(); }

// --- Pointer and touch ---

void CGameMapLocationBase::MouseClick(int32_t kind, const vec2& position) {
    CPanel::MouseClick(kind, position);
    if (!m_Visited || !m_Revealed) return;
    // Without a map a click has nothing to act on.
    std::shared_ptr<CGameMap> map = GetMap();
    if (!map) return;
    if (kind != kLocationTouchClick || map->m_MapClickActionType == CGameMap::kClickDestination) {
        ActivateLocation();
        m_Idle = true;
        return;
    }
    // Touch: the first tap only highlights, the second activates.
    if (m_Idle) {
        HoverIn(true, false);
        m_Idle = false;
        return;
    }
    HoverOut();
    m_Idle = true;
    ActivateLocation();
}

void CGameMapLocationBase::OnGesturePerformed(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) {
    if (!info || info->GestureType != EGestureType::FirstTouch) return;
    if (object.get() == this || m_Idle) return;
    HoverOut();
    m_Idle = true;
}

void CGameMapLocationBase::GetExpectedGestures(std::set<int>& kinds) {
    CPanel::GetExpectedGestures(kinds);
    kinds.insert(EGestureType::FirstTouch);
}

// --- Gamepad ---

void CGameMapLocationBase::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    actions.push_back(kLocationGamepadSelect);
    actions.push_back(kLocationGamepadDeselect);
    if (!IsLocked() && m_Reachable && m_Visited) actions.push_back(kLocationGamepadSwitch);
}

void CGameMapLocationBase::GetGamepadActionTexts(int32_t action, SGamepadActionTexts& texts) {
    if (action == kLocationGamepadSwitch) {
        std::shared_ptr<CGameMap> map = GetMap();
        const int32_t cursorType = map && CanShowHover() ? GetCursorType(map) : 0;
        if (cursorType != 0)
            if (std::shared_ptr<ICursor> cursor = GetCursor())
                texts.icon = cursor->GetCursorImageName(GetCursorTypeName(cursorType), false);
    }
    if (action == kLocationGamepadSelect || action == kLocationGamepadSwitch) texts.text = GetContextString();
}

bool CGameMapLocationBase::OnGamepadAction(int32_t action) {
    switch (action) {
        case kLocationGamepadSelect:
            HoverIn(false, true);
            return true;
        case kLocationGamepadDeselect:
            HoverOut();
            return true;
        case kLocationGamepadSwitch:
            if (!IsLocked() && m_Reachable && m_Visited) ActivateLocation();
            return true;
        default:
            return CPanel::OnGamepadAction(action);
    }
}

}  // namespace zk
