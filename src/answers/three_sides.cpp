/*
 * Describes the answer screen for a triangle given by its three sides. The layout gives Form8 its
 * labels and buttons, and answerForm maps the labels to this case's slots: the sides as typed,
 * then the three packed angles and the area. The click handlers come from withHandlers, which
 * needs the button names and the way back to Form4 from here.
 */
#include "cases/three_sides.h"

#include "answers/answers.h"
#include "shared/controls.h"

namespace three_sides {

namespace {

// The angle captions count down while their values count up: Label10 goes with Label12 for A,
// Label9 with Label13 for B, and Label8 with Label14 for C. The pairs are held together only by
// their equal top, such as 3240 for A.
forms::Form layout() {
    using namespace controls;
    forms::Form form{Form8, "Ответы"};
    form.client = {5775, 2775, 7590, 6720};
    // clang-format off
    form.controls = {
        //       name        left   top  width height  tab  caption
        title   (Label1,   {  480,  120,  6495,   495},   0, "Велмаро по трем сторонам. "),
        picture (Picture1, { 3720,  720,  3735,  2295},   1, drawing()),
        given   (Label2,   {  120,  840,  1455,   495},   2, "сторона  а"),
        value   (Label5,   { 1800,  840,  1815,   495},   5),
        given   (Label3,   {  120, 1560,  1455,   495},   3, "сторона  b"),
        value   (Label6,   { 1800, 1560,  1815,   495},   6),
        given   (Label4,   {  120, 2280,  1455,   495},   4, "сторона  с"),
        value   (Label7,   { 1800, 2280,  1815,   495},   7),
        computed(Label10,  {  120, 3240,  1215,   495},  10, "угол  А"),
        value   (Label12,  { 1560, 3240,  2775,   495},  12),
        computed(Label9,   {  120, 4080,  1215,   495},   9, "угол  B"),
        value   (Label13,  { 1560, 4080,  2775,   495},  13),
        computed(Label8,   {  120, 4920,  1215,   495},   8, "угол  С"),
        value   (Label14,  { 1560, 4920,  2775,   495},  14),
        computed(Label11,  {  120, 5760,  1215,   495},  11, "площадь"),
        value   (Label15,  { 1560, 5760,  2775,   495},  15),
        button  (Command4, { 4440, 3240,  3015,   735},  19, "Вывод ответов"),
        button  (Command2, { 4440, 4080,  3015,   735},  17, "выход"),
        button  (Command3, { 4440, 4920,  3015,   735},  18, "выход в главное меню"),
        button  (Command1, { 4440, 5760,  3015,   855},  16, "повторить вычисления"),
    };
    // clang-format on
    return form;
}

} // namespace

// The return to Form4 mirrors the Form8 in this case's inputForm; a change of either form name
// must be made on both sides.
AnswerForm answerForm() {
    using namespace controls;
    // Command1 repeats and Command2 exits on this form, whereas Command1 exits on the forms for
    // included and adjacent angles. Copying the button names from there would swap the actions.
    return {.layout = layout(),
            .output = Command4,
            .exit = Command2,
            .menu = Command3,
            .repeat = Command1,
            .inputForm = Form4,
            .values = {{Label5, slot::sideA},
                       {Label6, slot::sideB},
                       {Label7, slot::sideC},
                       {Label12, slot::packedA},
                       {Label13, slot::packedB},
                       {Label14, slot::packedC},
                       {Label15, slot::area}}};
}

} // namespace three_sides
