#pragma once
// A background worker: a body run on a thread of its own, at most one run at a time, started and stopped
// from the user-interface thread. The body gets a stop token and hands what the user must see to a receiver
// object as queued calls, which run on the receiver's thread and are dropped once the receiver is gone. A
// thread is never killed: a stop is a request the body reads.
#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

namespace worker {

// Whether a stop was asked of the run that holds it (safe on any thread).
class StopToken {
public:
    StopToken() = default;
    explicit StopToken(std::shared_ptr<const std::atomic<bool>> flag) : flag_(std::move(flag)) {}
    bool StopRequested() const { return flag_ && flag_->load(); }

private:
    std::shared_ptr<const std::atomic<bool>> flag_;
};

class BackgroundWorker;

// What a body gets for one run (on the worker thread).
class RunContext {
public:
    int RunId() const { return runId_; }
    const StopToken& Stop() const { return stop_; }
    bool StopRequested() const { return stop_.StopRequested(); }
    // Queues fn to the receiver's thread; dropped when the receiver is gone.
    void Post(std::function<void()> fn) const;

private:
    friend class BackgroundWorker;
    RunContext(int runId, StopToken stop, QPointer<QObject> receiver)
        : runId_(runId), stop_(std::move(stop)), receiver_(std::move(receiver)) {}
    int runId_;
    StopToken stop_;
    QPointer<QObject> receiver_;
};

class BackgroundWorker {
public:
    // The body throws to fail a run: its message reaches OnFinished with ok false. It must own (capture by
    // value) everything it reads.
    using Body = std::function<void(const RunContext&)>;

    // name: the thread's name; receiver: the object on whose thread OnStarted, OnFinished and Post calls run.
    BackgroundWorker(QString name, QObject* receiver);
    // Asks the run to stop and waits for it (bounded; a run still going after that is left to end alone).
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    void SetBody(Body body) { body_ = std::move(body); }
    std::function<void(int runId)> OnStarted;                                   // on the receiver's thread
    std::function<void(int runId, bool ok, const QString& message)> OnFinished; // on the receiver's thread

    // From the receiver's thread. Starts a run when none is in progress; while one runs it is ignored,
    // unless a stop was asked of it: then exactly one new run begins when the stopped one has ended.
    void Start();
    void RequestStop();          // "terminate" too: the body reads the request, no thread is killed
    bool Stopped() const;        // true before the first start, from a stop request on, and once a run ended
    bool Running() const { return running_; }   // from the launch of a run to its OnFinished
    int LastRunId() const { return lastRunId_; }
    QString Name() const { return name_; }
    // Waits up to ms for the run in progress to end on its thread (its OnFinished still comes queued).
    bool Wait(int ms) const;

    // Asks every live worker of the process to stop and waits for them, within ms in all.
    static void StopAll(int ms);

private:
    struct Run;
    void Launch();
    void Ended(const std::shared_ptr<Run>& run, bool ok, const QString& message);

    QString name_;
    QPointer<QObject> receiver_;
    Body body_;
    std::shared_ptr<Run> current_;
    bool running_ = false;
    bool pendingStart_ = false;
    bool everStarted_ = false;
    int lastRunId_ = 0;
    std::shared_ptr<std::atomic<bool>> alive_;
};

} // namespace worker
