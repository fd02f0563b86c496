// CHintSystem: declaration, construction, loading, difficulty, locations,
// the frame and validation.

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"

#include "Core/Source/GameObjects/HintSystem/HintStorage.h"
#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CHintSystem, CHierarchyObject, 0)

namespace {

std::weak_ptr<CHintSystem>& Singleton() {
    static std::weak_ptr<CHintSystem> instance;
    return instance;
}

int64_t& CustomSeed() {
    static int64_t seed = 0;
    return seed;
}

bool& CustomSeedMode() {
    static bool on = false;
    return on;
}

}  // namespace

CHintSystem::CHintSystem() : m_HintEffects(*this), m_SearchLogic(std::make_shared<CPAHintLogic>()) {}
CHintSystem::~CHintSystem() = default;

std::shared_ptr<CHintSystem> CHintSystem::GetInstance() { return Singleton().lock(); }
void CHintSystem::SetCustomSeed(int64_t seed) { CustomSeed() = seed; }
int64_t CHintSystem::GetCustomSeed() { return CustomSeed(); }
bool CHintSystem::IsCustomSeedMode() { return CustomSeedMode(); }
void CHintSystem::StoreSearchSeed(int64_t seed) { CustomSeed() = seed; }

bool CHintSystem::IsBusy(float& remainingTime) { return CHierarchyObject::IsBusy(remainingTime); }
void CHintSystem::FastForward() { CHierarchyObject::FastForward(); }
void CHintSystem::Update(float timeStep) { CHierarchyObject::Update(timeStep); }
bool CHintSystem::Validate(const HierarchyObjectPtr& object) { return CHierarchyObject::Validate(object); }
void CHintSystem::EnterLocation() { CHierarchyObject::EnterLocation(); }
void CHintSystem::LeaveLocation() { CHierarchyObject::LeaveLocation(); }
void CHintSystem::Uninitialize() { CHierarchyObject::Uninitialize(); }
void CHintSystem::OnCreate(bool loading) { CHierarchyObject::OnCreate(loading); }
void CHintSystem::OnLoad() {
    CHierarchyObject::OnLoad();
    Singleton() = std::static_pointer_cast<CHintSystem>(GetObjectSelf());
}
void CHintSystem::OnDifficultySettingsUpdate() {}
void CHintSystem::ConvertScenariosToAnimations() {}

}  // namespace zk
