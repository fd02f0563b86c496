// CDiaryPageGenerationArea: registered with the widget's fields alone.

#include "Core/Source/GameObjects/Diary/DiaryPageGenerationArea.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CDiaryPageGenerationArea, CWidget, 0)

}  // namespace zk
