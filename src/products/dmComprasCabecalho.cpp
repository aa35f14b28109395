// The purchase order header: the part's components, the defaults of a new order, the supplier, buyer and
// operation changes, the save with its numbering and approval, the delete, the audit, the calculated status
// and what scrolling to an order loads.
#include "products/dmCompras.h"
#include "core/uChaves.h"
#include "products/dmComprasInterno.h"
#include "products/dmProdutosInterno.h"
#include "core/uJanelasModulo.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "fiscal/uServicosFinanceiro.h"
#include "fiscal/dmFiscal.h"
#include "fiscal/uServicosFiscal.h"
#include "partners/dmParceiros.h"
#include "platform/os/Protect.h"
#include "prompts/uAutorizacao.h"
#include "search/uServicosPesquisa.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <initializer_list>
#include <memory>

namespace {

// Set by the constructor and cleared by the destructor only while it still points to that same
// object. dmCompras() hands it out as it is, so the accessor returns null before the part is built
// and after it is destroyed.
TdmCompras* parteCompras = nullptr;

// after the products and fiscal parts, whose services the rules call while wiring
const bool parteComprasRegistrada = [] {
    // Runs during static initialization and hands over a factory that takes the global module, not
    // a finished object. The bool it returns exists only so that the call has a variable to
    // initialize.
    RegistrarParteDataModule("ProdutosCompras", [](TdmGlobal& dm) { return std::make_unique<TdmCompras>(dm); });
    return true;
}();

// Kept without a where clause because the dataset's own SQL and the statement given to
// LigarAtualizacao both add the same one; a column added here reaches both. The outer joins keep
// an order whose supplier or operation has no match, with the joined columns null.
const QStringList selecaoCompra{
    "select c.*, f.FNOME, f.FTIPO, f.FCNPJ_CIC, f.FUF, o.DESC_OP_NF, o.COD_OP, o.COD_NATUREZA", "from ACOC8001 c",
    "left outer join AUGC0501 f on f.FCOD = c.CODIGO_FORNECEDOR",
    "left outer join AFVC0901 o on o.COD_OP = " + chaves::SQLOperacao("c.OFCODIGO")};

// EA.I_CC -> the default price source of new items
const dmprod::ItemLista precoPorICC[] = {{"0", "CUSTO"}, {"1", "VENDA"}, {"2", "MOEDA"}, {"4", "FACE"}};

// The text begins with " and", so it can only be appended to a query that already has a where
// clause. The supplier code is joined into the text and not bound as a parameter, which is why it
// goes through StrToSQL.
QString CondicaoAniversariantes(const QString& fornecedor)
{
    // "an" is the contacts query's own name for its table
    return " and an.ANVINCULOCODIGO = " + StrToSQL(fornecedor) + " and an.ANTIPO = 'V' and an.ANVINCULOCATEGORIA = 'F'";
}

void CarregaParcelasPagar(const QString& fornecedor, const QString& documento, const QString& condicao,
                          const QString& serie)
{
    // The loader is an optional service slot. When nothing has filled it, the document is only
    // logged and the caller goes on, so scrolling through orders does not depend on it.
    if (ServicosFinanceiro().CarregaParcelasPagar)
        ServicosFinanceiro().CarregaParcelasPagar(fornecedor, documento, condicao, serie);
    else
        Log("[TdmGlobal.CarregaParcelasPagar]", "rotina não disponível neste módulo: " + documento);
}

void CarregaAniversariantesFornecedor(const QString& fornecedor)
{
    if (TdmParceiros* p = dmParceiros)
        p->CarregaAniversariantesDoMes(0, CondicaoAniversariantes(fornecedor));
}

} // namespace

TdmCompras* dmCompras() { return parteCompras; }

