/*
 * Declares the builder of the help form, which runProgram adds last.
 */
#pragma once

#include "forms/runtime.h"

forms::Form helpWindow(forms::Runtime& runtime);
