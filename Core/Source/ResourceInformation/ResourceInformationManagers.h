#pragma once
// The texture and resource information managers the engine root holds from
// start-up to shut-down; tools ask them which textures and resources a
// project uses, the game itself never does.

#include "Core/Source/ResourceInformation/ResourceInformationManager.h"
#include "Core/Source/ResourceInformation/TextureInformationManager.h"
