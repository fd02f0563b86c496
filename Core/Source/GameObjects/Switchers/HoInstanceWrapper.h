#pragma once
// Classes: cHoInstanceWrapper
// One hidden-object game as an HO switcher sees it. The three kinds of game
// (classic HO instances, interactive HO instances and second-generation HO
// games) live in three wings above the game floor; each wing wraps its own
// kind and offers its wrappers through a source registered here, so the
// switcher counts every kind without knowing them. A wrapper holds its
// object weakly: once the object is gone every query answers false or 0 and
// Start does nothing.

#include <memory>
#include <vector>

namespace zk {

class CHierarchy;
class CHierarchyObject;

class cHoInstanceWrapper {
public:
    explicit cHoInstanceWrapper(const std::shared_ptr<CHierarchyObject>& object) : m_Object(object) {}
    virtual ~cHoInstanceWrapper() = default;

    std::shared_ptr<CHierarchyObject> GetObject() const { return m_Object.lock(); }
    bool IsValid() const { return !m_Object.expired(); }
    // The game can be played now.
    virtual bool IsAvailable() const = 0;
    virtual int GetOrderNumber() const = 0;
    virtual bool IsFinished() const = 0;
    virtual void Start() = 0;

private:
    std::weak_ptr<CHierarchyObject> m_Object;
};

using HoInstanceWrappers = std::vector<std::shared_ptr<cHoInstanceWrapper>>;

// What a wing offers an HO switcher.
class IHoInstanceWrapperSource {
public:
    virtual ~IHoInstanceWrapperSource() = default;
    // Appends wrappers of the games of the target hierarchy; extras: only
    // the games of the extras content count (else only the others).
    virtual void CollectForHierarchy(const std::shared_ptr<CHierarchy>& target, bool extras,
                                     HoInstanceWrappers& out) = 0;
    // Appends wrappers of the games below the object (a mini-HO zoom).
    virtual void CollectBelow(CHierarchyObject& root, bool extras, HoInstanceWrappers& out) = 0;
    // A wrapper of the object when it is a game of this wing's kind.
    virtual std::shared_ptr<cHoInstanceWrapper> Wrap(const std::shared_ptr<CHierarchyObject>& object) = 0;
};

// The registered sources, in registration order.
class CHoInstanceWrapperSources {
public:
    static void Register(const std::shared_ptr<IHoInstanceWrapperSource>& source);
    static void Unregister(const IHoInstanceWrapperSource* source);
    static std::vector<std::shared_ptr<IHoInstanceWrapperSource>> GetAll();
};

}  // namespace zk

// Registers one source for the life of the process (in the wing's source
// file, at namespace scope).
#define ZK_HO_INSTANCE_WRAPPER_SOURCE(SourceClass)                                    \
    static const bool s_##SourceClass##Registered = [] {                              \
        ::zk::CHoInstanceWrapperSources::Register(std::make_shared<SourceClass>());   \
        return true;                                                                  \
    }()
