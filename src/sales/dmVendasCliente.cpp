// The customer of an order: its code entry, its validation (standing, releases, defaults copied into the
// order, credits, open orders, returned cheques) and its change; the customer routines of the order rules.
#include "sales/dmVendas.h"
#include "products/dmCompras.h"
#include "sales/dmVendasInterno.h"
#include "fiscal/dmFiscal.h"
#include "sales/uServicosVendas.h"
#include "sales/uEntradasVendas.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/db/Errors.h"
#include "platform/os/Settings.h"
#include "search/uPesquisaContatos.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaGeralTipos.h"
#include "search/uPesquisaVendas.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QStringLiteral>
#include <exception>
#include <algorithm>
#include <memory>
#include <QChar>

using vendas::Valor;

namespace {

// Takes the customer code of the order in quVenda from typed text to an accepted customer. The
// text is normalised, then quVendaCODIGO_CLIENTEValidate hands a non-empty code to
// ValidaClienteDoPedido and afterwards asks its own questions about pending orders, price ranges
// and cheques; the change handler reacts to the new code. Settings read through Opcao and the
// number from NumeroCliente decide which steps run. The steps write straight into the record being
// edited, so their order matters: the customer's defaults go in before the credit step, which may
// then set VECREDITO and a discount.
const char* const aberturaInativo = "Cliente está INATIVO, tem certeza de que deseja continuar?";

QString CodigoZero(const QString& texto, bool* ok)
{
    // Width 5 is a minimum: "42" becomes "00042", while "123456" keeps its six digits. When the
    // text is not an integer, ok is false and the text comes back as typed, so the caller must
    // test ok before using the result.
    const int n = texto.trimmed().toInt(ok);
    return *ok ? QString("%1").arg(n, 5, 10, QChar('0')) : texto;
}

} // namespace

// ---------------------------------------------------------------- routines
void TdmVendas::PVAtivarCliente(const QString& cliente)
{
    TraceScope t("[TdmGlobal.PVAtivarCliente]");
    // Only a customer whose TIPO_CLIENTE is "5" is changed; for the others the method returns
    // without a message. This path writes '1', while the "Ativar" answer in ValidaClienteDoPedido
    // writes null.
    if (dm_.CarregaDado("TIPO_CLIENTE", "AUGC0301", " where CODIGO_CLIENTE = " + StrToSQL(cliente)) != "5")
        return;
    dm_.UpdateCampoCommit("AUGC0301", "TIPO_CLIENTE", "'1'", " where CODIGO_CLIENTE = " + StrToSQL(cliente));
    MostraAviso(QStringLiteral("Cliente ativado com sucesso!"));
}

double TdmVendas::RetornaVendidoServicoClienteMes(const QString& cliente, const QString& coluna, int chaveDocumento,
                                                  int sequencia, const QString& condicaoExtra)
{
    // The column goes into the SQL as text, so a caller may qualify it, as with
    // "it.VALOR_TOTAL_UNIT"; a blank one falls back to VALOR_TOTAL_UNIT.
    const QString c = coluna.trimmed().isEmpty() ? QStringLiteral("VALOR_TOTAL_UNIT") : coluna;
    const QDate hoje = QDate::currentDate();
    QString sql = "select sum(" + c + ") from ACEM14IT it join ACEC1101 prod on prod.CODIGO = it.CODIGOPRODUTO "
                  "join AFVC0901 ope on ope.COD_OP = it.COD_OP where it.cod_cli = ? and it.DATA >= ? and it.DATA < ? "
                  "and prod.COM_FAB_S_FS = '7' and coalesce(ope.TIPO_OP, '') not in ('5', 'A', '0', 'D')";
    // The month is a half-open range: on 17 March it runs from 1 March up to, but not including, 1
    // April, so an item dated 31 March with a time of day still counts. In December addMonths
    // moves on to 1 January of the next year.
    QVariantList valores{cliente, QDate(hoje.year(), hoje.month(), 1),
                         QDate(hoje.year(), hoje.month(), 1).addMonths(1)};
    if (chaveDocumento > 0) {
        // The coalesce keeps items with a null MECHAVE in the sum; a plain comparison with null
        // would drop them.
        sql += " and Coalesce(it.MECHAVE,0) <> ?";
        valores << chaveDocumento;
        if (sequencia > 0) {
            sql += " and it.SEQUENCIA <> ?";
            valores << sequencia;
        }
    }
    // Appended after the last condition of the where clause, so the text has to bring its own
    // leading "and".
    if (!condicaoExtra.trimmed().isEmpty())
        sql += "\n" + condicaoExtra;
    return Valor(dm_, sql, valores).toDouble();
}

