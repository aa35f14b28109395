// The product record quProdutos, its loader and the five product services that documents, orders, purchases
// and costs call.
#include "products/dmProdutos.h"
#include "products/dmProdutosInterno.h"
#include "core/uJanelasModulo.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/os/Protect.h"
#include "prompts/uAutorizacao.h"
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cmath>
#include <exception>
#include <QVariantList>

namespace {

// The alias Prod is part of the contract: the where clauses appended to this select, here and in
// LigarRegistro, qualify CODIGO with it.
const QStringList selecaoProdutos{"select Prod.* from ACEC1101 Prod"};
// A condition that is never true, so the query opens with its columns and no row.
const char* const nenhumProduto = "where 1 = 0";

// A number as the user reads it ("6", "0,5").
QString NumeroTexto(double v)
{
    // Brazilian Portuguese gives the decimal comma, and omitting the group separator keeps 1500 as
    // "1500" rather than "1.500". Fifteen significant digits in 'g' format drop trailing zeros and
    // binary noise, so 0.1 + 0.2 reads "0,3".
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', 15);
}

} // namespace

namespace dmprod {

// The typed release password against EA.SENHAMORREL: its hash, or once the clear value of an older
// database, which is then kept only as its hash.
bool SenhaLiberacaoConfere(const QString& digitada)
{
    const QString gravada = dmGlobal->ParamEmpresa("SENHAMORREL");
    // With no password stored for the company, nothing typed can match, not even an empty entry.
    if (gravada.isEmpty())
        return false;
    if (os::IsPasswordHash(gravada))
        return os::VerifyPassword(digitada, gravada);
    if (!os::ConstantTimeEquals(digitada.toUtf8(), gravada.toUtf8()))
        return false;
    // Reached only after the clear value matched, so the hash stored is that of the password just
    // confirmed. From then on the stored value takes the hash branch above.
    dmGlobal->UpdateCampoVariavelCommit("EA", "SENHAMORREL", os::HashPassword(digitada),
                                        "where CODIGO = " + StrToSQL(dmGlobal->FilialAtual()));
    return true;
}

} // namespace dmprod

// ---------------------------------------------------------------- the record
void TdmProdutos::CarregarProduto(const QString& codigo)
{
    TraceScope t("TdmGlobal.CarregarProduto");
    try {
        // The query is closed before its statement is replaced. A blank code then opens an empty
        // record, so the previously loaded product does not stay on screen.
        quProdutos.Close();
        quProdutos.SQL = selecaoProdutos;
        if (codigo.trimmed().isEmpty()) {
            quProdutos.SQL << nenhumProduto;
        } else {
            quProdutos.SQL << "where Prod.CODIGO = :CODIGO";
            // Codes are stored in upper case by the OnSetText handler of CODIGO, so the search
            // value is brought to the same form: " ab12 " looks for "AB12".
            quProdutos.ParamByName("CODIGO").SetAsString(codigo.trimmed().toUpper());
        }
        quProdutos.Open();
    } catch (const db::EAbort&) {
        // An abort goes on to the caller unreported. Other standard exceptions end in the handler
        // below, so after a failed load the caller resumes normally and cannot take its return as
        // proof that a product is loaded.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.CarregarProduto", e, codigo);
        MostraAviso("Falha ao carregar produto " + TraduzirExcecao(e));
    }
}

namespace dmprod {

// Prepares quProdutos once, before CarregarProduto is used. The AfterClose handler keeps a
// reference to m, so the module must outlive the query's events.
void LigarRegistro(TdmProdutos& m)
{
    db::Query& q = m.quProdutos;
    q.SQL = selecaoProdutos;
    q.SQL << nenhumProduto;
    q.AddField("CODIGO", db::FieldType::ftString, 11).Required = true;
    LigarTraceAbertura(q);
    LigarAtualizacao(q, m.usProdutos, "ACEC1101", {"CODIGO"}, QStringList(selecaoProdutos) << "where Prod.CODIGO = :CODIGO");
    // Typed codes are upper-cased here, which is what lets the loader search with an upper-cased
    // value.
    q.FieldByName("CODIGO").OnSetText = [](db::Field& f, const QString& texto) { f.SetAsString(texto.toUpper()); };
    // an abandoned edit takes back what its handlers wrote on the main transaction
    q.AfterCancel = [](db::DataSet&) {
        // The rollback covers everything still uncommitted on the main transaction, not just this
        // record's fields. The retaining form keeps the transaction context open, so open queries
        // stay usable.
        if (dmGlobal->IBTransaction1.InTransaction())
            dmGlobal->IBTransaction1.RollbackRetaining();
    };
    q.AfterClose = [&m](db::DataSet&) { m.quProdGru.Close(); };

    // Other modules load a product through the table name alone. The module pointer is tested at
    // each call, not at registration, because the module may not exist when the call comes.
    dmGlobal->RegistrarCarregador("ACEC1101", [](const QString& codigo) {
        if (dmProdutos())
            dmProdutos()->CarregarProduto(codigo);
    });
}

} // namespace dmprod

