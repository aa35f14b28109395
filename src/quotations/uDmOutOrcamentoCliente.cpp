// The customer typed into a quotation header: looked up, refused when it may not buy, its open order or
// quotation offered, its defaults copied into the header.
#include "quotations/uDmOutOrcamentoInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "prompts/uAutorizacao.h"
#include "sales/dmVendas.h"
#include "search/uPesquisaContatos.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <functional>
#include <utility>

using namespace orcamento;

namespace {


// preenchimentos reads its columns from this list by name, so a new row there needs its column
// here as well. The prefixes cli, cid and ramo are the aliases set in SQLCliente.
const char* const colunasCliente =
    "cli.CODIGO_CLIENTE, cli.CODIGO_REPRESENTACAO, cli.NATUREZA_OPERACAO, cli.OFCODIGOFORAESTADO, "
    "cli.TABELA_VENCIMENTO, cli.TRANSPORTADORA, cli.TIPO_CLIENTE, cli.LIMITE_CREDITO, cli.RAMO, cli.CLDESCONTO, "
    "cli.BAIRRO, cli.BAIRRO_ENTREGA, cli.CEP, cli.CEP_ENTREGA, cli.CGC_CNPJ, cli.CIDADE, cli.CIDADE_ENTREGA, "
    "cli.CLIE, cli.ENDERECO, cli.ENDERECO_ENTREGA, cli.ESTADO, cli.ESTADO_ENTREGA, cli.OBSERVACAO, cli.TELEFONE1, "
    "cli.NOME, cli.TELEFONE2, cli.FOCODIGOOUTRO, cli.TIPO_PAGAMENTO, cli.CLTIPOFRETE, cid.FRETEVALOR, ramo.RACOR, "
    "cid.FRETETIPO, cli.CLVENDIDO, cli.CLTEXTO, cli.FOCODIGOOPERADOR, cli.CLCODIGOENTREGA, cli.CLOCOBRIGATORIA, "
    "cli.CLINSCRICAOGP, cli.EMAIL, cli.CLVINCULO, cli.CLTIPODOCUMENTO, cli.FOREPRESENTADA, cli.PXCODIGO, cli.CONTATO, "
    "cli.ORCTCODIGO, cli.CLFATORSERIEF, cli.CLCLIENTEPRINCIPAL";

// A header field filled from the customer: field, customer column, when (always when empty).
struct Preenchimento {
    const char* campo;
    const char* coluna;
    std::function<bool(db::DataSet& cliente)> quando;
};

bool NaoVazio(db::DataSet& c, const char* coluna) { return !c.FieldByName(coluna).AsString().trimmed().isEmpty(); }
// Decides which header field receives the customer's CODIGO_REPRESENTACAO: COD_REPRES when true,
// CODIGO_VENDEDOR when false. Two rows of preenchimentos use it with opposite results, so exactly
// one of them applies.
bool VendedorNoRepresentante()
{
    return QStringList{"S", "1", "2", "E", "L", "B"}.contains(Opcao("PVUSUARIOVENDEDOR"));
}

// Rows are applied from top to bottom. COD_REPRES appears twice: FOREPRESENTADA is copied first,
// then CODIGO_REPRESENTACAO replaces it when VendedorNoRepresentante is true, so swapping the two
// would change the result. Rows without a condition copy empty values too, which clears what a
// previously typed customer left in the header.
const std::vector<Preenchimento> preenchimentos = {
    {"NOME", "NOME", {}}, {"RACOR", "RACOR", {}}, {"CONTATO", "CONTATO", {}}, {"CLVINCULO", "CLVINCULO", {}},
    {"CLOCOBRIGATORIA", "CLOCOBRIGATORIA", {}}, {"LIMITE_CREDITO", "LIMITE_CREDITO", {}},
    {"TIPO_PAGAMENTO", "TIPO_PAGAMENTO", {}}, {"ENDERECO", "ENDERECO", {}}, {"BAIRRO", "BAIRRO", {}},
    {"CEP", "CEP", {}}, {"ESTADO", "ESTADO", {}}, {"CIDADE", "CIDADE", {}}, {"CLINSCRICAOGP", "CLINSCRICAOGP", {}},
    {"ENDERECO_ENTREGA", "ENDERECO_ENTREGA", {}}, {"BAIRRO_ENTREGA", "BAIRRO_ENTREGA", {}},
    {"CEP_ENTREGA", "CEP_ENTREGA", {}}, {"ESTADO_ENTREGA", "ESTADO_ENTREGA", {}},
    {"CIDADE_ENTREGA", "CIDADE_ENTREGA", {}}, {"CGC_CNPJ", "CGC_CNPJ", {}}, {"CLIE", "CLIE", {}},
    {"OBSERVACAO", "OBSERVACAO", {}}, {"TELEFONE1", "TELEFONE1", {}}, {"TELEFONE2", "TELEFONE2", {}},
    {"COD_REPRES", "FOREPRESENTADA", {}},
    {"VETIPOPAGAMENTO", "CLTIPODOCUMENTO", {}},
    {"PXCODIGO", "PXCODIGO",
     [](db::DataSet&) {
         const QString at = Opcao("AT_PRECO_VENDA");
         return Opcao("PVDESCONTOPRCL") == "B" || at == "V" || at == "R";
     }},
    {"CODIGO_ENTREGA", "CLCODIGOENTREGA", [](db::DataSet& c) { return NaoVazio(c, "CLCODIGOENTREGA"); }},
    {"OPERADOR", "FOCODIGOOPERADOR",
     [](db::DataSet& c) {
         return NaoVazio(c, "FOCODIGOOPERADOR") && QStringList{"L", "T", "O"}.contains(Opcao("PVOPERAOBRIGATORIO"));
     }},
    {"ORCTCODIGO", "ORCTCODIGO", {}},
    {"FOVENDEDORAUX", "FOCODIGOOUTRO", {}},
    {"VENDEDOR_EMPRESA", "CLVENDIDO", [](db::DataSet& c) { return !c.FieldByName("CLVENDIDO").AsString().isEmpty(); }},
    {"FRETE", "CLTIPOFRETE", [](db::DataSet& c) { return !c.FieldByName("CLTIPOFRETE").AsString().isEmpty(); }},
    {"CODIGO_VENDEDOR", "CODIGO_REPRESENTACAO", [](db::DataSet&) { return !VendedorNoRepresentante(); }},
    {"COD_REPRES", "CODIGO_REPRESENTACAO", [](db::DataSet&) { return VendedorNoRepresentante(); }},
    {"CODIG_TRANSPORTADORA", "TRANSPORTADORA", {}},
};

const char* const perguntaBloqueado =
    "Cliente Bloqueado. Não é possível realizar venda. Deseja emitir mesmo assim o pedido?";

} // namespace

