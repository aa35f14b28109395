#include "Timer.h"
#include "Events.h"
#include "Guard.h"
#include <QPointer>
#include <QObject>
#include <QTimer>

namespace ui {

Timer::Timer(QObject* parent, int interval, bool enabled) : QObject(parent), interval_(interval), enabled_(enabled)
{
    // a tick of a window that is closing for good finds its handler detached
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!HandlersDetached(this->parent()))
            Fire();
    });
    Restart();
}

void Timer::SetInterval(int ms)
{
    interval_ = ms;
    Restart();
}

void Timer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Restart();
}

void Timer::Restart()
{
    timer_.stop();
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
}

void Timer::Fire()
{
    if (running_ || !OnTimer)
        return;
    running_ = true;
    QPointer<Timer> self(this);
    auto handler = OnTimer;             // the handler may reassign OnTimer or free the timer
    Guard(handler);
    if (self)
        running_ = false;
}

} // namespace ui
