#pragma once
// Classes: CDiaryPage, CDiaryPageContent
// CDiaryPage: one page of a diary tab; it takes part in its tab once it is
// unlocked and keeps the number the tab gave it. CDiaryPageContent: a piece
// of a page the story unlocks; unlocking it unlocks its page.

#include "Core/Source/Widgets/Widget.h"

#include <cstdint>
#include <memory>

namespace zk {

class CDiaryTab;

class CDiaryPage : public CWidget {
    ZK_RTTI_CLASS(CDiaryPage)

public:
    CDiaryPage() noexcept = default;

    void OnLoad() override;
    // Visible, "unlocked", and added to its tab.
    virtual void Unlock(const std::shared_ptr<CRttiClass>& unlockedBy);
    virtual bool IsUnlocked() { return m_Unlocked; }
    // Through the property, so the change is reported like an edit.
    virtual void SetPageNumber(int32_t number);
    virtual int32_t GetPageNumber() { return m_PageNumber; }
    // The page shown by its tab (an objective's "Associated page").
    void Open();
    // The first CDiaryTab above the page.
    std::shared_ptr<CDiaryTab> GetTab();

    bool m_Unlocked = false;    // "unlocked"
    int32_t m_PageNumber = -1;  // "page_number"
};

class CDiaryPageContent : public CWidget {
    ZK_RTTI_CLASS(CDiaryPageContent)

public:
    CDiaryPageContent() noexcept = default;

    void OnLoad() override;
    // "unlocked", shown, and its page unlocked.
    virtual void Unlock();
    virtual bool IsUnlocked() { return m_Unlocked; }
    // The first CDiaryPage above the content.
    std::shared_ptr<CDiaryPage> GetPage();

    bool m_Unlocked = false;  // "unlocked"
};

}  // namespace zk
