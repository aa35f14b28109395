// The stock analysis by location and the serial-number actions.
#include "BancoCatalogo.h"
#include "catalogue/uNumeroSerieMvto.h"
#include "catalogue/uProdutoRelatorioAnaliseLocal.h"
#include "platform/db/db.h"
#include "products/uDmUG.h"

namespace {

class CasosCatalogo : public BancoCatalogo {
protected:
    void TearDown() override
    {
        delete fmNumeroSerieMvto;
        fmNumeroSerieMvto = nullptr;
        BancoCatalogo::TearDown();
    }
    void Posicao(const QString& produto, const QString& local, double quantidade)
    {
        Executa(QString("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('%1', '%2', %3, 0)")
                    .arg(produto, local)
                    .arg(quantidade));
    }
};

// Location quantities and their totals (cost x quantity to four decimals); the totals count every product, also
// those the comparison leaves out.
TEST_F(CasosCatalogo, AnaliseLocalTotaisPorLocal)
{
    Empresa("PRSALVARPOSICAO = 'S'");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO) values ('001', 'Loja')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO) values ('002', 'Deposito')");
    Produto("A1", "Produto A", "PCO_CUSTO, ESTOQUE, PRATIVO", "2.5, 10, 'S'");
    Produto("B1", "Produto B", "PCO_CUSTO, ESTOQUE, PRATIVO", "1.3333, 3, 'S'");
    Posicao("A1", "001", 4);
    Posicao("A1", "002", 6);
    Posicao("B1", "001", 3);
    FiltroAnaliseLocal f;
    f.porLocal = true;
    f.posicao = ">0";
    f.locais = {"001", "002", "", "", "", ""};
    ResultadoAnaliseLocal r = GerarAnaliseLocal(f);
    ASSERT_EQ(r.linhas.size(), 2u);
    EXPECT_DOUBLE_EQ(r.totalQuantidade[0], 7);        // 4 + 3
    EXPECT_DOUBLE_EQ(r.totalQuantidade[1], 6);
    EXPECT_NEAR(r.totalCusto[0], 13.9999, 1e-9);       // 2,5 x 4 = 10 + 1,3333 x 3 = 3,9999
    EXPECT_NEAR(r.totalCusto[1], 15, 1e-9);            // 2,5 x 6
    for (const LinhaAnaliseLocal& l : r.linhas)
        if (l.codigo == "B1") {
            EXPECT_DOUBLE_EQ(l.quantidades[0], 3);
            EXPECT_DOUBLE_EQ(l.quantidades[1], 0);
            EXPECT_EQ(l.Celula(0), "3");
            EXPECT_TRUE(l.ultimaCompra.trimmed().isEmpty()) << "never bought";
        }

    f.posicao = "< 0";   // no quantity below 0: no line, the totals as before
    r = GerarAnaliseLocal(f);
    EXPECT_TRUE(r.linhas.empty());
    EXPECT_DOUBLE_EQ(r.totalQuantidade[0], 7);
    EXPECT_NEAR(r.totalCusto[0], 13.9999, 1e-9);

    f.posicao = "=0";    // the unconfigured columns count as 0: every line
    EXPECT_EQ(GerarAnaliseLocal(f).linhas.size(), 2u);
}

