#include <gtest/gtest.h>
#include <firebird/Interface.h>

TEST(Firebird, ClientLibraryAnswers)
{
    Firebird::IMaster* master = Firebird::fb_get_master_interface();
    ASSERT_NE(master, nullptr);
    EXPECT_NE(master->getUtilInterface(), nullptr);
}
