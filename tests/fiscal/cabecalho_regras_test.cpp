// The document header's rules around its keys and fields: the coded columns' texts, the operation, customer,
// series and exit-time changes carried to the items and observations and undone when the header is
// cancelled, the typed values' checks, the edit lock, the audit row of a post and the lookups offered to the
// searches and siblings.
#include "DocumentoRegras.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedInteraction.h"
#include "shared/uProgresso.h"
#include <QPushButton>
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Adds a second exit operation to move documents to, and a named window for rules that depend on
// the active one. Most tests change a header field with SetText, the way typed text arrives, and
// then count table rows to see how far the change was carried.
class CabecalhoRegras : public DocumentoRegras {
protected:
    void SetUp() override
    {
        DocumentoRegras::SetUp();
        // Same kind and nature as operation 1, so a move from 1 to 2 changes the key and not the
        // sort of operation.
        Operacao(2, "TIPO_OP = '1', COD_NATUREZA = '5102'");
    }
    void TearDown() override
    {
        // The window is destroyed while the session of the base fixture still stands.
        janela.reset();
        DocumentoRegras::TearDown();
    }
    // Shows an empty form that has nothing but the given name and makes it the active window. A
    // second call destroys the first form.
    void Janela(const QString& nome)
    {
        janela = std::make_unique<ui::Form>(nome);
        janela->show();
        QApplication::setActiveWindow(janela.get());
    }
    // The document of two items, the second dated the day before the header, with one observation.
    void DocumentoDeDoisItens()
    {
        Abre();
        NovoItem("P1", 1, 10);
        NovoItem("P2", 2, 10);
        // The items were posted in the session's transaction. They must be committed before the
        // statements below, which run on another connection and could not find them otherwise.
        dm->IBTransaction1.CommitRetaining();
        // The header is dated 2026-03-10, so a cascade that also matched on the header's date
        // would leave P2 behind.
        Executa("update ACEM14IT set DATA = '2026-03-09' where DOCUMENTO = 123 and CODIGOPRODUTO = 'P2'");
        // The observation's key is the document's key run together: 01, 000123, 01, operation 1,
        // customer 00001. Moving to operation 2 therefore turns 01000123011 into 01000123012, with
        // the customer unchanged at the end.
        Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('01000123011" "00001', 'M', 1,"
                " 'observação')");
        Recarrega();
    }
    int ItensDaOperacao(int operacao)
    {
        return Valor(QString("select count(*) from ACEM14IT where DOCUMENTO = 123 and COD_OP = %1").arg(operacao)).toInt();
    }
    QString Observacao() { return Valor("select OBCODIGO from AUGC70OB where OBID = 'M'").toString(); }
    std::unique_ptr<ui::Form> janela;
};

