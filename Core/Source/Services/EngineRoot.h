#pragma once
// What the layers below the engine root may know of it: its interface, made
// of one small role interface per concern (the Root*.h headers beside this
// one), and its object registry. Code below the root takes only the role it
// needs, handed to it when it is created (RootLink.h). The root
// (Core/Source/Morl.h) implements them and installs itself in the service
// table; GetEngineRoot is left for code that was handed nothing.

#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Services/EditorModeDispatcher.h"
#include "Core/Source/Services/ObjectRegistry.h"
#include "Core/Source/Services/RootDevice.h"
#include "Core/Source/Services/RootEditorMode.h"
#include "Core/Source/Services/RootFactories.h"
#include "Core/Source/Services/RootFonts.h"
#include "Core/Source/Services/RootHostWindow.h"
#include "Core/Source/Services/RootNamedSettings.h"
#include "Core/Source/Services/RootObjectLibraries.h"
#include "Core/Source/Services/RootParticleEffects.h"
#include "Core/Source/Services/RootRegex.h"
#include "Core/Source/Services/RootResourceDependencies.h"
#include "Core/Source/Services/RootServices.h"
#include "Core/Source/Services/RootUrls.h"

namespace zk {

// The engine root as everyone sees it: every role together, so that its
// operations keep one interface.
class IMorl : public IRootServices,
              public IRootFactories,
              public IRootRegex,
              public IRootObjectLibraries,
              public IRootFonts,
              public IRootDevice,
              public IRootHostWindow,
              public IRootEditorMode,
              public IRootUrls,
              public IRootNamedSettings,
              public IRootParticleEffects,
              public IRootResourceDependencies {
public:
    ~IMorl() override = default;
};

// The root of this process, or null before it exists and after it is gone.
IMorl* GetEngineRoot();
// The same, logged when there is none.
IMorl* RequireEngineRoot();
// Installed by the root at construction, removed at destruction.
void SetEngineRoot(IMorl* root, IObjectRegistry* registry);

}  // namespace zk