void TdmVendas::PVClienteVerificaRetencaoServico(const QString& numero, const QString& cliente)
{
    TraceScope t("[TdmGlobal.PVClienteVerificaRetencaoServico]");
    const double pedido = Valor(dm_, "select VALOR_TOTAL from AVEC8501 where NUMERO_PEDIDO = ?", {numero}).toDouble();
    // The order's total is added to the services already sold in the month. With 3,800 sold and an
    // order of 1,200 the sum is 5,000, which is not below the bound, so the question is asked; at
    // 4,999.99 the method returns.
    if (pedido + RetornaVendidoServicoClienteMes(cliente, "it.VALOR_TOTAL_UNIT", 0, 0, {}) < 5000)
        return;
    if (MostraPergunta("Foi vendido mais de R$ 5.000,00 em serviços para o cliente no mês corrente.\nDeseja selecionar nova operação/transação dos serviços para alteração na retenção dos impostos?",
                       {"Sim", "Não"}) != "Sim")
        return;
    QString operacao, r2, r3;
    if (!SelecionaPesquisaGeral(tpOperacao, operacao, r2, r3, "COD_OP") || operacao.trimmed().isEmpty())
        return;
    // Only the service items of the order, those whose product has COM_FAB_S_FS = '7', get the
    // chosen operation. It is the same test that RetornaVendidoServicoClienteMes uses, so the two
    // must change together.
    dm_.ExecutaSQLComita("update AVEC85IT set VEITCFOP = " + StrToSQL(operacao) + " where NUMERO_PEDIDO = " +
                         StrToSQL(numero) + " and CODIGO in (select CODIGO from ACEC1101 where COM_FAB_S_FS = '7')");
}

void TdmVendas::VerificaDiasTivorna(const QString& cliente)
{
    // A setting that is empty, not a number, zero or negative switches the check off. With 90,
    // documents dated within the last 90 days are counted, and the notice appears only when there
    // are none, so a customer who never bought gets it too.
    const int dias = Opcao("CLDIASAVISOSERASA").toInt();
    if (dias <= 0 || cliente.trimmed().isEmpty())
        return;
    const int notas =
        Valor(dm_, "select count(*) from ACEM1401 doc join AFVC0901 ope on ope.COD_OP = doc.OPERACAO_DOC where "
                   "doc.COD_CLI = ? and ope.TIPO_OP in ('1', '2', '4', '7') and coalesce(doc.OPERACAOP, '') <> 'CA' "
                   "and doc.DATA > ?",
              {cliente, QDateTime::currentDateTime().addDays(-dias)})
            .toInt();
    if (notas == 0)
        MostraAviso("Cliente está sem comprar há " + QString::number(dias) + " dias. Favor consultar o Serasa.");
}

// The credit bureau's page (a setting; the button says so when it is not set).
void TdmVendas::AbrirSerasa()
{
    const QString endereco = os::ReadSettingString("Vendas/EnderecoSerasa").trimmed();
    if (endereco.isEmpty()) {
        MostraAviso(QStringLiteral("Endereço do Serasa não configurado."));
        return;
    }
    AbrirArquivoAssociado(endereco);
}

// ---------------------------------------------------------------- code entry
void TdmVendas::quVendaCODIGO_CLIENTESetText(db::Field& campo, const QString& texto)
{
    // The zero padding is optional: unless CLCODIGOZERO is "S" the text is stored exactly as
    // typed, and a code that is not a number is accepted at this stage.
    if (Opcao("CLCODIGOZERO").toUpper() != "S") {
        campo.SetAsString(texto);
        return;
    }
    bool ok = false;
    const QString codigo = CodigoZero(texto, &ok);
    if (!ok)
        MostraErro("'" + texto + "' não é um valor inteiro válido");
    campo.SetAsString(codigo);
}

