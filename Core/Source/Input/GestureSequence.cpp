#include "Core/Source/Input/GestureSequence.h"

#include "Core/Source/Input/DragGestureRecognizers.h"
#include "Core/Source/Input/GrabGestureRecognizer.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/PatternGestureRecognizers.h"
#include "Core/Source/Input/TapGestureRecognizers.h"
#include "Core/Source/Input/TouchGestureRecognizers.h"
#include "Core/Source/Input/TwoFingerGestureRecognizers.h"
#include "Core/Source/Input/WidgetsInputManager.h"

#include <map>
#include <mutex>
#include <set>

namespace zk {

namespace {

std::mutex g_factoryLock;

std::map<int, GestureRecognizerFactory>& Factories() {
    static std::map<int, GestureRecognizerFactory> factories;
    return factories;
}

// The engine's own recognisers by kind; other kinds give nothing here.
std::shared_ptr<IGestureRecognizer> CreateBuiltInRecognizer(int kind) {
    switch (kind) {
        case EGestureType::Tap:
            return std::make_shared<CTapGestureRecognizer>();
        case EGestureType::Drag:
            return std::make_shared<CDragGestureRecognizer>();
        case EGestureType::Grab:
            return std::make_shared<CGrabGestureRecognizer>();
        case EGestureType::Pinch:
            return std::make_shared<CPinchGestureRecognizer>();
        case EGestureType::Rotation:
            return std::make_shared<CRotationGestureRecognizer>();
        case EGestureType::FirstTouch:
            return std::make_shared<CFirstTouchGestureRecognizer>();
        case EGestureType::Flick:
            return std::make_shared<CFlickGestureRecognizer>();
        case EGestureType::LongPress:
            return std::make_shared<CLongPressGestureRecognizer>();
        case EGestureType::Press:
            return std::make_shared<CPressGestureRecognizer>();
        case EGestureType::SimpleTouch:
            return std::make_shared<CSimpleTouchGestureRecognizer>();
        case EGestureType::FourTap:
            return std::make_shared<CTapFourGestureRecognizer>();
        case EGestureType::SecondDrag:
            return std::make_shared<CSecondDragGestureRecognizer>();
        case EGestureType::OneTwoThree:
            return std::make_shared<COneTwoThreeGestureRecognizer>();
        case EGestureType::SceneDrag:
            return std::make_shared<CSceneDragGestureRecognizer>();
        default:
            return nullptr;
    }
}

bool IsRunningOrRecognized(int state) { return state >= EGestureState::Recognized && state <= EGestureState::Ended; }

}  // namespace

void RegisterGestureRecognizerFactory(int kind, GestureRecognizerFactory factory) {
    std::lock_guard<std::mutex> lock(g_factoryLock);
    if (factory) {
        Factories()[kind] = std::move(factory);
    } else {
        Factories().erase(kind);
    }
}

std::shared_ptr<IGestureRecognizer> CreateGestureRecognizer(int kind, int sequenceKey,
                                                            const std::shared_ptr<IHighInputEventsListener>& listener) {
    std::shared_ptr<IGestureRecognizer> recognizer = CreateBuiltInRecognizer(kind);
    if (!recognizer) {
        GestureRecognizerFactory factory;
        {
            std::lock_guard<std::mutex> lock(g_factoryLock);
            auto found = Factories().find(kind);
            if (found != Factories().end()) factory = found->second;
        }
        if (factory) recognizer = factory();
    }
    if (!recognizer) return nullptr;
    recognizer->Listener = listener;
    recognizer->SequenceKey = sequenceKey;
    return recognizer;
}

CGestureSequence::CGestureSequence(int sequenceKey, const std::shared_ptr<CWidgetsInputManager>& listener)
    : m_SequenceKey(sequenceKey) {
    std::set<int> kinds;
    if (listener) listener->GetOwnerGestures(sequenceKey, kinds);
    for (int kind : kinds) {
        if (std::shared_ptr<IGestureRecognizer> r = CreateGestureRecognizer(kind, sequenceKey, listener)) {
            m_Recognizers.push_back(std::move(r));
        }
        if (kind == EGestureType::Grab) {
            if (std::shared_ptr<IGestureRecognizer> second =
                    CreateGestureRecognizer(EGestureType::SecondDrag, sequenceKey, listener)) {
                m_SecondDrag = second;
                m_Recognizers.push_back(std::move(second));
            }
        }
    }
}

CGestureSequence::~CGestureSequence() {
    m_Recognizers.clear();
    if (std::shared_ptr<IInput> input = GetInput()) {
        if (std::shared_ptr<CWidgetsInputManager> manager = input->GetWidgetsInputManager()) {
            manager->ReleaseOwner(m_SequenceKey);
        }
    }
}

void CGestureSequence::ProcessPointerEvent(const SPointerEvent& event) {
    for (const auto& r : m_Recognizers) r->ProcessPointerEvent(event);
    Resolve();
}

std::shared_ptr<IGestureRecognizer> CGestureSequence::FindRecognizer(int kind) const {
    for (const auto& r : m_Recognizers) {
        if (r->GestureType == kind) return r;
    }
    return nullptr;
}

void CGestureSequence::Resolve() {
    std::vector<std::shared_ptr<IGestureRecognizer>> mayBegin;
    for (const auto& c : m_Recognizers) {
        if (c->State != EGestureState::Recognized) continue;
        bool fails = false;
        bool waits = false;
        for (int kind : c->GetRequiredFailures()) {
            std::shared_ptr<IGestureRecognizer> other = FindRecognizer(kind);
            if (!other) continue;
            const int s = other->State;
            if (s == EGestureState::Cancelled || s == EGestureState::Failed) continue;
            if (s == EGestureState::Performed || s == EGestureState::Ended) {
                fails = true;
            } else {
                waits = true;
            }
        }
        if (!fails) {
            for (int kind : c->GetExcludingGestures()) {
                std::shared_ptr<IGestureRecognizer> other = FindRecognizer(kind);
                if (other && IsRunningOrRecognized(other->State)) fails = true;
            }
        }
        if (!fails) {
            for (const auto& o : m_Recognizers) {
                if (o == c || !IsRunningOrRecognized(o->State)) continue;
                if (o->GetBlockedGestures().count(c->GestureType) != 0) fails = true;
            }
        }
        if (fails) {
            c->Fail();
        } else if (!waits) {
            mayBegin.push_back(c);
        }
    }
    for (const auto& c : mayBegin) {
        const std::set<int> simultaneous = c->GetSimultaneousGestures();
        for (const auto& o : m_Recognizers) {
            if (o == c || o->IsDiscrete) continue;
            if (o->State != EGestureState::Started && o->State != EGestureState::Updated) continue;
            if (simultaneous.count(o->GestureType) != 0 || o->GetSimultaneousGestures().count(c->GestureType) != 0) {
                continue;
            }
            o->Cancel();
        }
        if (c->DeferredBegin) {
            c->RequestBegin();
        } else {
            c->Begin();
        }
    }
}

}  // namespace zk
