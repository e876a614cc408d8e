#pragma once

#include "forms/picture.h"

/// The two input rules: the keyboard layout, and how an angle is typed.
forms::Picture helpPicture();
