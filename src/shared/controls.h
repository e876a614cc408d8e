#pragma once

#include "forms/form.h"

/// The rows that the forms' tables are made of: each kind of control in the program's own style.
namespace controls {

using enum forms::ControlName;
using enum forms::FormName;
using forms::Control;
using forms::ControlName;
using forms::Rect;

// Font sizes in twips: 13.5, 12 and 9.75 points.
inline constexpr int largeType = 270;
inline constexpr int normalType = 240;
inline constexpr int smallType = 195;

Control title(ControlName name, Rect box, int tab, std::string_view text);
Control caption(ControlName name, Rect box, int tab, std::string_view text);

/// The red caption of a quantity that the user typed.
Control given(ControlName name, Rect box, int tab, std::string_view text);

/// The blue caption of a quantity that the program found.
Control computed(ControlName name, Rect box, int tab, std::string_view text);

/// A label for a number: it starts empty and stays on one line.
Control value(ControlName name, Rect box, int tab);

/// Screen readers call it by the caption in the row before it.
Control textBox(ControlName name, Rect box, int tab);

Control button(ControlName name, Rect box, int tab, std::string_view text, int type = normalType);
Control picture(ControlName name, Rect box, int tab, forms::Picture content);

/// A horizontal rule.
Control line(ControlName name, forms::Point start, int length);

} // namespace controls
