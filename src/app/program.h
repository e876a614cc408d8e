#pragma once

#include "forms/runtime.h"

/// Ties the ten forms together, opens the main menu, and returns when the user has left.
/// A runtime serves for one run.
void runProgram(forms::Runtime& runtime);
