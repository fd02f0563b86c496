#pragma once
// CHOMechanics: the shared definition of how HO games of one kind look and
// behave: how list entries show in their three states and change between
// them, the default list, the limits on items per instance and on screen,
// the back switcher, the pick animation, the punishment settings and the
// sonar panel. Several games may share one.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CAnimationTemplate;
class CBackSwitcher;
class CHighLight;
class CHOList;
class CHOPunishSettings;
class CLabel;
class CPanel;
class CTransition;

// How a list entry shows its items in one state.
struct SHOAppearance {
    // 0 the item's name in a label, 1 its icon, 2 its shadow as icon; any
    // other value shows nothing.
    static constexpr int32_t kLabel = 0;
    static constexpr int32_t kIcon = 1;
    static constexpr int32_t kShadow = 2;

    int32_t Presentation = kLabel;
    reference_ptr<CLabel> LabelTemplate;
    reference_ptr<CPanel> IconTemplate;
    color Color{1.0f, 1.0f, 1.0f, 1.0f};
    vec2 Size{};
    std::string MultipleSeparator = "/";
};

class CHOMechanics : public CHierarchyObject {
    ZK_RTTI_CLASS(CHOMechanics)

public:
    CHOMechanics() noexcept;
    ~CHOMechanics() override;

    virtual std::shared_ptr<CHOPunishSettings> GetPunishSettings();
    // All entries shown at once, labels, and a known font for the active
    // label template: the list lays its entries out by their placements.
    bool IsSmartLabelList() const;

    std::shared_ptr<CAnimationTemplate> GetPickAnimation() const;
    std::shared_ptr<CHOList> GetDefaultList() const;
    std::shared_ptr<CBackSwitcher> GetBackSwitcher() const;
    std::shared_ptr<CPanel> GetSonarPanel() const;

    reference_ptr<CAnimationTemplate> m_PickAnimation;  // "Animations" / "Pick animation"
    SHOAppearance m_ActiveAppearance;                   // "Active appearance"
    SHOAppearance m_InactiveAppearance;                 // "Inactive appearance"
    SHOAppearance m_FoundAppearance;                    // "Found appearance"
    // Group "Transitions".
    reference_ptr<CTransition> m_DeactivateTransition;  // "Deactivate transition"
    reference_ptr<CTransition> m_ActivateTransition;    // "Activate transition"
    reference_ptr<CTransition> m_FindTransition;        // "Find transition"
    reference_ptr<CTransition> m_NumberTransition;      // "Number transition"
    reference_ptr<CTransition> m_NextItemTransition;    // "Next item transition"
    bool m_MisplacedObjects = false;                    // "Misplaced objects"
    reference_ptr<CHOList> m_DefaultHOList;             // "Default HO list"
    reference_ptr<CBackSwitcher> m_BackSwitcher;        // "Back switcher"
    int32_t m_MaxElements = 25;                         // "Max elements"
    int32_t m_EasyMaxElements = 4;                      // "Easy max elements"
    int32_t m_MaxVisibleItemsOnScene = 40;              // "Max visible items on scene"
    int32_t m_MaxMultipleItemCount = 1;                 // "Max multiple item count"
    // Group "List options".
    bool m_AllItemsOnList = true;                       // "All items on list"
    int32_t m_MaxVisibleItemsOnList = 0;                // "Max visible items on list"
    vec2 m_MaxSpaceBetweenItems{};                      // "Max space between items"
    reference_ptr<CHOPunishSettings> m_PunishSettings;  // "Punish Settings"
    reference_ptr<CPanel> m_SonarPanel;                 // "Sonar panel"
    // "Target find time", one per difficulty (groups "EASY", "MEDIUM",
    // "HARD").
    float m_TargetFindTimeEasy = 0.0f;
    float m_TargetFindTimeMedium = 0.0f;
    float m_TargetFindTimeHard = 0.0f;
    reference_ptr<CHighLight> m_Flashlight;  // "Flashlight"
};

}  // namespace zk
