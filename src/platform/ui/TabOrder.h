#pragma once
// The classic numbered tab order of a control among its siblings. Each container keeps its controls in
// one sequence (plain labels take no part); a control's number is its place in it, and setting a number
// moves the control there and rebuilds Qt's focus chain of the siblings in that order.
class QWidget;

namespace ui {

// Its place among the siblings that take part (0 first), -1 for a control without parent or a label.
int TabOrder(const QWidget* control);
// Moves the control to that place (beyond the last: the last) and applies the new order to the focus chain.
void SetTabOrder(QWidget* control, int order);

} // namespace ui
