#pragma once
// How many notices, errors and questions the module has put to the user since it started, shown or answered by
// themselves while messages are off: a routine that stands one step's result for the next tells by it whether the
// step spoke to the user.
unsigned long MensagensAoUsuario();
