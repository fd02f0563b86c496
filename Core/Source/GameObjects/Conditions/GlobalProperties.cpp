// Global property identifiers, their names and the typed reading and
// comparison of their value texts.

#include "Core/Source/GameObjects/Conditions/GlobalProperties.h"

#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cmath>
#include <limits>

namespace zk {

namespace {

template <typename T>
bool GpCompare(int32_t comparer, const T& left, const T& right) {
    switch (comparer) {
        case 0:
            return left == right;
        case 1:
            return !(left == right);
        case 2:
            return left < right;
        case 3:
            return left < right || left == right;
        case 4:
            return right < left;
        case 5:
            return right < left || left == right;
        default:
            return false;
    }
}

// Reals within the single-precision machine epsilon are equal.
struct SGpReal {
    float value;
    bool operator==(const SGpReal& other) const {
        return std::fabs(value - other.value) <= std::numeric_limits<float>::epsilon();
    }
    bool operator<(const SGpReal& other) const { return value < other.value; }
};

bool GpReadReal(const std::string& text, float& out) { return !text.empty() && ParseFloat(text, out); }
bool GpReadBool(const std::string& text, bool& out) { return !text.empty() && ParseBool(text, out); }

}  // namespace

std::string GetGlobalPropertyName(uint32_t identifier) {
    switch (identifier) {
        case kSaveIndicatorScreenShownProperty:
            return "SaveIndicatorScreenShown";
        case kNewContentAvailableProperty:
            return "NewContentAvailable";
        default:
            return std::string();
    }
}

bool IsValidGlobalPropertyValue(uint32_t identifier, const std::string& text) {
    if (identifier == 0) return false;
    switch (GetGlobalPropertyType(identifier)) {
        case kGlobalPropertyText:
            return true;
        case kGlobalPropertyInteger: {
            int32_t value = 0;
            return ParseInt(text, value);
        }
        case kGlobalPropertyReal: {
            float value = 0.0f;
            return GpReadReal(text, value);
        }
        case kGlobalPropertyBoolean: {
            bool value = false;
            return GpReadBool(text, value);
        }
        default:
            return false;
    }
}

bool CompareGlobalPropertyValues(uint32_t identifier, int32_t comparer, const std::string& stored,
                                 const std::string& value) {
    switch (GetGlobalPropertyType(identifier)) {
        case kGlobalPropertyText:
            return GpCompare(comparer, stored, value);
        case kGlobalPropertyInteger: {
            int32_t left = 0, right = 0;
            return ParseInt(stored, left) && ParseInt(value, right) && GpCompare(comparer, left, right);
        }
        case kGlobalPropertyReal: {
            float left = 0.0f, right = 0.0f;
            return GpReadReal(stored, left) && GpReadReal(value, right) &&
                   GpCompare(comparer, SGpReal{left}, SGpReal{right});
        }
        case kGlobalPropertyBoolean: {
            bool left = false, right = false;
            return GpReadBool(stored, left) && GpReadBool(value, right) &&
                   GpCompare(comparer, static_cast<int>(left), static_cast<int>(right));
        }
        default:
            return false;
    }
}

}  // namespace zk
