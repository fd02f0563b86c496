#include "Core/Source/Input/InputEmulation.h"

#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInputSource.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <bit>

namespace zk {
namespace {

constexpr int kMouseLeftButton = 0;
constexpr int kKeyDigit0 = 62;
constexpr int kKeyDigit9 = 71;

// The second finger's state while the left button is held. One set for the
// process; only the queue's lock guards it.
struct STouchFromMouse {
    bool mouseTouchDown = false;
    bool mirrorFinger = false;
    bool offsetFinger = false;
    vec2 fingerOffset{};
};

STouchFromMouse& TouchState() {
    static STouchFromMouse state;
    return state;
}

vec2 ScreenCentre() {
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<ILowLevelInputSource> source = input ? input->GetLowLevelInputSource() : nullptr;
    const vec2 size = source ? source->GetScreenSize() : vec2{};
    return {size.x * 0.5f, size.y * 0.5f};
}

vec2 Mirror(const vec2& p) {
    const vec2 centre = ScreenCentre();
    return {p.x - 2.0f * (p.x - centre.x), p.y - 2.0f * (p.y - centre.y)};
}

SLowLevelEvent TouchRecord(int32_t id, const vec2& position, int32_t phase, uint32_t now) {
    SLowLevelEvent touch;
    touch.type = EventTouch;
    touch.pointerEvent.id = id;
    touch.pointerEvent.position = position;
    touch.pointerEvent.phase = phase;
    touch.pointerEvent.time = now;
    return touch;
}

void MakeTouch(SLowLevelEvent& record, int32_t phase, uint32_t now) {
    record.type = EventTouch;
    record.pointerEvent.id = 0;
    record.pointerEvent.phase = phase;
    record.pointerEvent.position = record.position;
    record.pointerEvent.time = now;
}

// The second finger follows the first: mirrored through the screen centre or
// at the offset fixed when the button went down.
void AppendSecondFinger(std::list<SLowLevelEvent>& queue, const SLowLevelEvent& first) {
    const STouchFromMouse& state = TouchState();
    SLowLevelEvent second = first;
    second.pointerEvent.id = 1;
    const vec2 p = first.pointerEvent.position;
    second.pointerEvent.position =
        state.mirrorFinger ? Mirror(p) : vec2{p.x + state.fingerOffset.x, p.y + state.fingerOffset.y};
    queue.push_back(second);
}

void ConvertButton(std::list<SLowLevelEvent>& queue, uint32_t now) {
    SLowLevelEvent& record = queue.back();
    if (record.button != kMouseLeftButton) {
        queue.pop_back();
        return;
    }
    STouchFromMouse& state = TouchState();
    const bool down = record.type == EventMouseDown;
    state.mouseTouchDown = down;
    MakeTouch(record, down ? PointerBegan : PointerEnded, now);
    if (down) {
        if (record.modifiers != ModifierControl && record.modifiers != ModifierShift) return;
        SLowLevelEvent second = record;
        second.pointerEvent.id = 1;
        second.pointerEvent.position = Mirror(record.pointerEvent.position);
        state.fingerOffset = {second.pointerEvent.position.x - record.pointerEvent.position.x,
                              second.pointerEvent.position.y - record.pointerEvent.position.y};
        state.mirrorFinger = record.modifiers == ModifierControl;
        state.offsetFinger = record.modifiers == ModifierShift;
        queue.push_back(second);
    } else if (state.mirrorFinger || state.offsetFinger) {
        const SLowLevelEvent first = record;
        AppendSecondFinger(queue, first);
        state.mirrorFinger = false;
        state.offsetFinger = false;
    }
}

void ConvertMove(std::list<SLowLevelEvent>& queue, uint32_t now) {
    const STouchFromMouse& state = TouchState();
    if (!state.mouseTouchDown) {
        queue.pop_back();
        return;
    }
    SLowLevelEvent& record = queue.back();
    MakeTouch(record, PointerMoved, now);
    if (state.mirrorFinger || state.offsetFinger) {
        const SLowLevelEvent first = record;
        AppendSecondFinger(queue, first);
    }
}

// Digit 0 taps with a third finger; digit 9 taps with four at once.
void AppendScriptedTap(std::list<SLowLevelEvent>& queue, int key, uint32_t now) {
    queue.pop_back();
    if (key == kKeyDigit0) {
        queue.push_back(TouchRecord(2, {100.0f, 100.0f}, PointerBegan, now));
        queue.push_back(TouchRecord(2, {100.0f, 100.0f}, PointerEnded, now));
        return;
    }
    for (int32_t phase : {PointerBegan, PointerEnded}) {
        for (int32_t i = 0; i < 4; ++i) {
            const float at = 100.0f + 10.0f * static_cast<float>(i);
            queue.push_back(TouchRecord(i, {at, at}, phase, now));
        }
    }
}

// Home, Page Up, Page Down and End become the keys 131 to 134.
bool RewriteNavigationKey(SLowLevelEvent& record) {
    struct Rewrite {
        int32_t from, to;
    };
    static constexpr Rewrite kRewrites[] = {{26, 131}, {24, 132}, {25, 133}, {27, 134}};
    for (const Rewrite& r : kRewrites) {
        if (record.key != r.from) continue;
        record.key = r.to;
        return true;
    }
    return false;
}

// Whether the record was converted (and perhaps removed or multiplied).
bool ConvertTouchFromMouse(std::list<SLowLevelEvent>& queue) {
    SLowLevelEvent& record = queue.back();
    const uint32_t now = GetTickTime();
    switch (record.type) {
        case EventMouseDown:
        case EventMouseUp:
            ConvertButton(queue, now);
            return true;
        case EventPointerMove:
            ConvertMove(queue, now);
            return true;
        case EventWheel:
        case EventPointerEntered:
        case EventPointerLeft:
            queue.pop_back();
            return true;
        case EventKeyDown:
            if (record.key == kKeyDigit0 || record.key == kKeyDigit9) {
                AppendScriptedTap(queue, record.key, now);
                return true;
            }
            return RewriteNavigationKey(record);
        case EventKeyUp:
            return RewriteNavigationKey(record);
        default:
            return false;
    }
}

}  // namespace

bool IsValidEmulationMode(int mode) {
    if (mode == 0) return true;
    if (std::popcount(static_cast<unsigned>(mode & kEmulationDeviceMask)) != 1) {
        ZK_LOG_ERROR(0, "None or more than one device for emulation are selected.");
        return false;
    }
    if (std::popcount(static_cast<unsigned>(mode & kEmulationPolicyMask)) != 1) {
        ZK_LOG_ERROR(0, "Invalid input emulation mode was selected.");
        return false;
    }
    return true;
}

bool RunInputEmulationStep(int mode, std::list<SLowLevelEvent>& queue) {
    if (queue.empty()) return false;
    const int device = mode & kEmulationDeviceMask;
    if (device != kEmulateTouchFromMouse && device != kEmulateMouseFromTouch) return true;
    const SLowLevelEvent offered = queue.back();
    const size_t before = queue.size();
    const bool converted = device == kEmulateTouchFromMouse && ConvertTouchFromMouse(queue);
    if ((mode & kEmulationKeepConvertedOnly) && !converted) {
        // Nothing was touched, so the last record is still the one offered.
        if (queue.size() == before) queue.pop_back();
    } else if ((mode & kEmulationConvertedThenOriginal) && converted) {
        queue.push_back(offered);
    }
    return false;
}

}  // namespace zk