// ---------------------------------------------------------------- the coded columns' texts
TEST_F(CabecalhoRegras, TextosDasColunasCodificadas)
{
    // The stored code is written by SQL and not through the field, so codes that the field would
    // not offer can be tested as well.
    struct Caso {
        const char* coluna;
        const char* gravado;   // nullptr: null
        const char* serie;
        const char* mostrado;
    };
    // Codes outside a list do not all fall back alike: METIPOCTE 4 shows nothing, METELEENTREGA X
    // shows "Não" and MECOMISSAOPAGO X shows itself. Case matters, as MEMODO d against D shows,
    // and so does the series: MECOMISSAOPAGO N reads "Não" in series 01 but stays N in AC.
    const Caso casos[] = {
        {"MECALCULOAUTOMATICO", nullptr, "01", "Sim"},
        {"MECALCULOAUTOMATICO", "N", "01", "Não"},
        {"MENOTAAVULSA", nullptr, "01", "Não"},
        {"MENOTAAVULSA", "S", "01", "Sim"},
        {"MEFRETEPAGO", nullptr, "01", "Aberto"},
        {"MEFRETEPAGO", "S", "01", "Conta Gerada"},
        {"MECOMISSAOPAGO", "N", "01", "Não"},
        {"MECOMISSAOPAGO", "N", "AC", "N"},
        {"MECOMISSAOPAGO", "X", "01", "X"},
        {"METIPOCTE", "4", "01", ""},
        {"METIPOCTE", "3", "01", "3-CT-e substituto do CT-e anulado"},
        {"MEIMPTPVIATRANSP", "11", "01", ""},
        {"MEIMPTPVIATRANSP", "10", "01", "10 - Entrada / Saída ficta"},
        {"FRETE1_2", "0", "01", ""},
        {"FRETE1_2", "2", "01", "2 - Contratação do Frete por Conta do Destinatário (FOB)"},
        {"MEMODO", "d", "01", ""},
        {"MEMODO", "D", "01", "D - Devolução / Retorno"},
        {"MEFRETEINCLUSO", "P", "01", "Por Conhecimento"},
        {"METELEENTREGA", "B", "01", "Baixado"},
        {"METELEENTREGA", "X", "01", "Não"},
        {"MEINDNATFRT", "9", "01", "9 - Outras"},
        {"MEVENDIDO", "V", "01", "Vendedor"},
        {"MEPRODUTORMODELO", "04", "01", "04 - Produtor"},
        {"MEDENEGADO", "S", "01", "Sim"},
    };
    int numero = 200;
    for (const Caso& c : casos) {
        // The headers stay in the table from one case to the next, so each case takes a fresh
        // number, from 201 up.
        ++numero;
        Abre(numero, 1, c.serie,
             QString("%1 = %2").arg(c.coluna, c.gravado ? "'" + QString::fromUtf8(c.gravado) + "'" : QString("null")));
        EXPECT_EQ(M().FieldByName(c.coluna).DisplayText(), QString::fromUtf8(c.mostrado))
            << c.coluna << " " << (c.gravado ? c.gravado : "null") << " " << c.serie;
    }
    EXPECT_EQ(M().FieldByName("MEDENEGADO").DisplayLabel, "Nota Denegada");
    EXPECT_EQ(M().FieldByName("MEFRETEPAGORED").DisplayLabel, "Redespacho - Situação");
}

TEST_F(CabecalhoRegras, IndicadorDePresencaPeloNumeroAntesDoHifen)
{
    Abre();
    M().Edit();
    M().FieldByName("MEINDPRES").SetText("2 - Operação não Presencial, pela Internet");
    EXPECT_EQ(M().FieldByName("MEINDPRES").AsInteger(), 2);
    // The field holds just the number 2; the full text is rebuilt from it on display.
    EXPECT_EQ(M().FieldByName("MEINDPRES").DisplayText(), "2 - Operação não Presencial, pela Internet");
    // kept as the rule reads it: a bare number has no hyphen before it
    M().FieldByName("MEINDPRES").SetText("2");
    EXPECT_EQ(M().FieldByName("MEINDPRES").AsInteger(), 0);
    M().Cancel();
}

// ---------------------------------------------------------------- key changes
TEST_F(CabecalhoRegras, OperacaoLevadaATodosOsItensEObservacaoEDesfeitaAoCancelar)
{
    DocumentoDeDoisItens();
    M().Edit();
    // The change reaches the tables at once, while the header is still in edit. Cancel therefore
    // cannot just drop unsaved values: it has to write the old operation back to the items and the
    // observation.
    M().FieldByName("OPERACAO_DOC").SetText("2");
    // every item of the document, the one of another date too
    EXPECT_EQ(ItensDaOperacao(2), 2);
    EXPECT_EQ(Observacao(), "01000123012" "00001");
    EXPECT_EQ(I().RecordCount(), 2);
    M().Cancel();
    EXPECT_EQ(ItensDaOperacao(1), 2);
    EXPECT_EQ(ItensDaOperacao(2), 0);
    EXPECT_EQ(Observacao(), "01000123011" "00001");
    EXPECT_EQ(I().RecordCount(), 2);

    // posted: both carry the new operation, and a later cancel undoes nothing
    M().Edit();
    M().FieldByName("OPERACAO_DOC").SetText("2");
    M().Post();
    EXPECT_EQ(ItensDaOperacao(2), 2);
    EXPECT_EQ(Observacao(), "01000123012" "00001");
    // An edit with no change, then cancelled, would bring operation 1 back to the items if the key
    // remembered for undoing outlived the post.
    M().Edit();
    M().Cancel();
    EXPECT_EQ(ItensDaOperacao(2), 2);
    EXPECT_EQ(Valor("select OPERACAO_DOC from ACEM1401 where DOCUMENTO = 123").toInt(), 2);
}

