#include "Core/Source/GameObjects/Subtitle.h"
