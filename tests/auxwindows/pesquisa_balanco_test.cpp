// The stock-balance search on a real database: only series "AC" documents, the patterns and the period as
// bound values, the three orders, the chosen document given back.
#include "BancoJanelas.h"
#include "auxwindows/uPesqBal.h"
#include "platform/siblings/Siblings.h"
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace {

// Fills the movement with three "AC" documents and one of series "01", opens the search window on
// them and checks which numbers it lists and gives back. SetUp needs the base's database before it
// can insert rows, and the rows are there before the window is created. Cases set the boxes
// through J(), press btOKClick and read the result with Lista. Document 12 exists in both series,
// so a lost series condition would show up as an extra 000012.
class PesquisaBalanco : public BancoJanelas {
protected:
    void SetUp() override
    {
        BancoJanelas::SetUp();
        Documento(10, "AC", "2024-03-01", "BALANCO MARCO");
        Documento(12, "AC", "2024-03-05", "O'Brien");
        Documento(112, "AC", "2024-03-10", "BALANCO FINAL");
        Documento(12, "01", "2024-03-05", "VENDA");
        fmPesquisaBalanco = new TfmPesquisaBalanco();
        fmPesquisaBalanco->BindGlobal(&fmPesquisaBalanco);
    }
    void TearDown() override
    {
        // The window goes before the base's TearDown, while what the base set up still exists.
        delete fmPesquisaBalanco;
        BancoJanelas::TearDown();
    }
    void Documento(int numero, const char* serie, const char* data, const char* observacao)
    {
        // This insert is built as text, so the quote in O'Brien is doubled to stay inside its SQL
        // literal.
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                        "OBSERVACAO_NF) values (%1, '%2', '01', '00000', '00000', '%3', '%4')")
                    .arg(numero)
                    .arg(serie, data, QString(observacao).replace("'", "''")));
    }
    // Walks the window's own query and pads each number to six digits, so 12 reads as "000012".
    // The cursor is left at the end, so a caller that needs a row must position it again.
    QStringList Lista()
    {
        QStringList r;
        db::Query& q = fmPesquisaBalanco->quConsulta;
        for (q.First(); !q.Eof(); q.Next())
            r << QString::number(q.FieldByName("DOCUMENTO").AsInteger()).rightJustified(6, '0');
        return r;
    }
    TfmPesquisaBalanco& J() { return *fmPesquisaBalanco; }
};

TEST_F(PesquisaBalanco, CaixasVaziasListamOsBalancosDoMaisNovo)
{
    J().btOKClick();
    EXPECT_EQ(Lista(), QStringList({"000112", "000012", "000010"}));
    EXPECT_EQ(J().Painel(1), "Registros Encontrados: 3");
    EXPECT_TRUE(J().Painel(0).startsWith("Total de Registros: "));
}

struct CasoBalanco {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* nome;
    const char* documento;
    // Passed to SetOnde: 0 matches the start of the number, 1 any part of it, 2 its end.
    int onde;
    const char* fim;
    int ordem;
    const char* observacao;
    QStringList esperado;
};
class FiltroBalancoCaso : public PesquisaBalanco, public ::testing::WithParamInterface<CasoBalanco> {};

TEST_P(FiltroBalancoCaso, Filtra)
{
    const CasoBalanco& c = GetParam();
    J().Documento().setText(c.documento);
    J().SetOnde(c.onde);
    J().DataFinal().setText(c.fim);
    J().SetOrdem(c.ordem);
    J().Observacao().setText(QString::fromUtf8(c.observacao));
    J().btOKClick();
    EXPECT_EQ(Lista(), c.esperado);
}

// The number is matched in its six-digit form: "12" at the end finds 000112 and 000012, and
// "00001" at the start finds 000012 and 000010 but not 000112. The final date is inclusive, so
// 05/03/24 keeps document 12 of that very day. Dates rise with the numbers here, so order 2 gives
// the same sequence as order 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, FiltroBalancoCaso,
    ::testing::Values(CasoBalanco{"terminando_com", "12", 2, "", 0, "", {"000112", "000012"}},
                      CasoBalanco{"data_final", "", 1, "05/03/24", 0, "", {"000012", "000010"}},
                      CasoBalanco{"por_data", "", 1, "", 2, "", {"000112", "000012", "000010"}},
                      CasoBalanco{"observacao_com_aspa", "", 1, "", 0, "O'Brien", {"000012"}},
                      CasoBalanco{"comecando_com", "00001", 0, "", 0, "", {"000012", "000010"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(PesquisaBalanco, DataImpossivelEAvisada)
{
    // A good search first, so that the last check can show that the failed one leaves its three
    // rows loaded.
    J().btOKClick();
    J().DataInicial().setText("31/02/24");
    EXPECT_THROW(J().btOKClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Erro na pesquisa. Verifique a validade dos parâmetros");
    EXPECT_EQ(Lista().size(), 3);
}

TEST_F(PesquisaBalanco, AEscolhaDevolveDocumentoEFilial)
{
    QString documento = "X", filial = "Y";
    // SelecionaBalanco blocks in its own event loop, so the clicks are queued beforehand and run
    // once that loop starts. The list is 112, 12, 10, and First plus Next lands on document 12.
    QTimer::singleShot(0, [this] {
        J().btOKClick();
        J().quConsulta.First();
        J().quConsulta.Next();
        J().VisualizarItens();
        EXPECT_TRUE(J().ItensVisiveis());
        J().VisualizarDocumentos();
        J().SelecionarDocumento();
    });
    EXPECT_TRUE(SelecionaBalanco(documento, filial));
    EXPECT_EQ(documento, "000012");
    EXPECT_EQ(filial, "01");
    // closed without choosing: both stay
    QTimer::singleShot(0, [] { fmPesquisaBalanco->Close(); });
    // The arguments travel in a list that the call can write back to, so reading it afterwards
    // shows whether the refused choice touched them.
    QVariantList a{QString("X"), QString("Y")};
    EXPECT_FALSE(siblings::Call("Mor3Out70", "SelecionaBalanco", a).toBool());
    EXPECT_EQ(a.value(0).toString(), "X");
    EXPECT_EQ(a.value(1).toString(), "Y");
}

} // namespace
