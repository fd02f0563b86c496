#pragma once
// CHOGameItem: a findable object of the second-generation HO game, a panel
// in a scene or zoom. It holds its settings and run-time state; which game
// and instance it plays in, its list entry and its hint are links. It can
// be picked once it is assigned, active and not found, and a tap picks it
// only while the list shows it.

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CAnimationTemplate;
class CHOGame;
class CHOGameHint;
class CHOGameInstance;
class CHOListItem;

class CHOGameItem : public CPanel {
    ZK_RTTI_CLASS(CHOGameItem)

public:
    // Click kinds that may pick an item: the left button and a touch.
    static constexpr int32_t kLeftClick = 0;
    static constexpr int32_t kTouchClick = 3;

    CHOGameItem() noexcept;
    ~CHOGameItem() override;

    void OnLoad() override;
    // The editor's class change from a first-generation HO item.
    void OnCloned(const HierarchyObjectPtr& replaced) override;
    void MouseClick(int32_t kind, const vec2& position) override;

    virtual bool CanBePicked();
    // Automatic pick (cheats, hints, nested games).
    virtual void PickAutomatically();
    // The player's pick.
    virtual void Pick();
    void MarkFound(bool automatic);
    // The activate and deactivate actions.
    virtual void Activate();
    virtual void Deactivate();
    // Bound "OnZoomShow" / "OnZoomHide": the enclosing zoom's triggers.
    void OnZoomShow();
    void OnZoomHide();
    // The list took the item into an entry.
    void OnAddedToList();
    void AssignToGame(const std::shared_ptr<CHOGame>& game, const std::shared_ptr<CHOGameInstance>& instance);
    // Assigned and not found: activating it still counts as progress.
    bool IsPending() const { return !m_Instance.IsEmpty() && !m_Found; }
    bool IsItemActive() const { return m_IsActive; }
    bool IsSimilarTo(const CHOGameItem& other) const;

    std::shared_ptr<CHOGame> GetGame() const;
    std::shared_ptr<CHOGameInstance> GetInstance() const;
    std::shared_ptr<CHOListItem> GetListItem() const;
    void SetListItem(const std::shared_ptr<CHOListItem>& entry);
    std::shared_ptr<CAnimationTemplate> GetCustomPickAnimation() const;
    std::shared_ptr<CHOGameHint> GetHint() const;
    // "Icon", else the panel's texture; "Shadow", else the icon.
    std::string GetIconTexture() const;
    std::string GetShadowTexture() const;

    std::string m_Name;                                         // "Name"
    std::string m_Icon;                                         // "Icon"
    std::string m_Shadow;                                       // "Shadow"
    bool m_IsActive = true;                                     // "Is active"
    int32_t m_Difficulty = 0;                                   // "Difficulty"
    std::vector<reference_ptr<CWidget>> m_IntersectingObjects;  // "Intersecting objects"
    std::string m_PickFxHitmap;                                 // "Pick Fx Hitmap"
    bool m_Found = false;                                       // "Found"
    reference_ptr<CHOGame> m_Game;                              // "Game"
    reference_ptr<CHOGameInstance> m_Instance;                  // "Instance"
    int32_t m_Idx = -1;                                         // "Idx"
    int32_t m_BackgrIdx = -1;                                   // "Backgr Idx"
    vec2 m_ListPlacementTl{};                                   // "List placement tl"
    vec2 m_ListPlacementBr{};                                   // "List placement br"
    bool m_LinkedToSim = false;                                 // "Linked to sim"
    reference_ptr<CHOGameHint> m_Hint;                          // "Hint"
    reference_ptr<CAnimationTemplate> m_CustomPickAnimation;    // "Custom Pick Animation"
    float m_PickLogicDelay = 0.0f;                              // "Pick Logic Delay"

    // The item lies in a zoom that is not shown.
    bool ZoomClosed = false;

private:
    // The hint "ho_item_hint" made as a child and linked both ways.
    void CreateHint();
    // The nearest zoom content above tells the item when it shows or hides.
    void BindEnclosingZoom();
    // The game to tell about a change of activity: assigned, not found and
    // (when asked) active; empty otherwise.
    std::shared_ptr<CHOGame> GameToTell(bool activeToo) const;

    reference_ptr<CHOListItem> m_ListItem;
};

}  // namespace zk
