#pragma once
// The recognisers racing for one sequence key, and the recogniser factory.

#include "Core/Source/Input/GestureRecognition.h"

#include <functional>
#include <memory>
#include <vector>

namespace zk {

class CWidgetsInputManager;

using GestureRecognizerFactory = std::function<std::shared_ptr<IGestureRecognizer>()>;

// Game code's recognisers (kinds 11 to 20 are free for it); an empty factory
// removes the entry.
void RegisterGestureRecognizerFactory(int kind, GestureRecognizerFactory factory);

// The recogniser of the kind with its listener and sequence key; empty for a
// kind nothing can make.
std::shared_ptr<IGestureRecognizer> CreateGestureRecognizer(int kind, int sequenceKey,
                                                            const std::shared_ptr<IHighInputEventsListener>& listener);

class CGestureSequence {
public:
    // One recogniser per kind the listener names for the key, ascending; a
    // second-drag recogniser right after a grab recogniser.
    CGestureSequence(int sequenceKey, const std::shared_ptr<CWidgetsInputManager>& listener);
    // Tells the input object's manager that the key is released.
    ~CGestureSequence();
    CGestureSequence(const CGestureSequence&) = delete;
    CGestureSequence& operator=(const CGestureSequence&) = delete;

    void ProcessPointerEvent(const SPointerEvent& event);
    void Resolve();
    std::shared_ptr<IGestureRecognizer> FindRecognizer(int kind) const;

    const std::vector<std::shared_ptr<IGestureRecognizer>>& GetRecognizers() const { return m_Recognizers; }
    std::shared_ptr<IGestureRecognizer> GetSecondDrag() const { return m_SecondDrag.lock(); }
    int GetSequenceKey() const { return m_SequenceKey; }

private:
    std::vector<std::shared_ptr<IGestureRecognizer>> m_Recognizers;
    std::weak_ptr<IGestureRecognizer> m_SecondDrag;
    int m_SequenceKey = 0;
};

}  // namespace zk
