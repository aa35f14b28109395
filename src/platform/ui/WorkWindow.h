#pragma once
// What the working windows a user keeps open all day share: their start, a creation that leaves nothing wired
// when it fails, and activation work that does not run again while their own prompts come and go.
#include <QString>
#include <functional>

class QEvent;
class QWidget;

namespace ui {

class Form;

// The caption, above the program's other windows, key preview on, freed when closed, maximised.
void StartWorkWindow(Form& form, const QString& caption);

// Runs `create`; when it fails, `undo` takes back what it wired before the failure goes on.
void CreateOrUndo(const std::function<void()>& create, const std::function<void()>& undo);

// From a window's event(): `activate` when it becomes the active window, `deactivate` when it stops being, each
// through the guard; neither while a modal window other than it is open.
void FollowActivation(QWidget& window, const QEvent* event, const std::function<void()>& activate,
                      const std::function<void()>& deactivate);

} // namespace ui
