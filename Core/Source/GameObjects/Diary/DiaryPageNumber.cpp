// CDiaryPageNumber: PLACEHOLDER, replaced by the tab's own work.

#include "Core/Source/GameObjects/Diary/DiaryPageNumber.h"

#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CDiaryPageNumber, CLabel, 0)

void CDiaryPageNumber::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CLabel::GatherFontTexts(out);
}
void CDiaryPageNumber::UpdateText() {}
void CDiaryPageNumber::FindTab() {}

}  // namespace zk
