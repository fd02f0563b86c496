#pragma once
// CDiary: the diary panel that holds the diary's tabs. The one loaded last is
// reachable from anywhere; it is opened and closed through its diary buttons,
// remembers whether content arrived since the player last read it, shows
// the tab that received a new page, and lets a gamepad turn pages and switch
// tabs. The file DiaryGamepad.cpp holds its gamepad handling.

#include "Core/Source/Widgets/Panel.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CDiaryButton;
class CDiaryPage;
class CDiaryTab;

class CDiary : public CPanel {
    ZK_RTTI_CLASS(CDiary)

public:
    // The diary counts as fully shown from this absolute alpha on.
    static constexpr float kFullyShownAlpha = 1.0f - 0.001f;
    // ... and as shown above this one.
    static constexpr float kShownAlpha = 0.01f;

    CDiary() noexcept = default;

    // The diary loaded last; empty when none lives.
    static std::shared_ptr<CDiary> GetInstance();

    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void MouseClick(int32_t kind, const vec2& position) override;
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    bool OnGamepadAction(int32_t action) override;
    int32_t GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t type) override;

    // New content was unlocked: with a tab and a page, the tab shows the page
    // and the diary the tab; every button is told; "unread_content" is set.
    virtual void AddNewContent(const std::shared_ptr<CDiaryTab>& tab, const reference_ptr<CDiaryPage>& page);
    // Unread content marked read: "OnContentRead" actions, buttons cleared.
    virtual void MarkContentRead();
    virtual bool HasUnreadContent() { return m_UnreadContent; }
    virtual void SetDiaryButton(const reference_ptr<CDiaryButton>& button);
    // The given tab shown (with its template page, at full alpha), every
    // other tab of the diary hidden.
    virtual void ShowTab(const std::shared_ptr<CDiaryTab>& tab);
    virtual bool IsFullyShown();
    virtual bool IsShown();

    // The opening step the buttons take: page-number labels refreshed, the
    // opening reported, "OnDiaryOpen" fired.
    void Open();
    // "CloseDiary": through "Diary button", else "Diary secondary button".
    void CloseDiary();
    std::shared_ptr<CDiaryButton> GetDiaryButton() const;
    std::shared_ptr<CDiaryButton> GetDiarySecondaryButton() const;
    // The diary's tabs: itself and its descendants, depth first, parents
    // before children.
    std::vector<std::shared_ptr<CDiaryTab>> CollectTabs();

    reference_ptr<CDiaryButton> m_DiaryButton;           // "Diary button"
    reference_ptr<CDiaryButton> m_DiarySecondaryButton;  // "Diary secondary button"
    bool m_UnreadContent = false;                        // "unread_content"
    bool m_GameInitialized = false;                      // "GameInitialized"
};

}  // namespace zk
