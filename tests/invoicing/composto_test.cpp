// An order split into invoices of their own (substitution-tax products, lines whose operation carries
// substitution, services, immune items) inside the run's one unit; and the additional data repeated.
#include "BancoNotaFiscal.h"
#include "platform/db/Errors.h"
#include "treasury/uReceberAcerto.h"
#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>

namespace {

// Runs the invoicing of one order that has to become two invoices, and checks documents, freight,
// instalments and the order's own flags. SetUp builds order 00050 with an ordinary product and a
// substitution one; GeraCom runs it with the answers given, and Notas condenses the resulting
// invoices into one comparable string.
class Composto : public BancoNotaFiscal {
public:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        // A fatal assertion in the base SetUp ends only that function, so without this check the
        // inserts below would run on a half-built database.
        if (HasFatalFailure())
            return;
        Empresa("PRODUTOSPORNOTAFISCAL = 19, ATSEPARARSUBST = 'S'");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_TRIB, ICMS, OFICMSSUBST, OFCUPOMFISCAL, SERVICO, "
                "OFSOMARFRETE, OFCREDITO, BASE_CALC_IPI) values (3, '2', 'VENDA ST', '00', 18, 0, 'N', 'N', 'S', 'N', "
                "'N')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (11, 'A', 'ENTRADA')");
        // Operation 2 refers to operation 3, so the complementary invoice finds its operation
        // without asking the user to choose one.
        Executa("update AFVC0901 set OFCODIGOREFERENTEST = 3 where COD_OP = 2");
        for (const char* p : {"F1", "F2"}) {
            Produto(p);
            Executa(QString("update ACEC1101 set TIPO_SUB_TRIB = 'F' where CODIGO = '%1'").arg(p));
        }
        Pedido("00050");
        // The tests expect this value back as the freight: 10.00 on one invoice, not shared
        // between the two.
        Executa("update AVEC8501 set AUX1 = 10 where NUMERO_PEDIDO = '00050'");
        // P1 is worth 3 x 10.00 = 30.00 and F1 2 x 5.00 = 10.00; with the freight, the
        // substitution part comes to 20.00.
        Item("00050", 1, "P1", 3, 10.00);
        Item("00050", 2, "F1", 2, 5.00);
    }
    // The run on the queued order, "Sim" to its question, then the answers the split asks for.
    bool GeraCom(const QString& numero, const std::function<void()>& respostas)
    {
        // The order is searched first, then the answers are registered in the order the run asks
        // for them, and the click comes last because it asks everything before returning.
        Pesquisa(numero);
        tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Venda");
        respostas();
        try {
            regras->bbGeraNotaClick();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
    QString Notas()
    {
        // Each invoice reads number:operation:total:freight. The inner select fixes the order of
        // the list, and the coalesce is needed because a single null would turn the whole
        // concatenation into null.
        return Valor("select list(DOCUMENTO || ':' || OPERACAO_DOC || ':' || cast(TOTAL_DOC as numeric(9,2)) || ':' || "
                     "cast(coalesce(FRETE, 0) as numeric(9,2)), ' ') from (select * from ACEM1401 order by DOCUMENTO)")
            .toString();
    }
};

TEST_F(Composto, SubstituicaoEmNotaComplementarComFreteEParcelas)
{
    ASSERT_TRUE(GeraCom("00050", [&] { tela->AnswerQuestion("Sim", "Será gerada uma nota fiscal complementar constando itens com substituição tributária."); }));
    // The order's own invoice comes first, under operation 2 and without freight; the
    // complementary one follows under operation 3 with F1's 10.00 plus the whole freight of 10.00.
    EXPECT_EQ(Notas(), "1:2:30.00:0.00 2:3:20.00:10.00");
    // each invoice split once, on the term 01 in two instalments due 30 and 60 days after today: 30.00 / 2 and
    // the complementary 20.00 (its freight included) / 2
    const QString d30 = QDate::currentDate().addDays(30).toString("yyyy-MM-dd");
    const QString d60 = QDate::currentDate().addDays(60).toString("yyyy-MM-dd");
    EXPECT_EQ(Parcelas("000001"), (QStringList{"1:15.00 " + d30, "2:15.00 " + d60}));
    EXPECT_EQ(Parcelas("000002"), (QStringList{"1:10.00 " + d30, "2:10.00 " + d60}));
    EXPECT_EQ(Titulos(), 4);
    // The order keeps its own operation, although its second invoice was issued under operation 3.
    EXPECT_EQ(Valor("select OPERACAO from AVEC8501 where NUMERO_PEDIDO = '00050'").toString(), "2");
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00050'").toString(), "S");
}

TEST_F(Composto, PedidoSoDeSubstituicaoVaiInteiroParaAComplementar)
{
    Pedido("00051");
    Executa("update AVEC8501 set AUX1 = 10 where NUMERO_PEDIDO = '00051'");
    Item("00051", 1, "F1", 2, 5.00);
    Item("00051", 2, "F2", 1, 8.00);
    ASSERT_TRUE(GeraCom("00051", [&] { tela->AnswerQuestion("Sim", "Será gerada uma nota fiscal complementar"); }));
    // With no ordinary product there is no first invoice, so the complementary one takes number 1:
    // 2 x 5.00 + 8.00 + 10.00 of freight = 28.00.
    EXPECT_EQ(Notas(), "1:3:28.00:10.00");
    // the one invoice's 28.00 (its freight included) in two instalments of 14.00
    EXPECT_EQ(Parcelas("000001"), (QStringList{"1:14.00 " + QDate::currentDate().addDays(30).toString("yyyy-MM-dd"),
                                               "2:14.00 " + QDate::currentDate().addDays(60).toString("yyyy-MM-dd")}));
    EXPECT_EQ(Titulos(), 2);
}

TEST_F(Composto, FalhaNaSegundaNotaDesfazOPedidoInteiro)
{
    // the complementary invoice's first line key is taken
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO) values "
            "(2, '01', '00001', 3, '01', 0, 'P9')");
    errosEsperados = 5;
    EXPECT_FALSE(GeraCom("00050", [&] { tela->AnswerQuestion("Sim", "Será gerada uma nota fiscal complementar"); }));
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    // The planted line was inserted without MECHAVE, so this filter leaves it out and counts only
    // lines the run might have left.
    EXPECT_EQ(Conta("select count(*) from ACEM14IT where MECHAVE is not null"), 0);
    EXPECT_EQ(Valor("select OPERACAO from AVEC8501 where NUMERO_PEDIDO = '00050'").toString(), "2");
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00050'").toString(), "N");
    EXPECT_EQ(Conta("select count(*) from AVEC85IT where VEITCONTROLENF = 'S'"), 0);
    EXPECT_EQ(Titulos(), 0);
    // once the key is free the order is invoiced once: two invoices, not three
    Executa("delete from ACEM14IT where CODIGOPRODUTO = 'P9'");
    tela->Clear();
    ASSERT_TRUE(GeraCom("00050", [&] { tela->AnswerQuestion("Sim", "Será gerada uma nota fiscal complementar"); }));
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 2);
}

