/*
 * Builds the main menu, the form that the program opens with. Four buttons lead to the input forms
 * of the four cases, one opens the help and one asks to leave. The layout sets the captions and
 * mainMenu the targets, and only the Command names connect the two.
 */
#include "app/main_menu.h"

#include "resources/triangle_drawing.h"
#include "shared/controls.h"

namespace {

forms::Form layout() {
    using namespace controls;
    forms::Form form{Form1, "Главное меню"};
    // The case buttons end at 5055 (3840 + 1215) and the lower buttons start at 5640, so the two
    // lines at 5280 and 5400 run through the gap between them.
    form.client = {5775, 2775, 7590, 6570};
    // clang-format off
    form.controls = {
        //       name        left   top  width height  tab  caption
        title   (Label1,   {  720,  120,  6015,   735},   0, "Велмаро. Вычисление площади треугольника."),
        picture (Picture1, { 2040,  840,  3735,  2295},   1, triangleDrawing("")),
        caption (Label2,   { 2040, 3240,  3735,   495},   7, "Велмаро по:"),
        button  (Command1, {  120, 3840,  1815,  1215},   2, "двум сторонам и углу между ними"),
        button  (Command2, { 2040, 3840,  1815,  1215},   3, "по стороне и двум прилежащим углам "),
        button  (Command3, { 3960, 3840,  1935,  1215},   4, "трем сторонам"),
        button  (Command4, { 6000, 3840,  1575,  1215},   8, "двум сторонам и углу"),
        button  (Command5, { 1680, 5640,  1695,   735},   5, "справка"),
        button  (Command6, { 3720, 5640,  1935,   735},   6, "выход"),
        line    (Line2,    {    0, 5280}, 7560),
        line    (Line1,    {    0, 5400}, 7680),
    };
    // clang-format on
    return form;
}

} // namespace

// Command1 to Command4 open Form2 to Form5, in the order included angle, adjacent angles, three
// sides, opposite angle. Help uses show instead of go, so the menu is not left.
forms::Form mainMenu(forms::Runtime& runtime, forms::Handler confirmExit) {
    using namespace controls;
    forms::Form form = layout();
    // Assigns the whole table at once, so handlers set earlier would be replaced.
    form.onClick = {
        {Command1, [&runtime] { runtime.go(Form1, Form2); }},
        {Command2, [&runtime] { runtime.go(Form1, Form3); }},
        {Command3, [&runtime] { runtime.go(Form1, Form4); }},
        {Command4, [&runtime] { runtime.go(Form1, Form5); }},
        {Command5, [&runtime] { runtime.window(Form7).show(); }},
        {Command6, std::move(confirmExit)},
    };
    return form;
}
