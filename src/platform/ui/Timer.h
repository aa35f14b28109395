#pragma once
// The classic timer: Interval, Enabled and an OnTimer handler that runs through the guard.
#include <QObject>
#include <QTimer>
#include <functional>

namespace ui {

class Timer : public QObject {
public:
    // Enabled by default with 1000 ms, as the classic timer; it ticks only once OnTimer is assigned.
    explicit Timer(QObject* parent = nullptr, int interval = 1000, bool enabled = true);
    int Interval() const { return interval_; }
    void SetInterval(int ms);            // restarts the count when enabled
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    std::function<void()> OnTimer;       // a tick that arrives while the handler still runs is dropped
    void Fire();                         // runs the handler now, as a tick would (tests)

private:
    void Restart();
    QTimer timer_;
    int interval_;
    bool enabled_;
    bool running_ = false;
};

} // namespace ui
