#pragma once
// How the forms draw what the Windows desktop draws its own way: access-key underlines appear once the user
// presses Alt (until then "Relatór&ios" reads "Relatórios", not an underlined "i" that looks like a "j"), and a
// menu separator is a line only, whatever caption its row carries ("-"). Set once at start-up.
namespace ui {

// Wraps the application's style (idempotent); the keyboard cues start hidden.
void ApplyFormStyle();

// Whether access keys are underlined now: false until Alt is pressed in the application, true after.
bool KeyboardCuesShown();

// Shows or hides the cues again (the Alt key shows them; tests and a new session may hide them).
void SetKeyboardCuesShown(bool shown);

} // namespace ui
