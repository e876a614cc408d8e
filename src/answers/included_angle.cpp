/*
 * Describes the answer screen for two sides and the angle between them. The layout gives Form6 its
 * controls, and answerForm ties the value labels to the slots that this case's solver writes: a, b
 * and C as typed, then c, B, A and the area. The labels stay blank until the output button is
 * clicked, because the handlers from withHandlers do the filling.
 */
#include "cases/included_angle.h"

#include "answers/answers.h"
#include "shared/controls.h"

namespace included_angle {

namespace {

// Label2 is a value label here, between Label6 and Label7, while Label5 is a caption. Swapping
// them by their numbers would overwrite the caption of angle C with side b.
forms::Form layout() {
    using namespace controls;
    forms::Form form{Form6, "Ответы"};
    // The controls reach 7455 across (Command1: 4680 + 2775) and 6135 down (Command3: 5520 + 615),
    // which leaves a small margin inside 7575 by 6195.
    form.client = {5790, 2805, 7575, 6195};
    // clang-format off
    form.controls = {
        //       name        left   top  width height  tab  caption
        title   (Label1,   {  120,  120,  6975,   735},   0, "Велмаро по двум сторонам и углу между ними."),
        picture (Picture1, { 3720,  960,  3735,  2295},   1, drawing()),
        given   (Label3,   {  120, 1080,  1455,   375},   2, "сторона а"),
        value   (Label6,   { 1800, 1080,  1815,   375},   5),
        given   (Label4,   {  120, 1680,  1455,   375},   3, "сторона  b"),
        value   (Label2,   { 1800, 1680,  1815,   375},   6),
        given   (Label5,   {  120, 2280,  1455,   375},   4, "угол  С"),
        value   (Label7,   { 1800, 2280,  1815,   375},   7),
        computed(Label8,   {  120, 3480,  1455,   375},   8, "сторона  с"),
        value   (Label12,  { 1800, 3480,  2775,   375},  12),
        computed(Label9,   {  120, 4080,  1455,   375},   9, "угол  B"),
        value   (Label13,  { 1800, 4080,  2775,   375},  13),
        computed(Label10,  {  120, 4680,  1455,   375},  10, "угол  А"),
        value   (Label14,  { 1800, 4680,  2775,   375},  14),
        computed(Label11,  {  120, 5280,  1455,   375},  11, "площадь"),
        value   (Label15,  { 1800, 5280,  2775,   375},  15),
        button  (Command4, { 4680, 3360,  2775,   615},  19, "Вывод ответов"),
        button  (Command1, { 4680, 4080,  2775,   615},  16, "Выход"),
        button  (Command2, { 4680, 4800,  2775,   615},  17, "Выход в главное меню"),
        button  (Command3, { 4680, 5520,  2775,   615},  18, "Повторить вычисления"),
    };
    // clang-format on
    return form;
}

} // namespace

// Angles are shown from the packed slots, not from those in degrees or radians. The typed angle C
// is stored packed as well, so the given and computed angles read in the same notation.
AnswerForm answerForm() {
    using namespace controls;
    return {.layout = layout(),
            .output = Command4,
            .exit = Command1,
            .menu = Command2,
            .repeat = Command3,
            .inputForm = Form2,
            .values = {{Label6, slot::sideA},
                       {Label2, slot::sideB},
                       {Label7, slot::packedC},
                       {Label12, slot::sideC},
                       {Label13, slot::packedB},
                       {Label14, slot::packedA},
                       {Label15, slot::area}}};
}

} // namespace included_angle
