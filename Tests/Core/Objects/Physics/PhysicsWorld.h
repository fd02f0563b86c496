#pragma once
// The world of the spring-physics tests: a game folder with the engine's
// services, a hierarchy the test lays out (physics objects with their
// bodies, fixed 2D objects, spring joints), written by the engine's writer
// (as XML, or with its binary twin) and loaded back through the real loader
// into a game or an editor hierarchy, then updated frame by frame.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Physics/PhysicsBodyPoint2D.h"
#include "Core/Source/Physics/PhysicsObject2D.h"
#include "Core/Source/Physics/SpringJoint2D.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <memory>
#include <string>

namespace physicstest {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // A physics object at the position with a point body "PhysicsBody_Point".
    std::shared_ptr<zk::CPhysicsObject2D> AddBall(const std::string& name, zk::vec2 position);
    // A plain 2D object at the position.
    std::shared_ptr<zk::CHierarchyObject2D> AddFixed(const std::string& name, zk::vec2 position);
    // A spring joint between the two (either may be empty) with the fields;
    // "Init rest from position" is off unless asked.
    std::shared_ptr<zk::CSpringJoint2D> AddSpring(const std::string& name, const std::shared_ptr<zk::CRttiClass>& nodeA,
                                                  const std::shared_ptr<zk::CRttiClass>& nodeB, float k, float b,
                                                  float x0, bool initRest = false);
    // An object of the class under the parent (the root when none).
    template <class T>
    std::shared_ptr<T> Add(const std::string& name, const std::shared_ptr<zk::CRttiClass>& parent = nullptr) {
        auto under = zk::rtti_pointer_cast<zk::CHierarchyObject>(parent);
        return m_Builder->Add<T>(name, under ? under->GetObjectSelf() : nullptr);
    }
    // A field of an object from text; false when it has no such field.
    static bool Set(const std::shared_ptr<zk::CRttiClass>& object, const std::string& group, const std::string& name,
                    const std::string& text);
    // A reference field naming another object.
    static bool Link(const std::shared_ptr<zk::CRttiClass>& object, const std::string& name,
                     const std::shared_ptr<zk::CRttiClass>& target);

    // Writes the hierarchy to a file of its own (with its binary twin when
    // asked, which the loader then reads) and loads it into a game (or an
    // editor) hierarchy, which replaces the one before. Empty on failure.
    std::shared_ptr<zk::CHierarchy> Load(bool twin = false, bool editor = false);
    // Saves the loaded hierarchy as it stands (XML) and loads that file.
    std::shared_ptr<zk::CHierarchy> SaveLoadedAndReload();
    std::shared_ptr<zk::CHierarchy> Loaded() const { return m_Loaded; }
    // The path of the last file written.
    std::string LastFile() const { return m_LastFile; }
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return projecttest::FindAs<T>(m_Loaded, name);
    }
    // The point body of a loaded ball.
    std::shared_ptr<zk::CPhysicsBodyPoint2D> BodyOf(const std::string& ball) const;
    // One frame of the loaded hierarchy.
    void Step(float seconds) { m_Loaded->Update(seconds); }

private:
    std::shared_ptr<zk::CHierarchy> LoadFile(const std::string& path, bool editor);

    projecttest::ProjectWorld m_Project;
    std::unique_ptr<projecttest::FileBuilder> m_Builder;
    std::shared_ptr<zk::CHierarchy> m_Loaded;
    std::string m_LastFile;
    int m_Files = 0;
};

}  // namespace physicstest
