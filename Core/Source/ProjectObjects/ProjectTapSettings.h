#pragma once
// How the game answers taps and clicks: tap indicators for hits and misses
// (menus and a running game apart), highlighting the location switchers
// after a run of missed taps, touch effects of switchers, the smallest touch
// size of hidden-object items and the thresholds of pressure-sensitive
// touches. The project hands the registered object out; readers act on it.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CWidget;

class CProject_TapSettings : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_TapSettings)
public:
    // The smallest touch size of a hidden-object item without settings.
    static constexpr float kDefaultMinimalItemSizeCm = 1.0f;

    CProject_TapSettings() = default;

    // The former "Miss Tap Count In Game" is read into the highlight count.
    void LoadMissingField(const std::string& name, const std::string& group, const std::string& value) override;
    void OnLoad() override;

    std::shared_ptr<CWidget> Get3DTouchScenario() const;
    // The tap indicator event of a tap in a hidden-object game, a hit or a
    // miss; null when these settings show none for it.
    const char* HOTapIndicatorEvent(bool miss) const;
    // The leading decimal digits of the text (after blanks and a sign), as
    // the C library's string-to-integer conversion reads them; 0 without.
    static int32_t ParseLeadingInteger(const std::string& text);

    bool m_TapInMenu = false;                                 // "Tap In Menu"
    bool m_TapInGame = true;                                  // "Tap In Game"
    bool m_MissTapInMenu = false;                             // "Miss Tap In Menu"
    bool m_MissTapInGame = true;                              // "Miss Tap In Game"
    bool m_MissTapInHO = true;                                // "Miss Tap In HO"
    bool m_HighlightSwitchersOnMissTap = true;                // "Highlight Switchers On Miss Tap"
    bool m_EnableTouchEffectsOnSwitchers = true;              // "Enable Touch Effects On Switchers"
    int32_t m_HighlightSwitchersOnMissTapCount = 10;          // "Highlight Switchers On Miss Tap Count"
    float m_MinimalHOItemSizeCm = kDefaultMinimalItemSizeCm;  // "Minimal HOItem size in cm"
    float m_PressureStartForce = 0.4f;                        // "3DTouch start force"
    float m_PressureInvokeForce = 0.8f;                       // "3DTouch invoke force"
    reference_ptr<CWidget> m_PressureScenario;                // "3DTouch Scenario"
};

}  // namespace zk
