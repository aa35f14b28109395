/*
 * Prepares a database with one customer return and stands in for the finance services that the
 * return rules call. LinhasFixas contributes the rows that must exist before the session opens;
 * SetUp then sets the company options, writes return 7 and its items, installs the two service
 * callbacks and creates the rules object last. The callbacks record their arguments in the
 * fixture's lists, and the instalment one also writes a row. A test then loads a return with
 * Carrega or runs it through the invoicing rules with GeraEntrada. TearDown releases everything
 * before the base fixture does its own part.
 */
#include "BancoDevolucao.h"
#include "support/LinhasFaturamento.h"
#include "fiscal/dmFiscal.h"
#include "fiscal/uServicosFinanceiro.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"

QStringList BancoDevolucao::LinhasFixas() const
{
    // The order matters: the closing update has no where clause, so it reaches the products of the
    // base list and P4 only because they are inserted before it.
    return BancoNotaFiscal::LinhasFixas() + QStringList{
        "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA, ICMS) values (1, '2', 'VENDA SAIDA', "
        "'05102', 18)",
        "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA, ICMS, OFSOMARFRETE, OFGARANTIA, "
        "BASE_CALC_IPI, COD_TRIB) values (11, 'D', 'DEVOLUCAO DE VENDA', '01202', 18, 'S', 'N', 'N', '00')",
        "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA, ICMS, OFSOMARFRETE, OFGARANTIA, "
        "BASE_CALC_IPI, COD_TRIB) values (12, '5', 'COMPRA', '01102', 18, 'S', 'N', 'N', '00')",
        "insert into AUGC0501 (FCOD, FNOME, FTIPO, FOSIMPLES, CLCODIGO, FUF) values ('00007', 'CLIENTE SETE', 'C', "
        "'N', '00001', 'SP')",
        "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00003', 'VENDEDOR TRES', 'V')",
        "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00004', 'TRANSPORTES QUATRO', 'T')",
        test::ProdutoFaturamento("P4"),
        "update ACEC1101 set PERCENTUAL_ICMS = 18, AIQ_IPI = 0, UNIDADE_MEDIDA = 'UN', PCO_VENDA = 12, "
        "PCO_CUSTO = 6, ESTOQUE = 50, NO_VOLUMES = 0"};
}

void BancoDevolucao::SetUp()
{
    BancoNotaFiscal::SetUp();
    // A failed ASSERT leaves only the function it stands in, so without this check the rest would
    // run on a half-prepared fixture.
    if (HasFatalFailure())
        return;
    Empresa("PRODUTOSPORNOTAFISCAL = 1, VALORUNITARIONF = 1, NFCALCULAPORITEM = 'S', NFCALCULAPORITEMOUTROS = 'N', "
            "UGNSPORUNIDADE = 'N', DVVERITEM = 'N', CRDEVOLUCAOAUTO = 'N', CLMOSTRACREDITO = 'N', DECLIENTECNPJ = 'N', "
            "DVDIASDEVOLUCAO = 0, DVSERIEAUTOMATICA = null, PRAPLICACAO = null, UGFILTRAFILIAL = 'N', "
            "PRSALVARPOSICAO = 'N', NFSERIE = null, NFE = 'N'");
    Devolucao(7, ", TVCODIGO, TRCODIGO, VECODIGO, DEOBSERVACAO, DEVALORFRETE, DEREFERENCIADOCUMENTO, DECHAVENFE",
              ", '01', '00004', '00003', 'DEVOLUCAO CLIENTE', 5.00, '000123', "
              "'35250300000000000000550010000001231000001230'");
    // The totals are given, not computed: 2 x 10 = 20, and 2 x 50 less 10 percent = 90.
    ItemDevolucao(7, 1, "P1", 2, 10.00, 0, 20.00, ", DEITREFERENCIADOCUMENTO", ", '120001'");
    ItemDevolucao(7, 2, "P2", 2, 50.00, 10, 90.00, ", DEITREFERENCIADOCUMENTO", ", '120001'");
    devolucoesReceber.clear();
    parcelasReceber.clear();
    respostasReceber.clear();
    // The callback captures this fixture, so it must not outlive it; TearDown clears it.
    ServicosFinanceiro().DevolucaoNotaFiscalContasReceber = [this](const QString& d, const QString& s, const QString& f,
                                                                   double v, const QString& o) {
        devolucoesReceber << QVariantList{d, s, f, v, o};
        // Answers are handed out from the front, one per call. With 30 and 5 queued, the first
        // call gets 30, the second 5 and later ones 0.
        if (respostasReceber.isEmpty())
            return 0.0;
        return respostasReceber.takeFirst();
    };
    ServicosFinanceiro().InseriParcelaReceber = [this](const QString& documento, const QString& cliente, int sequencia,
                                                       const QString& filial, const QString& situacao,
                                                       const QString& tipo, const QString& serie, double valor,
                                                       const QDate& emissao, const QDate& vencimento,
                                                       const QString& observacao, const QVariantMap& outras) {
        // The recorded order is not the parameter order: customer is at 0, document at 1, value at
        // 4, type at 7, situation at 8 and CRORIGEM at 10. The series is left out of this list and
        // goes into the row below. CRORIGEM is an invalid QVariant when the caller did not give
        // it.
        parcelasReceber << QVariantList{cliente,  documento, sequencia,  filial,     valor, emissao,
                                        vencimento, tipo,    situacao,   observacao, outras.value("CRORIGEM")};
        outrasReceber << outras;
        // the row the finance part would write, on the caller's transaction
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quParcelaTeste");
        // Being on the caller's transaction, the row disappears if that is rolled back, while the
        // recorded lists still show the call.
        q.SetSQLText("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, "
                     "SITUACAO_DOCUMENTO, TIPO_DOCUMENTO, CRSERIE, VALOR_DOCUMENTO) values (:C, :D, :S, :F, :SI, :T, "
                     ":SE, :V)");
        q.ParamByName("C").SetAsString(cliente);
        q.ParamByName("D").SetAsString(documento);
        q.ParamByName("S").SetAsInteger(sequencia);
        q.ParamByName("F").SetAsString(filial);
        q.ParamByName("SI").SetAsString(situacao);
        q.ParamByName("T").SetAsString(tipo);
        q.ParamByName("SE").SetAsString(serie);
        q.ParamByName("V").SetAsFloat(valor);
        q.ExecSQL();
        return true;
    };
    dev = std::make_unique<TRegrasDevolucao>();
}