// The grid rules: a new grid needs its description and starts active with the type; items without order are
// numbered after the grid's largest.
TEST_F(CasosCatalogo, GradeEItens)
{
    Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (1, 'COR', 1)");
    for (int c : {11, 12, 13})
        Executa(QString("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, CARTIPO, TPCODIGO, CARNUMERO, CARORDEM) "
                        "values (%1, 'C%1', 'COR', 1, '%1', 1)").arg(c));
    db::Query& g = DmUG->QuGrade;
    g.Tag = 1;
    DmUG->AbreGrade(-1, 1);
    g.Append();
    g.FieldByName("GRSIGLA").SetAsString("OUT");
    EXPECT_ANY_THROW(g.Post());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Descrição não informada."));
    g.FieldByName("GRDESCRICAO").SetAsString("Cores de verao");
    g.Post();
    EXPECT_EQ(Valor("select GRATIVO || '|' || TPCODIGO from AUGC11GR").toString(), "S|1");
    const int grade = Valor("select GRCODIGO from AUGC11GR").toInt();

    DmUG->AbreGrade(grade, 1);
    DmUG->AbreItemGrade(grade);
    db::Query& it = DmUG->QuGradeItem;
    for (const auto& [car, ordem] : {std::pair{11, 0}, {12, 5}, {13, 0}}) {
        it.Append();
        it.FieldByName("CARCODIGO").SetAsInteger(car);
        if (ordem)
            it.FieldByName("GRITORDEM").SetAsInteger(ordem);
        it.Post();
    }
    EXPECT_EQ(Coluna("select CARCODIGO || ':' || GRITORDEM || ':' || GRITATIVO from AUGC11GRIT order by GRITORDEM")
                  .join(" "),
              "11:1:S 12:5:S 13:6:S");   // none: 0 + 1; typed 5 kept; then 5 + 1
}

class CasosNumeroSerie : public CasosCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        Produto("P1", "Produto serie");
        // two movements of serial A, one of serial B
        Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS, VECODIGO, OPCODIGO) values "
                "(1, 'A', 'P1', 'D', '00007', 3)");
        Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS, VECODIGO, OPCODIGO) values "
                "(2, 'A', 'P1', 'D', '00007', 3)");
        Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS) values (3, 'B', 'P1', 'D')");
    }
    void SetUp() override
    {
        CasosCatalogo::SetUp();
        fmNumeroSerieMvto = new TfmNumeroSerieMvto();
    }
    // The window's search on the product, its first row (serial A) current.
    TfmNumeroSerieMvto& Janela()
    {
        fmNumeroSerieMvto->CarregaPesquisa("P1");
        fmNumeroSerieMvto->Mvto().First();
        return *fmNumeroSerieMvto;
    }
};

TEST_F(CasosNumeroSerie, RecusasDaReserva)
{
    // a blank reason: nothing changes
    tela->AnswerQuestion("Sim").AnswerText("  ");
    EXPECT_ANY_THROW(Janela().miReservarClick());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Aviso: operação abortada.\rMotivo da Reserva não informado!"));
    EXPECT_EQ(Valor("select count(*) from AUGC50NS where NSSTATUS <> 'D'").toInt(), 0);

    // a release of a unit not reserved
    tela->Clear();
    EXPECT_ANY_THROW(Janela().miLiberarReservaClick());
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Aviso: operação abortada.\rNúmero de Série não possui Status Reservado."));
}

// Making a unit available clears what held it on every row of the serial; a unit in a contract is refused.
TEST_F(CasosNumeroSerie, Disponibilizar)
{
    Executa("update AUGC50NS set NSSTATUS = 'I', OCCODIGO = 4, AOCODIGO = 5 where NSNUMERO = 'A'");
    tela->AnswerQuestion("Sim", QString::fromUtf8("Deseja Disponibilizar o Número de Série \"A\" selecionado?"));
    Janela().Disponibilizar1Click();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Coluna("select NSSTATUS || ':' || coalesce(VECODIGO, '') || ':' || OCCODIGO || ':' || OPCODIGO || ':' || "
                     "AOCODIGO || ':' || ACCODIGO from AUGC50NS where NSNUMERO = 'A' order by NSCODIGO").join(" "),
              "D::0:0:0:0 D::0:0:0:0");

    Executa("update AUGC50NS set NSSTATUS = 'I', ACCODIGO = 12 where NSNUMERO = 'A'");
    tela->Clear();
    EXPECT_ANY_THROW(Janela().Disponibilizar1Click());
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Aviso: operação abortada.\rEquipamento se encontra no Contrato \"12\"."));
    EXPECT_EQ(Valor("select count(*) from AUGC50NS where NSSTATUS = 'I'").toInt(), 2);
}

}  // namespace
