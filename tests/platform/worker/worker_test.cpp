// The background worker: one run at a time, the restart after a stop, the outputs queued to the receiver.
#include "platform/worker/BackgroundWorker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Runs the event loop until cond holds (or 10 s pass).
template <class F> bool Ate(F cond)
{
    // A condition that never holds gives false after the limit instead of hanging the test. The
    // last call to cond also counts a change that came in the final pass.
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < 10000) {
        // The worker's callbacks are queued to an object of this thread, so without this call a
        // condition on r.fins would never come true.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return cond();
}

// What the callbacks reported, in order of arrival; fins and mensagens grow together, so the same
// index is the same run.
struct Registro {
    std::vector<int> inicios;
    std::vector<std::pair<int, bool>> fins;
    std::vector<QString> mensagens;
};

class WorkerTest : public ::testing::Test {
protected:
    QObject receptor;
    Registro r;
    // The body copies these pointers, so a run holds the flags by itself and needs no access to
    // the fixture.
    std::shared_ptr<std::atomic<bool>> libera = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<int>> emCurso = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> maximo = std::make_shared<std::atomic<int>>(0);

    // Call it before Start. Workers wired by the same test share the record, the release flag and
    // the overlap counters.
    void Liga(worker::BackgroundWorker& w)
    {
        w.OnStarted = [this](int id) { r.inicios.push_back(id); };
        w.OnFinished = [this](int id, bool ok, const QString& m) {
            r.fins.push_back({id, ok});
            r.mensagens.push_back(m);
        };
        // waits for the test's release or a stop request, counting how many runs overlap
        auto libera = this->libera;
        auto emCurso = this->emCurso;
        auto maximo = this->maximo;
        w.SetBody([libera, emCurso, maximo](const worker::RunContext& c) {
            // Raises maximo to the highest overlap seen. A second run entering beside the first
            // gets n = 2, finds m = 1 and stores 2. A failed exchange reloads m, so the loop ends
            // once another thread has stored as much.
            const int n = ++*emCurso;
            int m = maximo->load();
            while (n > m && !maximo->compare_exchange_weak(m, n)) {
            }
            while (!libera->load() && !c.StopRequested())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            --*emCurso;
        });
    }
};

TEST_F(WorkerTest, UmaExecucaoPorVezEInicioDuranteExecucaoIgnorado)
{
    worker::BackgroundWorker w("Teste", &receptor);
    Liga(w);
    EXPECT_TRUE(w.Stopped());
    w.Start();
    // Certain right after Start, since the body cannot return while libera is false.
    EXPECT_TRUE(w.Running());
    EXPECT_FALSE(w.Stopped());
    w.Start();   // running, no stop asked: ignored
    w.Start();
    *libera = true;
    ASSERT_TRUE(Ate([&] { return !w.Running(); }));
    // Delivers what is still queued, so that an unwanted second start or end would show in the
    // exact comparisons below.
    QCoreApplication::processEvents();
    EXPECT_EQ(r.inicios, std::vector<int>{1});
    ASSERT_EQ(r.fins.size(), 1u);
    EXPECT_TRUE(r.fins[0].second);
    EXPECT_EQ(maximo->load(), 1);
    EXPECT_TRUE(w.Stopped());
}

TEST_F(WorkerTest, InicioAposPedidoDeParadaDaExatamenteUmaNovaExecucaoDepoisDoFim)
{
    worker::BackgroundWorker w("Teste", &receptor);
    Liga(w);
    w.Start();
    w.RequestStop();
    // Stopped answers for the request, without waiting for the body to notice it.
    EXPECT_TRUE(w.Stopped());
    w.Start();
    w.Start();   // still one restart
    // libera is still false, so the second run stays inside its body and can be seen running after
    // the first end arrived.
    ASSERT_TRUE(Ate([&] { return r.fins.size() == 1 && w.Running(); }));
    EXPECT_EQ(r.inicios, (std::vector<int>{1, 2}));
    *libera = true;
    ASSERT_TRUE(Ate([&] { return r.fins.size() == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(r.fins.size(), 2u);
    EXPECT_EQ(maximo->load(), 1);   // the second run began after the first had ended
    EXPECT_FALSE(w.Running());
}

TEST_F(WorkerTest, FalhaDoCorpoChegaComoFimNaoOkEPostsVaoAoReceptor)
{
    worker::BackgroundWorker w("Teste", &receptor);
    std::vector<int> valores;
    w.OnFinished = [this](int id, bool ok, const QString& m) {
        r.fins.push_back({id, ok});
        r.mensagens.push_back(m);
    };
    w.SetBody([&valores](const worker::RunContext& c) {
        for (int i = 1; i <= 3; ++i)
            c.Post([&valores, i] { valores.push_back(i); });
        throw std::runtime_error("falhou");
    });
    w.Start();
    ASSERT_TRUE(Ate([&] { return !r.fins.empty(); }));
    // Checked with no further event pass after the end arrived, so the three posts must have been
    // delivered ahead of it.
    EXPECT_EQ(valores, (std::vector<int>{1, 2, 3}));   // in the order produced, before the end
    EXPECT_FALSE(r.fins[0].second);
    EXPECT_EQ(r.mensagens[0], "falhou");
}

TEST_F(WorkerTest, ReceptorDestruidoDescartaOsPostsEODestrutorEsperaAExecucao)
{
    auto receptor2 = std::make_unique<QObject>();
    // Declared outside the block because the body and OnFinished hold references to it until the
    // worker is gone.
    std::atomic<int> chamadas{0};
    {
        worker::BackgroundWorker w("Teste", receptor2.get());
        w.OnFinished = [&](int, bool, const QString&) { ++chamadas; };
        auto libera = this->libera;
        w.SetBody([libera, &chamadas](const worker::RunContext& c) {
            while (!libera->load() && !c.StopRequested())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            c.Post([&chamadas] { ++chamadas; });
        });
        w.Start();
        // The run is still held in its loop here, so its Post comes only after the receiver is
        // gone.
        receptor2.reset();
        // leaving the scope asks the run to stop and waits for its thread
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(chamadas.load(), 0);
}

TEST_F(WorkerTest, PararTodosPedeParadaATodosOsVivos)
{
    worker::BackgroundWorker a("A", &receptor), b("B", &receptor);
    Liga(a);
    Liga(b);
    a.Start();
    b.Start();
    // libera is never set in this test, so only the stop request can end the two bodies.
    worker::BackgroundWorker::StopAll(5000);
    // A wait of zero gives no extra time: both runs had already ended when StopAll returned.
    EXPECT_TRUE(a.Wait(0));
    EXPECT_TRUE(b.Wait(0));
    ASSERT_TRUE(Ate([&] { return r.fins.size() == 2; }));
}

} // namespace
