/*
 * Describes the answer screen for two sides and the angle opposite one of them, the case where the
 * same data can fit two triangles. The layout therefore has room for two solutions, and answerForm
 * guards the second one with hasSecondTriangle. The guard is asked at each click of the output
 * button, so it judges the results then in the store.
 */
#include "cases/opposite_angle.h"

#include "answers/answers.h"
#include "shared/controls.h"

namespace opposite_angle {

namespace {

// In the three middle rows the caption stands between two values: the first solution on the left
// in Label8 to Label10, the second on the right in Label11 to Label13.
forms::Form layout() {
    using namespace controls;
    forms::Form form{Form10, "Ответы"};
    form.client = {5250, 2805, 8475, 7215};
    // clang-format off
    form.controls = {
        //       name        left   top  width height  tab  caption
        title   (Label7,   {  120,    0,  8295,   495},   7, "Велмаро по двум сторонам и углу."),
        picture (Picture1, { 4560,  720,  3735,  2295},   0, drawing()),
        given   (Label1,   {  120,  600,  1575,   615},   1, "Сторона  а"),
        value   (Label4,   { 1920,  600,  2295,   615},   4),
        given   (Label2,   {  120, 1440,  1575,   735},   2, "Сторона  b"),
        value   (Label5,   { 1920, 1440,  2295,   735},   5),
        given   (Label3,   {  120, 2400,  1575,   735},   3, "Угол  А"),
        value   (Label6,   { 1920, 2400,  2295,   735},   6),
        value   (Label8,   {  120, 3360,  2055,   735},  12),
        computed(Label16,  { 2280, 3360,  1335,   735},  20, "Сторона с"),
        value   (Label11,  { 3720, 3360,  2055,   735},  15),
        value   (Label9,   {  120, 4320,  1935,   735},  13),
        computed(Label17,  { 2160, 4320,  1455,   735},  21, "Угол  B"),
        value   (Label12,  { 3720, 4320,  2055,   735},  16),
        value   (Label10,  {  120, 5280,  1935,   735},  14),
        computed(Label18,  { 2160, 5280,  1455,   735},  22, "Угол  С"),
        value   (Label13,  { 3720, 5280,  2055,   735},  17),
        computed(Label14,  {  120, 6240,  1935,   735},  18, "Площадь"),
        value   (Label15,  { 2280, 6240,  3495,   735},  19),
        button  (Command1, { 5880, 3120,  2535,   735},   8, "Вывод ответов"),
        button  (Command2, { 5880, 4200,  2535,   735},   9, "Выход"),
        button  (Command3, { 5880, 5280,  2535,   735},  10, "Выход в главное меню"),
        button  (Command4, { 5880, 6360,  2535,   735},  11, "повторить вычисления"),
    };
    // clang-format on
    return form;
}

} // namespace

// With a = 5, b = 8 and A = 30 degrees, sin B is 0.8, so B is about 53.13 or 126.87 degrees and
// both columns are filled. With a = 8 and b = 5, side a is not the shorter one, hasSecondTriangle
// says no, and the right column gets no values.
AnswerForm answerForm() {
    using namespace controls;
    // The buttons are numbered from the top here: Command1 is the output button, which is Command4
    // on the other three answer forms.
    return {.layout = layout(),
            .output = Command1,
            .exit = Command2,
            .menu = Command3,
            .repeat = Command4,
            .inputForm = Form5,
            .values = {{Label11, slot::secondSideC, hasSecondTriangle},
                       {Label12, slot::secondPackedB, hasSecondTriangle},
                       {Label13, slot::secondPackedC, hasSecondTriangle},
                       {Label4, slot::sideA},
                       {Label5, slot::sideB},
                       {Label6, slot::packedA},
                       {Label8, slot::sideC},
                       {Label9, slot::packedB},
                       {Label10, slot::packedC},
                       {Label15, slot::area}}};
}

} // namespace opposite_angle