TEST_F(CabecalhoRegras, OperacaoDeImpostoDosItensSegueADoDocumentoQuandoConfirmada)
{
    Empresa("NFBLOQUEARUFOPERACAO = 'P'");
    DocumentoDeDoisItens();
    auto impostos = [this](const char* operacao) {
        return Valor(QString("select count(*) from ACEM14IT where DOCUMENTO = 123 and trim(MEITCFOP) = '%1'").arg(operacao))
            .toInt();
    };
    // Counts questions with exactly this text, its trailing space included, so other prompts
    // raised by the post do not disturb the figure.
    auto perguntou = [this] {
        int n = 0;
        for (const ui::Shown& s : tela->History())
            n += s.kind == ui::PromptKind::Question && s.text == "Tem certeza de que deseja alterar operação dos itens? ";
        return n;
    };
    // NovoItem never sets MEITCFOP, yet both items start with the header's operation 1. The steps
    // below rest on that, hence the assertion that stops the test.
    ASSERT_EQ(impostos("1"), 2);
    // "Não": the items keep the tax operation they had
    M().Edit();
    M().FieldByName("OPERACAO_DOC").SetText("2");
    // The question comes up inside Post, so the answer has to be queued before it.
    tela->AnswerQuestion("Não");
    M().Post();
    EXPECT_EQ(perguntou(), 1);
    EXPECT_EQ(impostos("1"), 2);
    // back to 1 and confirmed: the items whose tax operation was the old one follow
    M().Edit();
    // After the refusal the header stands at 2 and the items' tax operation at 1. Going back to 1
    // makes the two agree again, which the confirmed change needs in order to find the items.
    M().FieldByName("OPERACAO_DOC").SetText("1");
    M().Post();
    // Empties the history, so that the count of 1 below belongs to the last post alone.
    tela->Clear();
    M().Edit();
    M().FieldByName("OPERACAO_DOC").SetText("2");
    tela->AnswerQuestion("Sim");
    M().Post();
    EXPECT_EQ(perguntou(), 1);
    EXPECT_EQ(impostos("2"), 2);
    EXPECT_EQ(I().RecordCount(), 2);
}

TEST_F(CabecalhoRegras, OperacaoQueRepeteUmItemNaoDeixaNadaDaCascata)
{
    DocumentoDeDoisItens();
    // an item already under the new key: the second item's update fails on its primary key
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO,"
            " QUNATIDADEPRODUTO, DATA) values (123, '01', '00001', 2, '01', 2, 'P2', 1, '2026-03-10')");
    M().Edit();
    EXPECT_THROW(M().FieldByName("OPERACAO_DOC").SetText("2"), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith(
        "Não foi possível atualizar Operação. Já existe um documento com esse número, série, cliente e operação.\r"))
        << tela->LastMessage().toStdString();
    // The single row under operation 2 is the one inserted above. A cascade left half done, with
    // P1 moved and P2 refused, would show one item under 1 and two under 2.
    EXPECT_EQ(ItensDaOperacao(1), 2);
    EXPECT_EQ(ItensDaOperacao(2), 1);
    EXPECT_EQ(Observacao(), "01000123011" "00001");
    // The refused value does not stay in the header's field either, so header and items still
    // share one key.
    EXPECT_EQ(M().FieldByName("OPERACAO_DOC").AsInteger(), 1);
    M().Cancel();
}

