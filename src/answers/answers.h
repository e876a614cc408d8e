/*
 * Declares the four answerForm builders, told apart by namespace alone, for runProgram to pair
 * with the input forms.
 */
#pragma once

#include "answers/answer_form.h"

namespace included_angle {
AnswerForm answerForm();
}

namespace adjacent_angles {
AnswerForm answerForm();
}

namespace three_sides {
AnswerForm answerForm();
}

namespace opposite_angle {
AnswerForm answerForm();
}
