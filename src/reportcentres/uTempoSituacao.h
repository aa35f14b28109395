#pragma once
// Business time of an order's situation: Monday to Friday on working days, 09:00-12:00 and 13:00-17:30. The grid
// and the print show durations the same way ("1d 12:00:00").
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

using DiaUtilFn = std::function<bool(const QDate&)>;

// Seconds of business hours inside [inicio, fim]; each day is clipped to the span.
qint64 SegundosUteis(const QDateTime& inicio, const QDateTime& fim, const DiaUtilFn& diaUtil);
// Time outside business hours inside the span, in days (whole seconds); 0 when fim is before inicio.
double CalcularTempoForaExpediente(const QDateTime& inicio, const QDateTime& fim, const DiaUtilFn& diaUtil);
// fim - inicio - fora, in days; 0 when negative.
double CalcularTempoUtil(const QDateTime& inicio, const QDateTime& fim, double fora);
// Whole days, "d " and "hh:mm:ss" of a duration in days.
QString FormataDuracao(double dias);
