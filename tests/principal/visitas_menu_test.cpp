// The user's road to the sellers' visits: the main window's "Outros > Contatos > &Visitas" opens
// "Relatório de Visitas" (through the auxiliary package's window entry answered by the module), where a visit
// typed and saved shows in the seller's last visits. A screenshot is saved beside the test binary.
#include "principal_fixture.h"
#include "auxiliary/uDmOut.h"
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "partners/uClienteContatoVisita.h"
#include "platform/ui/DBGrid.h"
#include <QAbstractButton>
#include <QCoreApplication>
#include <QPixmap>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace {

QString TipoSQL(const parceiros::CampoDef& c)
{
    switch (c.tipo) {
    case db::FieldType::ftString: return QString("VARCHAR(%1)").arg(c.tamanho);
    case db::FieldType::ftInteger: return "INTEGER";
    case db::FieldType::ftSmallint: return "SMALLINT";
    case db::FieldType::ftFloat: return "DOUBLE PRECISION";
    case db::FieldType::ftDate: return "DATE";
    case db::FieldType::ftTime: return "TIME";
    case db::FieldType::ftMemo: return "BLOB SUB_TYPE 1";
    case db::FieldType::ftBlob: return "BLOB SUB_TYPE 0";
    default: return "TIMESTAMP";
    }
}

class VisitasMenu : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        // the customer, partner and contact columns this round's upgrade steps add, which the template lacks
        const std::pair<const char*, const std::vector<parceiros::CampoDef>*> registros[] = {
            {"AUGC0301", &parceiros::CamposCliente()}, {"AUGC0501", &parceiros::CamposPrestador()},
            {"CADCOM", &parceiros::CamposContato()}, {"RAMO", &parceiros::CamposRamo()},
            {"AUGC03RR", &parceiros::CamposRamoRel()}, {"AUGC3701", &parceiros::CamposAniversariante()}};
        for (const auto& [tabela, campos] : registros)
            for (const parceiros::CampoDef& c : *campos)
                if (!(c.opcoes & (parceiros::Calculado | parceiros::NaoGravado)) &&
                    Valor(QString("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = '%1' and "
                                  "RDB$FIELD_NAME = '%2'")
                              .arg(tabela, QString(c.nome).toUpper()))
                            .toInt() == 0)
                    Executa(QString("alter table %1 add %2 %3").arg(tabela, c.nome, TipoSQL(c)));
        // the parts the program's data module creates at start-up, which this fixture leaves out
        dm->AdicionarParte("Parceiros", std::make_unique<TdmParceiros>(*dm));
        dm->AdicionarParte("Out", std::make_unique<TdmOut>(*dm));
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00001', 'VENDEDOR UM', 'V')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00010', 'CLIENTE DEZ')");
    }
    void TearDown() override
    {
        delete fmClienteContatoVisita;
        fmClienteContatoVisita = nullptr;
        PrincipalTeste::TearDown();
    }
};

TEST_F(VisitasMenu, VisitasAbreORelatorioDeVisitas)
{
    Janela();
    EXPECT_TRUE(Executar("miPrincOutroContatoVisita")) << tela->LastMessage().toStdString();
    ASSERT_NE(fmClienteContatoVisita, nullptr);
    EXPECT_EQ(fmClienteContatoVisita->windowTitle(), "Relatório de Visitas");
    EXPECT_TRUE(fmClienteContatoVisita->isVisible());
    TfmClienteContatoVisita& f = *fmClienteContatoVisita;
    f.findChild<QAbstractButton*>("bbNovo")->click();
    db::Query& v = dmOut->quVisita;
    v.FieldByName("VENDEDOT").SetText("00001");
    v.FieldByName("COD_CLI").SetText("00010");
    v.FieldByName("PESSOA_CONTATO").SetText("JOANA");
    f.findChild<QAbstractButton*>("bbSalvar")->click();
    EXPECT_EQ(Valor("select count(*) from CADCOM where IDORIGEM = 'V' and PESSOA_CONTATO = 'JOANA'").toInt(), 1);
    ui::DBGrid* g = f.findChild<ui::DBGrid*>("dbgdVisitas");
    ASSERT_TRUE(g && g->DataSet());
    EXPECT_EQ(g->DataSet()->RecordCount(), 1) << "the seller's last visits list it";
    f.grab().save(QCoreApplication::applicationDirPath() + "/visitas_menu.png");
}

} // namespace