TEST_F(Composto, OperacaoEscolhidaDeEntradaOuCanceladaNaoGeraNada)
{
    // Without the referred operation the run has to ask for one through the search replaced below.
    Executa("update AFVC0901 set OFCODIGOREFERENTEST = null where COD_OP = 2");
    QList<QStringList> escolhas{{"11", "A"}};
    // The first search returns operation 11, an entry; the list is then empty, so the next search
    // returns false, as if the user had cancelled it.
    regras->PesquisaGeral = [&](int, const QStringList&, QStringList& r) {
        if (escolhas.isEmpty())
            return false;
        r = escolhas.takeFirst();
        return true;
    };
    EXPECT_FALSE(GeraCom("00050", [&] { tela->AnswerQuestion("Sim", "Será gerada uma nota fiscal complementar"); }));
    EXPECT_EQ(tela->LastMessage(), "Operação selecionada não refere-se a saída de mercadoria. Operação abortada.");
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    tela->Clear();
    EXPECT_FALSE(GeraCom("00050", [&] { tela->AnswerQuestion("Sim", "Será gerada uma nota fiscal complementar"); }));
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    tela->Clear();
    // The third way out is refusing the complementary invoice itself. That stops the order
    // altogether, and its ordinary items are not invoiced alone.
    EXPECT_FALSE(GeraCom("00050", [&] { tela->AnswerQuestion("Não", "Será gerada uma nota fiscal complementar"); }));
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00050'").toString(), "N");
}

