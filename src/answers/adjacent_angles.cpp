/*
 * Builds the answer screen for a triangle given by side a and the angles B and C. The layout
 * places captions, value labels that start without text, and four buttons; answerForm adds what
 * each button does, where "repeat" leads and which slot each label shows. Nothing is computed
 * here: the solver of the same namespace has filled the slots before this form opens, and
 * withHandlers turns the description into click handlers.
 */
#include "cases/adjacent_angles.h"

#include "answers/answers.h"
#include "shared/controls.h"

namespace adjacent_angles {

namespace {

forms::Form layout() {
    using namespace controls;
    // withHandlers takes the name set here as the window whose labels it fills. It must stay the
    // Form9 that this case's inputForm names as its answerForm, or the results would open
    // elsewhere.
    forms::Form form{Form9, "Ответы"};
    form.client = {5790, 2775, 7605, 6945};
    // clang-format off
    form.controls = {
        //       name        left   top  width height  tab  caption
        title   (Label1,   {  120,  120,  7335,   735},   0, "Велмаро по стороне и двум прилежащим углам."),
        picture (Picture1, { 3720,  960,  3735,  2295},   1, drawing()),
        given   (Label2,   {  120, 1200,  1455,   495},   2, "сторона  а"),
        value   (Label5,   { 1800, 1200,  1815,   495},   5),
        given   (Label3,   {  120, 2040,  1455,   495},   3, "угол  b"),
        value   (Label6,   { 1800, 2040,  1815,   495},   6),
        given   (Label4,   {  120, 2880,  1455,   495},   4, "угол  с"),
        value   (Label7,   { 1800, 2880,  1815,   495},   7),
        computed(Label8,   {  120, 3840,  1455,   495},   8, "сторона  b"),
        value   (Label11,  { 1800, 3840,  2655,   495},  11),
        computed(Label10,  {  120, 4560,  1455,   495},  10, "угол  а"),
        value   (Label12,  { 1800, 4560,  2655,   495},  12),
        computed(Label9,   {  120, 5280,  1455,   495},   9, "сторона  с"),
        value   (Label13,  { 1800, 5280,  2655,   495},  13),
        computed(Label14,  {  120, 6000,  1455,   615},  18, "Площадь"),
        value   (Label15,  { 1800, 6000,  2655,   615},  19),
        button  (Command4, { 4560, 3240,  2895,   855},  17, "Вывод ответов"),
        button  (Command1, { 4560, 4200,  2895,   855},  14, "выход"),
        button  (Command2, { 4560, 5160,  2895,   855},  15, "выход в главное меню"),
        button  (Command3, { 4560, 6120,  2895,   735},  16, "повторить вычисления"),
    };
    // clang-format on
    return form;
}

} // namespace

// Label numbers don't follow the rows: Label11 shows side b, Label12 angle A and Label13 side c.
// The slots are those of adjacent_angles::slot, and their numbers differ from case to case:
// packedB is 5 here but 3 in included_angle.
AnswerForm answerForm() {
    using namespace controls;
    return {.layout = layout(),
            .output = Command4,
            .exit = Command1,
            .menu = Command2,
            .repeat = Command3,
            .inputForm = Form3,
            .values = {{Label5, slot::sideA},
                       {Label6, slot::packedB},
                       {Label7, slot::packedC},
                       {Label11, slot::sideB},
                       {Label12, slot::packedA},
                       {Label13, slot::sideC},
                       {Label15, slot::area}}};
}

} // namespace adjacent_angles
