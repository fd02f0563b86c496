// CDiaryTab: its registration.

#include "Core/Source/GameObjects/Diary/DiaryTab.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CDiaryTab, CPanel, 0)

}  // namespace zk
