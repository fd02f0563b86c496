#pragma once
// Fixture classes of the flight tests: a 2D object that fires its "OnGo"
// actions on demand and counts its landings (the flight-end hook), a
// receiver with a reflected function for the flight animation to connect,
// and a fly-to action and a flight animation whose flight factory fails.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/Flight.h"
#include "Core/Source/Objects/FlyToActions.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace flighttest {

class CFlightBird : public zk::CHierarchyObject2D {
    ZK_RTTI_CLASS(CFlightBird)
public:
    CFlightBird() = default;
    bool Go() { return FireActions("OnGo"); }
    // Where the object stood each time the hook ran, and how many trigger
    // lines the journal held then.
    void OnFlightFinished() override {
        landings.push_back(GetPosition());
        linesAtLanding.push_back(journal ? journal->size() : 0);
    }

    std::vector<zk::vec2> landings;
    std::vector<size_t> linesAtLanding;
    const std::vector<std::string>* journal = nullptr;
};

class CFlightReceiver : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CFlightReceiver)
public:
    CFlightReceiver() = default;
    void Landed() { ++heard; }

    int heard = 0;
};

class CFlightlessFlyToAction : public zk::CFlyToAction {
    ZK_RTTI_CLASS(CFlightlessFlyToAction)
public:
    CFlightlessFlyToAction() = default;
    std::shared_ptr<zk::CObject2DFlight> CreateFlightObject() override { return nullptr; }
};

class CFlightlessFlight : public zk::CFlight {
    ZK_RTTI_CLASS(CFlightlessFlight)
public:
    CFlightlessFlight() = default;
    std::shared_ptr<zk::CObject2DFlight> CreateFlightObject() override { return nullptr; }
};

}  // namespace flighttest
