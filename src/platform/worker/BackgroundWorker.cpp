#include "platform/worker/BackgroundWorker.h"
#include <QElapsedTimer>
#include <QMetaObject>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <set>
#include <thread>
#include <pthread.h>

namespace worker {

struct BackgroundWorker::Run {
    int id = 0;
    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
    std::thread thread;
    std::mutex m;
    std::condition_variable cv;
    bool done = false;

    bool WaitDone(int ms)
    {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::milliseconds(ms < 0 ? 0 : ms), [this] { return done; });
    }
};

namespace {

std::mutex& LiveMutex()
{
    static std::mutex m;
    return m;
}

std::set<BackgroundWorker*>& Live()
{
    static std::set<BackgroundWorker*> s;
    return s;
}

} // namespace

void RunContext::Post(std::function<void()> fn) const
{
    if (QObject* r = receiver_.data())
        QMetaObject::invokeMethod(r, std::move(fn), Qt::QueuedConnection);
}

BackgroundWorker::BackgroundWorker(QString name, QObject* receiver)
    : name_(std::move(name)), receiver_(receiver), alive_(std::make_shared<std::atomic<bool>>(true))
{
    std::lock_guard<std::mutex> l(LiveMutex());
    Live().insert(this);
}

BackgroundWorker::~BackgroundWorker()
{
    {
        std::lock_guard<std::mutex> l(LiveMutex());
        Live().erase(this);
    }
    alive_->store(false);
    pendingStart_ = false;
    if (current_) {
        current_->stop->store(true);
        if (current_->WaitDone(30000) && current_->thread.joinable())
            current_->thread.join();
        else if (current_->thread.joinable())
            current_->thread.detach();
    }
}

bool BackgroundWorker::Stopped() const
{
    return !running_ || !current_ || current_->stop->load();
}

void BackgroundWorker::Start()
{
    if (!running_) {
        Launch();
        return;
    }
    if (current_ && current_->stop->load())
        pendingStart_ = true;
}

void BackgroundWorker::RequestStop()
{
    if (current_)
        current_->stop->store(true);
}

bool BackgroundWorker::Wait(int ms) const { return !current_ || current_->WaitDone(ms); }

void BackgroundWorker::Launch()
{
    if (current_ && current_->thread.joinable())
        current_->thread.join();
    auto run = std::make_shared<Run>();
    run->id = ++lastRunId_;
    current_ = run;
    running_ = true;
    everStarted_ = true;
    if (OnStarted)
        OnStarted(run->id);
    const RunContext contexto(run->id, StopToken(run->stop), receiver_);
    const Body body = body_;
    const QByteArray nome = name_.left(15).toUtf8();
    QPointer<QObject> receiver = receiver_;
    std::shared_ptr<std::atomic<bool>> alive = alive_;
    BackgroundWorker* self = this;
    run->thread = std::thread([run, contexto, body, nome, receiver, alive, self] {
        pthread_setname_np(pthread_self(), nome.constData());
        bool ok = true;
        QString mensagem;
        try {
            if (body)
                body(contexto);
        } catch (const std::exception& e) {
            ok = false;
            mensagem = QString::fromUtf8(e.what());
        } catch (...) {
            ok = false;
            mensagem = QStringLiteral("unknown exception");
        }
        {
            std::lock_guard<std::mutex> l(run->m);
            run->done = true;
        }
        run->cv.notify_all();
        if (QObject* r = receiver.data())
            QMetaObject::invokeMethod(
                r, [run, ok, mensagem, alive, self] {
                    if (alive->load())
                        self->Ended(run, ok, mensagem);
                },
                Qt::QueuedConnection);
    });
}

void BackgroundWorker::Ended(const std::shared_ptr<Run>& run, bool ok, const QString& message)
{
    if (run != current_)
        return;
    if (run->thread.joinable())
        run->thread.join();
    running_ = false;
    if (OnFinished)
        OnFinished(run->id, ok, message);
    if (pendingStart_ && !running_) {
        pendingStart_ = false;
        Launch();
    }
}

void BackgroundWorker::StopAll(int ms)
{
    std::vector<std::shared_ptr<Run>> runs;
    {
        std::lock_guard<std::mutex> l(LiveMutex());
        for (BackgroundWorker* w : Live()) {
            w->pendingStart_ = false;
            if (w->current_) {
                w->current_->stop->store(true);
                runs.push_back(w->current_);
            }
        }
    }
    QElapsedTimer relogio;
    relogio.start();
    for (const auto& r : runs)
        r->WaitDone(int(ms - relogio.elapsed()));
}

} // namespace worker