// ---------------------------------------------------------------- validation
void TdmVendas::quVendaCODIGO_CLIENTEValidate(db::Field& campo)
{
    TraceScope t("[TdmGlobal.quVendaCODIGO_CLIENTEValidate]");
    // A false result means the code was already dealt with, for example by a nested validation of
    // a chosen branch, so the steps below must not run again for the old code. An empty code skips
    // ValidaClienteDoPedido but still passes through them.
    const QString codigo = campo.AsString();
    db::DataSet& v = quVenda;
    if (!codigo.trimmed().isEmpty() && !ValidaClienteDoPedido(campo))
        return;
    // after any code, the empty one too
    const QString operacao = v.FieldByName("OPERACAO").AsString();
    // The conditions are ordered so that the count runs only when the setting asks for it, and the
    // question appears only when pending orders exist. An order that itself has operation "00000"
    // is not asked about.
    if (Opcao("PVAVISAPENDENCIA").toUpper() == "S" && operacao != "00000" &&
        Valor(dm_, "select count(*) from AVEC8501 where CODIGO_CLIENTE = ? and OPERACAO = '00000'", {codigo}).toInt() > 0 &&
        MostraPergunta("Cliente possui pedidos pendentes. Deseja Visualizar?", {"Sim", "Não"}) == "Sim") {
        QString escolhidos;
        SelecionaPedidosPendentesCliente(escolhidos, codigo);
        // the pending order loaded in place of the one being typed ends this entry
        if (!v.Active() || (v.State() != db::DataSetState::dsEdit && v.State() != db::DataSetState::dsInsert))
            throw db::EAbort();
    }
    RevisaItensDoPedido();
    // With "C" the price range starts again at "0" for each customer, which also replaces a
    // PXCODIGO that ValidaClienteDoPedido copied because PVDESCONTOPRCL is "B". It stays "0" when
    // the customer has no ranges or the user picks none.
    if (Opcao("AT_PRECO_VENDA").toUpper() == "C") {
        v.FieldByName("PXCODIGO").SetAsString("0");
        if (Valor(dm_, "select count(*) from ACEC11PX where CLCODIGO = ?", {codigo}).toInt() > 0) {
            // Shared state read by the search window, so it has to be set before
            // SelecionaPesquisaGeral opens it.
            sPesqEdit6Default = codigo;
            QString faixa, r2, r3;
            if (SelecionaPesquisaGeral(tpProdFaixaCliente, faixa, r2, r3, "PXCODIGO") && !faixa.isEmpty())
                v.FieldByName("PXCODIGO").SetAsString(faixa);
        }
    }
    // Runs last, when the defaults are already in the order; one returned cheque is enough to
    // refuse the customer.
    const int cheques =
        Valor(dm_, "select count(*) from ARQCHE01 where codigo_emitente = ? and tipo_lancamento = 'D'", {codigo}).toInt();
    if (cheques > 0)
        MostraAviso("Cliente possui " + QString::number(cheques) + " Cheque(s) Devolvido(s). Venda abortada!", true);
}

