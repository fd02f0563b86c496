// Fixture classes of the multi-flight tests.

#include "Tests/Core/Objects/MultiFlights/MultiFlightTestClasses.h"

#include "Core/Source/Objects/AnimationTemplate.h"
#include "Core/Source/Objects/Transition.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace mftest {

using namespace zk;

std::vector<std::string>& MfJournal() {
    static std::vector<std::string> journal;
    return journal;
}

ZK_RTTI_IMPLEMENT_NO_FIELDS(CMfNoteAction, CActionLogic, 0)

bool CMfNoteAction::DoFireAction() {
    MfJournal().push_back(GetName());
    return true;
}

ZK_RTTI_IMPLEMENT_NO_FIELDS(CMfProbeFlight, CMultiFlight, 0)

ZK_RTTI_IMPLEMENT_NO_FIELDS(CMfScenarioFlight, CCurveScenarioMultiFlight, 0)

void CMfScenarioFlight::OnReferencePointReached(uint32_t count) {
    MfJournal().push_back("reached " + std::to_string(count));
    CCurveScenarioMultiFlight::OnReferencePointReached(count);
}

void CMfScenarioFlight::OnReferencePointLeft(uint32_t count) {
    MfJournal().push_back("left " + std::to_string(count));
    CCurveScenarioMultiFlight::OnReferencePointLeft(count);
}

ZK_RTTI_IMPLEMENT(CMfListener, CHierarchyObject, 0)

bool CMfListener::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "PickAnimEnded", &CMfListener::PickAnimEnded);
    DeclareFunction(type, "TransitionEnded", &CMfListener::TransitionEnded);
    return true;
}

void CMfListener::PickAnimEnded(std::shared_ptr<CAnimationTemplate> copy) {
    MfJournal().push_back("PickAnimEnded " + (copy ? copy->GetName() : std::string("(none)")));
    m_LastTemplate = copy;
}

void CMfListener::TransitionEnded(std::shared_ptr<CTransition> copy) {
    MfJournal().push_back("TransitionEnded " + (copy ? copy->GetName() : std::string("(none)")));
    m_LastTransition = copy;
}

ZK_RTTI_IMPLEMENT(CMfRelay, CHierarchyObject, 0)

bool CMfRelay::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareTrigger<void (*)(std::shared_ptr<CAnimationTemplate>)>(type, "Finished");
    return true;
}

}  // namespace mftest