TEST_F(CabecalhoRegras, NumeroDeSerieLancadoRecusaCadaMudanca)
{
    Empresa("UGNSPORUNIDADE = 'O'");
    DocumentoDeDoisItens();
    // This table holds the document as six digits of text, '000123', where the item table holds
    // the number 123. A row with an unpadded number would not stand for the same document.
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MEDOCUMENTO, MESERIE, OFCODIGO, CLCODIGO, MELOCAL)"
            " values (1, 'NS1', 'P1', '000123', '01', '1', '00001', '01')");
    struct Caso {
        const char* campo;
        const char* valor;
        const char* mensagem;
    };
    for (const Caso& c :
         {Caso{"COD_CLI", "00002",
               "Não é possível alterar cliente, pois já existe lançamentos de número de série\\lote neste documento."},
          Caso{"SERIE_DOC", "02",
               "Não é possível alterar a série, pois já existe lançamentos de número de série\\lote neste documento."},
          Caso{"LOCAL_DOC", "02",
               "Não é possível alterar o local, pois já existe lançamentos de número de série\\lote neste documento."},
          Caso{"OPERACAO_DOC", "2",
               "Não é possível alterar operação, pois já existe lançamentos de número de série\\lote neste documento."}}) {
        M().Edit();
        EXPECT_THROW(M().FieldByName(c.campo).SetText(c.valor), db::EAbort) << c.campo;
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
        // All four key columns are in the condition, so a single item moved in any one of them
        // brings the count below 2.
        EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 123 and COD_OP = 1 and SERIE = '01' and"
                        " COD_CLI = '00001' and MELOCAL = '01'")
                      .toInt(),
                  2)
            << c.campo;
        if (M().State() != db::DataSetState::dsBrowse)
            M().Cancel();
    }
    // the operation's refusal cancels the header's edit
    EXPECT_EQ(M().State(), db::DataSetState::dsBrowse);
}

TEST_F(CabecalhoRegras, ClienteLevaItensETitulosDoDocumento)
{
    Cliente("00002");
    Janela("fmSaida");
    DocumentoDeDoisItens();
    // A receivable of the same document, again under the padded number. It has to follow the
    // customer together with the items, and come back with them on Cancel.
    Executa("insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, CODIGO_FILIAL, SEQUENCIA, CRSERIE, VALOR_DOCUMENTO)"
            " values ('000123', '00001', '01', 1, '01', 30)");
    M().Edit();
    M().FieldByName("COD_CLI").SetText("00002");
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 123 and COD_CLI = '00002'").toInt(), 2);
    EXPECT_EQ(Valor("select CODIGO_CLIENTE from ACRC5001 where NUMERO_DOCUMENTO = '000123'").toString(), "00002");
    M().Cancel();
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 123 and COD_CLI = '00001'").toInt(), 2);
    EXPECT_EQ(Valor("select CODIGO_CLIENTE from ACRC5001 where NUMERO_DOCUMENTO = '000123'").toString(), "00001");
}

TEST_F(CabecalhoRegras, ClienteDeOutroEstadoTrazAOperacaoDeForaDoEstado)
{
    Operacao(102, "TIPO_OP = '1'");
    Operacao(103, "TIPO_OP = '1'");
    Empresa("ESTADO = 'SP'");
    // The two customers carry the same pair of operations and differ in state alone. RJ against
    // the company's SP takes 102 from OFCODIGOFORAESTADO; SP against SP takes 103 from
    // NATUREZA_OPERACAO.
    Cliente("00003", "ESTADO = 'RJ', OFCODIGOFORAESTADO = '102', NATUREZA_OPERACAO = '103'");
    Cliente("00004", "ESTADO = 'SP', OFCODIGOFORAESTADO = '102', NATUREZA_OPERACAO = '103'");
    Janela("fmSaida");
    Abre();
    M().Edit();
    M().FieldByName("COD_CLI").SetText("00003");
    EXPECT_EQ(M().FieldByName("OPERACAO_DOC").AsInteger(), 102);
    M().FieldByName("COD_CLI").SetText("00004");
    EXPECT_EQ(M().FieldByName("OPERACAO_DOC").AsInteger(), 103);
    M().Cancel();
}

