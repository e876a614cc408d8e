/*
 * Solves a triangle from the sides a and b and the angle C between them, and describes its input
 * form. The law of cosines gives side c, and with three sides known the angles A and B follow from
 * their cosines. The results go into the slots that Form6 shows.
 */
#include "cases/included_angle.h"

#include "resources/triangle_drawing.h"
#include "shared/angles.h"
#include "shared/controls.h"
#include "shared/number_text.h"

namespace included_angle {

// With a = 5, b = 8 and C = 60 degrees, the area is 20 * 0.866 = 17.32 and c is the root of 25 +
// 64 - 40, which is 7. The cosine of A is then 88 / 112, so A is about 38.2 degrees, and B about
// 81.8.
void solve(const TypedTexts& typed, ResultsStore& store) {
    using namespace slot;
    const Quantity a = store[sideA] = readNumber(typed[0]);
    const Quantity b = store[sideB] = readNumber(typed[1]);
    store[packedC] = readNumber(typed[2]);

    const Quantity C = packedToRadians(store[packedC]);
    refuseIf(a <= 0 || b <= 0 || store[packedC] <= 0 || reachesDegrees(C, 180));

    store[area] = ((a * b) / 2) * sin(C);
    const Quantity c = store[sideC] = sqrt((a * a + b * b) - ((2 * a) * b) * cos(C));

    // The first argument is the side opposite the wanted angle, so a and b change places for B.
    // Side c must be known by now.
    store[cosineA] = cosineOfAngleOpposite(a, b, c);
    store[cosineB] = cosineOfAngleOpposite(b, a, c);
    // A refers to its slot, so the correction by addPiIfNegative reaches the store as well. B is a
    // plain copy whose radians are not kept. Both must be corrected before they are converted to
    // degrees below.
    Quantity& A = store[radiansA] = angleFromCosine(store[cosineA]);
    Quantity B = angleFromCosine(store[cosineB]);
    addPiIfNegative(A);
    addPiIfNegative(B);

    store[degreesB] = radiansToDegrees(B);
    store[degreesA] = radiansToDegrees(A);
    store[packedB] = degreesToPacked(store[degreesB]);
    store[packedA] = degreesToPacked(store[degreesA]);
}

forms::Picture drawing() {
    return triangleDrawing("abC");
}

namespace {

forms::Form layout() {
    using namespace controls;
    forms::Form form{Form2, "Велмаро по двум сторонам и углу между ними"};
    form.client = {5745, 2775, 7620, 6570};
    // clang-format off
    form.controls = {
        //       name        left   top  width height  tab  caption
        title   (Label1,   {  120,  120,  7335,   735},   0, "Велмаро по двум сторона и углу между ними."),
        picture (Picture1, { 2160,  960,  3735,  2295},  10, drawing()),
        caption (Label2,   {  120, 4080,  1575,   495},   1, "Сторона  a"),
        textBox (Text1,    { 1920, 3960,  2175,   735},   4),
        caption (Label3,   {  120, 4920,  1575,   495},   2, "Сторона  b"),
        textBox (Text2,    { 1920, 4800,  2175,   735},   5),
        caption (Label4,   {  120, 5760,  1575,   495},   3, "угол  C"),
        textBox (Text3,    { 1920, 5640,  2175,   735},   6),
        button  (Command1, { 4560, 3960,  2655,   735},   7, "Вычислить"),
        button  (Command3, { 4560, 4800,  2655,   735},   9, "Справка"),
        button  (Command2, { 4560, 5640,  2655,   735},   8, "выход в главное меню"),
    };
    // clang-format on
    return form;
}

} // namespace

InputForm inputForm() {
    using namespace controls;
    // Help is Command3 and the menu Command2 on this form; the other three input forms have them
    // the other way round.
    return {.layout = layout(),
            .compute = Command1,
            .help = Command3,
            .menu = Command2,
            .solve = solve,
            .answerForm = Form6};
}

} // namespace included_angle
