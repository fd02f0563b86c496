#pragma once
// The curve and scale arithmetic of item flights, and the dock particle an
// item makes at its slot when it first arrives there.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <string>

namespace zk {

class CHierarchyObject;
class CHierarchyObject2D;
class CItem;
class CWidget;

// The names of flights and dock particles.
inline constexpr const char kItemFlightNamePrefix[] = "____ITEM__FLIGHT__";
inline constexpr const char kDockParticleNamePrefix[] = "____ITEM__DOCK__PARTCLE_";
// Flights are named with i = 0 .. kItemFlightNameLimit.
inline constexpr int kItemFlightNameLimit = 99;

// The uniform Catmull-Rom point between p1 (t = 0) and p2 (t = 1); written
// to out and returned.
vec2& CatmullRomPoint(vec2& out, const vec2& p0, const vec2& p1, const vec2& p2, const vec2& p3, float t);
// A copy of the inventory's "Flight end Particle" at the object's origin,
// named with the process-wide dock counter, deleting itself when done.
void CreateDockParticle(const std::shared_ptr<CHierarchyObject>& object);
// The scale at which the item has the size of its slot icon (both axes
// equal); (1, 1) without an item, 1 for an item of zero size.
vec2 GetItemIconScale(const std::shared_ptr<CWidget>& slot, const std::shared_ptr<CItem>& item);
// The product of the ancestors' scales (2D ancestors only, not the object).
vec2 GetParentScaleProduct(const std::shared_ptr<CHierarchyObject>& object);
// An absolute scale expressed in the object's parent space.
vec2 GetScaleInParentSpace(const std::shared_ptr<CHierarchyObject>& object, const vec2& scale);
// The bar's check of its "Averange Speed" at validation: a speed that is
// not positive is warned about (owner names the bar) and answers false.
bool CheckItemFlightSpeed(const std::string& owner, float speed);

}  // namespace zk
