// CDiaryPageGenerator: clicks on an entry's labels (its objective's page
// opened) and hovering (the HUD's hint beside the pointer, the cursor).

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPage.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"

#include <cstring>

namespace zk {

namespace {

// The cursor layer of the hover cursor over an entry.
constexpr int kObjectiveCursorLayer = 3;

bool SameObject(const std::shared_ptr<CLabel>& label, const CRttiClass& sender) {
    return label && std::memcmp(label->GetGuid(), sender.GetGuid(), 16) == 0;
}

}  // namespace

void CDiaryPageGenerator::OnObjectiveClicked(const SEventCallInfo& info) {
    std::shared_ptr<CLabel> sender = rtti_pointer_cast<CLabel>(info.sender);
    if (!sender) return;
    for (const EntryPtr& entry : m_Entries) {
        if (!SameObject(entry->GetTitleLabel(), *sender) && !SameObject(entry->GetDescriptionLabel(), *sender))
            continue;
        std::shared_ptr<CDiaryObjective> objective = entry->GetObjective();
        std::shared_ptr<CDiaryPage> page = objective ? objective->m_AssociatedPage.lock() : nullptr;
        if (page) {
            page->Open();
            if (std::shared_ptr<CWidget> notes = m_ChangeToNotesControl.lock()) notes->FireActions("OnClick");
        }
        return;
    }
}

void CDiaryPageGenerator::OnHintShow() {
    if (!m_ObjectiveTitleHint.empty()) {
        if (std::shared_ptr<CHUD> hud = GetActiveHUD())
            hud->ShowCursorContextTextPlain(m_ObjectiveTitleHint, m_ObjectiveTitleHintColor,
                                            m_ObjectiveTitleHintBackgroundTexture);
    }
    if (m_ObjectiveCursor != 0) {
        if (std::shared_ptr<ICursor> cursor = GetCursor())
            cursor->SetCursor(kObjectiveCursorLayer, GetCursorTypeName(m_ObjectiveCursor));
    }
}

void CDiaryPageGenerator::OnHintHide() {
    if (!m_ObjectiveTitleHint.empty()) {
        if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->HideCursorContextTextPlain();
    }
    if (m_ObjectiveCursor != 0) {
        if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursor(kObjectiveCursorLayer, std::string());
    }
}

}  // namespace zk
