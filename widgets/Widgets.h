#pragma once

// The whole kit, for files that build screens. tests/widgets/Showcase.cpp uses every widget.
#include "widgets/Controls.h"
#include "widgets/Displays.h"
#include "widgets/Effects.h"
#include "widgets/Placing.h"
#include "widgets/PopupFrame.h"
#include "widgets/Theme.h"
