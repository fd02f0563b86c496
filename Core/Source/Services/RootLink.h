#pragma once
// How code below the engine root reaches it. Nothing below the root looks
// the root up; it uses what it was handed when it was made:
// - the root hands itself, or only the role of it a service needs (the
//   Root*.h headers beside this one), to every service it creates at
//   start-up, together with the services that one depends on;
// - a hierarchy gets the root that creates it (IMorl::CreateHierarchy), and
//   the objects of a hierarchy reach that root through their hierarchy
//   (CHierarchyObject::GetCore);
// - a service, hierarchy or object that makes helpers passes its own link
//   on to them.
// A link is weak: once its root is gone it answers null, as GetEngineRoot
// does, so a service or hierarchy kept beyond the root's shut-down stays
// safe. A link made with nothing handed in answers null too. The free
// getters of Services.h remain for code that was handed nothing.

#include <memory>
#include <type_traits>
#include <utility>

namespace zk {

template <typename Role>
class TRootLink {
public:
    TRootLink() = default;
    TRootLink(std::weak_ptr<Role> root) : m_Root(std::move(root)) {}
    // A link to the whole root narrows to any of its roles.
    template <typename Other, typename = std::enable_if_t<std::is_convertible_v<Other*, Role*>>>
    TRootLink(const TRootLink<Other>& other) : m_Root(other.Weak()) {}

    // The root, or null. The root is not destroyed while a frame-thread
    // call runs, so the pointer holds for the caller's statement.
    Role* Get() const { return m_Root.lock().get(); }
    bool IsSet() const { return !m_Root.expired(); }
    const std::weak_ptr<Role>& Weak() const { return m_Root; }
    void Reset() { m_Root.reset(); }

private:
    std::weak_ptr<Role> m_Root;
};

}  // namespace zk
