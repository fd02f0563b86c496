#include "platform/gfx9/FaultPlan.h"

#include <mutex>

namespace plat::gfx9 {

namespace {
std::mutex& PlanMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<FaultPlan>& PlanSlot() {
    static std::shared_ptr<FaultPlan> plan;
    return plan;
}
}  // namespace

void SetFaultPlan(std::shared_ptr<FaultPlan> plan) {
    std::lock_guard lock(PlanMutex());
    PlanSlot() = std::move(plan);
}

std::shared_ptr<FaultPlan> GetFaultPlan() {
    std::lock_guard lock(PlanMutex());
    return PlanSlot();
}

}  // namespace plat::gfx9
