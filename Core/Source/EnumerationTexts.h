#pragma once
// Text forms of the achievement enumerations, the graph character's
// animations, and scenario track value types: for log lines,
// console output, editor lists and saved track data.

#include <cstdint>
#include <string>

namespace zk {

// Each ToString logs a value it does not know and answers the empty text.
namespace EAchievementCategory {
std::string ToString(int32_t value);
}
namespace EAchievementEvent {
std::string ToString(int32_t value);
}
// Values are multiples of 256.
namespace EAchievementEventAttribute {
std::string ToString(int32_t value);
}
namespace EAchievementState {
std::string ToString(int32_t value);
}
// 0 to 10; a reference to the table entry (built on the first call), or to
// an empty text for other values.
namespace EGraphCharacterAnimation {
const std::string& ToString(int32_t value);
}
// "INT", "FLOAT", ... "TEXT" for 0 to 13, the texts scenario tracks save.
namespace ETrackValueType {
const std::string& ToString(int32_t value);
}
// File extensions of the movie containers of EVideoContainer: "ogv",
// "webm", "mp4", "bik"; the empty text for others.
namespace EVideoContainer {
const char* ToExtension(int32_t value);
}
}  // namespace zk