namespace compras {

// Trimmed and upper-cased, so the comparisons in this code can use plain capitals: a stored " s "
// matches "S". It reads through dmGlobal, which must exist before any rule runs.
QString Opcao(const char* parametro) { return dmGlobal->ParamEmpresa(QString::fromLatin1(parametro)).trimmed().toUpper(); }
double Numero(db::DataSet& ds, const char* campo) { return ds.FieldByName(campo).AsFloat(); }
int Pedido(db::DataSet& ds) { return ds.FieldByName("NUMERO_PEDIDO").AsInteger(); }
bool Editando(db::DataSet& ds)
{
    return ds.State() == db::DataSetState::dsEdit || ds.State() == db::DataSetState::dsInsert;
}
// One text for both refusals, on save and on delete, so the two cannot drift apart.
QString MensagemBloqueioAprovada()
{
    return QStringLiteral("O sistema está configurado para não permitir alteração na ordem de compra após a mesma ter sido aprovada!");
}

void LigarCompra(TdmCompras& m)
{
    db::Query& q = m.quCompra;
    q.SQL = selecaoCompra;
    q.SQL << "where c.NUMERO_PEDIDO = :NUMERO_PEDIDO";
    dmprod::LigarTraceAbertura(q);
    dmprod::LigarAtualizacao(q, m.usCompra, "ACOC8001", {"NUMERO_PEDIDO"},
                             QStringList(selecaoCompra) << "where c.NUMERO_PEDIDO = :NUMERO_PEDIDO");
    // These fields are declared before any open because the change handlers, display lists and
    // text formatting below are attached to them by name while the dataset is still closed.
    for (const char* c : {"CODIGO_FORNECEDOR", "FOCOMPRADOR", "FCNPJ_CIC", "OFCODIGO", "FRETE_CF", "BAIXADO",
                          "OCAPROVADO", "OCCOTACAOSELECIONADA"})
        q.AddField(c, db::FieldType::ftString);
    // Neither field is a column of the select; quCompraCalcFields fills both for each row, so they
    // cannot be used in a where clause.
    q.AddField("Status", db::FieldType::ftString, 40, db::FieldKind::fkCalculated);
    q.AddField("DESC_OPERACAO", db::FieldType::ftString, 200, db::FieldKind::fkCalculated);

    q.OnNewRecord = [&m](db::DataSet& ds) { m.quCompraNewRecord(ds); };
    q.BeforePost = [&m](db::DataSet& ds) { m.quCompraBeforePost(ds); };
    // Hands over the same rule that quCompraBeforePost applies on insert, so a number given by
    // this route respects the OCNUMMAX ceiling too.
    NumeraAoGravar(q, [&m](db::DataSet& ds) { m.NumeraCompra(ds); }, 5);
    q.AfterPost = [&m](db::DataSet& ds) { m.quCompraAfterPost(ds); };
    q.BeforeDelete = [&m](db::DataSet& ds) { m.quCompraBeforeDelete(ds); };
    q.AfterDelete = [&m](db::DataSet& ds) { m.quCompraAfterDelete(ds); };
    // payables, quantities by branch and items go in one unit with the header
    dmprod::ExcluiFilhosComOPai(q, "quCompra", [](db::DataSet& ds) {
        // Payables and branch quantities carry the order number in OCCODIGO, items carry it in
        // NUMERO_PEDIDO. All three deletes take the number from the header row being removed.
        dmprod::Executa("delete from ACPC6001 where OCCODIGO = :N", {{"N", Pedido(ds)}});
        dmprod::Executa("delete from ACOC80OCFL where OCCODIGO = :N", {{"N", Pedido(ds)}});
        dmprod::Executa("delete from ACOC80IT where NUMERO_PEDIDO = :N", {{"N", Pedido(ds)}});
    });
    q.AfterScroll = [&m](db::DataSet& ds) { m.quCompraAfterScroll(ds); };
    q.OnCalcFields = [&m](db::DataSet& ds) { m.quCompraCalcFields(ds); };
    q.BeforeClose = [&m](db::DataSet& ds) { m.quCompraBeforeClose(ds); };
    q.FieldByName("CODIGO_FORNECEDOR").OnChange = [&m](db::Field& f) { m.quCompraCODIGO_FORNECEDORChange(f); };
    q.FieldByName("FOCOMPRADOR").OnChange = [&m](db::Field& f) { m.quCompraFOCOMPRADORChange(f); };
    q.FieldByName("FCNPJ_CIC").OnChange = [&m](db::Field& f) { m.quCompraFCNPJ_CICChange(f); };
    q.FieldByName("OFCODIGO").OnChange = [&m](db::Field& f) { m.quCompraOFCODIGOChange(f); };
    dmprod::ListaExibicao(q.FieldByName("BAIXADO"),
                          {{"O", "Ordem de Compra"}, {"C", "Cotação de Preços"}, {"E", "Encomenda"}});
    // Both letter and digit codes are understood: "C" or "1" shows as CIF, "F" or "2" as FOB, and
    // anything else appears as stored. Only the displayed text changes, the field keeps its code.
    q.FieldByName("FRETE_CF").OnGetText = [](db::Field& f, QString& texto, bool) {
        const QString v = f.AsString();
        texto = (v == "C" || v == "1") ? QStringLiteral("CIF (Pago)")
                : (v == "F" || v == "2") ? QStringLiteral("FOB (A Pagar)") : v;
    };
    dmprod::DominioExibicao(q.FieldByName("OCAPROVADO"), "SIMNAO");
    dmprod::DominioExibicao(q.FieldByName("OCCOTACAOSELECIONADA"), "SIMNAO");
    // A typed date goes through ValidaData, which receives the field and the raw text, in place of
    // a direct assignment.
    for (const char* c : {"DATA_EMISSAO", "DATA_ENTREGA", "DATA_RECEBIMENTO"}) {
        db::Field& f = q.AddField(c, db::FieldType::ftDateTime);
        f.OnSetText = [](db::Field& campo, const QString& texto) { dmGlobal->ValidaData(campo, texto); };
    }
}

} // namespace compras

