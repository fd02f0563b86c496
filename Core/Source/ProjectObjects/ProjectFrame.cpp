// One frame of the game: input, the project hierarchy, the in-game menu
// state, sound and music, the switch check, the scene and the cursor, and
// the deferred removals, always in this order; then the render.

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/InputPositionsTransformer.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <atomic>
#include <string>

namespace zk {

namespace {

// The cursor layer the project shows the pointer-outside cursor on.
constexpr int kPointerAreaCursorLayer = 18;

// Trigger names, made once: the frame allocates nothing once warm.
const std::string& UpdateWorkingThreadTrigger() {
    static const std::string name = "UpdateWorkingThread";
    return name;
}
const std::string& SwitchMapTrigger() {
    static const std::string name = "SwitchMap";
    return name;
}

std::atomic<bool>& InputResetRequested() {
    static std::atomic<bool> requested{false};
    return requested;
}

int64_t MillisecondsSince(uint64_t start) {
    const uint64_t frequency = GetPerformanceFrequency();
    return frequency ? static_cast<int64_t>((GetPerformanceCounter() - start) * 1000u / frequency) : 0;
}

}  // namespace

void CProject::RequestInputReset() { InputResetRequested().store(true); }

void CProject::UpdateProject(double elapsedSeconds) {
    FeedPerformanceChart();
    const uint64_t start = GetPerformanceCounter();
    const double step = elapsedSeconds * gameSpeed;
    const float fstep = static_cast<float>(step);
    std::shared_ptr<IInput> input = GetInput();
    {
        Profiler::ScopedSample sample("CProject::UpdateProject");
        if (!fastForwardRunning && InputResetRequested().exchange(false) && input) input->ResetState(true);
        if (currentHierarchy && input) {
            Profiler::ScopedSample inputSample("Update Input");
            input->ProcessQueuedEvents(structureHierarchy);
            input->UpdateGamepadVibrations(fstep);
        }
        UpdatePointerAreaCursor();
        ExecuteCheats();
        if (renderToBitmapCountdown > 0.0f) {
            renderToBitmapCountdown -= fstep;
            if (renderToBitmapCountdown <= 0.0f) QueryRenderToBitmap();
        }
        std::shared_ptr<CHierarchy> own = GetOwnerHierarchy();
        if (own) {
            Profiler::ScopedSample projectSample("Update Project Hierarchy");
            own->Update(fstep);
        }
        {
            Profiler::ScopedSample menuSample("Update InGameMenu");
            const bool held = fastForwardRunning ? false : UpdateInGameMenu(fstep);
            if (held != inGameMenuActive) {
                inGameMenuActive = held;
                if (hierarchyBinder) hierarchyBinder->SetFrozen(held);
                if (currentGameContent) currentGameContent->UpdatePlayTimer();
            }
        }
        FireTrigger(UpdateWorkingThreadTrigger());
        if (!own || !own->IsEditorMode()) {
            {
                Profiler::ScopedSample soundSample("Update SoundManager");
                if (std::shared_ptr<CSoundManager> sound = CSoundManager::GetInstance())
                    sound->Update(inGameMenuActive ? 0.0f : fstep);
            }
            if (std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance()) music->Update(fstep);
        }
        // No switch is picked while the contents still load; once they are
        // done their results are taken over here.
        FinishContentLoading(false);
        PickMapSwitch();
    }
    FireTrigger(SwitchMapTrigger());
    ClearTriggerConnections(SwitchMapTrigger());
    if (std::shared_ptr<CTrigger> trigger = FindTrigger(SwitchMapTrigger()))
        if (trigger->GetConnectionCount() > 0)
            LogWarning(__FILE__, __LINE__, "zk::CProject::UpdateProject", 0, "Something is connected to SwitchMap");
    if (currentHierarchy) {
        Profiler::ScopedSample sceneSample("CProject::UpdateProject 2");
        const uint64_t sceneStart = GetPerformanceCounter();
        if (structureHierarchy) structureHierarchy->Update(fstep);
        if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->Update(inGameMenuActive ? 0.0f : fstep);
        sceneUpdateDuration = MillisecondsSince(sceneStart);
    }
    CProjectParticipants::ForEach([&](CProjectParticipant& participant) { participant.OnFrame(*this, fstep); });
    if (fastForwardRunning) {
        Profiler::ScopedSample ffSample("FF");
        if (DoFastForwardStep())
            if (std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy))
                map->FastForward(8);
    }
    DestroyDeferredObjects();
    updateDuration = MillisecondsSince(start);
}

bool CProject::UpdateInGameMenu(float step) {
    std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy);
    if (!current) return false;
    const bool holdsGame = currentNode && IsGameContentNode(currentNode.get());
    std::vector<HierarchyObjectPtr> menuStack;
    current->GetDialogsFrom(m_InGameMenuClassName, true, menuStack);
    if (!menuStack.empty()) {
        // The binder gives the map a zero step while the game is held, so
        // the menu animates through this call.
        if (step != 0.0f && holdsGame)
            for (const HierarchyObjectPtr& dialog : menuStack)
                if (dialog) dialog->Update(step);
        return holdsGame;
    }
    if (step != 0.0f && holdsGame)
        if (std::shared_ptr<CDialog> top = current->GetTopDialog()) top->Update(step);
    std::vector<HierarchyObjectPtr> shown;
    current->GetDialogsFrom("CDialog", false, shown);
    for (const HierarchyObjectPtr& object : shown) {
        CHierarchyObject* held = CHierarchyObject::From(object);
        std::shared_ptr<CDialog> dialog = held ? rtti_pointer_cast<CDialog>(held->GetSelf()) : nullptr;
        if (dialog && dialog->IsPausingGame()) return holdsGame;
    }
    return false;
}

void CProject::UpdatePointerAreaCursor() {
    std::shared_ptr<IInput> input = GetInput();
    IInputPositionsTransformer* transformer = input ? input->GetPositionsTransformer() : nullptr;
    if (!transformer) return;
    const bool inside = transformer->WasLastInside();
    if (inside == pointerInGameArea) return;
    pointerInGameArea = inside;
    std::shared_ptr<ICursor> cursor = GetCursor();
    if (!cursor) return;
    if (inside) {
        cursor->SetLayerCursor(kPointerAreaCursorLayer, "");
    } else if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) {
        // In a window the system cursor shows outside the client area.
        if (renderer->IsFullScreen()) cursor->SetLayerCursor(kPointerAreaCursorLayer, "Default");
    }
}

int64_t CProject::RenderProject() {
    const uint64_t start = GetPerformanceCounter();
    if (!fastForwardRunning || fastForwardWithResources) {
        Profiler::ScopedSample sample("CProject::RenderProject");
        if (structureHierarchy) {
            int64_t present = 0;
            structureHierarchy->Render(preRenderDuration, drawDuration, present);
            rendererCounter = present;
        }
    }
    renderDuration = MillisecondsSince(start);
    return renderDuration;
}

void CProject::PaintWindow() {
    LogMessage(__FILE__, __LINE__, "zk::CProject::PaintWindow", 0, "PaintWindow");
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (renderer && renderer->IsFullScreen()) renderer->PaintWindow();
}

void CProject::QueryRenderToBitmap() {
    if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) renderer->RequestWindowSnapshot();
}

}  // namespace zk
