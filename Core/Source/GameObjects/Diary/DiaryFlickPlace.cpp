// The diary tells flick listeners whether it is shown: with the diary open,
// only listeners inside it receive flicks.

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/FlickListener.h"

namespace zk {
namespace {

const bool s_DiaryFlickQueryInstalled = [] {
    CFlickListener::SetDiaryShownQuery([] {
        std::shared_ptr<CDiary> diary = CDiary::GetInstance();
        return diary && diary->IsShown();
    });
    return true;
}();

}  // namespace
}  // namespace zk