// ---------------------------------------------------------------- services
void TdmProdutos::ProdutoVerificaFilialPermitida(const QString& produto, const QString& filial, const QString& filtro)
{
    TraceScope t("TdmGlobal.ProdutoVerificaFilialPermitida");
    // The check applies only when the filter is "P", in either case and with blanks ignored; other
    // values let the product through without reading it.
    if (filtro.trimmed().toUpper() != "P")
        return;
    // A null PRLOCAL reads as empty text, so a product without a branch is refused for a named
    // branch.
    const QString local =
        dmprod::Valor("select PRLOCAL from ACEC1101 where CODIGO = :P", {{"P", produto.trimmed()}}).toString().trimmed();
    if (local != filial.trimmed())
        dmprod::Recusa("Produto não permitido para filial conectada (" + filial + ")");
}

// Raises a quantity to the next multiple registered for the product, unless the user insists on
// the typed one and is authorised. With a multiple of 6, 14 gives 14 / 6 = 2.3333, whole part 2,
// and so 2 * 6 + 6 = 18, while 12 leaves no fraction and stays 12.
double TdmProdutos::VerificaQuantidadeMultiplaProduto(const QString& produto, double quantidade, bool compra,
                                                      bool venda, bool avisar)
{
    TraceScope t("TdmGlobal.VerificaQuantidadeMultiplaProduto");
    double resultado = quantidade;
    try {
        double multipla = 0;
        // When both flags are set, the sale multiple replaces the purchase one. When neither is,
        // the multiple stays 0 and the quantity is returned untouched.
        if (compra)
            multipla = dmprod::Valor("select PRMULTIPLACOMPRA from ACEC1101 where CODIGO = :P", {{"P", produto.trimmed()}})
                           .toDouble();
        if (venda)
            multipla = dmprod::Valor("select PRMULTIPLAVENDA from ACEC1101 where CODIGO = :P", {{"P", produto.trimmed()}})
                           .toDouble();
        multipla = ArredondaCasas(multipla, 4);
        // Besides meaning "no multiple registered", zero must leave here because the next step
        // divides by it.
        if (multipla == 0)
            return resultado;
        double inteiro = 0;
        // Rounding the fraction to four places absorbs floating-point noise. For 0.6 with a
        // multiple of 0.2 the quotient is just under 3, so the whole part is 2 and the fraction
        // rounds to 1; the result is still 0.6.
        const double fracao = ArredondaCasas(std::modf(quantidade / multipla, &inteiro), 4);
        // A negative quantity yields a negative fraction and is therefore returned unchanged too.
        if (fracao <= 0)
            return resultado;
        const double multiplo = inteiro * multipla + multipla;
        resultado = multiplo;
        // Callers that ask for no notice get the raised quantity without a question or a password.
        if (!avisar)
            return resultado;
        MostraAviso("Quantidade alterada devido a quantidade múltipla cadastrada do produto: " + NumeroTexto(multipla));
        // Any answer other than "Digitada" keeps the multiple, so that is the outcome unless the
        // user chooses otherwise.
        if (MostraPergunta("Deseja manter a quantidade múltipla ou a quantidade digitada?", {"Múltipla", "Digitada"}) !=
            "Digitada")
            return resultado;
        // For this setting the typed quantity is accepted without the release password.
        if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").trimmed() == "22")
            return resultado = quantidade;
        QString senha;
        if (!SelecionaSenha("Senha para operações especiais", "Senha para Autorização", senha))
            return resultado;
        if (!dmprod::SenhaLiberacaoConfere(senha)) {
            MostraAviso("Senha inválida.");
            return resultado;
        }
        resultado = quantidade;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The function still returns a usable value after a failure: the typed quantity if the
        // multiple had not been worked out yet, the raised one if it had.
        TratarExcecaoBanco("TdmGlobal.VerificaQuantidadeMultiplaProduto", e, produto);
    }
    return resultado;
}

