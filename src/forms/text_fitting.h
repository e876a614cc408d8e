#pragma once

#include "forms/form.h"

#include <functional>
#include <string>
#include <string_view>

namespace forms {

/// The pixels that one line takes in a font whose size is in pixels.
using MeasureLine = std::function<Size(std::string_view line, Font font)>;

struct FittedText {
    /// Its size is in pixels.
    Font font;
    /// The text with a line feed in place of the blanks at which it wraps.
    std::string lines;
};

/// Sets a text so that none of it is cut off in a label or button: a number without its last digits
/// is another number. It wraps at blanks only, so a number stays on one line, and the control's
/// type shrinks until everything fits.
FittedText fitText(std::string_view text, const Control& control, int dpi,
                   const MeasureLine& measure);

} // namespace forms
