#include "Core/Source/GameObjects/MinigameDescriptionLabel.h"
