#pragma once

#include "base/screens.h"

// The factory of every screen the program has built, for the program's run
// and for tests that drive the whole program.
ScreenFactories programScreens();