TdmCompras::TdmCompras(TdmGlobal& dm)
    : quCompra(&dm.Database1, &dm.IBTransaction1, "quCompra"),
      quCompraItem(&dm.Database1, &dm.IBTransaction1, "quCompraItem"),
      QuCalcCompras(&dm.Database1, &dm.IBTransaction1, "QuCalcCompras"),
      QuUltimasCompras(&dm.Database1, &dm.IBTransaction1, "QuUltimasCompras"),
      quSolictCompra(&dm.Database1, &dm.IBTransaction1, "quSolictCompra"),
      quSolicitCompraItem(&dm.Database1, &dm.IBTransaction1, "quSolicitCompraItem"),
      quCotacaoSimples(&dm.Database1, &dm.IBTransaction1, "quCotacaoSimples"),
      quCotacaoSimplesItens(&dm.Database1, &dm.IBTransaction1, "quCotacaoSimplesItens"),
      dm_(dm)
{
    (void)parteComprasRegistrada;
    // The newest instance takes over the accessor. The destructor's comparison depends on this: an
    // older instance that dies later must not clear the pointer of a newer one.
    parteCompras = this;
}

TdmCompras::~TdmCompras()
{
    // Mirrors the list in DataModuleCreate and runs before the members are destroyed, so the
    // global module keeps no pointer to a dead dataset. A dataset added to one list has to be
    // added to the other.
    for (db::DataSet* ds : std::initializer_list<db::DataSet*>{&quCompra, &quCompraItem, &QuCalcCompras,
                                                              &QuUltimasCompras, &quSolictCompra,
                                                              &quSolicitCompraItem, &quCotacaoSimples,
                                                              &quCotacaoSimplesItens})
        dm_.RemoverDataSet(*ds);
    // The service slots hold lambdas that captured this object, so they are emptied before it goes
    // away; a later call would otherwise run on freed memory. An instance that is no longer the
    // current one leaves them alone, since they belong to its successor.
    if (parteCompras == this) {
        parteCompras = nullptr;
        ServicosPesquisa().CarregarCompras = nullptr;
        if (TdmFiscal* f = dmFiscal())
            f->ItensCompra = {};
        ServicosFiscal().AtualizaQuantidadeRecebidaOC = nullptr;
        ServicosFiscal().OrdemCompra = nullptr;
        ServicosFiscal().OrdemCompraItens = nullptr;
    }
}

