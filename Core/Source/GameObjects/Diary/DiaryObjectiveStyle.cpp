// CDiaryObjectiveStyle: registered with the base label's fields alone.

#include "Core/Source/GameObjects/Diary/DiaryObjectiveStyle.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CDiaryObjectiveStyle, CBaseLabel, 0)

}  // namespace zk
