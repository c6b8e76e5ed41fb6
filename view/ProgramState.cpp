/*
 * Holds the one shared state; resetting assigns fresh defaults in place.
 */
#include "view/ProgramState.h"

ProgramState theProgramState;

void ResetProgramState() {
    theProgramState = ProgramState();
}
