#pragma once
// Project parts that build settings and profiles refer to by identity: the
// landing page shown at start, the project's nodes (the engagement screen)
// and the game contents.

#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
