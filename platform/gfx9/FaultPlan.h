#pragma once
// A test hook that scripts what real drivers do rarely: device loss, failing
// resets, devices that cannot be created, a changed adapter, other
// capabilities and display modes. One plan is active per process (nullptr =
// none); the runtime, object and device read it on each call.

#include "platform/gfx9/Result.h"
#include "platform/gfx9/Types.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat::gfx9 {

struct FaultPlan {
    // Answers of the next TestCooperativeLevel calls, in order. DeviceLost
    // makes the device lost (Present answers DeviceLost, Reset is refused
    // with DeviceLost, drawing does nothing); once the script is used up, a
    // lost device answers DeviceNotReset and may be reset.
    std::deque<Result> cooperativeLevels;

    // Results of the next Reset calls (failures only take effect; Ok entries
    // let a reset run normally). A failed reset leaves the device needing one.
    std::deque<Result> resetResults;

    // CreateDevice of this type whose behaviour flags contain all of
    // requiredFlags fails with result.
    struct CreateFailure {
        DevType type = DevType::Hal;
        std::uint32_t requiredFlags = 0;
        Result result = Result::NotAvailable;
    };
    std::vector<CreateFailure> createFailures;

    // Capability overrides.
    std::optional<bool> pow2TexturesOnly;
    std::optional<std::uint32_t> maxTextureSize;
    std::optional<bool> hardwareTransformAndLight;

    // Adapter overrides (every adapter): identity, monitor, count, mode list.
    std::optional<std::string> deviceName;
    std::optional<Monitor> monitor;
    std::optional<std::uint32_t> adapterCount;
    std::optional<std::vector<DisplayMode>> modes;

    // Runs the layer without clip control (the fallback for drivers that lack it).
    bool disableClipControl = false;
};

void SetFaultPlan(std::shared_ptr<FaultPlan> plan);
std::shared_ptr<FaultPlan> GetFaultPlan();

}  // namespace plat::gfx9