// Steps of a non-empty code; false when the validation ended early without refusing.
bool TdmVendas::ValidaClienteDoPedido(db::Field& campo)
{
    db::DataSet& v = quVenda;
    const int numero = NumeroCliente();
    const QString clDefault = Opcao("CLDEFAULT").toUpper();
    const QString typed = campo.AsString();
    // The query stays open on the customer's row until the method ends, because the lambdas c and
    // copia read from it at each call.
    std::unique_ptr<db::Query> q = dm_.CriarIbQuery();
    const QString colunas =
        "cli.CODIGO_CLIENTE, cli.CODIGO_REPRESENTACAO, cli.NATUREZA_OPERACAO, cli.OFCODIGOFORAESTADO, "
        "cli.TABELA_VENCIMENTO, cli.TRANSPORTADORA, cli.TIPO_CLIENTE, cli.LIMITE_CREDITO, cli.RAMO, cli.CLDESCONTO, "
        "cli.BAIRRO, cli.BAIRRO_ENTREGA, cli.CEP, cli.CEP_ENTREGA, cli.CGC_CNPJ, cli.CIDADE, cli.CIDADE_ENTREGA, "
        "cli.CLIE, cli.ENDERECO, cli.ENDERECO_ENTREGA, cli.ESTADO, cli.ESTADO_ENTREGA, cli.OBSERVACAO, "
        "cli.TELEFONE1, cli.NOME, cli.TELEFONE2, cli.FOCODIGOOUTRO, cli.TIPO_PAGAMENTO, cli.CLTIPOFRETE, "
        "cli.CLVENDIDO, cli.CLTEXTO, cli.FOCODIGOOPERADOR, cli.CLCODIGOENTREGA, cli.CLOCOBRIGATORIA, "
        "cli.CLINSCRICAOGP, cli.EMAIL, cli.CLVINCULO, cli.CLTIPODOCUMENTO, cli.FOREPRESENTADA, cli.PXCODIGO, "
        "cli.CONTATO, cli.ORCTCODIGO, cli.CLFATORSERIEF, cli.CLCLIENTEPRINCIPAL, cid.FRETEVALOR, ramo.RACOR";
    // Left joins keep a customer whose city or RAMO has no row in the joined tables. For number 5
    // both sides are compared as integers, so typing "42" finds the customer stored as "00042".
    const QString sql = "select " + colunas + " from AUGC0301 cli left join AUGC1601 cid on cid.NOME = cli.CIDADE "
                        "left join RAMO ramo on ramo.COD_RAMO = cli.RAMO where " +
                        (numero == 5 ? QString("cast(cli.CODIGO_CLIENTE as integer) = ?") : QString("cli.CODIGO_CLIENTE = ?"));
    if (bDetectarErroSQL)
        MostraAvisoExtenso("[quVendaCODIGO_CLIENTEValidate] Pesquisa Cliente", sql);
    try {
        vendas::Abre(*q, sql, {numero == 5 ? QVariant(typed.trimmed().toInt()) : QVariant(typed)});
    } catch (const std::exception& e) {
        TratarExcecaoBanco("quVendaCODIGO_CLIENTEValidate", e, typed);
        MostraAviso("Falha ao Pesquisar Cliente.\n" + TratarExcecao(e), true);
    }
    if (q->IsEmpty())
        MostraAviso(QStringLiteral("Cliente não encontrado! "), true);
    auto c = [&q](const char* n) { return q->FieldByName(n).AsString(); };
    const QString cliente = c("CODIGO_CLIENTE");
    // The field must hold the code as the table stores it, "00042" rather than the typed "42".
    // OnValidate is taken off during the assignment, otherwise storing the code would start this
    // validation again from inside itself.
    if (numero == 5 && cliente != typed) {
        auto validar = campo.OnValidate;
        campo.OnValidate = nullptr;
        campo.SetAsString(cliente);
        campo.OnValidate = validar;
    }
    // a main customer with branches of its own: the order is for the branch the user picks
    if (clDefault == "M" && c("CLCLIENTEPRINCIPAL").trimmed().isEmpty() &&
        Valor(dm_, "select count(*) from AUGC0301 where CLCLIENTEPRINCIPAL = ?", {cliente}).toInt() > 0) {
        QString escolhido;
        if (SelecionaClienteVinculado(cliente, escolhido)) {
            if (v.State() != db::DataSetState::dsEdit && v.State() != db::DataSetState::dsInsert)
                v.Edit();
            campo.SetAsString(escolhido);
            return false;
        }
    }
    const QString tipo = c("TIPO_CLIENTE").trimmed().toUpper();
    // An inactive customer is let through without a question when the field's Tag is 1 or
    // CLDEFAULT is "F" or "M". Otherwise number 32 refuses, number 27 asks except for the customer
    // in PVCLIENTEPADRAO, and the others are also offered "Ativar".
    if (tipo == "5" && campo.Tag != 1 && clDefault != "F" && clDefault != "M") {
        if (numero == 32)
            MostraAviso(QStringLiteral("Cliente está INATIVO."), true);
        QString resposta = "Sim";
        if (numero == 27) {
            if (cliente != Opcao("PVCLIENTEPADRAO"))
                resposta = MostraPergunta(QString::fromUtf8(aberturaInativo), {"Sim", "Não"});
        } else {
            resposta = MostraPergunta(QString::fromUtf8(aberturaInativo), {"Sim", "Não", "Ativar"});
        }
        if (resposta == "Não")
            throw db::EAbort();
        if (resposta == "Ativar") {
            // ConfirmaRetendo follows at once, so the activation does not wait for the order to be
            // saved. The local tipo keeps "5", which none of the later checks refuses.
            vendas::Executa(dm_, "update AUGC0301 set TIPO_CLIENTE = null where CODIGO_CLIENTE = ?", {cliente});
            dm_.ConfirmaRetendo();
        }
    }
    // Has to come before the defaults, because the customer's operation may replace OPERACAO
    // further down and this check takes the one the order had on entry.
    VerificaVendaConsignada(cliente, v.FieldByName("OPERACAO").AsString());
    // the customer's defaults into the order
    auto copia = [&](const char* destino, const char* origem) {
        if (db::Field* f = v.FindField(destino))
            f->SetValue(q->FieldByName(origem).AsVariant());
    };
    copia("VEFATORSERIEF", "CLFATORSERIEF");
    for (const char* n : {"NOME", "RACOR", "CONTATO", "CLVINCULO", "CLOCOBRIGATORIA", "LIMITE_CREDITO", "TIPO_PAGAMENTO",
                          "ENDERECO", "BAIRRO", "CEP", "ESTADO", "CIDADE", "CLINSCRICAOGP", "ENDERECO_ENTREGA",
                          "BAIRRO_ENTREGA", "CEP_ENTREGA", "ESTADO_ENTREGA", "CIDADE_ENTREGA", "CGC_CNPJ", "CLIE",
                          "OBSERVACAO"})
        copia(n, n);
    copia("COD_REPRES", "FOREPRESENTADA");
    copia("VETIPOPAGAMENTO", "CLTIPODOCUMENTO");
    const QString atPreco = Opcao("AT_PRECO_VENDA").toUpper();
    if (Opcao("PVDESCONTOPRCL").toUpper() == "B" || atPreco == "V" || atPreco == "R")
        copia("PXCODIGO", "PXCODIGO");
    // Unlike the copies above, an empty value leaves the order's field as it was; the same holds
    // for OPERADOR, VENDEDOR_EMPRESA and FRETE.
    if (!c("CLCODIGOENTREGA").trimmed().isEmpty())
        v.FieldByName("CODIGO_ENTREGA").SetAsString(c("CLCODIGOENTREGA"));
    if (!c("FOCODIGOOPERADOR").trimmed().isEmpty() &&
        QStringList{"L", "T", "O"}.contains(Opcao("PVOPERAOBRIGATORIO").toUpper()))
        v.FieldByName("OPERADOR").SetAsString(c("FOCODIGOOPERADOR"));
    copia("ORCTCODIGO", "ORCTCODIGO");
    copia("TELEFONE1", "TELEFONE1");
    copia("TELEFONE2", "TELEFONE2");
    copia("FOVENDEDORAUX", "FOCODIGOOUTRO");
    // Back to "N" for each customer, so that "S" can only come from an accepted question in
    // CreditosDoCliente, which runs later.
    v.FieldByName("VECREDITO").SetAsString("N");
    // A negative discount in the customer record counts as none: -3 gives 0, while 5 stays 5.
    v.FieldByName("CLDESCONTO").SetAsFloat(std::max(0.0, q->FieldByName("CLDESCONTO").AsFloat()));
    if (!c("CLVENDIDO").isEmpty())
        v.FieldByName("VENDEDOR_EMPRESA").SetAsString(c("CLVENDIDO"));
    if (!c("CLTIPOFRETE").isEmpty())
        v.FieldByName("FRETE").SetAsString(c("CLTIPOFRETE"));
    v.FieldByName("AUX1").SetAsFloat(q->FieldByName("FRETEVALOR").AsFloat());
    // For these settings the code replaces the COD_REPRES copied from FOREPRESENTADA above, so
    // this must stay after that copy. For the others COD_REPRES keeps that value and
    // CODIGO_VENDEDOR is filled.
    if (QStringList{"S", "1", "2", "E", "L", "B"}.contains(Opcao("PVUSUARIOVENDEDOR").toUpper()))
        v.FieldByName("COD_REPRES").SetAsString(c("CODIGO_REPRESENTACAO"));
    else
        v.FieldByName("CODIGO_VENDEDOR").SetAsString(c("CODIGO_REPRESENTACAO"));
    v.FieldByName("CODIG_TRANSPORTADORA").SetAsString(c("TRANSPORTADORA"));
    // Operation "00000" is kept. Otherwise the out-of-state operation wins when it is filled and
    // the states differ: with the company in SP, a customer in RJ gets OFCODIGOFORAESTADO and one
    // in SP gets NATUREZA_OPERACAO. If the chosen one is blank, OFCODIGOPADRAO steps in when it is
    // set.
    if (v.FieldByName("OPERACAO").AsString() != "00000") {
        QString operacao = !c("OFCODIGOFORAESTADO").trimmed().isEmpty() && c("ESTADO") != Opcao("ESTADO")
                               ? c("OFCODIGOFORAESTADO")
                               : c("NATUREZA_OPERACAO");
        if (operacao.trimmed().isEmpty() && !Opcao("OFCODIGOPADRAO").isEmpty())
            operacao = Opcao("OFCODIGOPADRAO");
        v.FieldByName("OPERACAO").SetAsString(operacao);
    }
    // With "T" customers of types 7, 3, 6 and X are not refused by type further down; they are
    // held to a single-payment "A VISTA" term instead, the one with the lowest code. Other types
    // keep the term already in the order.
    if (clDefault != "T") {
        v.FieldByName("TABELA_VENCIMENTO").SetAsString(c("TABELA_VENCIMENTO"));
    } else if (QStringList{"7", "3", "6", "X"}.contains(tipo)) {
        v.FieldByName("TABELA_VENCIMENTO")
            .SetAsString(dm_.CarregaDado("first 1 CODIGO", "AFVT0101",
                                         " where QUANTAS_VEZES = 1 and upper(DESCRICAO) like '%A VISTA%' order by CODIGO"));
    }
    // Ends with the defaults in place but before the notices and blocks; the false result makes
    // the caller skip its remaining steps too.
    if (numero == 32 && v.FieldByName("AUX2").AsString() == "1")
        return false;
    VerificaDiasTivorna(cliente);
    // "T" and "L" show both texts, and "L" adds a button that opens the Serasa page; "S" and "1"
    // show OBSERVACAO alone.
    const QString mostraObs = Opcao("CLMOSTRAOBS").toUpper();
    const QString obs = c("OBSERVACAO"), texto = c("CLTEXTO");
    if (mostraObs == "T" && !(obs + texto).isEmpty())
        MostraAviso("Observações do Cliente:\n" + obs + "\n" + texto);
    else if (mostraObs == "L" && !(obs + texto).isEmpty()) {
        if (MostraPergunta("Observações do Cliente:\n" + obs + "\n" + texto, {"OK", "Serasa"}) == "Serasa")
            AbrirSerasa();
    } else if ((mostraObs == "S" || mostraObs == "1") && !obs.trimmed().isEmpty())
        MostraAviso("Observações do Cliente:\n" + obs);
    if (Opcao("PVMOSTRACOMPRADOR").toUpper() == "S") {
        int contato = 0;
        if (SelecionaContatoCliente(cliente, contato)) {
            v.FieldByName("ANCODIGO").SetAsInteger(contato);
            v.FieldByName("VECOMPRADOR")
                .SetAsString(vendas::TextoDe(Valor(dm_, "select ANNOME from AUGC3701 where ANCODIGO = ?", {contato})));
        }
    }
    // "F" and number 25 skip the check. Otherwise it covers orders with AUX2 "0", and with "S" or
    // "A" the remaining ones as well. The call may end the validation, since it asks for a release
    // or a password.
    const QString atraso = Opcao("PVATRASOCLIENTE").toUpper();
    if (atraso != "F" && numero != 25 &&
        (v.FieldByName("AUX2").AsString() == "0" || atraso == "S" || atraso == "A"))
        PVVerificaBloqueioAtraso(cliente, true);
    CreditosDoCliente(cliente);
    AbrePedidoEmAberto(cliente);
    ClienteBloqueado(cliente, tipo);
    if (clDefault != "T") {
        if (tipo == "6")
            MostraAviso(QStringLiteral("Cliente SPC. Não é possível realizar venda, verifique o cadastro de clientes. "), true);
        if (tipo == "7")
            MostraAviso(QStringLiteral("Cliente Serasa. Não é possível realizar venda, verifique o cadastro de clientes. "),
                        true);
        if (tipo == "X")
            MostraAviso(QStringLiteral("Cliente Extinto. Não é possível realizar venda, verifique o cadastro de clientes. "),
                        true);
    }
    // When the fiscal module rejects the operation for this customer, OPERACAO is emptied so that
    // another has to be chosen. Without the module the operation stays.
    const QString verEstado = Opcao("NFVERESTADO").toUpper();
    if (verEstado == "S" || verEstado == "A") {
        if (dmFiscal() && !dmFiscal()->VerificaVendaEstadoCFOP(cliente, v.FieldByName("OPERACAO").AsString()))
            v.FieldByName("OPERACAO").SetAsString({});
    }
    return true;
}

