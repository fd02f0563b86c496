#pragma once
// CGameMapLocationBase: what map locations and macro-locations share: the
// state flags ("Reachable", "Visited", "Revealed", "Locked"), the state
// textures and the texture the flags pick, the hover effect with its cursor
// and cursor-context text, clicks (two taps on touch), the gamepad's
// select, deselect and switch, and the pictures every location draws beside
// its own: the hover image and the current-location, action-available and
// location-locked markers, kept at the map's marker size whatever the
// location's scale and ordered by the map's "Render queue".
//
// Files: GameMapLocationBase.cpp (declaration, loading, textures, hover,
// input), GameMapLocationDrawing.cpp (the overlay pictures, their geometry,
// colour, visibility, depth and the hover animation).

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CGameMap;
class IGfxImage2D;

class CGameMapLocationBase : public CPanel {
    ZK_RTTI_CLASS(CGameMapLocationBase)

public:
    // The cursor layer of the locations' hover.
    static constexpr int kHoverCursorLayer = 6;
    // The hover speed of a fade time of 0: the fade completes in one frame.
    static constexpr float kInstantHoverSpeed = 100000.0f;

    CGameMapLocationBase();
    ~CGameMapLocationBase() override;

    // --- Inherited operations ---
    void Update(float timeStep) override;
    void PreRender() override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnGesturePerformed(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) override;
    // "Locked".
    bool GetCustomFlag() override { return IsLocked(); }
    void OnVisibilityChange() override;
    void UpdateGfxGeometry() override;
    void UpdateGfxColor() override;
    void MouseClick(int32_t kind, const vec2& position) override;
    void GetExpectedGestures(std::set<int>& kinds) override;
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    void GetGamepadActionTexts(int32_t action, SGamepadActionTexts& texts) override;
    bool OnGamepadAction(int32_t action) override;

    // --- Own operations ---
    // Ends the hover effect.
    virtual void ResetHover();
    virtual std::string GetOverTexture();
    virtual std::string GetContextString();
    // The cursor type the hover shows; 0 without a map.
    virtual int32_t GetCursorType(const std::shared_ptr<CGameMap>& map);
    // quiet: no cursor and no cursor-context text (the gamepad's select).
    virtual void HoverIn(bool contextOwnerHint, bool quiet);
    virtual void HoverOut();
    // The first-load defaults: hidden, "Saved Scale", empty state textures
    // filled from the panel's texture.
    virtual void InitLocationTextures();
    // The click: the map's click handling (nothing here).
    virtual void ActivateLocation() {}
    virtual bool CanShowHover() { return true; }
    // Visibility from "Revealed" and the texture from the flags.
    virtual void RefreshAppearance();
    virtual bool UsesContextOwner(int32_t) { return false; }
    // Appends the texture names the map orders for drawing.
    virtual void GatherMapTextures(std::vector<std::string>& names);

    bool IsLocked() const { return m_Locked; }
    std::shared_ptr<CGameMap> GetMap() const { return m_Map.lock(); }
    bool IsCurrent() const { return m_Current; }
    void SetCurrent(bool current) { m_Current = current; }
    bool IsActionAvailable() const { return m_ActionAvailable; }
    bool IsBlocked() const { return m_Blocked; }
    bool IsIdle() const { return m_Idle; }
    float GetHoverSpeed() const { return m_HoverSpeed; }
    float GetHoverAlpha() const { return m_HoverAlpha; }
    // The overlay pictures (empty before creation).
    std::shared_ptr<IGfxImage2D> GetCurrentMarker() const { return m_CurrentMarker; }
    std::shared_ptr<IGfxImage2D> GetActionMarker() const { return m_ActionMarker; }
    std::shared_ptr<IGfxImage2D> GetHoverImage() const { return m_HoverImage; }
    std::shared_ptr<IGfxImage2D> GetLockedMarker() const { return m_LockedMarker; }

    std::string m_NormalTexture;               // "Normal Texture"
    std::string m_GreyTexture;                 // "Grey Texture"
    std::string m_AvailableTexture;            // "Available Texture"
    std::string m_OverTexture;                 // "Over Texture"
    std::string m_LockedTexture;               // "Locked Texture"
    reference_ptr<CWidget> m_ContextOffset;    // "Context Offset"
    std::string m_ContextString;               // "Context String"
    vec2 m_ActionAvailableOffset{0.0f, 0.0f};  // "Action Available Offset"
    vec2 m_YouAreHereOffset{0.0f, 0.0f};       // "You Are Here Offset"
    vec2 m_LocationLockedOffset{0.0f, 0.0f};   // "Location Locked Offset"
    bool m_AdditiveOver = false;               // "Additive Over"
    vec2 m_SavedScale{0.0f, 0.0f};             // "Saved Scale"
    bool m_FirstLoad = true;                   // "First Load"
    bool m_Reachable = false;                  // "Reachable"
    bool m_Visited = false;                    // "Visited"
    bool m_Revealed = false;                   // "Revealed"
    bool m_Locked = false;                     // "Locked"

protected:
    // "Over Texture" as the location's first load leaves it.
    std::string GetLoadedOverTexture();
    // The active profile's "Show Avaliable Actions" (false without a profile
    // manager or an active profile).
    static bool ShowsAvailableActions();
    // The panel's texture as the flags pick it (RefreshAppearance without
    // the visibility).
    void RefreshStateTexture();
    // The overlay set-up at the end of loading (with a map only).
    void SetUpOverlays();
    // The markers' visibility from the flags.
    void RefreshOverlayVisibility();
    // The marker transforms; false while a scale component is 0.
    bool PlaceMarker(const std::shared_ptr<IGfxImage2D>& marker, const vec2& position);
    // The depth of one overlay picture from its place in "Render queue";
    // answers the index used (-1: hidden).
    int32_t OrderOverlay(const std::shared_ptr<IGfxImage2D>& image, const CGameMap& map, int32_t base);
    // One new overlay picture with the creation defaults.
    std::shared_ptr<IGfxImage2D> CreateOverlay(bool visible);
    // A scale component is 0: the markers cannot keep their size and hide.
    bool HasCollapsedScale();

    std::weak_ptr<CGameMap> m_Map;
    bool m_Current = false;
    bool m_ActionAvailable = false;
    bool m_Blocked = false;
    bool m_Idle = true;
    float m_HoverSpeed = 0.0f;
    float m_HoverAlpha = 0.0f;
    std::shared_ptr<IGfxImage2D> m_CurrentMarker;
    std::shared_ptr<IGfxImage2D> m_ActionMarker;
    std::shared_ptr<IGfxImage2D> m_HoverImage;
    std::shared_ptr<IGfxImage2D> m_LockedMarker;
    vec2 m_CurrentMarkerPosition{0.0f, 0.0f};
    vec2 m_ActionMarkerPosition{0.0f, 0.0f};
    vec2 m_LockedMarkerPosition{0.0f, 0.0f};
    // The markers were last placed on a scale with a 0 component.
    bool m_MarkersCollapsed = false;

private:
    // The hover animation of the frame.
    void UpdateHover(float timeStep);
    // The three markers' transforms; their visibility again once the scale
    // is no longer 0.
    void PlaceMarkers();
};

}  // namespace zk