TEST_F(CabecalhoRegras, SerieDaOModelo)
{
    Abre();
    M().Edit();
    // Series 01 comes after E1 on purpose of order: the model must be written back from 55 to 01,
    // and a rule that merely left the field alone would fail here.
    for (const auto& [serie, modelo] : {std::pair{"M1", "1B"}, {"E1", "55"}, {"01", "01"}, {"AC", "01"}}) {
        M().FieldByName("SERIE_DOC").SetText(serie);
        EXPECT_EQ(M().FieldByName("MEMODELO").AsString(), modelo) << serie;
    }
    M().Cancel();
}

TEST_F(CabecalhoRegras, HoraDeSaidaDigitadaLevadaAosItens)
{
    DocumentoDeDoisItens();
    M().Edit();
    M().FieldByName("HORA_SAIDA").SetText("8:05");
    EXPECT_EQ(M().FieldByName("HORA_SAIDA").AsString(), "08:05");
    // The items keep the time as a full timestamp on 1899-12-30, day zero of Delphi dates, so 8:05
    // is found as '1899-12-30 08:05:00'.
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 123 and HORAMOVIMENTO = '1899-12-30 08:05:00'")
                  .toInt(),
              2);
    EXPECT_THROW(M().FieldByName("HORA_SAIDA").SetText("25:00"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Hora Inválida");
    // A refused hour leaves the last accepted one in place, not an empty field.
    EXPECT_EQ(M().FieldByName("HORA_SAIDA").AsString(), "08:05");
    M().Cancel();
}

TEST_F(CabecalhoRegras, ValoresDigitadosBaseDeIPIEFrete)
{
    Abre(123, 1, "01", "MEFRETEPAGO = 'S', FRETE = 15");
    M().Edit();
    // The point groups thousands and the comma marks decimals, so the text reads as 1234.567 and
    // is rounded to two places, 1234.57.
    M().FieldByName("RBCIIPI").SetText("1.234,567");
    EXPECT_DOUBLE_EQ(M().FieldByName("RBCIIPI").AsFloat(), 1234.57);
    EXPECT_THROW(M().FieldByName("RBCIIPI").SetText("1,2x"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Valor da Base de IPI Inválido.");
    // Unlike the bad IPI base, this refusal raises no exception: the message is shown and the
    // field stays at 15, so a caller learns of it from the value alone.
    M().FieldByName("FRETE").SetText("20");
    EXPECT_EQ(tela->LastMessage(), "Não é possível alterar valor do frete depois de gerado contas a pagar!");
    EXPECT_DOUBLE_EQ(M().FieldByName("FRETE").AsFloat(), 15);
    M().FieldByName("MEFRETEVALORRED").SetText("7,5");   // its own payable is still open
    EXPECT_DOUBLE_EQ(M().FieldByName("MEFRETEVALORRED").AsFloat(), 7.5);
    M().Cancel();
}

TEST_F(CabecalhoRegras, OperacaoSemChaveDoDocumento)
{
    Abre();
    M().Edit();
    struct Caso {
        const char* campo;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{"DOCUMENTO", "Informe Número do Documento."}, Caso{"SERIE_DOC", "Informe Série."},
                          Caso{"COD_CLI", "Informe Cliente ou Fornecedor."}}) {
        const QString antes = M().FieldByName(c.campo).AsString();
        {
            // the key column emptied without its change rule, as a new header leaves it
            auto mudanca = std::exchange(M().FieldByName(c.campo).OnChange, nullptr);
            // With the handler taken out, emptying the key starts no cascade. It goes back in
            // before OPERACAO_DOC is typed, so that change meets the usual rules.
            M().FieldByName(c.campo).Clear();
            M().FieldByName(c.campo).OnChange = std::move(mudanca);
        }
        EXPECT_THROW(M().FieldByName("OPERACAO_DOC").SetText("2"), db::EAbort) << c.campo;
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
        // The old value returns the same way, silently, so each case lacks exactly one key column:
        // DOCUMENTO is filled again by the time SERIE_DOC is emptied.
        auto mudanca = std::exchange(M().FieldByName(c.campo).OnChange, nullptr);
        M().FieldByName(c.campo).SetAsString(antes);
        M().FieldByName(c.campo).OnChange = std::move(mudanca);
    }
    M().Cancel();
}

// ---------------------------------------------------------------- edit lock and post
TEST_F(CabecalhoRegras, NotaFiscalSoOAdministradorAltera)
{
    Empresa("NFIMPEDIRALTERACAO = 'S'");
    // User and series decide together: COMUM is refused on series 01, may edit series 02, and
    // SYSDBA may edit 01.
    IbUserName = "COMUM";
    Abre();
    EXPECT_THROW(M().Edit(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Apenas Usuário Administrador pode alterar Nota Fiscal.");
    EXPECT_EQ(M().State(), db::DataSetState::dsBrowse);
    Abre(124, 1, "02");
    M().Edit();
    M().Cancel();
    IbUserName = "SYSDBA";
    // Document 124 was loaded in between, so the defaults bring back 123 in series 01, the one
    // refused above.
    Recarrega();
    M().Edit();
    M().Cancel();
}

TEST_F(CabecalhoRegras, GravacaoDeixaORegistroDeAuditoria)
{
    Abre();
    NovoItem("P1", 1, 10);
    M().Edit();
    M().FieldByName("OBSERVACAO_NF").SetAsString("gravado");
    M().Post();
    EXPECT_EQ(Valor("select first 1 ACAO from ARQLOG where TABELA = 'ACEM1401' order by ID_SEQUENCIA desc").toString(),
              "Alterou Dcto:000123 Sér.01");
    // The date is taken from the field's own display text, so the comparison does not depend on a
    // date format.
    EXPECT_EQ(Valor("select first 1 OBSERVACAO from ARQLOG where TABELA = 'ACEM1401' order by ID_SEQUENCIA desc")
                  .toString(),
              " Op.1Dt." + M().FieldByName("DATA").DisplayText() + " E/S: S");
    EXPECT_FALSE(bAtualizarEstoque);
}

// ---------------------------------------------------------------- stock and volumes
TEST_F(CabecalhoRegras, EstoqueRecalculadoComProgresso)
{
    const auto textos = [this] {
        QStringList t;
        for (const ui::ProgressShown& p : tela->Progress())
            t << p.text;
        return t;
    };
    Abre();
    bAtualizarEstoque = true;
    // A document without items still shows the opening message, once, and clears the flag.
    Fiscal().AtualizaEstoqueDocumentoCorrente();
    EXPECT_EQ(textos(), QStringList{"Aguarde. Atualizando Estoque..."});
    EXPECT_FALSE(bAtualizarEstoque);
    // The progress window may not exist yet at this point, hence the null test before asking
    // whether it is visible.
    EXPECT_FALSE(fmProgresso && fmProgresso->isVisible());
    // three products counted at 10 on 01/03 and sold once on 10/03, their figure stale: the stop pressed at the
    // first item is not taken, since each position commits on its own and the ones not reached would stay wrong
    for (const char* p : {"P7", "P8", "P9"}) {
        Produto(p, "ESTOQUE = 99");
        Balanco(p, 10, QDate(2026, 3, 1), QTime(8, 0));
        NovoItem(p, 1, 10);
    }
    // Saving the items may already have corrected the figures. Setting 99 again means that a 9 at
    // the end can come only from the recalculation below.
    Executa("update ACEC1101 set ESTOQUE = 99 where CODIGO in ('P7', 'P8', 'P9')");
    ui::Form entrada("fmEntrada");
    entrada.show();
    QApplication::setActiveWindow(&entrada);
    tela->Clear();
    tela->StopProgressAt(2);
    Fiscal().AtualizaEstoqueDocumentoCorrente();
    // the rules that follow in the save ask which window is active: the one the work ran over, at once
    EXPECT_EQ(QApplication::activeWindow(), &entrada);
    const QList<ui::ProgressShown>& m = tela->Progress();
    // One opening message and one for each of the three items. Had the stop at the second message
    // been obeyed, the list would end early.
    ASSERT_EQ(m.size(), 4) << textos().join("|").toStdString();
    for (const ui::ProgressShown& p : m) {
        EXPECT_EQ(p.window, "fmProgresso");
        EXPECT_TRUE(p.modal) << p.text.toStdString();
        EXPECT_EQ(p.maximum, 3);
    }
    EXPECT_EQ(m.last().position, 3);
    EXPECT_EQ(textos().last(), "Aguarde. Atualizando 3º item...");
    EXPECT_FALSE(fmProgresso && fmProgresso->isVisible());
    EXPECT_TRUE(fmProgresso->btCancelar->isEnabled()) << "the stop given back to the next run";
    EXPECT_EQ(Valor("select list(cast(ESTOQUE as integer), ',') from (select ESTOQUE from ACEC1101 where CODIGO in ('P7', 'P8', 'P9') "
                    "order by CODIGO)").toString(),
              "9,9,9")
        << "every product recomputed: 10 counted less 1 sold";
}

TEST_F(CabecalhoRegras, PrimeiroVolumeNumeroUm)
{
    Abre();
    Fiscal().CarregarVolumesDocumento("000123", "01", "01", "1", "00001");
    Fiscal().quVolumeMov.Append();
    EXPECT_EQ(Fiscal().quVolumeMov.FieldByName("VLCODIGO").AsInteger(), 1);
    EXPECT_EQ(Fiscal().quVolumeMov.FieldByName("MEDOCUMENTO").AsString(), "000123");
    // The first volume is posted so that the next Append finds number 1 taken and goes on to 2.
    Fiscal().quVolumeMov.Post();
    Fiscal().quVolumeMov.Append();
    EXPECT_EQ(Fiscal().quVolumeMov.FieldByName("VLCODIGO").AsInteger(), 2);
    Fiscal().quVolumeMov.Cancel();
}

// ---------------------------------------------------------------- searches and lookups
TEST_F(CabecalhoRegras, SerieFEscondidaDoUsuarioComum)
{
    Empresa("NFOCULTASERIEF = 'A'");
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quPesquisa");
    // The condition is added as "and ...", so the statement needs a where clause to hang it on.
    // The text is inspected and the query is never opened.
    q.SetSQLText("select * from ACEM1401 where 1 = 1");
    IbUserName = "COMUM";
    Fiscal().VerificaVisualizacaoSerieF(q, "SERIE_DOC");
    EXPECT_TRUE(q.SQL.join("\n").trimmed().endsWith("and SERIE_DOC<>'F'")) << q.SQL.join("\n").toStdString();
    IbUserName = "SYSDBA";
    q.SetSQLText("select * from ACEM1401 where 1 = 1");
    Fiscal().VerificaVisualizacaoSerieF(q, "SERIE_DOC");
    EXPECT_EQ(q.SQL.join("\n").trimmed(), "select * from ACEM1401 where 1 = 1");
}

TEST_F(CabecalhoRegras, OperacaoMaisUsadaDoTipo)
{
    Operacao(100, "TIPO_OP = '1'");
    Operacao(101, "TIPO_OP = '1'");
    // Three documents use operation 100 and one uses 101, so 100 wins by use; operation 1, the
    // lowest code, would win if the choice went by number.
    for (int n : {301, 302, 303})
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC) values (%1, '01',"
                        " '01', '00001', 100)")
                    .arg(n));
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC) values (304, '01', '01',"
            " '00001', 101)");
    // operation 1 is of kind "1" too, with no document
    EXPECT_EQ(Fiscal().RetornaOperacaoMaisUsada("1"), "100");
    // With nothing to suggest the answer is an empty text, which callers must expect before
    // turning it into a number.
    EXPECT_EQ(Fiscal().RetornaOperacaoMaisUsada("7"), "");
}

} // namespace
