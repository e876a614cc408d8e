#pragma once

#include "forms/appearance.h"
#include "forms/geometry.h"
#include "forms/picture.h"

#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace forms {

enum class FormName { Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10 };

// clang-format off
enum class ControlName {
    Command1, Command2, Command3, Command4, Command5, Command6,
    Text1, Text2, Text3,
    Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9,
    Label10, Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18,
    Picture1, Line1, Line2,
};
// clang-format on

enum class Kind { CommandButton, TextBox, Label, PictureBox, Line };

struct Control {
    Kind kind{};
    ControlName name{};
    /// In twips, from the top left corner of the client area.
    Rect box;
    int tabIndex = 0;
    std::string_view caption;
    Font font;
    Colour colour = black;
    /// What a PictureBox or a Line shows.
    Picture picture;
};

enum class Frame {
    /// A title bar without buttons and a fixed size. A request to close only runs onCloseRequest.
    Plain,
    /// The usual window, which the user may resize, minimize, maximize and close.
    Standard,
};

using Handler = std::function<void()>;

/// All there is to know about a form before it has a window.
struct Form {
    FormName name{};
    std::string_view caption;
    /// In twips, from the top left corner of the screen.
    Rect client;
    Frame frame = Frame::Plain;
    std::vector<Control> controls;
    std::map<ControlName, Handler> onClick;
    Handler onCloseRequest;

    const Control& control(ControlName controlName) const;

    /// The controls that take the focus, in the order in which Tab visits them.
    std::vector<ControlName> tabStops() const;

    /// The controls to lift, in this order, so that where two overlap a picture covers a label and
    /// a button covers both.
    std::vector<ControlName> raisingOrder() const;
};

} // namespace forms
