/*
 * Starts the runtime under the application's title and gives it to runProgram.
 */
#include "app/program.h"
#include "shared/messages.h"

int main() {
    // What startRuntime returns lives until this full expression ends, and so through the whole
    // run.
    runProgram(*forms::startRuntime(messages::applicationTitle));
}
