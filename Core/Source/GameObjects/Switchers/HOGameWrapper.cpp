// The second-generation hidden-object game as an HO switcher sees it, and
// the HO games wing's source of such wrappers: the live games of the target
// hierarchy, in registry order.

#include "Core/Source/GameObjects/Switchers/HOGameWrapper.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"

namespace zk {

namespace {

class CHOGameSource : public IHoInstanceWrapperSource {
public:
    void CollectForHierarchy(const std::shared_ptr<CHierarchy>& target, bool /*extras*/,
                             HoInstanceWrappers& out) override {
        if (!target) return;
        for (const std::shared_ptr<CHOGame>& game : CHOGame::GetLiveGames())
            if (game->GetOwnerHierarchy() == target) out.push_back(std::make_shared<cHOGameWrapper>(game));
    }
    // A mini-HO zoom holds classic instances only.
    void CollectBelow(CHierarchyObject& /*root*/, bool /*extras*/, HoInstanceWrappers& /*out*/) override {}
    std::shared_ptr<cHoInstanceWrapper> Wrap(const std::shared_ptr<CHierarchyObject>& object) override {
        std::shared_ptr<CHOGame> game = object ? rtti_pointer_cast<CHOGame>(object->GetSelf()) : nullptr;
        return game ? std::make_shared<cHOGameWrapper>(game) : nullptr;
    }
};

}  // namespace

ZK_HO_INSTANCE_WRAPPER_SOURCE(CHOGameSource);

cHOGameWrapper::cHOGameWrapper(const std::shared_ptr<CHOGame>& game) : cHoInstanceWrapper(game) {}

std::shared_ptr<CHOGame> cHOGameWrapper::Game() const {
    // Made from a game only: the object is one while it lives.
    return std::static_pointer_cast<CHOGame>(GetObject());
}

bool cHOGameWrapper::IsAvailable() const {
    std::shared_ptr<CHOGame> game = Game();
    return game && game->GetCurrentInstance() != nullptr;
}

void cHOGameWrapper::Start() {
    if (std::shared_ptr<CHOGame> game = Game()) game->StartNextInstance();
}

}  // namespace zk