void TdmVendas::CreditosDoCliente(const QString& cliente)
{
    // Four settings ask about credits; with any other value the notice about returns below is
    // skipped as well. "V" counts only credits already due.
    const QString opcao = Opcao("CLMOSTRACREDITO").toUpper();
    if (!QStringList{"S", "V", "L", "T"}.contains(opcao))
        return;
    // (the due date compared as a value: the customer's few titles are read by the customer's key)
    const double credito =
        Valor(dm_, QString("select sum(valor_documento-valor_pago) from ACRC5001 where codigo_cliente = ? and "
                           "situacao_documento = 'C'") + (opcao == "V" ? " and data_vencimento + 0 <= current_date" : ""),
              {cliente})
            .toDouble();
    if (credito > 0 &&
        MostraPergunta("Cliente Possui crédito(s) no Valor de R$ " + vendas::TextoMoeda(credito) +
                           "\nDeseja utilizar créditos para esse pedido?",
                       {"Sim", "Não"}) == "Sim") {
        quVenda.FieldByName("VECREDITO").SetAsString("S");
        if (opcao == "L") {
            // Credit already taken by the customer's other orders not marked "S" in impresso_nf is
            // subtracted. With 500.00 of credit and 320.50 used, 179.50 goes into both the
            // discount and the used-credit field. The current order is left out, so validating a
            // saved order again does not count its own use.
            const double usado =
                Valor(dm_, "select Sum(VEVALORCREDITOUTILIZADO) from AVEC8501 where CODIGO_CLIENTE = ? and "
                           "coalesce(impresso_nf,'') <> 'S' and NUMERO_PEDIDO is distinct from ?",
                      {cliente, quVenda.FieldByName("NUMERO_PEDIDO").AsString()})
                    .toDouble();
            const double resto = Trunc2Casas(credito - usado);
            if (resto > 0) {
                quVenda.FieldByName("DESCONTO_GERAL").SetAsFloat(resto);
                quVenda.FieldByName("VEVALORCREDITOUTILIZADO").SetAsFloat(resto);
            } else {
                MostraAviso(QStringLiteral("O Crédito foi utilizado em outro pedido."));
            }
        }
    }
    // Returns are only announced; nothing is written to the order. Null and blank
    // situacao_documento are treated alike.
    const double devolucoes = Valor(dm_, "select sum(valor_devolucao) from ACRC5001 where codigo_cliente = ? and "
                                         "coalesce(trim(situacao_documento), '') = ''",
                                    {cliente})
                                  .toDouble();
    if (devolucoes > 0)
        MostraAviso("Cliente Possui Devoluções no Valor de R$ " + vendas::TextoMoeda(devolucoes));
}

