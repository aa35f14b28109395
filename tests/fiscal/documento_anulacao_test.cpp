// Annulment through the exported entry the sibling packages call: cancelling (packages, the adjusting
// document for later counts) and making valid again; and the stock-count services.
#include "DocumentoRegras.h"
#include "support/EscolhaNaPesquisa.h"
#include "products/dmCustos.h"
#include <memory>
#include "core/uSessao.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/ScriptedInteraction.h"
#include "shared/uProgresso.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

using Anular = void (*)(const char*, const char*, const char*, const char*, const char*, bool, bool, bool);

// The entry as a sibling package finds it: by its exported name in the loaded module.
Anular EntradaExportada()
{
    // The module must export the name unmangled, and the cast fixes the parameter list unchecked:
    // a change to the entry's parameters has to be repeated in Anular by hand, as the compiler
    // cannot compare them. The result is null when the name is not exported.
    return reinterpret_cast<Anular>(dlsym(RTLD_DEFAULT, "AnularDocumento"));
}

// Annuls a document through the exported entry and checks what is left in the tables. The same
// call works both ways: on a valid document it offers to cancel, on a cancelled one to make it
// valid. The answers are queued on `tela` before the call, in the order the questions come, and
// `pacotes` records the calls to sibling packages so a test can assert that none was made.
class AnulacaoDocumento : public DocumentoRegras {
protected:
    void Anula(int numero, int operacao, const QString& serie = "01", bool modoNFSe = false)
    {
        // Named buffers keep the texts alive while the entry uses the raw pointers. Client 00001
        // and "01" are fixed, so the documents under test must have them.
        const QByteArray n = QByteArray::number(numero), o = QByteArray::number(operacao), s = serie.toUtf8();
        EntradaExportada()(n.constData(), "00001", s.constData(), o.constData(), "01", true, modoNFSe, true);
    }
    QString Estado(int numero = 123)
    {
        // OPERACAOP is 'CA' on a cancelled document; null on a valid one is read as an empty text.
        return Valor(QString("select coalesce(OPERACAOP, '') from ACEM1401 where DOCUMENTO = %1").arg(numero)).toString();
    }
    siblings::Recorder pacotes;
};

TEST_F(AnulacaoDocumento, EntradaExportadaCancelaEValidaDeNovo)
{
    ASSERT_NE(EntradaExportada(), nullptr);
    Operacao(99, "TIPO_OP = 'C'");
    // The count of 10 less the 4 sold leaves 6. Cancelling gives the 4 back, 10 again, and making
    // the document valid takes them out once more.
    Balanco("P1", 10, QDate(2026, 3, 1), QTime(8, 0));
    Abre();
    NovoItem("P1", 4, 10);
    Fiscal().AtualizaEstoqueDocumentoCorrente();   // as the header's save does
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(), 6);
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja cancelar Documento \"123\" ?");
    Anula(123, 1);
    EXPECT_EQ(Estado(), "CA");
    EXPECT_EQ(Valor("select BAIXA from ACEM14IT where DOCUMENTO = 123").toString(), "C");
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(), 10);
    EXPECT_EQ(tela->LastMessage(), "Cancelamento realizado com sucesso!");
    // The state now stored decides the question: the identical call finds 'CA' and offers to make
    // the document valid.
    tela->AnswerQuestion("Sim", "O documento \"123\" está cancelado. Deseja torná-lo válido ?");
    Anula(123, 1);
    EXPECT_EQ(Estado(), "");
    EXPECT_EQ(Valor("select coalesce(BAIXA, '') from ACEM14IT where DOCUMENTO = 123").toString(), "");
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(), 6);
    EXPECT_EQ(tela->LastMessage(), "Validação realizada com sucesso!");
}

TEST_F(AnulacaoDocumento, ChaveEmBrancoRecusadaAntesDeCarregar)
{
    Abre();
    // Closed first so that an inactive dataset at the end proves the refusal came before the
    // document was loaded.
    Fiscal().quMov.Close();
    EntradaExportada()("123", "00001", "", "1", "01", true, false, true);
    EXPECT_EQ(tela->LastMessage(),
              "Nota inválida para anulação.\rUma ou mais chaves da nota está em branco.\rOperação Abortada.");
    EXPECT_FALSE(Fiscal().quMov.Active());
}

