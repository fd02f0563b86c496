#pragma once
// CGlimmerableWrapper: one candidate of the hint system's glimmer queue. Game
// objects, item-v2 owners and hint hooks are three unrelated families; the
// wrapper lets glimmering ask each the same questions (can it glimmer now,
// does it lie in the open zoom, has it been used). A wrapper holds its object
// weakly, so a queued candidate never keeps a removed object alive: once the
// object is gone every question answers false or empty.

#include <memory>

namespace zk {

class CGameObject;
class CHierarchyObject;
class CHintLogicObjectHook;
class CItemV2Owner;
class CTypeInfo;
class CWidget;

class CGlimmerableWrapper {
public:
    virtual ~CGlimmerableWrapper() = default;
    // The object as a widget; empty when it is gone or is not a widget.
    virtual std::shared_ptr<CWidget> GetWidget() = 0;
    virtual bool CanGlimmer() = 0;
    virtual bool IsInOpenedZoom() = 0;
    virtual bool HasBeenUsed() = 0;
    // The object; empty when it is gone.
    virtual std::shared_ptr<CHierarchyObject> GetObject() = 0;
    // The object's class test; false when it is gone.
    virtual bool IsKindOf(const CTypeInfo* type) = 0;
};

// The wrapper of one family: CGameObject, CItemV2Owner or
// CHintLogicObjectHook (the three are instantiated in GlimmerableWrapper.cpp).
template <class T>
class CGlimmerableWrapperImpl final : public CGlimmerableWrapper {
public:
    explicit CGlimmerableWrapperImpl(const std::shared_ptr<T>& object) : m_Object(object) {}

    std::shared_ptr<CWidget> GetWidget() override;
    bool CanGlimmer() override;
    bool IsInOpenedZoom() override;
    bool HasBeenUsed() override;
    std::shared_ptr<CHierarchyObject> GetObject() override;
    bool IsKindOf(const CTypeInfo* type) override;

private:
    std::weak_ptr<T> m_Object;
};

extern template class CGlimmerableWrapperImpl<CGameObject>;
extern template class CGlimmerableWrapperImpl<CItemV2Owner>;
extern template class CGlimmerableWrapperImpl<CHintLogicObjectHook>;

// The object wrapped by its family: as a game object when it is one, else
// as an item-v2 owner, else as a hint hook; empty for anything else.
std::shared_ptr<CGlimmerableWrapper> MakeGlimmerableWrapper(const std::shared_ptr<CHierarchyObject>& object);

}  // namespace zk
