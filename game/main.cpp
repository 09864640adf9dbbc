/*
 * Builds the game's program and runs it in a window, whose result becomes the exit code.
 */
#include "engine/window/RunWindowed.h"
#include "game/Program.h"

int main(int argc, char** argv) { return Engine::RunWindowed(argc, argv, Kettlemoor::MakeProgram()); }