TEST_F(AnulacaoDocumento, NFeDenegadaSemChamarOPacote)
{
    Empresa("NFE = 'S'");
    Abre(123, 1, "E1", "MEDENEGADO = 'S'");
    tela->AnswerQuestion("Sim");
    Anula(123, 1, "E1");
    EXPECT_EQ(Estado(), "CA");
    // The company issues NF-e, yet a document marked MEDENEGADO is cancelled locally, without a
    // call to the package.
    EXPECT_TRUE(pacotes.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento").isEmpty());
}

TEST_F(AnulacaoDocumento, ModoNFSeSemChamadaEComAMensagemDoNumero)
{
    Empresa("NFSE = 'S'");
    Abre(123, 1, "S1");
    tela->AnswerQuestion("Sim");
    Anula(123, 1, "S1", true);
    EXPECT_EQ(Estado(), "CA");
    // In this mode the cancellation is recorded here without calling the package, and the message
    // names the NFS-e by its number.
    EXPECT_TRUE(pacotes.CallsOf("Mor3NFS70", "NFSEExecutarProcedimento").isEmpty());
    EXPECT_EQ(tela->LastMessage(), "Cancelamento do NFS-e 123 realizado com sucesso!");
}

TEST_F(AnulacaoDocumento, AcertoDeSaidaComBalancosPosteriores)
{
    Operacao(99, "TIPO_OP = 'C'");
    Abre();
    NovoItem("P1", 4, 10);
    NovoItem("P1", 2, 10);
    NovoItem("P2", 3, 10);
    // These counts are later than the document, the condition for the offer of an adjusting
    // document; P1 and P2 are two counted products, so two items are expected.
    Balanco("P1", 10, QDate(2026, 3, 20), QTime(8, 0));
    Balanco("P2", 10, QDate(2026, 3, 21), QTime(8, 0));
    tela->AnswerQuestion("Sim", "cancelar Documento");
    tela->AnswerQuestion("Sim", "Deseja emitir um documento de Entrada para acerto desses produtos?");
    Anula(123, 1);
    EXPECT_EQ(Estado(), "CA");
    // the items of the adjusting document go in under the progress window, one step per counted product
    QStringList progresso;
    for (const ui::ProgressShown& p : tela->Progress())
        progresso << p.text;
    EXPECT_EQ(progresso.filter("Inserindo itens...").size(), 1) << progresso.join(" | ").toStdString();
    EXPECT_TRUE(progresso.contains("Processando 1º item...")) << progresso.join(" | ").toStdString();
    EXPECT_TRUE(progresso.contains("Processando 2º item...")) << progresso.join(" | ").toStdString();
    EXPECT_FALSE(fmProgresso && fmProgresso->isVisible());
    // The adjusting document, series 'A', is found by DATA_BALANCO, which holds the number of the
    // annulled document.
    const QString acerto = Valor("select DOCUMENTO from ACEM1401 where SERIE_DOC = 'A' and DATA_BALANCO = '123'").toString();
    ASSERT_FALSE(acerto.isEmpty());
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where SERIE = 'A'").toInt(), 2);
    EXPECT_DOUBLE_EQ(Valor("select QUNATIDADEPRODUTO from ACEM14IT where SERIE = 'A' and CODIGOPRODUTO = 'P1'").toDouble(),
                     4);
    EXPECT_EQ(Valor("select COD_OP from ACEM14IT where SERIE = 'A' and CODIGOPRODUTO = 'P2'").toInt(), 5);
    // made valid again, the adjusting document is kept on "Não"
    tela->AnswerQuestion("Sim", "está cancelado");
    // Making the document valid finds the adjusting document and asks about it; "Não" leaves both
    // its items in place.
    tela->AnswerQuestion("Não", "Documento possui um acerto número");
    Anula(123, 1);
    EXPECT_EQ(Estado(), "");
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where SERIE = 'A'").toInt(), 2);
}

// The progress window's stop while the adjusting document's items go in: that document is undone whole (no
// header, no item, no record), the annulment itself stands.
TEST_F(AnulacaoDocumento, PararNoAcertoNaoDeixaDocumentoDeAcertoPelaMetade)
{
    Operacao(99, "TIPO_OP = 'C'");
    Produto("P3", "ESTOQUE = 0");
    Abre();
    for (const char* p : {"P1", "P2", "P3"}) {
        NovoItem(p, 2, 10);
        Balanco(p, 10, QDate(2026, 3, 20), QTime(8, 0));
    }
    tela->AnswerQuestion("Sim", "cancelar Documento");
    tela->AnswerQuestion("Sim", "Deseja emitir um documento de Entrada para acerto desses produtos?");
    // the stock recompute's window first, three times (shown and one move per product each, without a stop),
    // then the adjusting document's: shown, the first product, the second: the stop is seen before the third
    tela->StopProgressAt(3 * 4 + 3);
    Anula(123, 1);
    QList<int> posicoes;
    for (const ui::ProgressShown& p : tela->Progress())
        if (!p.text.startsWith("Aguarde. Atualizando")) {   // the adjusting document's window
            EXPECT_EQ(p.window, "fmProgresso");
            EXPECT_TRUE(p.modal) << p.text.toStdString();
            posicoes << p.position;
        }
    // With 3 × 4 = 12 steps of recompute, the stop at step 15 falls on the third step of the
    // adjusting document's window, hence positions 0, 1 and 2.
    EXPECT_EQ(posicoes, (QList<int>{0, 1, 2}));
    EXPECT_FALSE(fmProgresso && fmProgresso->isVisible());
    EXPECT_EQ(Estado(), "CA") << "the annulment stands";
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where SERIE_DOC = 'A'").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where SERIE = 'A'").toInt(), 0);
    // The log entry belongs to the undone document, so it has to go too.
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Inseriu Documento de Acerto (Anula)'").toInt(), 0);
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8(
        "Documento de acerto cancelado pelo usuário.\rNenhum documento de acerto foi gravado; o documento continua "
        "anulado.")))
        << tela->MessageTexts().join(" | ").toStdString();
    EXPECT_FALSE(dm->EmUnidade());
}

