#pragma once
// The forms were drawn for "MS Sans Serif" 8 pt: the application draws with one metric-near font that Debian
// ships (Liberation Sans, Arial's metrics), and the forms that name the old family get it too. Set once at
// start-up, before the first window.
#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

// The family the forms' design font maps to, and its size in points.
QString FormFontFamily();
constexpr int FormFontPointSize = 8;

// Maps the forms' families to FormFontFamily and makes it the application's default font (idempotent).
void ApplyFormFont();

// Every label, check box, radio button, button and group-box title of the window whose text is wider than the
// room it has ("object: text (needs N, has M)"), every grid column title narrower than its text, and every
// control placed by position that runs out of its container; every page of its tab widgets included; empty
// when all fit.
QStringList ClippedCaptions(QWidget* window);

} // namespace ui