void BancoDevolucao::TearDown()
{
    // The rules object goes first, while the session it was created in still exists.
    dev.reset();
    ServicosFinanceiro().DevolucaoNotaFiscalContasReceber = nullptr;
    ServicosFinanceiro().InseriParcelaReceber = nullptr;
    BancoNotaFiscal::TearDown();
}

void BancoDevolucao::Devolucao(int numero, const QString& colunas, const QString& valores)
{
    // Each arg() fills the lowest marker left, so the calls must follow the marker order. The
    // extra texts are joined directly after the last column and value, so each must begin with a
    // comma. The issue date is yesterday and the header total stays 0 whatever the items add up
    // to.
    Executa(QString("insert into ADEC01DE (DECODIGO, DELOCAL, FNCODIGO, OFCODIGO, DEDATAEMISSAO, DEFILAIMPRESSAO, "
                    "DEVALORTOTAL%1) values (%2, '01', '00007', '11', current_date - 1, 'N', 0%3)")
                .arg(colunas)
                .arg(numero)
                .arg(valores));
}

void BancoDevolucao::ItemDevolucao(int numero, int sequencia, const QString& produto, double quantidade, double valor,
                                   double desconto, double total, const QString& colunas, const QString& valores)
{
    // arg() writes the doubles with a decimal point in any locale, as SQL requires.
    Executa(QString("insert into ADEC01DEIT (DECODIGO, DELOCAL, DEITSEQUENCIA, PRCODIGO, DEITQUANTIDADE, DEITVALOR, "
                    "DEITDESCONTO, DEITVALORTOTAL, DEITICMS, DEITIPI%1) values (%2, '01', %3, '%4', %5, %6, %7, %8, 18, "
                    "0%9)")
                .arg(colunas)
                .arg(numero)
                .arg(sequencia)
                .arg(produto)
                .arg(quantidade)
                .arg(valor)
                .arg(desconto)
                .arg(total)
                .arg(valores));
}

void BancoDevolucao::Carrega(int numero, const QString& filial)
{
    dmFiscal()->CarregaDevolucao(numero, filial);
}

bool BancoDevolucao::GeraEntrada(int numero)
{
    regras->rgTipo = 1;
    regras->rgCampo = 0;
    regras->edTexto = QString::number(numero);
    regras->bbPesquisarClick();
    // The answer is queued before the click, because the question is asked during bbGeraNotaClick.
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Devolução");
    try {
        regras->bbGeraNotaClick();
        // Only EAbort becomes false; any other exception reaches the test.
        return true;
    } catch (const db::EAbort&) {
        return false;
    }
}
