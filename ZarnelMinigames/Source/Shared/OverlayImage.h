#pragma once
// An extra image drawable laid over a 2D object: the puzzles that show one
// texture in several parts (scrolling strips, and the rotation, slider and
// linkage puzzles) keep each part in a slot of their own and let this
// helper make, refresh and remove it.

#include <memory>
#include <string>

namespace zk {

class CHierarchyObject2D;
class IGfxImage2D;

// With a texture name: makes an image drawable on the object when the slot
// is empty, then gives it the texture, the object's colour as its parents
// tint it, the object's size, the draw order one above the object's and the
// object's visibility. With an empty name: removes the slot's image from
// the object and empties the slot. Nothing happens when no drawable can be
// made (no renderer).
void SetOverlayImage(CHierarchyObject2D& object, std::shared_ptr<IGfxImage2D>& slot, const std::string& textureName);

}  // namespace zk
