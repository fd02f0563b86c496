#include "Core/Source/AchievementEventInfo.h"

#include "Core/Source/EnumerationTexts.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "ZarnelKernel/Source/Utilities/ValueFormat.h"

namespace zk {

SAchievementEventInfo::SAchievementEventInfo(const std::shared_ptr<CRttiClass>& sender, int32_t category,
                                             const std::shared_ptr<CRttiClass>& object, int32_t event,
                                             int32_t attribute)
    : sender(sender), category(category), object(object), event(event), attribute(attribute) {}

SAchievementEventInfo::SAchievementEventInfo(const SAchievementEventInfo& other, float time)
    : sender(other.sender),
      category(other.category),
      object(other.object),
      time(time),
      hasTime(true),
      event(other.event),
      attribute(other.attribute),
      reserved(other.reserved),
      delayed(other.delayed) {}

std::string SAchievementEventInfo::ToString(const SAchievementEventInfo& info) {
    const int hundredths = static_cast<int>(info.time * 100.0f);
    std::string text =
        Format("Game event %3d:%02d:%02d: ", hundredths / 6000, (hundredths / 100) % 60, hundredths % 100);
    if (info.attribute != 0) text += EAchievementEventAttribute::ToString(info.attribute) + " ";
    text += EAchievementEvent::ToString(info.event) + " ";
    if (info.object) text += "\"" + info.object->GetName() + "\" ";
    text += EAchievementCategory::ToString(info.category);
    if (info.sender) text += " from \"" + info.sender->GetName() + "\" ";
    return text;
}

}  // namespace zk