// The numeric form compares the code as an integer, so 12 finds a code stored as 00012; it needs
// codes that convert to integers. The caller must bind :CODIGO with the matching type. AUGC1601
// and RAMO are outer joins, so a customer lacking either is still found.
QString orcamento::SQLCliente(bool codigoNumerico)
{
    return QString("select ") + colunasCliente +
           " from AUGC0301 cli left outer join AUGC1601 cid on cid.NOME = cli.CIDADE "
           "left outer join RAMO ramo on ramo.COD_RAMO = cli.RAMO" +
           (codigoNumerico ? " Where cast(Cli.codigo_cliente as integer) = :CODIGO" : " Where Cli.codigo_cliente = :CODIGO");
}

// Runs in a fixed order: find the customer, settle linked and inactive ones, copy the defaults,
// then go through the warnings and the checks that may stop the sale. Blank input skips everything
// except the returned-cheque query.
void TdmOrcamento::quOrcamentoCODIGO_CLIENTEValidate(db::Field& campo)
{
    TraceScope t("TdmGlobal.quOrcamentoCODIGO_CLIENTEValidate");
    db::DataSet& orc = campo.Owner();
    const QString digitado = campo.AsString();
    const int especifico = dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt();
    const QString clDefault = Opcao("CLDEFAULT");
    QString cliente = digitado, tipo;
    if (!digitado.trimmed().isEmpty()) {
        // the customer
        auto q = dm_.CriarIbQuery();
        q->SetSQLText(orcamento::SQLCliente(especifico == 5));
        if (especifico == 5) {
            bool ok = false;
            const int n = digitado.trimmed().toInt(&ok);
            // The code below uses n without another test, so it relies on this call with true not
            // returning.
            if (!ok)
                MostraAviso(QStringLiteral("Cliente não encontrado! "), true);
            q->ParamByName("CODIGO").SetAsInteger(n);
        } else {
            q->ParamByName("CODIGO").SetAsString(digitado);
        }
        if (bDetectarErroSQL)
            MostraAvisoExtenso("[quOrcamentoCODIGO_CLIENTEValidate] Pesquisa Cliente", GetSQLtextComParametros(*q, true),
                               false, "Confirmação");
        // EAbort passes through unchanged so that a deliberate stop isn't reported as a failed
        // search; other standard exceptions are traced and shown.
        try {
            q->Open();
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            t("EXCEPTION -->" + QString::fromUtf8(e.what()));
            MostraAviso("Falha ao Pesquisar Cliente: " + QString::fromUtf8(e.what()), true);
        }
        if (q->IsEmpty()) {
            t("Cliente não Encontrado");
            MostraAviso(QStringLiteral("Cliente não encontrado! "), true);
        }
        auto c = [&q](const char* n) { return q->FieldByName(n).AsString(); };
        // From here on the code as stored is used, not the one typed: with the numeric search, 12
        // may have found 00012.
        cliente = c("CODIGO_CLIENTE");
        if (especifico == 5 && cliente != digitado) {
            // The handler is taken off while the field receives the stored code; otherwise this
            // assignment would validate again and run the whole method a second time.
            auto validar = std::exchange(campo.OnValidate, nullptr);
            campo.SetAsString(cliente);
            campo.OnValidate = std::move(validar);
        }
        // linked customers
        if (clDefault == "M" && c("CLCLIENTEPRINCIPAL").trimmed().isEmpty() &&
            dm_.CarregaNumeroInteiro("count(*)", "AUGC0301", "where CLCLIENTEPRINCIPAL = " + StrToSQL(cliente)) > 0) {
            QString escolhido;
            if (SelecionaClienteVinculado(cliente, escolhido)) {
                if (orc.State() != db::DataSetState::dsEdit && orc.State() != db::DataSetState::dsInsert)
                    orc.Edit();
                // Here the handler stays in place: the assignment validates the chosen customer
                // from the start, and the return leaves the rest to that run. With no choice made,
                // the method goes on with the customer already found.
                campo.SetAsString(escolhido);
                return;
            }
        }
        // inactive customer
        tipo = c("TIPO_CLIENTE").trimmed().toUpper();
        if (tipo == "5" && campo.Tag != 1 && clDefault != "F" && clDefault != "M") {
            if (especifico == 32)
                MostraAviso(QStringLiteral("Cliente está INATIVO."), true);
            const QString pergunta = "Cliente está INATIVO, tem certeza de que deseja continuar?";
            // Starts as "Sim" so that, when especifico is 27, the company's default customer
            // passes without a question.
            QString resposta = "Sim";
            if (especifico == 27) {
                if (cliente != Opcao("PVCLIENTEPADRAO"))
                    resposta = MostraPergunta(pergunta, {"Sim", "Não"});
            } else {
                resposta = MostraPergunta(pergunta, {"Sim", "Não", "Ativar"});
            }
            if (resposta == "Não")
                throw db::EAbort();
            if (resposta == "Ativar") {
                // "Ativar" writes a blank type to the record, and tipo is cleared with it so that
                // the rest of the method sees the customer as the table now holds it.
                dm_.UpdateCampo("AUGC0301", "TIPO_CLIENTE", {}, "Where Codigo_Cliente = " + StrToSQL(cliente));
                dm_.ConfirmaRetendo();
                tipo.clear();
            }
        }
        // the customer's data into the header
        for (const Preenchimento& p : preenchimentos)
            if (!p.quando || p.quando(*q))
                orc.FieldByName(p.campo).SetValue(q->FieldByName(p.coluna).Value());
        orc.FieldByName("VECREDITO").SetAsString("N");
        // A negative discount counts as none: -5 becomes 0, while 7.5 is kept. preenchimentos has
        // no row for CLDESCONTO, so this is where the header gets it.
        orc.FieldByName("CLDESCONTO").SetAsFloat(std::max(0.0, q->FieldByName("CLDESCONTO").AsFloat()));
        orc.FieldByName("AUX1").SetAsFloat(q->FieldByName("FRETEVALOR").AsFloat());
        t("Vai carregar condição tributária");
        // operation
        if (orc.FieldByName("OPERACAO").AsString() != "00000") {
            // The out-of-state operation is taken only if the customer has one and its state
            // differs from the company's: RJ against SP takes OFCODIGOFORAESTADO, SP against SP
            // takes NATUREZA_OPERACAO. A header already on 00000 keeps its operation.
            QString operacao = !c("OFCODIGOFORAESTADO").trimmed().isEmpty() && c("ESTADO") != Opcao("ESTADO")
                                   ? c("OFCODIGOFORAESTADO")
                                   : c("NATUREZA_OPERACAO");
            // The company default is used when the customer gives none. Opcao only tests it; the
            // value itself is read through ParamEmpresa, so it is stored without the trimming and
            // upper-casing.
            if (operacao.trimmed().isEmpty() && !Opcao("OFCODIGOPADRAO").isEmpty())
                operacao = dm_.ParamEmpresa("OFCODIGOPADRAO");
            orc.FieldByName("OPERACAO").SetAsString(operacao);
        }
        // payment term
        if (clDefault != "T")
            orc.FieldByName("TABELA_VENCIMENTO").SetAsString(c("TABELA_VENCIMENTO"));
        else if (QStringList{"7", "3", "6", "X"}.contains(tipo))
            orc.FieldByName("TABELA_VENCIMENTO")
                .SetAsString(dm_.CarregaDado("CODIGO", "AFVT0101",
                                             "where QUANTAS_VEZES = 1 and descricao containing 'A VISTA'"));
        // Leaves the whole method, so the remaining customer checks and the returned-cheque query
        // at the end are skipped too.
        if (especifico == 32 && orc.FieldByName("AUX2").AsString() == "1")
            return;
        // May be null, so the uses below test it first; without it the steps that need it are
        // skipped and the others go on.
        TdmVendas* vendas = dmVendas();
        // the no-purchase warning
        if (vendas)
            vendas->VerificaDiasTivorna(cliente);
        // remarks
        sAuxiliarGeral = "Observações do Cliente:\n" + c("OBSERVACAO");
        // T and L show both texts, L adding a "Serasa" button; S and 1 show only the remarks, and
        // other values show nothing.
        const QString mostra = Opcao("CLMOSTRAOBS");
        const QString obs = c("OBSERVACAO"), texto = c("CLTEXTO");
        if (mostra == "T" && !(obs + texto).isEmpty())
            MostraAviso(sAuxiliarGeral + "\n" + texto);
        else if (mostra == "L" && !(obs + texto).isEmpty()) {
            if (MostraPergunta(sAuxiliarGeral + "\n" + texto, {"OK", "Serasa"}) == "Serasa" && vendas)
                vendas->AbrirSerasa();
        } else if ((mostra == "S" || mostra == "1") && !obs.trimmed().isEmpty())
            MostraAviso(sAuxiliarGeral);
        // overdue titles
        const QString atraso = Opcao("PVATRASOCLIENTE");
        // Unless especifico is 25, a sale (AUX2 0) is checked for every setting but F, and a
        // quotation (AUX2 1) only with S or A.
        if (vendas && atraso != "F" && especifico != 25 &&
            (orc.FieldByName("AUX2").AsString() == "0" || atraso == "S" || atraso == "A"))
            vendas->PVVerificaBloqueioAtraso(cliente, true);
        // an open sales order
        const QString aberto = " and (IMPRESSO_NF is null or IMPRESSO_NF not in ('S', 'N', 'C'))";
        // The condition above names null explicitly because in SQL a null IMPRESSO_NF satisfies no
        // NOT IN test, and such orders count as open.
        if (Opcao("PVCLIENTEABERTO") == "S" && vendas) {
            const QString pedido = dm_.CarregaDado("max(NUMERO_PEDIDO)", "AVEC8501",
                                                   "where CODIGO_CLIENTE = " + StrToSQL(cliente) + " and AUX2 = '0'" + aberto);
            if (!pedido.isEmpty() &&
                MostraPergunta("O cliente possui o pedido nº " + pedido + " em aberto, deseja abrí-lo? ", {"Sim", "Não"}) ==
                    "Sim") {
                // The header being typed is dropped before the order is loaded, and EAbort then
                // stops the validation so that nothing below writes to the cancelled record.
                orc.Cancel();
                vendas->CarregaPedidoVenda(pedido);
                throw db::EAbort();
            }
        }
        // an open quotation
        if (Opcao("PVORCAMENTOABERTO") == "S") {
            const QString orcamento = dm_.CarregaDado("max(NUMERO_PEDIDO)", "AVEC85OR",
                                                      "where CODIGO_CLIENTE = " + StrToSQL(cliente) + " and AUX2 = '1'" +
                                                          aberto);
            if (!orcamento.isEmpty() &&
                MostraPergunta("O cliente possui o orçamento nº " + orcamento + " em aberto, deseja abrí-lo? ",
                               {"Sim", "Não"}) == "Sim") {
                orc.Cancel();
                CarregaOrcamento(orcamento);
                throw db::EAbort();
            }
        }
        // blocked customer
        if (tipo == "3") {
            if (especifico == 25 && clDefault == "B")
                MostraAviso(QStringLiteral("Cliente Bloqueado. Não é possível realizar venda."), true);
            // With U this branch decides: the question first, then the typed release code. The
            // branches after it are not reached, whatever clDefault holds.
            if (Opcao("PVIMPEDIRVENDEDOROP") == "U") {
                if (MostraPergunta(perguntaBloqueado, {"Sim", "Não"}) != "Sim")
                    throw db::EAbort();
                QString senha;
                if (!SelecionaSenha(QStringLiteral("Segurança"),
                                    QStringLiteral("Informe senha para liberação de cliente bloqueado:"), senha) ||
                    senha.trimmed().isEmpty())
                    throw db::EAbort();
                // the typed code is checked against each releasing seller's stored hash, never sent to the database
                auto v = dm_.CriarIbQuery();
                // Only sellers marked to release blocked customers are read. Their codes are
                // collected and the query closed before the first check runs.
                v->SetSQLText("select FCOD from AUGC0501 where FOSEGBLOQUEADO = 'S' order by FCOD");
                v->Open();
                QStringList liberadores;
                for (; !v->Eof(); v->Next())
                    liberadores << v->Fields(0).AsString();
                v->Close();
                int iguais = 0;
                for (const QString& fcod : liberadores)
                    if (VerificaCodigoLiberacaoPrestador(fcod, senha))
                        ++iguais;
                if (iguais == 0)
                    throw db::EAbort();
                // The log receives the number of matching sellers, not the typed code, together
                // with the customer and the user.
                dm_.GravaLogComChaveFuncao(IbUserName, QStringLiteral("Liberação cliente bloqueado"),
                                           "Senha do Operador: " + QString::number(iguais), "AVEC85or",
                                           QDate::currentDate(), QTime::currentTime(), {}, cliente, "S");
            } else if (clDefault != "B" && clDefault != "T" && especifico != 10) {
                MostraAviso(QStringLiteral("Cliente Bloqueado. Não é possível realizar venda, verifique o cadastro de "
                                           "clientes. "),
                            true);
            } else if (clDefault == "B") {
                if (MostraPergunta(perguntaBloqueado, {"Sim", "Não"}) != "Sim")
                    throw db::EAbort();
                // Read without Opcao, which would upper-case the password and change it. When none
                // is configured, the "Sim" above is enough.
                const QString senha = dm_.ParamEmpresa("SENHACLIENTELIBERA");
                if (!senha.isEmpty() && !VerificaValidadeSenha(senha, QStringLiteral("Senha de Liberação de Venda")))
                    throw db::EAbort();
            }
        }
        // With clDefault T these types are accepted; the payment term was set earlier to a single
        // "A VISTA" instalment for them.
        if (clDefault != "T") {
            if (tipo == "6")
                MostraAviso(QStringLiteral("Cliente SPC. Não é possível realizar venda, verifique o cadastro de clientes. "),
                            true);
            if (tipo == "7")
                MostraAviso(
                    QStringLiteral("Cliente Serasa. Não é possível realizar venda, verifique o cadastro de clientes. "), true);
            if (tipo == "X")
                MostraAviso(
                    QStringLiteral("Cliente Extinto. Não é possível realizar venda, verifique o cadastro de clientes. "),
                    true);
        }
    }
    // returned cheques
    quTmp.Close();
    // Also reached with blank input, when cliente still holds the typed text.
    quTmp.SetSQLText(" select count(*) as Reg from arqche01   where codigo_emitente = :CODIGO and tipo_lancamento = 'D'");
    quTmp.ParamByName("CODIGO").SetAsString(cliente);
    quTmp.Open();
    // count(*) returns one row even with no cheques, so no empty test is needed. The value is
    // copied before Close ends access to the field.
    const int cheques = quTmp.FieldByName("Reg").AsInteger();
    quTmp.Close();
    if (cheques > 0)
        MostraAviso("Cliente possui " + QString::number(cheques) + " Cheque(s) Devolvido(s). Venda abortada!", true);
}
