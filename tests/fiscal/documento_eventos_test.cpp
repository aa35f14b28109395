// The header's events as a clerk meets them: what a change of series, exit time, IPI base, freight or
// operation does to the header and its items, the guards before an edit, and the deletion of a document with
// what goes with it (passwords, the electronic package's veto, references, electronic records, cash).
#include "DocumentoRegras.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "platform/siblings/Siblings.h"
#include <QDateTime>
#include <QString>

namespace eventos_documento {

class EventosCabecalho : public DocumentoRegras {
protected:
    void TearDown() override
    {
        IbUserName = "SYSDBA";
        siblings::UnregisterAll();
        DocumentoRegras::TearDown();
    }
    QString Mensagens() const { return tela->MessageTexts().join(" | "); }
    // A cheap hash of the company's kind (the stored form of every password).
    static QString Hash(const QString& senha) { return os::HashPassword(senha, 1000); }
};

// ---- series: the fiscal model follows the series typed while editing
struct CasoModelo {
    const char* nome;
    const char* serie;
    const char* modelo;
};
class ModeloPelaSerie : public EventosCabecalho, public ::testing::WithParamInterface<CasoModelo> {};

TEST_P(ModeloPelaSerie, SegueASerieDigitada)
{
    const auto& c = GetParam();
    Abre(123, 1, "02", "MEMODELO = 'XX'");
    M().Edit();
    M().FieldByName("SERIE_DOC").SetAsString(c.serie);
    EXPECT_EQ(M().FieldByName("MEMODELO").AsString(), c.modelo);
}
INSTANTIATE_TEST_SUITE_P(Casos, ModeloPelaSerie,
                         ::testing::Values(CasoModelo{"E1_nfe", "E1", "55"}, CasoModelo{"serie01", "01", "01"},
                                           CasoModelo{"serie1", "1", "01"}, CasoModelo{"M1", "M1", "1B"},
                                           CasoModelo{"AC_fica", "AC", "XX"}),
                         [](const auto& i) { return std::string(i.param.nome); });

// ---- the IPI base typed with thousands separators is kept without them, to the cent
TEST_F(EventosCabecalho, BaseIPIDigitadaSemMilharEArredondada)
{
    Abre();
    M().Edit();
    M().FieldByName("RBCIIPI").SetText("1.234,567");   // 1234,567 -> 1234,57
    EXPECT_DOUBLE_EQ(M().FieldByName("RBCIIPI").AsFloat(), 1234.57);
    EXPECT_THROW(M().FieldByName("RBCIIPI").SetText("doze"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Valor da Base de IPI Inválido.");
    EXPECT_DOUBLE_EQ(M().FieldByName("RBCIIPI").AsFloat(), 1234.57);
}

// ---- exit time: stored "HH:MM"; the items take it on 30/12/1899
TEST_F(EventosCabecalho, HoraDeSaidaGuardadaEPassadaAosItens)
{
    Abre();
    NovoItem("P1", 1, 10);
    M().Edit();
    M().FieldByName("HORA_SAIDA").SetText("14:20");
    EXPECT_EQ(M().FieldByName("HORA_SAIDA").AsString(), "14:20");
    EXPECT_EQ(ItemGravado(1, "HORAMOVIMENTO").toDateTime(), QDateTime(QDate(1899, 12, 30), QTime(14, 20)));
    EXPECT_THROW(M().FieldByName("HORA_SAIDA").SetText("25:70"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Hora Inválida");
    EXPECT_EQ(M().FieldByName("HORA_SAIDA").AsString(), "14:20");
}

// ---- freight typed after its payable was generated keeps the old value, with a notice (no abort)
struct CasoFrete {
    const char* nome;
    const char* campo;
    const char* marca;   // the payable mark that guards it
};
class FreteComPagar : public EventosCabecalho, public ::testing::WithParamInterface<CasoFrete> {};

TEST_P(FreteComPagar, ValorAntigoFicaComAviso)
{
    const auto& c = GetParam();
    Abre(123, 1, "01", QString("%1 = 7, %2 = 'S'").arg(c.campo, c.marca));
    M().Edit();
    M().FieldByName(c.campo).SetText("20");
    EXPECT_DOUBLE_EQ(M().FieldByName(c.campo).AsFloat(), 7);
    EXPECT_EQ(tela->LastMessage(), "Não é possível alterar valor do frete depois de gerado contas a pagar!");
    // without the payable the value is taken
    M().FieldByName(c.marca).SetAsString("N");
    M().FieldByName(c.campo).SetText("20");
    EXPECT_DOUBLE_EQ(M().FieldByName(c.campo).AsFloat(), 20);
}
INSTANTIATE_TEST_SUITE_P(Casos, FreteComPagar,
                         ::testing::Values(CasoFrete{"frete", "FRETE", "MEFRETEPAGO"},
                                           CasoFrete{"frete_pago", "MEVALORFRETEPAGO", "MEFRETEPAGO"},
                                           CasoFrete{"redespacho", "MEFRETEVALORRED", "MEFRETEPAGORED"}),
                         [](const auto& i) { return std::string(i.param.nome); });

// ---- operation: the items follow a new operation, unless lots or serials are recorded for the document
TEST_F(EventosCabecalho, OperacaoNovaPassaAosItens)
{
    Operacao(3, "TIPO_OP = '1', COD_NATUREZA = '5405'");
    Abre();
    NovoItem("P1", 1, 10);
    M().Edit();
    M().FieldByName("OPERACAO_DOC").SetAsString("3");
    EXPECT_EQ(Valor("select COD_OP from ACEM14IT where DOCUMENTO = 123").toInt(), 3);   // committed at once
}

TEST_F(EventosCabecalho, NumeroDeSerieLancadoImpedeTrocaDaChave)
{
    Operacao(3, "TIPO_OP = '1', COD_NATUREZA = '5405'");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values (123, '01', "
            "'02', '00001', 1, '2026-03-10')");   // the branch the change would move to is taken
    Empresa("UGNSPORUNIDADE = 'O'");   // lots and serials are looked for under "L" and "O"
    Abre();
    NovoItem("P1", 1, 10);
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MEDOCUMENTO, MESERIE, OFCODIGO, CLCODIGO, MELOCAL, "
            "NSSTATUS) values (1, 'NS1', 'P1', '000123', '01', '1', '00001', '01', 'I')");
    M().Edit();
    EXPECT_THROW(M().FieldByName("OPERACAO_DOC").SetAsString("3"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              "Não é possível alterar operação, pois já existe lançamentos de número de série\\lote neste documento.");
    EXPECT_NE(M().State(), db::DataSetState::dsEdit);   // the header edit is cancelled
    EXPECT_EQ(Valor("select COD_OP from ACEM14IT where DOCUMENTO = 123").toInt(), 1);
}

// ---- a missing key stops the operation typed (not on a stock count)
TEST_F(EventosCabecalho, OperacaoSemClienteRecusada)
{
    Abre();
    M().Edit();
    M().FieldByName("COD_CLI").Clear();
    EXPECT_THROW(M().FieldByName("OPERACAO_DOC").SetAsString("5"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Informe Cliente ou Fornecedor.");
}

// ---- before edit: an invoice under NFIMPEDIRALTERACAO "S" only for a master user
TEST_F(EventosCabecalho, NotaFiscalSoOMestreAltera)
{
    Empresa("NFIMPEDIRALTERACAO = 'S'");
    Abre(123, 1, "E1");
    IbUserName = "CAIXA";
    EXPECT_THROW(M().Edit(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Apenas Usuário Administrador pode alterar Nota Fiscal.");
    Abre(124, 1, "02");   // another series is edited by anyone
    EXPECT_NO_THROW(M().Edit());
    M().Cancel();
    IbUserName = "SYSDBA";
    Abre(125, 1, "01");
    EXPECT_NO_THROW(M().Edit());
    M().Cancel();
}

// ---- after post: the audit row of the change
TEST_F(EventosCabecalho, GravacaoDeixaLinhaDeAuditoria)
{
    Abre();
    M().Edit();
    M().FieldByName("OBSERVACAO_NF").SetAsString("ENTREGA");
    M().Post();
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Alterou Dcto:000123 Sér.01' and TABELA = 'ACEM1401'")
                  .toInt(),
              1)
        << Valor("select list(TABELA || ':' || ACAO, ' | ') from ARQLOG").toString().toStdString();
    const QString obs = Valor("select OBSERVACAO from ARQLOG where TABELA = 'ACEM1401'").toString();
    EXPECT_TRUE(obs.startsWith(" Op.1Dt.")) << obs.toStdString();
    EXPECT_TRUE(obs.endsWith(" E/S: S")) << obs.toStdString();
}

// ---- series F hidden from a user who is not a master user
TEST_F(EventosCabecalho, SerieFSoParaOMestre)
{
    Empresa("NFOCULTASERIEF = 'A'");
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quSerieF");
    q.SetSQLText("select DOCUMENTO from ACEM1401 where 1 = 1");
    Fiscal().VerificaVisualizacaoSerieF(q, "SERIE_DOC");
    EXPECT_FALSE(q.SQLText().contains("<>'F'")) << q.SQLText().toStdString();
    IbUserName = "CAIXA";
    Fiscal().VerificaVisualizacaoSerieF(q, "SERIE_DOC");
    EXPECT_TRUE(q.SQLText().contains("and SERIE_DOC<>'F'")) << q.SQLText().toStdString();
}

TEST_F(EventosCabecalho, OperacaoMaisUsadaDoTipo)
{
    Operacao(3, "TIPO_OP = '1'");
    for (int d : {201, 202})
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values (%1, "
                        "'01', '01', '00001', 3, '2026-03-10')").arg(d));
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values (203, '01', "
            "'01', '00001', 1, '2026-03-10')");
    EXPECT_EQ(Fiscal().RetornaOperacaoMaisUsada("1"), "3");   // two of operation 3, one of operation 1
    EXPECT_EQ(Fiscal().RetornaOperacaoMaisUsada("7"), "");
}

// ======================================================================== deletion
class ExclusaoComVinculos : public EventosCabecalho {
protected:
    void Eletronico(int seq, const QString& serie, const QString& autorizado, const QString& situacao,
                    int motivo = 0, int documento = 123)
    {
        Executa(QString("insert into ACEM14NE (NESEQUENCIA, MEDOCUMENTO, MESERIE, MEFILIAL, CLCODIGO, OFCODIGO, "
                        "NECODIGOMOTIVO, NEAUTORIZADO, NESITUACAO, NEDATA) values (%1, '%2', '%3', '01', '00001', '1', "
                        "%4, %5, %6, '2026-03-10')")
                    .arg(seq)
                    .arg(documento, 6, 10, QChar('0'))
                    .arg(serie)
                    .arg(motivo)
                    .arg(autorizado.isEmpty() ? "null" : "'" + autorizado + "'")
                    .arg(situacao.isEmpty() ? "null" : "'" + situacao + "'"));
    }
    int Cabecalhos(int documento = 123)
    {
        return Valor(QString("select count(*) from ACEM1401 where DOCUMENTO = %1").arg(documento)).toInt();
    }
};

// A document without items still loses its electronic records, its cash and its references.
TEST_F(ExclusaoComVinculos, SemItensLevaRegistrosCaixaEVinculos)
{
    Abre();
    Eletronico(1, "01", "", "");
    Executa("insert into ACXM80MV (MVCODIGO, MVFILIAL, MVCAIXA, DOCUMENTO, COD_CLI, SERIE_DOC, OPERACAO_DOC, LOCAL_DOC) values (1, "
            "'01', 1, '000123', '00001', '01', '1', '01')");
    Executa("insert into ACEM14REF (REFCODIGO, REFODOCUMENTO, REFOCOD_CLI, REFOSERIE_DOC, REFOOPERACAO_DOC, "
            "REFOLOCAL_DOC, REFODATA, REFDDOCUMENTO) values (1, '000123', '00001', '01', '1', '01', '2026-03-10', "
            "'000900')");
    Executa("insert into ACEM14REF (REFCODIGO, REFDDOCUMENTO, REFDCOD_CLI, REFDSERIE_DOC, REFDOPERACAO_DOC, "
            "REFDLOCAL_DOC, REFDDATA, REFODOCUMENTO) values (2, '000123', '00001', '01', '1', '01', '2026-03-10', "
            "'000901')");
    M().Delete();
    EXPECT_EQ(Cabecalhos(), 0);
    EXPECT_EQ(Valor("select count(*) from ACEM14NE").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACXM80MV").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACEM14REF").toInt(), 0);
}

// The items go, and their product's position is recomputed without them.
TEST_F(ExclusaoComVinculos, ItensSaemEEstoqueRecalculado)
{
    Empresa("PRSALVARPOSICAO = 'N'");
    Balanco("P1", 10, QDate(2026, 3, 1), QTime(8, 0));
    Abre();
    NovoItem("P1", 3, 10);
    Fiscal().PosicaoEstoque("P1");
    ASSERT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(), 7);   // 10 - 3
    M().Delete();
    EXPECT_EQ(Cabecalhos(), 0);
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 123").toInt(), 0);
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(), 10);
}

// The deletion password of the document's kind: a wrong one keeps the document.
struct CasoSenha {
    const char* nome;
    const char* parametro;
    const char* entradaSaida;   // "" = neither
    const char* serie;
    const char* titulo;
};
class SenhaExclusao : public ExclusaoComVinculos, public ::testing::WithParamInterface<CasoSenha> {};

TEST_P(SenhaExclusao, PedeASenhaDoTipo)
{
    const auto& c = GetParam();
    Empresa(QString("%1 = '%2'").arg(c.parametro, Hash("segredo")));
    Abre(123, 1, c.serie, QString("ENTRADA_SAIDA = %1").arg(*c.entradaSaida ? QString("'%1'").arg(c.entradaSaida)
                                                                            : QString("null")));
    tela->AnswerPassword("errada");
    EXPECT_THROW(M().Delete(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Senha inválida.");
    EXPECT_EQ(Cabecalhos(), 1);
    ASSERT_FALSE(tela->History().isEmpty());
    bool pediu = false;
    for (const auto& s : tela->History())
        if (s.kind == ui::PromptKind::Password) {
            pediu = true;
            EXPECT_EQ(s.title, c.titulo);
            EXPECT_EQ(s.text, "Informe a senha de segurança:");
        }
    EXPECT_TRUE(pediu);
    tela->Clear();
    Recarrega(123, 1, c.serie);
    tela->AnswerPassword("segredo");
    M().Delete();
    EXPECT_EQ(Cabecalhos(), 0);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, SenhaExclusao,
    ::testing::Values(CasoSenha{"saida", "SENHAEXCLUSAOSAIDA", "S", "01", "Senha de Exclusão de Movimento de Estoque"},
                      CasoSenha{"saida_serie_AC", "SENHAEXCLUSAOSAIDA", "S", "AC",
                                "Senha de Exclusão de Movimento de Estoque"},
                      CasoSenha{"entrada", "SENHAEXCLUSAOENTRADA", "E", "01",
                                "Senha de Exclusão de Movimento de Estoque"},
                      CasoSenha{"balanco", "SENHAEXCLUSAOBALANCO", "", "AC", "Senha de Exclusão de Balanço de Estoque"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ExclusaoComVinculos, SemSenhaGravadaExcluiSemPerguntar)
{
    Empresa("SENHAEXCLUSAOSAIDA = null");
    Abre();
    M().Delete();
    EXPECT_EQ(Cabecalhos(), 0);
    EXPECT_TRUE(tela->History().isEmpty());
}

// The NF-e package answering "B" keeps the document and everything that goes with it.
TEST_F(ExclusaoComVinculos, PacoteNFeVetaExclusao)
{
    Empresa("NFE = 'S'");
    QStringList acoes;
    siblings::Register("Mor3NFe70", "NFEExecutarProcedimento", [&](QVariantList& a) {
        acoes << a.value(0).toString();
        if (a.size() > 4)
            a[4] = "B";   // the package answers in its var argument
        return QVariant();
    });
    Abre(123, 1, "E1");
    Eletronico(1, "E1", "", "");
    EXPECT_THROW(M().Delete(), db::EAbort);
    EXPECT_EQ(acoes, QStringList{"D"});
    EXPECT_EQ(Cabecalhos(), 1);
    EXPECT_EQ(Valor("select count(*) from ACEM14NE").toInt(), 1);
}

// The originating order: asked before it is reopened, not asked under NFTRANSFERENCIA "O".
TEST_F(ExclusaoComVinculos, PedidoDeOrigemReabertoConformeResposta)
{
    QStringList reabertos;
    Fiscal().AbreSituacaoPedidoVenda = [&](const QString& p, const QString&, const QString&, const QString&,
                                           const QString&, const QString&, bool) { reabertos << p; };
    Abre(123, 1, "01", "COD_PEDIDO = '00042'");
    tela->AnswerQuestion("Não", "Deseja abrir situação do pedido?");
    M().Delete();
    EXPECT_EQ(Cabecalhos(), 0);
    EXPECT_TRUE(reabertos.isEmpty());

    Empresa("NFTRANSFERENCIA = 'O'");
    tela->Clear();
    Abre(124, 1, "01", "COD_PEDIDO = '00043'");
    M().Delete();
    EXPECT_EQ(reabertos, QStringList{"00043"});
    EXPECT_EQ(tela->Pending(), 0);
    for (const auto& s : tela->History())
        EXPECT_NE(s.kind, ui::PromptKind::Question) << s.text.toStdString();
}

// A transport document (series "CN") releases the documents whose freight it carried.
TEST_F(ExclusaoComVinculos, ConhecimentoLiberaDocumentosDoFrete)
{
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, MEFRETEDOCUMENTO, "
            "MEFRETECN) values (500, '01', '01', '00001', 1, '2026-03-10', '000123', 1)");
    Abre(123, 1, "CN");
    M().Delete();
    EXPECT_EQ(Cabecalhos(), 0);
    EXPECT_TRUE(Valor("select MEFRETEDOCUMENTO from ACEM1401 where DOCUMENTO = 500").isNull());
    EXPECT_TRUE(Valor("select MEFRETECN from ACEM1401 where DOCUMENTO = 500").isNull());
}

// ---- generated electronic documents: counted, never changed
struct CasoGerada {
    const char* nome;
    const char* autorizado;
    const char* situacao;
    int motivo;
    bool nfe, nfse;
};
class NotaJaGerada : public ExclusaoComVinculos, public ::testing::WithParamInterface<CasoGerada> {};

TEST_P(NotaJaGerada, ContaPeloEstadoMotivoOuSituacao)
{
    const auto& c = GetParam();
    Eletronico(1, "E1", "", "");
    Eletronico(2, "E1", c.autorizado, c.situacao, c.motivo);
    EXPECT_EQ(Fiscal().NFENotaJaGerada("123", "00001", "1", "E1", "01", {"A", "C", "D"}), c.nfe);
    EXPECT_EQ(Fiscal().NFSENotaJaGerada("123", "00001", "1", "E1", "01", {"A", "C"}), c.nfse);
    EXPECT_EQ(Valor("select count(*) from ACEM14NE").toInt(), 2);
}
INSTANTIATE_TEST_SUITE_P(Casos, NotaJaGerada,
                         ::testing::Values(CasoGerada{"nada", "", "", 0, false, false},
                                           CasoGerada{"autorizada", "A", "", 0, true, true},
                                           CasoGerada{"so_motivo_539", "", "", 539, true, false},
                                           CasoGerada{"ultima_processando", "", "P", 0, true, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

// An authorised NF-e is not edited.
TEST_F(ExclusaoComVinculos, NFeAutorizadaNaoSeAltera)
{
    Empresa("NFE = 'S'");
    Abre(123, 1, "E1");
    Eletronico(1, "E1", "A", "");
    M().Edit();
    EXPECT_THROW(Fiscal().BloquearNFeAutorizada(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não é possível Alterar uma NF-e autorizada, cancelada ou denegada.");
    EXPECT_NE(M().State(), db::DataSetState::dsEdit);
}

// ---- the serial numbers' status on an annulment (table of the rule)
struct CasoStatusNS {
    const char* nome;
    bool anular;
    const char* controle;
    const char* tipo;
    const char* status;
};
class StatusNumeroSerie : public ExclusaoComVinculos, public ::testing::WithParamInterface<CasoStatusNS> {};

TEST_P(StatusNumeroSerie, PelaTabela)
{
    const auto& c = GetParam();
    Empresa(QString("UGNSPORUNIDADE = '%1'").arg(c.controle));
    Operacao(7, QString("TIPO_OP = '%1'").arg(c.tipo));
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MEDOCUMENTO, MESERIE, OFCODIGO, CLCODIGO, MELOCAL, "
            "NSSTATUS) values (1, 'NS1', 'P1', '000123', '01', '7', '00001', '01', 'X')");
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MEDOCUMENTO, MESERIE, OFCODIGO, CLCODIGO, MELOCAL, "
            "NSSTATUS) values (2, 'NS2', 'P1', '000999', '01', '7', '00001', '01', 'X')");
    Fiscal().NFCancelamentoNSSatus("000123", "01", "7", "00001", "01", {}, {}, {}, c.anular, false);
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select NSSTATUS from AUGC50NS where NSCODIGO = 1").toString(), c.status);
    EXPECT_EQ(Valor("select NSSTATUS from AUGC50NS where NSCODIGO = 2").toString(), "X");   // another document
}
INSTANTIATE_TEST_SUITE_P(Casos, StatusNumeroSerie,
                         ::testing::Values(CasoStatusNS{"anula_devolucao", true, "S", "9", "E"},
                                           CasoStatusNS{"anula_entrada", true, "S", "5", "I"},
                                           CasoStatusNS{"anula_saida", true, "S", "1", "D"},
                                           CasoStatusNS{"anula_lote", true, "L", "1", "I"},
                                           CasoStatusNS{"valida_devolucao", false, "S", "9", "I"},
                                           CasoStatusNS{"valida_entrada", false, "S", "D", "D"},
                                           CasoStatusNS{"valida_saida", false, "S", "1", "I"},
                                           CasoStatusNS{"valida_lote", false, "L", "5", "D"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ExclusaoComVinculos, StatusSemArgumentosAtingeTodosComCodigo)
{
    Empresa("UGNSPORUNIDADE = 'S'");
    for (int i : {1, 2})
        Executa(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MEDOCUMENTO, NSSTATUS) values (%1, 'N%1', "
                        "'P1', '00000%1', 'X')").arg(i));
    Fiscal().NFCancelamentoNSSatus("", "", "", "", "", {}, {}, {}, true, false);   // kind of no operation: other
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select count(*) from AUGC50NS where NSSTATUS = 'D'").toInt(), 2);
}

} // namespace eventos_documento

namespace eventos_documento {

// ---- the header's coded columns as shown (the database keeps the code)
struct CasoCodigo {
    const char* coluna;
    const char* valor;   // stored; "" = null
    const char* texto;
};

TEST_F(EventosCabecalho, ColunasCodificadasMostramSeuTexto)
{
    const CasoCodigo casos[] = {
        {"FRETE1_2", "1", "1 - Contratação do Frete por Conta do Remetente (CIF)"},
        {"FRETE1_2", "6", "6 - Transporte Próprio por Conta do Destinatário"},
        {"FRETE1_2", "0", ""},   // the header's list starts at 1
        {"METIPORED", "2", "2 - Contratação do Frete por Conta do Destinatário (FOB)"},
        {"MEFRETEREDESPACHO", "4", "4 - Sem Ocorrência de Transporte"},
        {"MEDENEGADO", "S", "Sim"},
        {"MERATEARFRETECONVERSAO", "N", "Não"},
        {"MECONSUMIDORFINAL", "X", ""},
        {"MENAOIDENTCLI", "S", "Sim"},
        {"MECOMISSAOPAGO", "S", "Sim"},
        {"MECOMISSAOPAGO", "N", "Não"},
        {"MECOMISSAOPAGO", "Q", "Q"},
        {"MECALCULOAUTOMATICO", "N", "Não"},
        {"MECALCULOAUTOMATICO", "", "Sim"},
        {"MENOTAAVULSA", "", "Não"},
        {"MENOTAAVULSA", "S", "Sim"},
        {"MEFRETEINCLUSO", "P", "Por Conhecimento"},
        {"METELEENTREGA", "B", "Baixado"},
        {"METELEENTREGA", "", "Não"},
        {"MEVENDIDO", "E", "Empresa"},
        {"MEVENDIDO", "V", "Vendedor"},
        {"MEFRETEPAGO", "S", "Conta Gerada"},
        {"MEFRETEPAGO", "E", "Selecionado"},
        {"MEFRETEPAGO", "", "Aberto"},
        {"MEFRETEPAGORED", "X", "Aberto"},
        {"MEMODO", "R", "R - Crédito / Ajuste"},
        {"MEMODO", "D", "D - Devolução / Retorno"},
        {"MEINDNATFRT", "9", "9 - Outras"},
        {"MEINDNATFRT", "3", "3 - Operações de compras (bens para revenda, matérias-prima e outros produtos, não "
                             "geradores de crédito)"},
        {"MEPRODUTORMODELO", "04", "04 - Produtor"},
        {"MEDOCARRECREFCODDA", "1", "1 - GNRE"},
        {"MEIMPTPVIATRANSP", "08", "08 - Conduto / Rede Transmissão"},
        {"MEIMPTPVIATRANSP", "11", ""},
        {"MEIMPTPINTERMEDIO", "02", "02 - Importação por conta e ordem"},
        {"METIPOCTE", "2", "2-CT-e emitido em hipótese de anulação"},
        {"METIPOCTE", "4", ""},
        {"MEINDPRES", "4", "4 - NFC-e em operação com entrega em domicílio"},
        {"MEINDPRES", "9", "9 - Operação não presencial, outros"},
    };
    Abre();
    M().Edit();
    for (const auto& c : casos) {
        db::Field& f = M().FieldByName(c.coluna);
        if (*c.valor)
            f.SetAsString(c.valor);
        else
            f.Clear();
        EXPECT_EQ(f.DisplayText(), c.texto) << c.coluna << " = " << c.valor;
    }
    M().Cancel();
    // a stock count shows its stored "N"
    Abre(124, 1, "AC", "MECOMISSAOPAGO = 'N'");
    EXPECT_EQ(M().FieldByName("MECOMISSAOPAGO").DisplayText(), "N");
}

TEST_F(EventosCabecalho, IndicadorDePresencaGuardaONumeroDoTexto)
{
    Abre();
    M().Edit();
    M().FieldByName("MEINDPRES").SetText("2 - Operação não Presencial, pela Internet");
    EXPECT_EQ(M().FieldByName("MEINDPRES").AsInteger(), 2);
    M().FieldByName("MEINDPRES").SetText("2");   // no "-": 0
    EXPECT_EQ(M().FieldByName("MEINDPRES").AsInteger(), 0);
    EXPECT_FALSE(M().FieldByName("MEINDPRES").IsNull());
    M().Cancel();
}

} // namespace eventos_documento

namespace eventos_documento {

// ---- the stock of the document's products recomputed, and the flag of a pending one cleared
TEST_F(EventosCabecalho, EstoqueDoDocumentoRecalculado)
{
    Empresa("PRSALVARPOSICAO = 'N'");
    Balanco("P1", 10, QDate(2026, 3, 1), QTime(8, 0));
    Abre();
    NovoItem("P1", 3, 10);
    Executa("update ACEC1101 set ESTOQUE = 99 where CODIGO = 'P1'");
    bAtualizarEstoque = true;
    Fiscal().AtualizaEstoqueDocumentoCorrente();
    EXPECT_FALSE(bAtualizarEstoque);
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(), 7);   // 10 - 3
    bool avancou = false;
    for (const auto& p : tela->Progress())
        avancou = avancou || p.text == "Aguarde. Atualizando 1º item...";
    EXPECT_TRUE(avancou);
}

TEST_F(EventosCabecalho, DocumentoSemItensSoLimpaOPendente)
{
    Abre();
    bAtualizarEstoque = true;
    Fiscal().AtualizaEstoqueDocumentoCorrente();
    EXPECT_FALSE(bAtualizarEstoque);
}

// ---- volumes: a new one takes the header's keys and the next number
TEST_F(EventosCabecalho, VolumeNovoComChavesDoCabecalho)
{
    Abre();
    Fiscal().CarregarVolumesDocumento("000123", "01", "01", "1", "00001");
    db::Query& v = Fiscal().quVolumeMov;
    v.Append();
    EXPECT_EQ(v.FieldByName("VLCODIGO").AsInteger(), 1);   // the first of an empty table
    EXPECT_EQ(v.FieldByName("MEDOCUMENTO").AsString(), "000123");
    EXPECT_EQ(v.FieldByName("MELOCAL").AsString(), "01");
    EXPECT_EQ(v.FieldByName("MESERIE").AsString(), "01");
    EXPECT_EQ(v.FieldByName("OFCODIGO").AsString(), "1");
    EXPECT_EQ(v.FieldByName("CLCODIGO").AsString(), "00001");
    EXPECT_FALSE(v.FieldByName("VLPESOBRUTO").IsNull());
    EXPECT_DOUBLE_EQ(v.FieldByName("VLPESOBRUTO").AsFloat(), 0);
    v.FieldByName("VLESPECIE").SetAsString("CAIXA");
    v.Post();
    EXPECT_EQ(Valor("select VLESPECIE from ACEM14VL where MEDOCUMENTO = '000123'").toString(), "CAIXA");
    Executa("insert into ACEM14VL (VLCODIGO, MEDOCUMENTO, MELOCAL, MESERIE, OFCODIGO, CLCODIGO) values (7, '000999', "
            "'01', '01', '1', '00001')");
    v.Append();
    EXPECT_EQ(v.FieldByName("VLCODIGO").AsInteger(), 8);
    v.Cancel();
    Fiscal().CarregarVolumesDocumento("000123", "01", "01", "1", "00001");
    EXPECT_EQ(v.RecordCount(), 1);   // only this document's
}

} // namespace eventos_documento

namespace eventos_documento {

// ---- a transfer between branches: the exit document copied into the receiving branch's entry
class EntradaDeTransferencia : public EventosCabecalho {
protected:
    void SetUp() override
    {
        EventosCabecalho::SetUp();
        Executa("update AFVC0901 set OFCODIGOALTERNATIVO = '5' where COD_OP = 1");
        Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL, CLCODIGO) values ('L2', 'FILIAL 2', '02', '00001')");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, CLCODIGO) values ('00008', 'MATRIZ', 'F', '00001')");
        Abre(123, 1, "01", "TOTAL_DOC = 30, OBSERVACAO_NF = 'TRANSFERIR'");
        NovoItem("P1", 3, 10);
        M().Close();
        tela->Clear();
    }
    void Emite(bool perguntar = false)
    {
        Fiscal().EmitirEntradaTransferencia("000123", "00001", "1", "01", "01", perguntar);
    }
};

TEST_F(EntradaDeTransferencia, CopiaParaAFilialQueRecebe)
{
    Empresa("NFTRANSFERENCIA = 'S'");
    Emite();
    EXPECT_EQ(tela->LastMessage(), "Documento de transferência gerado com sucesso.");
    const QString chave = "DOCUMENTO = 123 and SERIE_DOC = '1' and COD_CLI = '00008' and OPERACAO_DOC = 5 and "
                          "LOCAL_DOC = '02'";
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where " + chave).toInt(), 1);
    EXPECT_EQ(Valor("select OBSERVACAO_NF from ACEM1401 where " + chave).toString(), "TRANSFERIR");
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_DOC from ACEM1401 where " + chave).toDouble(), 30);
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 123 and SERIE = '1' and COD_CLI = '00008' and "
                    "COD_OP = 5 and MELOCAL = '02' and LECODIGO = 'L2' and CODIGOPRODUTO = 'P1' and "
                    "QUNATIDADEPRODUTO = 3")
                  .toInt(),
              1);
    // the same transfer twice is refused
    EXPECT_THROW(Emite(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Já existe um documento com esse número e série de entrada! Operação Abortada.");
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where SERIE_DOC = '1'").toInt(), 1);
}

TEST_F(EntradaDeTransferencia, SerieADeTransferenciaSobT)
{
    Empresa("NFTRANSFERENCIA = 'T'");
    Emite();
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where DOCUMENTO = 123 and SERIE_DOC = 'A'").toInt(), 1);
}

TEST_F(EntradaDeTransferencia, SemOutraOperacaoDeEntradaNadaGerado)
{
    Empresa("NFTRANSFERENCIA = 'S'");
    Executa("update AFVC0901 set OFCODIGOALTERNATIVO = '1' where COD_OP = 1");   // an exit: not an entry operation
    Emite();
    EXPECT_EQ(Valor("select count(*) from ACEM1401").toInt(), 1);
    EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->MessageTexts().join(" | ").toStdString();
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja emitir transferência de entrada desse documento?");
    EXPECT_THROW(Emite(true), db::EAbort);   // asked: the reason is told
    EXPECT_TRUE(tela->LastMessage().startsWith("Operação Código \"1\" não possui \"Outra Operação\""))
        << tela->LastMessage().toStdString();
}

TEST_F(EntradaDeTransferencia, ClienteSemLocalPerguntaAFilial)
{
    Empresa("NFTRANSFERENCIA = 'S'");
    Executa("update ACEC1401 set CLCODIGO = null");
    tela->AnswerQuestion("Não", "Filial não vinculada no cadastro de localização de estoque. Desejar continuar e lançar "
                                "na filial desse documento?");
    Emite();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select count(*) from ACEM1401").toInt(), 1);
}

} // namespace eventos_documento
