#pragma once
// CGameMapMacroLocation: one picture on the travel map for several locations
// (a district with several scenes). Its state is the union of its connected
// locations' states; a click on it acts on its "Main Location". It draws a
// fourth marker when a connected location can be reached but has not been
// visited yet.

#include "Core/Source/GameObjects/Map/GameMapLocationBase.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGameMapLocation;

class CGameMapMacroLocation : public CGameMapLocationBase {
    ZK_RTTI_CLASS(CGameMapMacroLocation)

public:
    CGameMapMacroLocation();
    ~CGameMapMacroLocation() override;

    // --- Inherited operations ---
    void PreRender() override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnVisibilityChange() override;
    void UpdateGfxGeometry() override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position = vec2{}) override;
    std::string GetOverTexture() override;
    std::string GetContextString() override;
    int32_t GetCursorType(const std::shared_ptr<CGameMap>& map) override;
    void InitLocationTextures() override;
    void ActivateLocation() override;
    void RefreshAppearance() override;
    bool UsesContextOwner(int32_t value) override { return value == 1; }
    void GatherMapTextures(std::vector<std::string>& names) override;

    // --- Own operations ---
    virtual void AddConnectedLocation(const std::shared_ptr<CGameMapLocation>& location);

    std::shared_ptr<CGameMapLocation> GetMainLocation() const;
    std::shared_ptr<IGfxImage2D> GetSubLocationMarker() const { return m_SubLocationMarker; }

    std::string m_OverNormalTexture;                                    // "Over Normal Texture"
    std::string m_OverGreyTexture;                                      // "Over Grey Texture"
    std::string m_OverAvailableTexture;                                 // "Over Available Texture"
    std::string m_OverLockedTexture;                                    // "Over Locked Texture"
    vec2 m_SubLocationAvailableOffset{0.0f, 0.0f};                      // "Sub-Location Available Offset"
    reference_ptr<CGameMapLocation> m_MainLocation;                     // "Main Location"
    std::string m_LockedContextString;                                  // "Locked Context String"
    bool m_SubLocationAvailableVisible = false;                         // "SubLocation Available Visible"
    std::vector<reference_ptr<CGameMapLocation>> m_ConnectedLocations;  // "Connected Locations"

private:
    // The sub-location-available marker's set-up at load (with a map only).
    void SetUpSubLocationMarker();
    // The sub-location-available marker's visibility from the flags.
    void RefreshSubLocationMarker();

    bool m_SubAvailable = false;
    std::shared_ptr<IGfxImage2D> m_SubLocationMarker;
    vec2 m_SubLocationMarkerPosition{0.0f, 0.0f};
};

}  // namespace zk