void TdmVendas::AbrePedidoEmAberto(const QString& cliente)
{
    // Each row pairs the setting that enables the question with the AUX2 value to look for and its
    // wording, so a further kind needs only another row.
    const struct {
        const char* opcao;
        const char* tipo;
        const char* texto;
    } abertos[] = {{"PVCLIENTEABERTO", "0", "O cliente possui o pedido nº "},
                   {"PVORCAMENTOABERTO", "1", "O cliente possui o orçamento nº "}};
    for (const auto& a : abertos) {
        if (Opcao(a.opcao).toUpper() != "S")
            continue;
        // Takes the newest open one by issue date, then by number. A null IMPRESSO_NF counts as
        // open, and the order being typed is excluded so that it is not offered to itself.
        const QString numero =
            Valor(dm_, "select first 1 NUMERO_PEDIDO from AVEC8501 where CODIGO_CLIENTE = ? and AUX2 = ? and "
                       "coalesce(IMPRESSO_NF, '') not in ('S', 'N', 'C') and NUMERO_PEDIDO is distinct from ? order by DATA_EMISSAO "
                       "desc, NUMERO_PEDIDO desc",
                  {cliente, QString::fromLatin1(a.tipo), quVenda.FieldByName("NUMERO_PEDIDO").AsString()})
                .toString();
        if (numero.isEmpty())
            continue;
        if (MostraPergunta(QString::fromUtf8(a.texto) + numero + " em aberto, deseja abrí-lo? ", {"Sim", "Não"}) == "Sim") {
            // The typed order is discarded before the other is loaded into the same dataset.
            // EAbort then ends the validation, so no later step writes into the loaded order.
            quVenda.Cancel();
            CarregaPedidoVenda(numero);
            throw db::EAbort();
        }
    }
}

