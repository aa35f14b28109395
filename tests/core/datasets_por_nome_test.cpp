// The data module's datasets by name: its own and those of its parts.
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include <gtest/gtest.h>

namespace {

TEST(DataSetsPorNome, ProprioEDasPartesSemDiferencaDeCaixa)
{
    TdmGlobal dm;
    EXPECT_EQ(dm.DataSetPorNome("quEmpresa"), &dm.quEmpresa);
    EXPECT_EQ(dm.DataSetPorNome("QUEMPRESA"), &dm.quEmpresa);
    EXPECT_EQ(dm.DataSetPorNome("quGrupo"), nullptr);
    db::MemTable grupo("quGrupo"), outro("quGrupo");
    dm.RegistrarDataSet(grupo);
    EXPECT_EQ(dm.DataSetPorNome("qugrupo"), &grupo);
    // only the dataset registered under the name takes it away
    dm.RemoverDataSet(outro);
    EXPECT_EQ(dm.DataSetPorNome("quGrupo"), &grupo);
    dm.RemoverDataSet(grupo);
    EXPECT_EQ(dm.DataSetPorNome("quGrupo"), nullptr);
}

} // namespace