void TdmCompras::DataModuleCreate(TdmGlobal& dm)
{
    for (db::DataSet* ds : std::initializer_list<db::DataSet*>{&quCompra, &quCompraItem, &QuCalcCompras,
                                                              &QuUltimasCompras, &quSolictCompra,
                                                              &quSolicitCompraItem, &quCotacaoSimples,
                                                              &quCotacaoSimplesItens})
        dm.RegistrarDataSet(*ds);
    // The wiring functions store lambdas that hold a reference to this object, so the part has to
    // stay at the same address for as long as its datasets are in use.
    compras::LigarCompra(*this);
    compras::LigarCompraItem(*this);
    compras::LigarSolicitacao(*this);
    compras::LigarCotacao(*this);
    if (parteCompras == this) {
        // The search hands over the number as text; text that is not a whole number becomes 0 in
        // toInt().
        ServicosPesquisa().CarregarCompras = [this](const QString& numero) { CarregarCompras(numero.toInt()); };
        // The explicit reference return type matters: without it the lambda would deduce a value
        // and try to return a copy of the dataset, not the live one.
        ServicosFiscal().OrdemCompra = [this]() -> db::DataSet& { return quCompra; };
        ServicosFiscal().OrdemCompraItens = [this]() -> db::DataSet& { return quCompraItem; };
    }
    if (TdmFiscal* f = dmFiscal(); f && parteCompras == this) {
        // a collection typed into an item: the rows are written with the item dataset closed, then it is
        // reopened on its last row and the order totalled
        f->ItensCompra.Fechar = [this] { quCompraItem.Close(); };
        f->ItensCompra.Reabrir = [this] {
            // Active and IsEmpty are tested before the number is read. With no current order the
            // number is 0 and the items stay closed.
            const int numero = quCompra.Active() && !quCompra.IsEmpty() ? compras::Pedido(quCompra) : 0;
            if (numero <= 0)
                return;
            dmprod::CommitRetem();
            CarregaCompraItem(numero, true);
            quCompraItem.Last();
            SomaCompraItem(numero);
        };
    }
    if (parteCompras == this)
        ServicosFiscal().AtualizaQuantidadeRecebidaOC = [this](const QString& d, const QString& s, const QString& o,
                                                               const QString& c, const QString& l, const QString& p,
                                                               int n) { AtualizaQuantidadeRecebidaOC(d, s, o, c, l, p, n); };
}

