/*
 * Two threads insert into one table at the same time, each through its own connection, transaction
 * and prepared query; neither may fail and both must deliver all their rows. The worker id, 0 or
 * 1, is both the row's tag and the index of its error slot.
 */
#include "Schema.h"
#include <thread>
#include <atomic>
#include <exception>
#include <string>
#include <vector>

using namespace dbtest;

TEST_F(DbTest, TwoThreadsEachWithItsConnectionWriteAtOnce)
{
    Exec("create table LOG_THREAD (WORKER integer, N integer)");
    const int rows = 300;
    std::atomic<int> ready = 0;
    std::vector<std::string> failures(2);
    auto worker = [&](int id) {
        try {
            auto conn = T().NewConnection();
            conn->Open();
            db::Transaction tr(conn.get());
            tr.Params = {"read_committed", "rec_version", "nowait"};
            db::Query ins(conn.get(), &tr);
            ins.SetSQLText("insert into LOG_THREAD (WORKER, N) values (:W, :N)");
            ins.Prepare();
            ++ready;
            while (ready < 2)
                std::this_thread::yield();
            for (int n = 0; n < rows; ++n) {
                ins.ParamByName("W").SetAsInteger(id);
                ins.ParamByName("N").SetAsInteger(n);
                ins.ExecSQL();
                // Commits after n = 49, 99 and so on to 299, six times per worker, keeping the
                // transaction usable for the next insert.
                if (n % 50 == 49)
                    tr.CommitRetaining();
            }
            tr.Commit();
            conn->Close();
        } catch (const std::exception& e) {
            // An exception escaping a std::thread ends the process, so its text is kept for the
            // checks after join; separate slots need no lock.
            failures[size_t(id)] = db::ExceptionMessage(e).toStdString();
        }
    };
    std::thread a(worker, 0), b(worker, 1);
    a.join();
    b.join();
    EXPECT_EQ(failures[0], "");
    EXPECT_EQ(failures[1], "");
    EXPECT_EQ(T().Scalar("select count(*) from LOG_THREAD where WORKER = 0").toInt(), rows);
    EXPECT_EQ(T().Scalar("select count(*) from LOG_THREAD where WORKER = 1").toInt(), rows);
}