TEST_F(Composto, SubstituicaoPelaOperacaoDoItem)
{
    Empresa("ATSEPARARSUBST = 'I'");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_TRIB, ICMS, OFICMSSUBST, OFCUPOMFISCAL, SERVICO, "
            "OFSOMARFRETE, OFCREDITO, BASE_CALC_IPI) values (4, '2', 'VENDA ST ITEM', '00', 18, 12, 'N', 'N', 'S', 'N', "
            "'N')");
    // Here the line's own operation, the one with a substitution rate of 12, marks F1 for the
    // split. P1 has none set and stays on the first invoice.
    Executa("update AVEC85IT set VEITCFOP = '4' where NUMERO_PEDIDO = '00050' and CODIGO = 'F1'");
    ASSERT_TRUE(GeraCom("00050", [&] { tela->AnswerQuestion("Sim", "Será gerada uma nota fiscal complementar constando itens com substituição tributária. "
                                "Deseja continuar?"); }));
    // The complementary invoice still goes out under operation 3, which the order's operation
    // refers to, not under the line's operation 4.
    EXPECT_EQ(Notas(), "1:2:30.00:0.00 2:3:20.00:10.00");
}

TEST_F(Composto, AcertoDeContasDepoisDoReceber)
{
    Empresa("NFDADOSRODAPE = 'R'");
    ASSERT_EQ(fmReceberAcerto, nullptr);
    ASSERT_TRUE(GeraCom("00050", [&] { tela->AnswerQuestion("Sim", "Será gerada uma nota fiscal complementar"); }));
    // the settlement on the customer's open titles issued today, opened after both receivables: its search
    // holds the two instalments of each invoice
    ASSERT_NE(fmReceberAcerto, nullptr);
    EXPECT_EQ(fmReceberAcerto->quPesquisa.RecordCount(), 4);
    const QString hoje = QDate::currentDate().toString("dd/MM/yy");
    QStringList campos;
    for (const char* nome : {"edClienteIni", "edClienteFim", "edEmissaoIni", "edEmissaoFim"})
        campos << fmReceberAcerto->findChild<QLineEdit*>(nome)->text();
    // Both ends of each range are equal, which narrows the search to this customer and to today's
    // issues.
    EXPECT_EQ(campos, (QStringList{"00001", "00001", hoje, hoje}));
    fmReceberAcerto->Close();
    // Qt carries out deferred deletions from its event loop, which the test body doesn't run, so
    // they are forced here and the closed form doesn't linger into later tests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Composto, RepetirDadosAdicionais)
{
    ASSERT_TRUE(GeraCom("00050", [&] { tela->AnswerQuestion("Sim", "Será gerada uma nota fiscal complementar"); }));
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00005', 'TRANSP X', 'T')");
    Executa("update ACEM1401 set TRANSPORTADORA = '00005', OBSERVACAO_NF = 'FRAGIL', COD_MENSAGEM = 3, FRETE1_2 = '1', "
            "DATA_BALANCO = 'ABC1234', ESPECIE = 'CAIXA', MARCA = 'M1', VOLUME = '10', PESO_BRUTO = 12.5, PESO_LIQ = 11, "
            "QTDE_ANTERIOR_BALANCO = 77 where DOCUMENTO = 1");
    // The copied columns are joined into one text, so a single null among them makes the whole
    // result null.
    const char* colunas = "select TRANSPORTADORA || OBSERVACAO_NF || COD_MENSAGEM || FRETE1_2 || DATA_BALANCO || ESPECIE "
                          "|| MARCA || VOLUME || cast(PESO_BRUTO as numeric(9,2)) || cast(PESO_LIQ as numeric(9,2)) || "
                          "cast(QTDE_ANTERIOR_BALANCO as integer) from ACEM1401 where DOCUMENTO = ";
    // Both invoices are selected as the batch, and the first one is the source that the command
    // repeats over the other.
    regras->NFSelecionaLote("000001", "000002", "01", {}, {});
    const QVariant antes = Valor(QString(colunas) + "2");
    tela->AnswerQuestion("Não", "Tem certeza de que deseja repetir dados adicionais");
    regras->miRepetirClick();
    // Answering no must leave the second invoice exactly as it was.
    EXPECT_EQ(Valor(QString(colunas) + "2"), antes);
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja repetir dados adicionais");
    regras->miRepetirClick();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    EXPECT_EQ(Valor(QString(colunas) + "2").toString(), Valor(QString(colunas) + "1").toString());
    // Two nulls would also compare equal above, so this checks that the source text is really
    // there: 00005, FRAGIL, message 3, freight 1, ABC1234, CAIXA, M1.
    EXPECT_TRUE(Valor(QString(colunas) + "1").toString().startsWith("00005FRAGIL31ABC1234CAIXAM1"));
}

} // namespace