// An item of the adjusting document refused by the database: none of that document stays (before, its header
// and the items before the refused one did), the user reads why, and the annulment stands.
TEST_F(AnulacaoDocumento, ItemRecusadoNoAcertoNaoDeixaOsOutros)
{
    Operacao(99, "TIPO_OP = 'C'");
    Produto("P3", "ESTOQUE = 0");
    Abre();
    for (const char* p : {"P1", "P2", "P3"}) {
        NovoItem(p, 2, 10);
        Balanco(p, 10, QDate(2026, 3, 20), QTime(8, 0));
    }
    // while the clerk reads the question the company comes to write off referenced products, and P2 names one by a
    // code longer than a product's: the database refuses P2's line of the adjusting document
    tela->AnswerQuestion("Sim", "cancelar Documento");
    // The change waits for the second question because the items of the document itself must be
    // stored under the old setting. P2 is the middle product, so P1's line has gone in before the
    // refusal and has to be undone.
    tela->AnswerQuestion("Sim", "Deseja emitir um documento de Entrada para acerto desses produtos?").Meanwhile([&] {
        Executa("update EA set PRBAIXAREFERENTE = 'S'");
        Executa("update ACEC1101 set PRCODIGOALTERNATIVO = 'REFERENTE-LONGO-20', PRQUANTIDADEREFERENTE = 1 "
                "where CODIGO = 'P2'");
    });
    Anula(123, 1);
    EXPECT_EQ(Estado(), "CA") << "the annulment stands";
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where SERIE_DOC = 'A'").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where SERIE = 'A'").toInt(), 0);
    const QStringList mensagens = tela->MessageTexts();
    // Just the start is compared, since the database's own error text follows it.
    EXPECT_TRUE(mensagens.filter(QString::fromUtf8("Documento de acerto não gravado; o documento continua anulado."
                                                   "\rErro: ")).size() == 1)
        << mensagens.join(" | ").toStdString();
    EXPECT_TRUE(mensagens.filter("Documento de acerto inserido com sucesso").isEmpty());
    EXPECT_FALSE(dm->EmUnidade());
}

TEST_F(AnulacaoDocumento, EntradaSemOperacaoDeAcertoAindaCancelada)
{
    Operacao(99, "TIPO_OP = 'C'");
    // Document 300 is an entry, so its adjustment has to be an exit, for which no fitting
    // operation is registered. The adjusting document is given up, and the cancellation still goes
    // through.
    Abre(300, 5);
    NovoItem("P1", 4, 10);
    Balanco("P1", 10, QDate(2026, 3, 20), QTime(8, 0));
    tela->AnswerQuestion("Sim", "cancelar Documento");
    tela->AnswerQuestion("Sim", "Deseja emitir um documento de Saida para acerto");
    Anula(300, 5);
    EXPECT_TRUE(tela->MessageTexts().contains(
        "Não há operação de simples remessa ou outras saídas cadastradas. Operação de Acerto Abortada!"));
    EXPECT_EQ(Estado(300), "CA");
}