void TdmVendas::ClienteBloqueado(const QString& cliente, const QString& tipo)
{
    // The branches go from strictest to most lenient and the first match decides. Number 25 with
    // "B" refuses outright; "U" needs a partner's release; "B" needs the password from the
    // settings; the rest are refused, except with CLDEFAULT "T" or number 10, which pass without a
    // message.
    if (tipo != "3")
        return;
    const QString clDefault = Opcao("CLDEFAULT").toUpper();
    const int numero = NumeroCliente();
    const QString pergunta = "Cliente Bloqueado. Não é possível realizar venda. Deseja emitir mesmo assim o pedido?";
    if (numero == 25 && clDefault == "B")
        MostraAviso(QStringLiteral("Cliente Bloqueado. Não é possível realizar venda."), true);
    if (Opcao("PVIMPEDIRVENDEDOROP").toUpper() == "U") {
        if (MostraPergunta(pergunta, {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
        // Returning normally means the release was granted; a cancelled login raises EAbort and
        // ends the validation.
        LiberacaoParceiro("FOSEGBLOQUEADO", QStringLiteral("Liberação cliente bloqueado"), cliente,
                          QStringLiteral("Informe senha para liberação de cliente bloqueado:"));
        return;
    }
    if (clDefault == "B") {
        if (MostraPergunta(pergunta, {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
        VerificaValidadeSenha(Opcao("SENHACLIENTELIBERA"), QStringLiteral("Senha de Liberação de Venda"));
        return;
    }
    if (clDefault != "T" && numero != 10)
        MostraAviso(QStringLiteral("Cliente Bloqueado. Não é possível realizar venda, verifique o cadastro de clientes. "),
                    true);
}

// ---------------------------------------------------------------- change
void TdmVendas::quVendaCODIGO_CLIENTEChange(db::Field& campo)
{
    const QString cliente = campo.AsString();
    // An empty code skips the list of last purchases, but the payment terms are still reloaded for
    // "G" and the entry for number 49 is still called, with an empty customer.
    if (!cliente.trimmed().isEmpty() &&
        (NumeroCliente() == 2 || QStringList{"C", "A"}.contains(Opcao("PVCOMPLETO").toUpper()))) {
        if (TdmCompras* compras = dmCompras())
            compras->ListaUltimasCompras(cliente);
    }
    if (Opcao("CLDEFAULT").toUpper() == "G")
        CarregaTabelaVencimento({});
    if (NumeroCliente() == 49)
        vendas::ChamaEntrada("UltimasCompras", {quVenda.FieldByName("NUMERO_PEDIDO").AsString(), cliente});
}
