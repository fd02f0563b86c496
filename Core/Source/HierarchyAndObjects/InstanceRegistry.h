#pragma once
// The game's one-of-a-kind feature objects, kept by the project they belong
// to instead of in process-wide slots: the loaded diary, the live inventory. The project (the root of the project hierarchy) holds the
// registry (CHierarchyRoot::GetInstanceRegistry). A feature registers its
// object with the project of the object's hierarchy (held weakly: the object
// lives in its hierarchy) or gives the project an object to keep (held
// strongly); its GetInstance asks the current project. A second project, as
// tools and tests make, has its own. Registrations may come from the content
// loading thread; reads come from the main thread.

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace zk {

class CHierarchy;

class CInstanceRegistry {
public:
    // The object of its kind while it lives (replacing an earlier one).
    template <class T>
    void Register(const std::shared_ptr<T>& object) {
        Set(typeid(T), object, nullptr);
    }
    // An object of its kind the project keeps until it is replaced or the
    // project goes.
    template <class T>
    void Keep(const std::shared_ptr<T>& object) {
        Set(typeid(T), object, object);
    }
    // Drops the entry of the kind when it is this object.
    template <class T>
    void Unregister(const T* object) {
        Drop(typeid(T), object);
    }
    template <class T>
    std::shared_ptr<T> Find() const {
        return std::static_pointer_cast<T>(Get(typeid(T)));
    }

private:
    struct SEntry {
        std::weak_ptr<void> object;
        std::shared_ptr<void> kept;
    };
    void Set(std::type_index kind, const std::shared_ptr<void>& object, std::shared_ptr<void> kept);
    void Drop(std::type_index kind, const void* object);
    std::shared_ptr<void> Get(std::type_index kind) const;

    mutable std::mutex m_Lock;
    std::unordered_map<std::type_index, SEntry> m_Entries;
};

// The current project's registry, and the registry of the project of a
// hierarchy; empty without a project. Each keeps its project alive while
// held.
std::shared_ptr<CInstanceRegistry> GetCurrentProjectRegistry();
std::shared_ptr<CInstanceRegistry> GetProjectRegistryOf(const CHierarchy* hierarchy);

// The current project's object of the kind; empty without a project or one.
template <class T>
std::shared_ptr<T> FindProjectInstance() {
    std::shared_ptr<CInstanceRegistry> registry = GetCurrentProjectRegistry();
    return registry ? registry->Find<T>() : nullptr;
}

}  // namespace zk