// Covers the count services: the general count of a product, price updates from count lines, lines
// for a whole group and the opening count of a new product. The count documents the tests open use
// operation 99 and series 'AC'.
class BalancoDocumento : public DocumentoRegras {
protected:
    void SetUp() override
    {
        DocumentoRegras::SetUp();
        // the costing part, which the count lines' price update reaches, as the program creates it
        dm->AdicionarParte("Custos", std::make_unique<TdmCustos>(*dm));
    }
    siblings::Recorder pacotes;
};

TEST_F(BalancoDocumento, GeralPelaSomaDosLocais)
{
    Operacao(99, "TIPO_OP = 'C'");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('LA', 'LOCAL A', '01')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('LB', 'LOCAL B', '01')");
    // 5 in LA and 3 in LB make the general count of 8. A general line is told by its blank
    // LECODIGO.
    Balanco("P1", 5, QDate(2026, 3, 1), QTime(8, 0), "LA");
    Balanco("P1", 3, QDate(2026, 3, 1), QTime(8, 0), "LB");
    Abre(500, 99, "AC");
    tela->AnswerQuestion("Sim", "Deseja lançar balanço geral do item");
    Fiscal().InserirBalancoItemGeral("P1", {}, 0, true, false, false, false, {});
    EXPECT_DOUBLE_EQ(Valor("select QUNATIDADEPRODUTO from ACEM14IT where DOCUMENTO = 500 and coalesce(LECODIGO, '') = ''").toDouble(),
                     8);
    // "Não" to the replacement keeps the old general line beside the new one
    tela->AnswerQuestion("Sim", "Deseja lançar balanço geral do item");
    tela->AnswerQuestion("Não", "já possui um balanço lançado no estoque geral");
    Fiscal().InserirBalancoItemGeral("P1", {}, 0, true, false, false, false, {});
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 500 and coalesce(LECODIGO, '') = ''").toInt(), 2);
}

// A count line saved through the item rules brings the product's prices from the line as the header's choice says.
TEST_F(BalancoDocumento, LinhaDeBalancoAtualizaPrecosPelaEscolhaDoDocumento)
{
    struct Caso { const char* escolha; double venda, custo, vendaAnterior, custoAnterior; };
    // "A" updates sale price and cost, "V" the sale price alone, an empty choice neither. An
    // updated price moves its old value to the previous column: under "A" the cost goes from 7 to
    // 9 and 7 is kept.
    const Caso casos[] = {{"A", 15, 9, 11, 7}, {"V", 15, 7, 11, 0}, {"", 11, 7, 0, 0}};
    Operacao(99, "TIPO_OP = 'C'");
    int numero = 600;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.escolha);
        // Restores 7 and 11 for each case; otherwise the second would start from the 9 and 15 the
        // first one wrote.
        Executa("update ACEC1101 set PCO_CUSTO = 7, PCO_VENDA = 11, PCO_VDA_ANTERIOR = 0, PRCUSTOANTERIOR = 0"
                " where CODIGO = 'P1'");
        Abre(++numero, 99, "AC", QString("MECOMISSAOPAGO = '%1'").arg(c.escolha));
        NovoItem("P1", 4, 9, {{"PCO_CUSTO", 9}, {"PCO_VENDA", 15}});
        EXPECT_DOUBLE_EQ(Valor("select PCO_VENDA from ACEC1101 where CODIGO = 'P1'").toDouble(), c.venda);
        EXPECT_DOUBLE_EQ(Valor("select PCO_CUSTO from ACEC1101 where CODIGO = 'P1'").toDouble(), c.custo);
        EXPECT_DOUBLE_EQ(Valor("select PCO_VDA_ANTERIOR from ACEC1101 where CODIGO = 'P1'").toDouble(), c.vendaAnterior);
        EXPECT_DOUBLE_EQ(Valor("select PRCUSTOANTERIOR from ACEC1101 where CODIGO = 'P1'").toDouble(), c.custoAnterior);
    }
}

