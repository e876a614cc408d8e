/*
 * Declares the builder of the main menu, whose exit button runs confirmExit.
 */
#pragma once

#include "forms/runtime.h"

forms::Form mainMenu(forms::Runtime& runtime, forms::Handler confirmExit);
