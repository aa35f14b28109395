#pragma once
// How many times the interaction service has been asked for (a box, a prompt, a file dialog, a progress step)
// since the program started: a caller that repeats a step's result without running the step again tells by it
// whether the step spoke to the user.
namespace ui {
unsigned long InteractionUses();
}