// The group search of the count: the chosen group's products become count lines through the item rules.
TEST_F(BalancoDocumento, ProdutosDoGrupoEscolhidoEntramNaContagem)
{
    Operacao(99, "TIPO_OP = 'C'");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('G1', 'GRUPO UM')");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('G2', 'GRUPO VAZIO')");
    Executa("update ACEC1101 set GRUPO = 'G1' where CODIGO in ('P1', 'P2')");
    Abre(700, 99, "AC");
    auto linhas = [&] {
        // The subselect orders the lines by sequence before their codes are joined, so the
        // expected text also fixes the order of entry.
        return Valor("select list(CODIGOPRODUTO, ',') from (select CODIGOPRODUTO from ACEM14IT where DOCUMENTO = 700"
                     " order by SEQUENCIA)").toString();
    };
    // The steps share one document, so their order matters: the empty group and the cancelled run
    // must leave no line for the third step to find. An empty group still ends with the success
    // message.
    const struct {
        const char* grupo;
        const char* resposta;
        const char* linhas;
        const char* aviso;
    } passos[] = {
        {"G2", "Inserir", "", "Operação efetuada com sucesso!"},
        {"G1", "Cancelar", "", "Operação Cancelada !"},
        {"G1", "Inserir", "P1,P2", "Operação efetuada com sucesso!"},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.grupo + std::string(" ") + p.resposta);
        EscolhaNaPesquisa escolha("CODIGO", p.grupo);
        tela->AnswerQuestion(p.resposta, "Deseja inserir na contagem os produtos vinculados a este grupo?");
        Fiscal().InserirProdutosBalancoPorGrupo();
        EXPECT_TRUE(escolha.Escolhido());
        EXPECT_EQ(linhas(), QString(p.linhas));
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(p.aviso)) << tela->LastMessage().toStdString();
    }
    QString pergunta;
    // Runs through the whole history and keeps the last question, which must open with the group's
    // description rather than its code.
    for (const auto& h : tela->History())
        if (h.kind == ui::PromptKind::Question)
            pergunta = h.text;
    EXPECT_TRUE(pergunta.startsWith("Grupo escolhido: GRUPO UM\r")) << pergunta.toStdString();
}

TEST_F(BalancoDocumento, BalancoInicialDoProdutoNovo)
{
    Empresa("LOCALESTOQUE = 'N'");
    // The product has no count line in series 'AC' yet. The call writes a single one, dated a
    // month before today, and sets bProdutoNovoCorrente.
    Fiscal().VerificaBalancoInicialProduto("P1");
    EXPECT_TRUE(Fiscal().bProdutoNovoCorrente);
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where SERIE = 'AC' and CODIGOPRODUTO = 'P1'").toInt(), 1);
    EXPECT_EQ(Valor("select OBSERVACAO_PRODUTO from ACEM14IT where SERIE = 'AC'").toString(), "Balanço Automático");
    EXPECT_EQ(Valor("select DATA from ACEM14IT where SERIE = 'AC'").toDate(), QDate::currentDate().addMonths(-1));
    // addMonths stops at the end of a shorter month: 31 March gives 28 February. The date above
    // therefore holds on month ends too.
    EXPECT_EQ(QDate(2026, 3, 31).addMonths(-1), QDate(2026, 2, 28));
}

TEST_F(BalancoDocumento, BalancoInicialDeProdutoUnico)
{
    Empresa("LOCALESTOQUE = 'S', PRAPLICACAO = 'C'");
    // 'Ú' marks a unique product: its opening quantity is 1, and the count is dated today, not a
    // month back.
    Executa("update ACEC1101 set PRGERANS = 'Ú', LOCALIZACAO = 'LA' where CODIGO = 'P1'");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('LA', 'LOCAL A', '01')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('LB', 'LOCAL B', '01')");
    Fiscal().VerificaBalancoInicialProduto("P1");
    // One general line and one for each location: quantity 1 in general and in LA, the product's
    // LOCALIZACAO, and 0 in LB.
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where SERIE = 'AC'").toInt(), 3);
    EXPECT_DOUBLE_EQ(Valor("select QUNATIDADEPRODUTO from ACEM14IT where SERIE = 'AC' and coalesce(LECODIGO, '') = ''").toDouble(), 1);
    EXPECT_DOUBLE_EQ(Valor("select QUNATIDADEPRODUTO from ACEM14IT where SERIE = 'AC' and LECODIGO = 'LA'").toDouble(), 1);
    EXPECT_DOUBLE_EQ(Valor("select QUNATIDADEPRODUTO from ACEM14IT where SERIE = 'AC' and LECODIGO = 'LB'").toDouble(), 0);
    EXPECT_EQ(Valor("select DATA from ACEM14IT where SERIE = 'AC' and coalesce(LECODIGO, '') = ''").toDate(), QDate::currentDate());
    const auto chamadas = pacotes.CallsOf("Mor3Out70", "SelecionaNumerosSerie");
    // The size is asserted first, as chamadas[0] below needs an element. The serial number
    // selection is asked for once, with the product at index 1 of the arguments.
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args.value(1).toString(), "P1");
}

} // namespace
