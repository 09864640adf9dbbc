#pragma once

// The whole kit, for files that build screens. tests/widgets/Showcase.cpp shows how it is used.
#include "widgets/Controls.h"
#include "widgets/Displays.h"
#include "widgets/Effects.h"
#include "widgets/Placing.h"
#include "widgets/PopupFrame.h"
#include "widgets/Theme.h"
