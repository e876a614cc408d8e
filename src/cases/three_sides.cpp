/*
 * Solves a triangle from its three sides and describes the input form for them. The sides give
 * three cosines, the cosines give the angles, and two sides with the angle between them give the
 * area. Data that fit no triangle are refused on the way, partly by the helper functions and
 * partly by refuseIf, and the input form reports either as a data error.
 */
#include "cases/three_sides.h"

#include "resources/triangle_drawing.h"
#include "shared/angles.h"
#include "shared/controls.h"
#include "shared/number_text.h"

namespace three_sides {

// With the sides 3, 5 and 7 the cosine of C is (9 + 25 - 49) / 30 = -0.5, so C is 120 degrees, and
// the area is 15 / 2 * 0.866 = 6.495.
void solve(const TypedTexts& typed, ResultsStore& store) {
    using namespace slot;
    const Quantity a = store[sideA] = readNumber(typed[0]);
    const Quantity b = store[sideB] = readNumber(typed[1]);
    const Quantity c = store[sideC] = readNumber(typed[2]);

    // A zero side fails in these divisions.
    const Quantity cosineA = cosineOfAngleOpposite(a, b, c);
    const Quantity cosineB = cosineOfAngleOpposite(b, a, c);
    const Quantity cosineC = cosineOfAngleOpposite(c, b, a);
    // Testing for less than zero is enough, as a zero side has failed above. The cosines alone
    // would not do: by their law, the sides -3, -4 and -5 give the same ones as 3, 4 and 5.
    refuseIf(a < 0 || b < 0 || c < 0);

    // Sides too short to meet fail here, with a cosine beyond 1.
    Quantity& A = store[radiansA] = angleFromCosine(cosineA);
    Quantity& B = store[radiansB] = angleFromCosine(cosineB);
    // Unlike A and B, which refer to their slots, C is a local copy: its radians serve only the
    // conversion and the area below. With the sides 1, 2 and 3 its cosine is (1 + 4 - 9) / 4 = -1,
    // the flat triangle that the area treats separately.
    Quantity C = angleFromCosine(cosineC);
    addPiIfNegative(A);
    addPiIfNegative(B);
    addPiIfNegative(C);

    // These store copies, so the corrections above have to come first; a later change to A, B or C
    // would not reach the degrees or the packed angles.
    store[degreesA] = radiansToDegrees(A);
    store[degreesB] = radiansToDegrees(B);
    store[degreesC] = radiansToDegrees(C);
    store[packedA] = degreesToPacked(store[degreesA]);
    store[packedB] = degreesToPacked(store[degreesB]);
    store[packedC] = degreesToPacked(store[degreesC]);

    // The sine of pi is not quite 0, but a flat triangle has no area.
    store[area] = C == pi ? 0 : ((a * b) / 2) * sin(C);
}

forms::Picture drawing() {
    return triangleDrawing("abc");
}

namespace {

forms::Form layout() {
    using namespace controls;
    forms::Form form{Form4, "Велмаро по трем сторонам"};
    form.client = {5745, 2805, 7605, 6660};
    // clang-format off
    form.controls = {
        //       name        left   top  width height  tab  caption
        title   (Label1,   {  600,  120,  6615,   615},   0, "Велмаро по трём сторонам."),
        picture (Picture1, { 1920,  840,  3735,  2295},   1, drawing()),
        caption (Label2,   {  120, 3720,  2055,   615},   2, "Сторона  a"),
        textBox (Text1,    { 2400, 3720,  1935,   615},   5),
        caption (Label3,   {  120, 4680,  2055,   615},   3, "Сторона   b"),
        textBox (Text2,    { 2400, 4680,  1935,   615},   6),
        caption (Label4,   {  120, 5640,  2055,   615},   4, "Сторона  c"),
        textBox (Text3,    { 2400, 5640,  1935,   615},   7),
        button  (Command1, { 4920, 3600,  2415,   855},   8, "вычислить"),
        button  (Command2, { 4920, 4680,  2415,   735},   9, "справка"),
        button  (Command3, { 4920, 5640,  2415,   735},  10, "выход в главное меню"),
    };
    // clang-format on
    return form;
}

} // namespace

// The solver named here takes the texts in the order a, b, c, which is how the layout captions
// Text1 to Text3.
InputForm inputForm() {
    using namespace controls;
    return {.layout = layout(),
            .compute = Command1,
            .help = Command2,
            .menu = Command3,
            .solve = solve,
            .answerForm = Form8};
}

} // namespace three_sides
