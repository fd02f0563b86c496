#include "Core/Source/Minigames/Core/BaseMinigame.h"

namespace zk {

std::shared_ptr<CRotator> CBaseMinigame::RotateObject(std::shared_ptr<CHierarchyObject2D> /*target*/, float /*angle*/, float /*duration*/, float /*delay*/) { return nullptr; }
std::shared_ptr<CSimpleFader> CBaseMinigame::FadeObject(std::shared_ptr<CHierarchyObject2D> /*target*/, bool /*fadeIn*/, float /*duration*/, float /*delay*/) { return nullptr; }
std::shared_ptr<CPathWalker> CBaseMinigame::MoveObjectAlongPath(std::shared_ptr<CHierarchyObject2D> /*target*/, const CLinePath& /*path*/, float /*delay*/) { return nullptr; }
std::shared_ptr<CPathWalker> CBaseMinigame::MoveElementOnLinePath(const std::shared_ptr<CHierarchyObject2D>& /*element*/, const vec2& /*target*/, float /*time*/) { return nullptr; }
std::shared_ptr<CPathWalker> CBaseMinigame::MoveElementOnLinePathAbsolute(const std::shared_ptr<CHierarchyObject2D>& /*element*/, const vec2& /*target*/, float /*time*/) { return nullptr; }

}  // namespace zk
