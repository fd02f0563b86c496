#include "Tests/Core/Minigames/MinigameStage.h"

#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace minigametest {

namespace {

template <class T>
std::shared_ptr<T> As(const zk::HierarchyObjectPtr& object) {
    return zk::rtti_pointer_cast<T>(std::static_pointer_cast<zk::CRttiClass>(object));
}

}  // namespace

template <class Owner>
MinigameStage<Owner>::MinigameStage() : map(ZarnelTest::MakeHierarchy("KitAnimStage")) {
    owner = As<Owner>(map->CreateObject(Owner::GetStaticTypeInfo()->GetName(), "Owner", nullptr));
    EXPECT_TRUE(owner) << "the owner is made by its class name";
}

template <class Owner>
MinigameStage<Owner>::~MinigameStage() {
    owner.reset();
    map->Finalize();
}

template <class Owner>
std::shared_ptr<zk::CHierarchyObject2D> MinigameStage<Owner>::Piece(const std::string& name, const zk::vec2& position) {
    auto piece = As<zk::CHierarchyObject2D>(map->CreateObject("CHierarchyObject2D", name, owner));
    EXPECT_TRUE(piece);
    if (piece) piece->SetPosition(position);
    return piece;
}

template <class Owner>
void MinigameStage<Owner>::Step(float seconds) {
    map->UpdateHierarchy(map->GetRoot(), seconds);
}

template <class Owner>
void MinigameStage<Owner>::Destroy(std::shared_ptr<zk::CHierarchyObject2D>& piece) {
    std::weak_ptr<zk::CHierarchyObject2D> watch = piece;
    map->DestroyObject(std::static_pointer_cast<zk::IHierarchyObject>(piece));
    piece.reset();
    EXPECT_TRUE(watch.expired()) << "nothing but the hierarchy keeps a piece alive";
}

template class MinigameStage<zk::CBaseMinigame>;
template class MinigameStage<zk::CBaseInteractiveObject>;

ProbeAnimator::ProbeAnimator(std::string name, std::vector<std::string>& journal, int updatesToFinish)
    : CForwarder({}), m_Name(std::move(name)), m_Journal(journal), m_UpdatesToFinish(updatesToFinish) {}

void ProbeAnimator::Finish() {
    m_Journal.push_back(m_Name + " finish");
    m_Finished = true;
}

void ProbeAnimator::Update(float timeStep) {
    m_Journal.push_back(StepText(m_Name, timeStep));
    ++m_Updates;
    if (m_UpdatesToFinish > 0 && m_Updates >= m_UpdatesToFinish) m_Finished = true;
    if (onUpdate) onUpdate();
}

std::string StepText(const std::string& name, float seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %.3f", name.c_str(), std::round(seconds * 1000.0f) / 1000.0f);
    return text;
}

}  // namespace minigametest
