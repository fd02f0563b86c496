#pragma once
// CGameMapLocation: the clickable picture of one game location on the travel
// map. It stands for a project location ("Location Reference"), learns that
// the player arrived when that location's hierarchy is entered (its root's
// "OnEnterLocation" is connected to it at the map's first entry), becomes
// the map's current location, reveals the neighbours its scene's active
// switchers lead to and shows or hides its linked widgets. The map asks it,
// a few locations per frame, whether its scene holds a hint, and it shows
// an action-available marker when the difficulty allows it.

#include "Core/Source/GameObjects/Map/GameMapLocationBase.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGameMapConnector;
class CGameMapMacroLocation;
class CHierarchyRoot;
class CHierarchySwitcher;
class CProject_Location;

class CGameMapLocation : public CGameMapLocationBase {
    ZK_RTTI_CLASS(CGameMapLocation)

public:
    // Flag word bit of "First enter location".
    static constexpr uint32_t kFirstEnterLocationBit = 0x200;

    CGameMapLocation() noexcept;
    ~CGameMapLocation() override;

    // --- Inherited operations ---
    void EnterLocation() override;
    void Uninitialize() override;
    void OnLoad() override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position = vec2{}) override;
    void InitLocationTextures() override;
    void ActivateLocation() override;
    bool CanShowHover() override;
    void RefreshAppearance() override;
    bool UsesContextOwner(int32_t) override { return true; }

    // --- Own operations ---
    // Reflected "OnEnterLocation": the player arrived in the location's scene.
    virtual void OnEnterLocation();
    // Reflected "OnLeaveLocation".
    virtual void OnLeaveLocation();
    virtual std::shared_ptr<CHierarchyRoot> GetLocationRoot() const;
    virtual std::shared_ptr<CProject_Location> GetLocationReference() const;

    // "Revealed" on, shown; logged with the location's hierarchy name.
    void RevealLocation();
    // "Reachable" and "Revealed" off, hidden; logged the same way.
    void HideLocation();
    // "Visited", "Reachable" and "Revealed" on, shown.
    void MarkVisited();

    // The neighbourhood the map's reachability uses.
    void GatherSwitchers();
    std::shared_ptr<CHierarchySwitcher> FindActiveSwitcherTo(const std::shared_ptr<CGameMapLocation>& location);
    void AddNeighbour(const std::shared_ptr<CGameMapLocation>& location);
    void RevealNeighbours(const std::vector<std::shared_ptr<CGameMapConnector>>& connectors);
    const std::vector<std::shared_ptr<CGameMapLocation>>& GetNeighbours() const { return m_Neighbours; }
    void ClearNeighbours() { m_Neighbours.clear(); }
    const std::vector<std::shared_ptr<CHierarchySwitcher>>& GetSwitchers() const { return m_Switchers; }

    // The hint answer for the location's scene and the action-available
    // marker; the map schedules them.
    void UpdateHintState();
    void UpdateActionAvailable();
    bool GetHintAnswer() const { return m_HintAnswer; }
    bool GetShownHintAnswer() const { return m_ShownHintAnswer; }
    bool IsHintStateDirty() const { return m_HintStateDirty; }
    void MarkHintStateDirty() { m_HintStateDirty = true; }

    bool IsFirstEnterLocation() const { return (m_BoolFields & kFirstEnterLocationBit) != 0; }
    std::shared_ptr<CGameMapMacroLocation> GetMacroLocation() const;

    reference_ptr<CProject_Location> m_LocationReference;     // "Location Reference"
    bool m_HasBackground = false;                             // "Has Background"
    std::vector<reference_ptr<CWidget>> m_LinkedWidgets;      // "Linked Widgets"
    std::vector<reference_ptr<CWidget>> m_LinkedWidgetsHide;  // "Linked Widgets (hide)"
    reference_ptr<CGameMapMacroLocation> m_MacroLocation;     // "Macro-Location"
    reference_ptr<CHierarchyRoot> m_LocationRoot;             // "Location Root"

private:
    // The name the reveal and hide lines carry: the hierarchy of "Location
    // Root", "<unknown>" without one.
    std::string LocationRootName() const;
    // The first entry's work: "Location Root", the enter and leave
    // connections, the switchers and, for a map inside the location's own
    // hierarchy, the arrival; false while the location's hierarchy or its
    // root cannot be had (the entry is tried again next time).
    bool ConnectToLocationHierarchy();
    // Whether the switcher is active and leads to the other location.
    bool LeadsTo(CHierarchySwitcher& switcher, const std::shared_ptr<CProject_Location>& target) const;

    bool m_HintAnswer = false;
    bool m_ShownHintAnswer = false;
    bool m_HintStateDirty = true;
    std::vector<std::shared_ptr<CGameMapLocation>> m_Neighbours;
    std::vector<std::shared_ptr<CHierarchySwitcher>> m_Switchers;
};

}  // namespace zk