// ---------------------------------------------------------------- header rules
void TdmCompras::quCompraNewRecord(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quCompraNewRecord");
    // Zeroing comes before the defaults, so nothing set below can be overwritten by it.
    TdmGlobal::ZerarFloatField(ds);
    // A default QTime is invalid, and QDateTime then uses midnight, so the issue date carries no
    // time of day.
    ds.FieldByName("DATA_EMISSAO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime()));
    ds.FieldByName("LOCAL_PEDIDO").SetAsString(dm_.FilialAtual());
    // A new record starts as a purchase order ("O"), not approved and not a selected quotation.
    // The approval prompt in quCompraBeforePost relies on the change from "N" to "S".
    ds.FieldByName("BAIXADO").SetAsString("O");
    ds.FieldByName("OCAPROVADO").SetAsString("N");
    ds.FieldByName("OCCOTACAOSELECIONADA").SetAsString("N");
    ds.FieldByName("FTIPO").SetAsString(QString());
    const QString icc = dm_.ParamEmpresa("I_CC").trimmed();
    // I_CC "1" puts "VENDA" in AUX2. A code absent from the table, such as "3", leaves AUX2
    // without a default from here. The codes are distinct, so at most one row matches.
    for (const dmprod::ItemLista& i : precoPorICC)
        if (icc == QString::fromLatin1(i.codigo))
            ds.FieldByName("AUX2").SetAsString(QString::fromLatin1(i.texto));
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}

void TdmCompras::quCompraCODIGO_FORNECEDORChange(db::Field& f)
{
    TraceScope t("TdmGlobal.quCompraCODIGO_FORNECEDORChange");
    db::DataSet& ds = f.Owner();
    const QString codigo = f.AsString().trimmed();
    // The positions read below follow the column order of this select, so a column may only be
    // added at the end. value(n) gives a null variant past the end of the list, where at(n) would
    // be out of range.
    const QVariantList l = dmprod::Linha("select FNOME, FTIPO, FOFRETE, ORCTCODIGO, FOTRANSPORTADOR, TVCODIGO, "
                                         "FOCOMPRADOR, OFCODIGO, FCNPJ_CIC, FOBS from AUGC0501 where FCOD = :F",
                                         {{"F", codigo}});
    // These four are replaced even by an empty value, so nothing of the previous supplier stays in
    // them. The fields in the loop below are replaced only when the supplier has a value of its
    // own.
    ds.FieldByName("FNOME").SetValue(l.value(0));
    ds.FieldByName("FTIPO").SetValue(l.value(1));
    ds.FieldByName("FRETE_CF").SetValue(l.value(2));
    ds.FieldByName("ORCTCODIGO").SetValue(l.value(3));
    int i = 4;
    // Positions 4 to 7 feed these fields in this order. Assigning FOCOMPRADOR and OFCODIGO runs
    // their own change handlers, which fetch the buyer's name and the operation's data, including
    // the operation password check.
    for (const char* c : {"TRANSPORTADOR", "CONDICAO_PAGAMENTO", "FOCOMPRADOR", "OFCODIGO"}) {
        const QVariant v = l.value(i++);
        if (!v.toString().trimmed().isEmpty())
            ds.FieldByName(c).SetAsString(v.toString().trimmed());
    }
    db::Field& cnpj = ds.FieldByName("FCNPJ_CIC");
    // The handler is taken off while the tax id is written. Left on, quCompraFCNPJ_CICChange would
    // look the supplier up by that id and assign CODIGO_FORNECEDOR, which leads straight back into
    // this method.
    auto mudanca = cnpj.OnChange;
    cnpj.OnChange = nullptr;
    cnpj.SetValue(l.value(8));
    cnpj.OnChange = mudanca;
    const QString nf = compras::Opcao("NFTRANSFERENCIA");
    const QString observacao = l.value(9).toString();
    // The supplier's note is shown only when NFTRANSFERENCIA is "F" or "2" and the note holds more
    // than blanks.
    if ((nf == "F" || nf == "2") && !observacao.trimmed().isEmpty())
        MostraAviso(observacao);
    if (NomeJanelaAtiva() == "fmCompras")
        CarregaAniversariantesFornecedor(codigo);
}

void TdmCompras::quCompraFOCOMPRADORChange(db::Field& f)
{
    // Buyers are looked up in the same table as suppliers. The name is copied into the order, so
    // the order shows it without a join.
    f.Owner().FieldByName("OCCOMPRADOR").SetValue(
        dmprod::Valor("select FNOME from AUGC0501 where FCOD = :F", {{"F", f.AsString().trimmed()}}));
}

void TdmCompras::quCompraFCNPJ_CICChange(db::Field& f)
{
    const QString cnpj = f.AsString().trimmed();
    // Clearing the tax id leaves the chosen supplier as it is.
    if (cnpj.isEmpty())
        return;
    // Several records may share one tax id, so "first 1" settles on a single row. Assigning the
    // code runs the supplier handler, which loads the rest of the supplier's data.
    f.Owner().FieldByName("CODIGO_FORNECEDOR").SetAsString(
        dmprod::Valor("select first 1 FCOD from AUGC0501 where FCNPJ_CIC = :C", {{"C", cnpj}}).toString());
}

void TdmCompras::quCompraOFCODIGOChange(db::Field& f)
{
    const QString operacao = f.AsString().trimmed();
    // The operation's password check comes before its data is copied. An empty operation skips the
    // check but still goes on to the assignments below.
    if (!operacao.isEmpty())
        dm_.VerificaSenhaOperacao(operacao);
    const QVariantList l = dmprod::Linha("select DESC_OP_NF, COD_OP, COD_NATUREZA from AFVC0901 "
                                         "where COD_OP = :O",
                                         {{"O", chaves::ValorOperacao(operacao)}});
    db::DataSet& ds = f.Owner();
    // The base select brings in these same three columns by join. Writing them here lets the
    // calculated operation text follow the new operation before the row is read again.
    ds.FieldByName("DESC_OP_NF").SetValue(l.value(0));
    ds.FieldByName("COD_OP").SetValue(l.value(1));
    ds.FieldByName("COD_NATUREZA").SetValue(l.value(2));
}

void TdmCompras::NumeraCompra(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.NumeraCompra");
    // An empty or non-numeric OCNUMMAX converts to 0, which counts as no ceiling.
    const int teto = dm_.ParamEmpresa("OCNUMMAX").trimmed().toInt();
    int numero = 0;
    if (teto < 1)
        numero = dmprod::Valor("select coalesce(max(NUMERO_PEDIDO), 0) + 1 from ACOC8001").toInt();
    else {
        // Only numbers below the ceiling are looked at, so orders from higher ranges do not push
        // this one up. With a ceiling of 2000 and 1998 as the highest number, the result is 1999;
        // with 1999 already used it is 2000, which the next test refuses. An empty range starts at
        // 1.
        numero = dmprod::Valor("select coalesce(max(NUMERO_PEDIDO), 0) + 1 from ACOC8001 where NUMERO_PEDIDO < :T",
                               {{"T", teto}})
                     .toInt();
        // the branch's range is full: the next number would belong to the range above
        if (numero >= teto)
            dmprod::Recusa("Numeração máxima de Ordem de Compra atingida para a filial " +
                           ds.FieldByName("LOCAL_PEDIDO").AsString().trimmed() + ".");
    }
    ds.FieldByName("NUMERO_PEDIDO").SetAsInteger(numero);
    t("quCompraNUMERO_PEDIDO.AsInteger=" + QString::number(numero));
}

void TdmCompras::quCompraBeforePost(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quCompraBeforePost");
    // Filled before the numbering and the fiscal check, because both read the branch from the row.
    if (ds.FieldByName("LOCAL_PEDIDO").AsString().trimmed().isEmpty())
        ds.FieldByName("LOCAL_PEDIDO").SetAsString(dm_.FilialAtual());
    if (compras::Opcao("PRPROJECAO") == "S") {
        // A date before 1901 counts as not informed, just like null, so a zero date does not
        // satisfy the rule.
        const db::Field& entrega = ds.FieldByName("DATA_ENTREGA");
        if (entrega.IsNull() || entrega.AsDateTime().date() < QDate(1901, 1, 1))
            dmprod::Recusa("Você deve informar a data de previsão de entrega.");
    }
    if (ds.FieldByName("CODIGO_FORNECEDOR").IsNull())
        dmprod::Recusa("Fornecedor inválido");
    // The restriction stops only type "O": quotations ("C") and "E" records pass, and so does a
    // master user.
    if (compras::Opcao("OCCOTACAORESTRITA") == "S" && !UsuarioMestre() &&
        ds.FieldByName("BAIXADO").AsString() == "O")
        dmprod::Recusa("O sistema está configurado para impedir emissão de ordem de compras por usuários comuns, apenas cotações de preços. Operação Abortada!");
    // Numbered only on insert, so an edited order keeps its number. It has to happen before the
    // number is read below, because the totals and the item update use it as their key.
    if (ds.State() == db::DataSetState::dsInsert)
        NumeraCompra(ds);
    const int numero = compras::Pedido(ds);
    const QString estado = compras::Opcao("NFVERESTADO");
    // With "E" or "A" the fiscal part compares supplier, operation and branch, and a false answer
    // aborts the save.
    if (estado == "E" || estado == "A") {
        TdmFiscal* f = dmFiscal();
        if (f && !f->VerificaCompraEstadoCFOP(ds.FieldByName("CODIGO_FORNECEDOR").AsString(),
                                              ds.FieldByName("OFCODIGO").AsString(),
                                              ds.FieldByName("LOCAL_PEDIDO").AsString()))
            throw db::EAbort();
    }
    SomaCompraItem(numero);
    db::Field& tipo = ds.FieldByName("BAIXADO");
    const QString tipoGravado = tipo.OldValue().toString();
    // True only when a type was already stored and it differs from the new one, for example a
    // quotation "C" turned into an order "O". A new record has no old type and skips the block.
    if (!tipo.OldValue().isNull() && !tipoGravado.isEmpty() && tipoGravado != tipo.AsString()) {
        // Open item edits are saved first: the update below writes straight to the table, and the
        // reload that follows replaces the rows in memory.
        if (quCompraItem.Active())
            dm_.SalvarAlteracoes(quCompraItem);
        dm_.UpdateCampo("ACOC80IT", "OCITBAIXADO", StrToSQL(tipo.AsString()),
                        "WHERE NUMERO_PEDIDO = " + QString::number(numero));
        dmprod::CommitRetem();
        CarregaCompraItem(numero, true);
    }
    db::Field& aprovado = ds.FieldByName("OCAPROVADO");
    const QString aprovadoGravado = aprovado.OldValue().toString();
    // The password is asked only on the step into approval. Saving an order already stored as
    // approved does not ask again, and cancelling the prompt aborts the save.
    if (aprovado.AsString() == "S" && aprovadoGravado != "S") {
        QString senha;
        if (!SelecionaSenha("Senha para operações especiais", "Informe a senha para aprovação de ordem de compra:",
                            senha))
            throw db::EAbort();
        if (!os::VerifyPassword(senha, dm_.ParamEmpresa("SENHAMORREL").trimmed()))
            MostraErro("Senha inválida.");
    }
    ds.FieldByName("UGMODIFICADO").SetAsDateTime(QDateTime::currentDateTime());
    // Refuses a save when the order was approved and remains so under OCOPCAO "I". The first
    // approval passes because the stored value is not yet "S", and taking the approval back passes
    // because the new value no longer is.
    if (aprovadoGravado == "S" && aprovado.AsString() == "S" && compras::Opcao("OCOPCAO") == "I")
        dmprod::Recusa(compras::MensagemBloqueioAprovada());
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

void TdmCompras::quCompraAfterPost(db::DataSet& ds)
{
    dmprod::CommitRetem();
    DrvDevVerificarEvento(ds, "AFTERPOST");
    dm_.GravaLog(IbUserName, "Alterou Ordem de Compra", "Número " + QString::number(compras::Pedido(ds)), "ACOC8001",
                 QDate::currentDate(), QTime::currentTime());
}

void TdmCompras::quCompraBeforeDelete(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quCompraBeforeDelete");
    DrvDevVerificarEvento(ds, "BEFOREDELETE");
    // Cancelling or failing this check aborts before anything is counted or remembered for the
    // delete.
    if (!VerificaValidadeSenha(dm_.ParamEmpresa("SENHAEXCLUSAOCOMPRAS").trimmed(),
                               "Senha de Exclusão de Ordem de Compra"))
        throw db::EAbort();
    if (ds.FieldByName("OCAPROVADO").AsString() == "S" && compras::Opcao("OCOPCAO") == "I")
        dmprod::Recusa(compras::MensagemBloqueioAprovada());
    const int numero = compras::Pedido(ds);
    // Captured now because the row is gone when quCompraAfterDelete writes the audit. The number
    // comes first so that section('/', 0, 0) can recover it; a slash inside the date does not
    // disturb that.
    sAuxiliarExclusao = QStringList{QString::number(numero), ds.FieldByName("DATA_EMISSAO").AsString(),
                                    ds.FieldByName("CODIGO_FORNECEDOR").AsString(),
                                    ds.FieldByName("TOTAL_DOCUMENTO").AsString()}
                            .join('/');
    // The question appears only when payables exist, and any answer other than "Sim" stops the
    // delete.
    if (dmprod::Valor("select count(*) from ACPC6001 where OCCODIGO = :N", {{"N", numero}}).toInt() > 0 &&
        MostraPergunta("Existem contas a pagar (previsões) para essa Ordem de Compra e as mesmas serão excluídas!\rTem certeza de que deseja continuar?",
                       {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    // Kept in a member because the payables are deleted together with the header; counting them
    // afterwards would find none to report.
    bPrevisoesExcluidas_ = dmprod::Valor("select count(*) from ACPC6001 where OCCODIGO = :N", {{"N", numero}}).toInt() > 0;
    sCodigoExcluido_.clear();
    dm_.MontaChavePrimariaExcluida(sCodigoExcluido_, ds);
}

void TdmCompras::quCompraAfterDelete(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "AFTERDELETE");
    if (bPrevisoesExcluidas_)
        dm_.GravaLog(IbUserName, "Deletou Previsão de Contas à Pagar", "O.C.:" + sAuxiliarExclusao.section('/', 0, 0),
                     "ACPC6001", QDate::currentDate(), QTime::currentTime());
    // Reset so that the next delete does not log payables it never had.
    bPrevisoesExcluidas_ = false;
    dm_.GravaLog(IbUserName, "Deletou Ordem de Compra", "Num./Data/Fornec./Valor" + sAuxiliarExclusao, "ACOC8001",
                 QDate::currentDate(), QTime::currentTime());
    dm_.GravaChavePrimariaExcluida(sCodigoExcluido_, "ACOC8001");
    dmprod::CommitRetem();
}

void TdmCompras::quCompraCalcFields(db::DataSet& ds)
{
    // A row without a number, such as a new order, keeps its calculated fields empty and costs no
    // query.
    if (compras::Pedido(ds) <= 0)
        return;
    const QString modo = compras::Opcao("MODOPROCURAOPERACAO");
    const QString op = ds.FieldByName("COD_OP").AsString(), natureza = ds.FieldByName("COD_NATUREZA").AsString(),
                  descricao = ds.FieldByName("DESC_OP_NF").AsString();
    // "I" puts the operation code first, "D" puts the description first at width 45, and any other
    // mode shows the description alone.
    if (modo == "I")
        ds.FieldByName("DESC_OPERACAO").SetAsString(RetornaCampoTamanho(op, 5) + "-" + RetornaCampoTamanho(natureza, 5) +
                                                    "-" + descricao);
    else if (modo == "D")
        ds.FieldByName("DESC_OPERACAO").SetAsString(RetornaCampoTamanho(descricao, 45) + "-" +
                                                    RetornaCampoTamanho(op, 5) + "-" + RetornaCampoTamanho(natureza, 5));
    else
        ds.FieldByName("DESC_OPERACAO").SetAsString(descricao);
    // Quotations have no delivery status, so they leave before the queries below, which run for
    // each order row calculated.
    if (ds.FieldByName("BAIXADO").AsString() == "C")
        return;
    double pedida = 0, recebida = 0;
    // The call fills both quantities. With 10 ordered, 0 received is open, 4 is partial, and 10 or
    // 12 is delivered. Zero received is tested first, so an order with nothing ordered reads as
    // open.
    RetornaSaldoFaltanteOrdemCompra(compras::Pedido(ds), pedida, recebida);
    QString status = recebida == 0       ? QStringLiteral("Ordem de Compra Aberta")
                     : recebida < pedida ? QStringLiteral("Ordem de Compra Parcialmente Entregue")
                                         : QStringLiteral("Ordem de Compra Entregue");
    // the fields are calculated as the row is read, before scrolling loads its items: the order's own rows tell
    const QVariantList itens = dmprod::Linha("select count(*), sum(case when coalesce(OCITBAIXA, '') <> 'S' then 1 "
                                             "else 0 end) from ACOC80IT where NUMERO_PEDIDO = :N",
                                             {{"N", compras::Pedido(ds)}});
    // Cancellation overrides the delivery status. Three items all marked "S" give count 3 and sum
    // 0, hence cancelled; one unmarked or null mark gives sum 1 and keeps the status. The count
    // test stops an order without items from passing as cancelled.
    if (itens.value(0).toInt() > 0 && itens.value(1).toInt() == 0)
        status = QStringLiteral("Ordem de Compra Cancelada");
    ds.FieldByName("Status").SetAsString(status);
}

void TdmCompras::quCompraAfterScroll(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quCompraAfterScroll");
    const int numero = compras::Pedido(ds);
    CarregaCompraItem(numero, true);
    iOCImpressaoCorrente = numero;
    const QString fornecedor = ds.FieldByName("CODIGO_FORNECEDOR").AsString().trimmed();
    if (NomeJanelaAtiva() == "fmCompras" && !fornecedor.isEmpty()) {
        // With the value 1, payables are found through the documents whose items point to this
        // order. Otherwise the document number is built as "1" plus the order padded to six
        // digits, so order 152 looks for "1000152"; a longer number is not cut.
        if (dm_.ParamEmpresa("UGESPECIFICOEMPRESA").trimmed().toInt() == 1)
            CarregaParcelasPagar("*", "*", " and numero_documento in (select documento from ACEM14IT where OCCODIGO = " +
                                              QString::number(numero) + ")",
                                 "*");
        else
            CarregaParcelasPagar(fornecedor, "1" + QString::number(numero).rightJustified(6, '0'), QString(), QString());
        CarregaAniversariantesFornecedor(fornecedor);
    }
    DrvDevVerificarEvento(ds, "AFTERSCROLL");
}

void TdmCompras::quCompraBeforeClose(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "BEFORECLOSE");
    // Only OCOPCAO "E" removes empty orders on close. A record still being inserted is left out,
    // since its header is not in the table yet.
    if (compras::Opcao("OCOPCAO") != "E" || ds.IsEmpty() || ds.State() == db::DataSetState::dsInsert)
        return;
    const int numero = compras::Pedido(ds);
    // The items are counted in the table and not in quCompraItem, which may be closed or hold
    // unsaved rows.
    if (numero > 0 && dmprod::Valor("select count(*) from ACOC80IT where NUMERO_PEDIDO = :N", {{"N", numero}}).toInt() == 0) {
        dm_.DeletaRegistros("ACOC8001", "where numero_pedido = " + StrToSQL(QString::number(numero)));
        dmprod::CommitRetem();
    }
}