// Moves the product's last packaging back to an earlier one when the packaging passed in is the
// one on record. With 12 recorded and 12 passed, movements of 12, 12 and 10 from newest to oldest
// make it write 10.
void TdmProdutos::AtualizaProdutoUltimaEmbalagem(const QString& produto, double embalagem)
{
    TraceScope t("TdmGlobal.AtualizaProdutoUltimaEmbalagem");
    const QString remaneio = dmGlobal->ParamEmpresa("USOREMANEIO").trimmed().toUpper();
    if ((remaneio != "S" && remaneio != "P") || embalagem == 0)
        return;
    try {
        const QVariant ultima =
            dmprod::Valor("select PRULTIMAEMBALAGEM from ACEC1101 where CODIGO = :P", {{"P", produto.trimmed()}});
        // If the product already records another packaging, or none, there is nothing to take
        // back.
        if (ultima.isNull() || ultima.toDouble() != embalagem)
            return;
        // The explicit null test on BAIXA is needed because in SQL a null compared with <> 'C' is
        // not true and those rows would be lost. With no other packaging found, the value reads as
        // 0 and that is what is stored.
        const double anterior = dmprod::Valor("select first 1 it.AUX2 from ACEM14IT it "
                                              "where it.CODIGOPRODUTO = :P and it.AUX2 > 0 and it.AUX2 <> :E "
                                              "and (it.BAIXA <> 'C' or it.BAIXA is null) "
                                              "order by it.DATA desc, it.AUX2 desc",
                                              {{"P", produto.trimmed()}, {"E", embalagem}})
                                    .toDouble();
        dmprod::Executa("update ACEC1101 set PRULTIMAEMBALAGEM = :V where CODIGO = :P",
                        {{"V", anterior}, {"P", produto.trimmed()}});
        dmprod::CommitRetem();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.AtualizaProdutoUltimaEmbalagem", e, produto);
    }
}

// Tells whether the given item is the product's most recent qualifying entry. An error gives false
// as well, so false does not prove that a later entry exists.
bool TdmProdutos::VerificaUltimaNotaEntradaItem(const QString& documento, const QString& serie, const QString& local,
                                                 const QString& operacao, const QString& cliente,
                                                 const QString& produto)
{
    TraceScope t("TdmGlobal.VerificaUltimaNotaEntradaItem");
    try {
        // The coalesce calls decide the null cases: an operation with no OFPERMITECALCCUSTOMEDIO
        // counts as 'N' and is left out, while an item with no series is kept.
        const QVariantList l = dmprod::Linha(
            "select first 1 it.DOCUMENTO, it.SERIE, it.COD_OP, it.COD_CLI, it.MELOCAL "
            "from ACEM14IT it join AFVC0901 op on op.COD_OP = it.COD_OP "
            "where it.CODIGOPRODUTO = :P and op.TIPO_OP in ('5', 'D') "
            "and coalesce(op.OFPERMITECALCCUSTOMEDIO, 'N') <> 'N' "
            "and coalesce(it.SERIE, '') not in ('AC', 'A') "
            "and (it.BAIXA = 'S' or it.BAIXA is null or trim(it.BAIXA) = '') "
            "order by it.DATA desc, it.HORAMOVIMENTO desc",
            {{"P", produto.trimmed()}});
        if (l.isEmpty())
            return false;
        // The index follows the column order of the select, where MELOCAL comes last although
        // local is the third parameter. Both sides are trimmed so that padded columns still match.
        auto igual = [&](int i, const QString& v) { return l.value(i).toString().trimmed() == v.trimmed(); };
        return igual(0, documento) && igual(1, serie) && igual(2, operacao) && igual(3, cliente) && igual(4, local);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.VerificaUltimaNotaEntradaItem", e, produto);
        MostraAviso("Não foi possível fazer a verificação da ultima entrada.\r" + TraduzirExcecao(e));
        return false;
    }
}

void TdmProdutos::InserirFornecedorPreferencialProduto(const QString& produto, const QString& fornecedor)
{
    TraceScope t("TdmGlobal.InserirFornecedorPreferencialProduto");
    if (dmGlobal->ParamEmpresa("PRAUTOFORNEC").trimmed().toUpper() != "S") {
        t("PRAUTOFORNEC diferente de S");
        return;
    }
    if (produto.trimmed().isEmpty()) {
        t("Produto não informado");
        return;
    }
    if (fornecedor.trimmed().isEmpty()) {
        t("Fornecedor não informado");
        return;
    }
    try {
        if (dmprod::Valor("select count(*) from AUGM2101 where PRODUTO = :P and FORNECEDOR = :F",
                          {{"P", produto.trimmed()}, {"F", fornecedor.trimmed()}})
                .toInt() > 0) {
            t("Relação já existe");
            return;
        }
        // The new row takes its values from the product's own row, and its PCO_VENDA is filled
        // from the product's PCO_CUSTO.
        dmprod::Executa("insert into AUGM2101 (FORNECEDOR, PRODUTO, PCO_VENDA, FICODIGOFORNECEDOR) "
                        "select COD_FORNECEDOR, CODIGO, PCO_CUSTO, PRCODIGOFORNECEDOR from ACEC1101 where CODIGO = :P",
                        {{"P", produto.trimmed()}});
        dmprod::CommitRetem();
        t("Relação incluída");
        // The list is reloaded after the commit, so that it reads the stored relation.
        CarregaProdutoXFornecedor(produto, {}, {});
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        t("Falha: " + TraduzirExcecao(e));
        TratarExcecaoBanco("TdmGlobal.InserirFornecedorPreferencialProduto", e, produto);
    }
}
