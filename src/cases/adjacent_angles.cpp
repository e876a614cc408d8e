/*
 * Solves a triangle from side a and its adjacent angles B and C, and describes the input form for
 * it. A click on the compute button passes the three typed texts to solve, which leaves its
 * results in the store for Form9. The angle sum gives A, and the law of sines then gives the other
 * sides.
 */
#include "cases/adjacent_angles.h"

#include "resources/triangle_drawing.h"
#include "shared/angles.h"
#include "shared/controls.h"
#include "shared/number_text.h"

namespace adjacent_angles {

// With a = 10, B = 30 and C = 60 degrees, A is 90, c is 10 * 0.866 = 8.66, b is 10 * 0.5 = 5 and
// the area is 10 * 5 * 0.866 / 2 = 21.65.
void solve(const TypedTexts& typed, ResultsStore& store) {
    using namespace slot;
    const Quantity a = store[sideA] = readNumber(typed[0]);
    store[packedB] = readNumber(typed[1]);
    store[packedC] = readNumber(typed[2]);

    const Quantity B = store[radiansB] = packedToRadians(store[packedB]);
    const Quantity C = packedToRadians(store[packedC]);
    const Quantity A = (pi - C) - B;
    // Must come before the divisions by sin(A): if B and C together reach 180 degrees, nothing is
    // left for A. The typed values are in the store by now and stay there after a refusal.
    refuseIf(a <= 0 || B <= 0 || C <= 0 || reachesDegrees(B + C, 180));

    store[sideC] = (a * sin(C)) / sin(A);
    const Quantity b = store[sideB] = (a * sin(B)) / sin(A);
    store[area] = ((a * b) * sin(C)) / 2;

    store[degreesA] = radiansToDegrees(A);
    store[packedA] = degreesToPacked(store[degreesA]);
}

forms::Picture drawing() {
    return triangleDrawing("aBC");
}

namespace {

// Text1, Text2 and Text3 reach solve as typed[0], typed[1] and typed[2], so the captions beside
// them must keep the order side a, angle B, angle C.
forms::Form layout() {
    using namespace controls;
    forms::Form form{Form3, "Велмаро по стороне и двум углам"};
    form.client = {5775, 2805, 7575, 6615};
    // clang-format off
    form.controls = {
        //       name        left   top  width height  tab  caption
        title   (Label1,   {  840,  120,  6375,   855},   0, "Велмаро по стороне и двум углам."),
        picture (Picture1, { 1920, 1080,  3735,  2415},   1, drawing()),
        caption (Label2,   {  120, 3600,  1935,   735},   2, "Сторона  a"),
        textBox (Text1,    { 2280, 3600,  2175,   735},   5),
        caption (Label3,   {  120, 4560,  1935,   735},   3, "угол  B"),
        textBox (Text2,    { 2280, 4560,  2175,   735},   6),
        caption (Label4,   {  120, 5520,  1935,   735},   4, "угол  C"),
        textBox (Text3,    { 2280, 5520,  2175,   735},   7),
        button  (Command1, { 5040, 3600,  2295,   735},   8, "Вычислить"),
        button  (Command2, { 5040, 4560,  2295,   735},   9, "справка"),
        button  (Command3, { 5040, 5520,  2295,   735},  10, "Выход в главное меню"),
    };
    // clang-format on
    return form;
}

} // namespace

InputForm inputForm() {
    using namespace controls;
    return {.layout = layout(),
            .compute = Command1,
            .help = Command2,
            .menu = Command3,
            .solve = solve,
            .answerForm = Form9};
}

} // namespace adjacent_angles
