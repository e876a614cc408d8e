#include "cases/opposite_angle.h"

#include "resources/triangle_drawing.h"
#include "shared/angles.h"
#include "shared/controls.h"
#include "shared/number_text.h"

namespace opposite_angle {

void solve(const TypedTexts& typed, ResultsStore& store) {
    using namespace slot;
    const Quantity a = store[sideA] = readNumber(typed[0]);
    const Quantity b = store[sideB] = readNumber(typed[1]);
    store[packedA] = readNumber(typed[2]);

    const Quantity A = packedToRadians(store[packedA]);
    refuseIf(a <= 0 || b <= 0 || A <= 0 || reachesDegrees(A, 180));
    // A right or obtuse angle lies opposite the longest side.
    refuseIf(reachesDegrees(A, 90) && a <= b);

    // Near 1 the arcsine is so steep that the sine's last bit would split one right triangle in
    // two. Beyond that, side a is too short to reach the base, and angleFromSine fails.
    const Quantity sineB = (sin(A) * b) / a;
    const bool rightAngle = a < b && abs(sineB - 1) <= 1E-14;
    const Quantity B = store[radiansB] = rightAngle ? halfPi : angleFromSine(sineB);
    const Quantity C = store[radiansC] = (pi - B) - A;
    // With an obtuse A and sides all but equal, rounding can leave nothing of C, or less.
    refuseIf(C <= 0);

    store[degreesB] = radiansToDegrees(B);
    store[packedB] = degreesToPacked(store[degreesB]);
    store[packedC] = degreesToPacked(radiansToDegrees(C));
    store[sideC] = (a * sin(C)) / sin(A);

    const Quantity secondB = pi - B;
    const Quantity secondC = (pi - secondB) - A;
    store[secondPackedB] = degreesToPacked(radiansToDegrees(secondB));
    store[secondPackedC] = degreesToPacked(radiansToDegrees(secondC));
    store[secondSideC] = (a * sin(secondC)) / sin(A);

    store[area] = ((a * b) * sin(C)) / 2;
}

bool hasSecondTriangle(const ResultsStore& store) {
    using namespace slot;
    // With sides all but equal, rounding can leave nothing of the second triangle's side c.
    return store[sideA] < store[sideB] && store[radiansB] != halfPi && store[secondSideC] > 0;
}

forms::Picture drawing() {
    return triangleDrawing("abA", /*pixelsLower=*/1);
}

namespace {

forms::Form layout() {
    using namespace controls;
    forms::Form form{Form5, "Велмаро по двум сторонам и углу, противолежащему одной из них"};
    form.client = {5745, 2805, 7635, 6840};
    // clang-format off
    form.controls = {
        //       name        left   top  width height  tab  caption
        title   (Label1,   {  120,    0,  7455,   855},   0, "Велмаро по двум сторонам и углу, противолежащему одной из них."),
        picture (Picture1, { 1920,  960,  3735,  2295},   1, drawing()),
        caption (Label2,   {  120, 3960,  2055,   615},   2, "сторона а"),
        textBox (Text1,    { 2400, 3960,  1935,   615},   5),
        caption (Label3,   {  120, 4920,  2055,   615},   3, "сторона  b"),
        textBox (Text2,    { 2400, 4920,  1935,   615},   6),
        caption (Label4,   {  120, 5880,  2055,   615},   4, "угол  A"),
        textBox (Text3,    { 2400, 5880,  1935,   615},   7),
        button  (Command1, { 4800, 3960,  2415,   735},   8, "вычислить"),
        button  (Command2, { 4800, 4920,  2415,   735},   9, "справка"),
        button  (Command3, { 4800, 5880,  2415,   735},  10, "выход в главное меню"),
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
            .answerForm = Form10};
}

} // namespace opposite_angle
