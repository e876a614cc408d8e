#pragma once

#include "forms/picture.h"

#include <string_view>

/// The lettered triangle, with those of its letters in red that `redLetters` names ("abC").
forms::Picture triangleDrawing(std::string_view redLetters, int pixelsLower = 0);
