#include "Core/Source/EnumerationTexts.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <iterator>

namespace zk {
namespace {

const char* const kEnumerationTextsSource = "Core/Source/EnumerationTexts.cpp";

std::string Unlisted(int32_t value, const char* enumeration, const char* function) {
    LogError(kEnumerationTextsSource, __LINE__, function, 0,
             "%d is not proper value of %s. Failed to convert to string.", value, enumeration);
    return std::string();
}

}  // namespace

std::string EAchievementCategory::ToString(int32_t value) {
    static const char* const kNames[] = {"Unknown",      "Achievement", "Action", "Friend", "Game",
                                         "HiddenObject", "Hint",        "Item",   "Level",  "Minigame",
                                         "Difficulty",   "Cutscene",    "Chapter"};
    if (static_cast<uint32_t>(value) < std::size(kNames)) return kNames[value];
    return Unlisted(value, "EAchievementCategory", "zk::EAchievementCategory::ToString");
}

std::string EAchievementEvent::ToString(int32_t value) {
    static const char* const kNames[] = {"None",    "Enter", "Leave",  "Start", "Finish",
                                         "Collect", "Use",   "Invite", "Move",  "Retry"};
    if (static_cast<uint32_t>(value) < std::size(kNames)) return kNames[value];
    if (value == 16) return "Change";
    return Unlisted(value, "EAchievementEvent", "zk::EAchievementEvent::ToString");
}

std::string EAchievementEventAttribute::ToString(int32_t value) {
    switch (value) {
        case 0:
            return "None";
        case 512:
            return "Skip";
        case 768:
            return "Cancel";
        case 1024:
            return "Good";
        case 1280:
            return "Wrong";
        default:
            return Unlisted(value, "EAchievementEventAttribute", "zk::EAchievementEventAttribute::ToString");
    }
}

std::string EAchievementState::ToString(int32_t value) {
    static const char* const kNames[] = {"Accepted", "Possible", "Rejected", "Pending", "Cancelled", "Completed"};
    if (static_cast<uint32_t>(value) < std::size(kNames)) return kNames[value];
    return Unlisted(value, "EAchievementState", "zk::EAchievementState::ToString");
}

const std::string& EGraphCharacterAnimation::ToString(int32_t value) {
    static const std::string kNames[] = {"Forward",      "Backward",      "Left",          "Right",
                                         "Forward Left", "Forward Right", "Backward Left", "Backward Right",
                                         "None",         "Idle",          "Auto"};
    static const std::string kEmpty;
    if (static_cast<uint32_t>(value) < std::size(kNames)) return kNames[value];
    Unlisted(value, "EGraphCharacterAnimation", "zk::EGraphCharacterAnimation::ToString");
    return kEmpty;
}

const std::string& ETrackValueType::ToString(int32_t value) {
    static const std::string kNames[] = {"INT",  "FLOAT",      "DOUBLE", "BOOL",     "string", "REFERENCE", "VEC2",
                                         "VEC3", "QUATERNION", "COLOR",  "FILENAME", "FONT",   "NONE",      "TEXT"};
    // Tracks hand only their own types; anything else reads as "NONE".
    return static_cast<uint32_t>(value) < std::size(kNames) ? kNames[value] : kNames[12];
}

const char* EVideoContainer::ToExtension(int32_t value) {
    static const char* const kExtensions[] = {"ogv", "webm", "mp4", "bik"};
    return static_cast<uint32_t>(value) < std::size(kExtensions) ? kExtensions[value] : "";
}

}  // namespace zk
