// Product prices by customer, band, group or subgroup (ACEC11PD through quProdCli): the loader, the new-row
// defaults, the band password, the numbering, the audit rows, the field rules and the computed columns.
#include "products/dmProdutos.h"
#include "products/dmProdutosInterno.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/os/Protect.h"
#include "platform/ui/Interaction.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <functional>
#include <optional>
#include <QStringLiteral>
#include <QVariantList>

namespace {

// The list ends without a where clause, and each user appends its own. The coalesce makes a row
// with a null PDID count as a product row, since a plain comparison with null would fail the join.
// The outer joins keep price rows that have no customer or band.
const QStringList selecaoProdCli{
    "select pd.*, pr.DESCRICAO, pr.PCO_VENDA, pr.PRDESCRICAOCOMERCIAL, pr.COMPLEMENTO_DESC, pr.UNIDADE_MEDIDA,",
    "pr.PRCODIGOALTERNATIVO, pr.PCO_CUSTO, pr.DESCONTO as DESCONTOPRODUTO, gr.DESCRICAO as DESCRICAOGRUPO,",
    "gr.DESCONTO as DESCONTOGRUPO, grp.DESCONTO as DESCONTOGRUPOPRODUTO, cli.NOME as NOMECLIENTE, px.PXDESCRICAO",
    "from ACEC11PD pd",
    "left outer join ACEC1101 pr on pr.CODIGO = pd.PRCODIGO and coalesce(pd.PDID, '') <> 'G'",
    "left outer join ACEC1201 gr on gr.CODIGO = pd.PRCODIGO and pd.PDID in ('G', 'S')",
    "left outer join ACEC1201 grp on grp.CODIGO = substring(pr.GRUPO from 1 for 3) and coalesce(pd.PDID, '') <> 'G'",
    "left outer join AUGC0301 cli on cli.CODIGO_CLIENTE = pd.CLCODIGO",
    "left outer join ACEC11PX px on px.PXCODIGO = pd.PXCODIGO"};

// Labels and display formats of the columns, as data.
struct CampoProdCli {
    // Used with FindField after opening and with AddField when the query is wired, so it has to
    // match a column or alias of the select.
    const char* nome;
    const char* rotulo;
    const char* formato;
    bool numero;   // typed through the real-number check
};

const char* const valor2 = "###,###,##0.00";
// Two decimals are fixed and two more appear only when needed: 1.5 shows 1.50 and 1.2345 shows all
// four.
const char* const valor4 = "###,###,##0.00##";

const CampoProdCli camposProdCli[] = {
    {"PRCODIGO", "", "", false},
    {"PDSEQUENCIA", "", "", false},
    {"CLCODIGO", "", "", false},
    {"PDDESCONTO", "% Desconto", valor2, true},
    {"PDVALOR", "Valor", valor4, true},
    {"PDQUANTIDADEMAXIMA", "Qtde. Máxima", "", true},
    {"PDQUANTIDADEMINIMA", "Qtde. Mínima", "", true},
    {"PDACRESCIMO", "% Acréscimo", valor2, true},
    {"PDID", "", "", false},
    {"PXCODIGO", "", "", false},
    {"PDFAIXAVENDA", "Faixa Desconto/Acréscimo", "", false},
    {"PIPATRIMONIO", "Nº Patrimônio", "", false},
    {"NSNUMERO", "Número de Série", "", false},
    {"PDATACONTRATO", "Data Contrato", "", false},
    {"PDREMESSA", "Documento Remessa", "", false},
    {"PDUF", "UF", "", false},
    {"PDCOMISSAO", "% Comissão", valor4, true},
    {"PDPE", "Ponto Equílibrio", valor4, true},
    {"PDCMV", "CMV", valor4, true},
    {"PDVALORMINIMO", "Valor Mínimo", valor4, true},
    {"PDMARGEM", "% Margem", valor2, true},
    {"PDVALIDADEINICIAL", "Validade Inicial", "dd/mm/yy", false},
    {"PDVALIDADEFINAL", "Validade Final", "dd/mm/yy", false},
    {"PDVALORPROMOCAO", "Valor Promoção", valor4, true},
    {"PCO_VENDA", "", valor2, false},
    {"COMPLEMENTO_DESC", "", "", false},
    {"NOMECLIENTE", "", "", false},
    {"PXDESCRICAO", "", "", false},
    {"DESCRICAOGRUPO", "", "", false},
};

// Decides which side of the joins describes the row. An empty PDID, "P" and "X" all count as
// product rows.
bool GrupoOuSubgrupo(db::DataSet& ds)
{
    const QString id = dmprod::Texto(ds, "PDID");
    return id == "G" || id == "S";
}

// An empty result means that the text is not a number, which lets the caller tell a missing
// discount from a discount of zero.
std::optional<double> Numero(const QString& texto) { return TextoParaNumero(texto.trimmed()); }

// The band's release password: its hash, or once the clear value of an older database (then kept as its
// hash). A cancelled or wrong password ends the post.
void VerificaSenhaFaixa(int faixa)
{
    const QString gravada =
        dmprod::Valor("select PXSENHA from ACEC11PX where PXCODIGO = :X", {{"X", faixa}}).toString();
    const QString titulo = QStringLiteral("Informe a senha para liberação dessa faixa de preço");
    // A band with no stored password, or one that is not found, is released without asking.
    if (gravada.trimmed().isEmpty())
        return;
    // A stored hash is checked by the shared routine; the code below deals only with a value still
    // stored in clear.
    if (os::IsPasswordHash(gravada)) {
        VerificaValidadeSenha(gravada, titulo);
        return;
    }
    const std::optional<QString> digitada =
        ui::interaction().PromptPassword(titulo, QStringLiteral("Informe a senha de segurança:"));
    // Cancelling the prompt gives no value, which is different from an empty password; the abort
    // stops the post that called this function.
    if (!digitada)
        throw db::EAbort();
    // Both texts are compared as UTF-8 bytes, in a time that does not depend on where they differ.
    if (!os::ConstantTimeEquals(digitada->toUtf8(), gravada.toUtf8()))
        MostraErro(QStringLiteral("Senha inválida."));
    // From here on the band holds a hash, so its next check goes through the hash branch above.
    dmGlobal->UpdateCampoVariavelCommit("ACEC11PX", "PXSENHA", os::HashPassword(*digitada),
                                        "where PXCODIGO = " + QString::number(faixa));
}

// Numbers run per product: if the highest PDSEQUENCIA of this PRCODIGO is 7, the row gets 8.
// PRCODIGO therefore has to be filled before this is called.
void NumeraProdCli(db::DataSet& ds)
{
    ds.FieldByName("PDSEQUENCIA")
        .SetAsInteger(dmGlobal->MaximoDado("PDSEQUENCIA", "ACEC11PD", "PRCODIGO", ds.FieldByName("PRCODIGO").AsString()) +
                      1);
}

void LigarProdCli(TdmProdutos& m)
{
    db::Query& q = m.quProdCli;
    q.SQL = selecaoProdCli;
    // A condition that is never true: opened as it stands, the query returns its columns and no
    // rows, until CarregaProdutoFaixa sets real filters.
    q.SQL << "where 1 = 0";
    dmprod::LigarTraceAbertura(q, [](db::DataSet& ds) {
        // The general masks come first and the formats of the table afterwards, so where both set
        // a format the table's one remains.
        dmGlobal->SetaMascaraField(ds);
        for (const CampoProdCli& c : camposProdCli)
            if (db::Field* f = ds.FindField(c.nome); f && *c.formato)
                f->DisplayFormat = c.formato;
    });
    // The single-row select takes a copy of the shared list, because appending the key condition
    // to the list itself would change it for CarregaProdutoFaixa.
    dmprod::LigarAtualizacao(q, m.usProdCli, "ACEC11PD", {"PRCODIGO", "PDSEQUENCIA"},
                             QStringList(selecaoProdCli) << "where pd.PRCODIGO = :PRCODIGO and pd.PDSEQUENCIA = :PDSEQUENCIA");
    for (const CampoProdCli& c : camposProdCli) {
        db::Field& f = q.AddField(c.nome, db::FieldType::ftString, 0);
        if (*c.rotulo)
            f.DisplayLabel = QString::fromUtf8(c.rotulo);
        if (*c.formato)
            f.DisplayFormat = c.formato;
        if (c.numero)
            f.OnSetText = [](db::Field& campo, const QString& texto) { dmGlobal->ValidaNumeroReal(campo, texto); };
    }
    q.FieldByName("PRCODIGO").Required = true;
    q.FieldByName("PDSEQUENCIA").Required = true;
    db::Field& contrato = q.FieldByName("PDATACONTRATO");
    contrato.EditMask = "!99/99/00;1;_";
    contrato.OnSetText = [](db::Field& campo, const QString& texto) { dmGlobal->ValidaData(campo, texto); };
    dmprod::ListaExibicao(q.FieldByName("PDID"),
                          {{"P", "P - Produto"}, {"G", "G - Grupo"}, {"S", "S - Sub-Grupo"}, {"X", "X - Faixa Cliente"}},
                          "P - Produto");
    // These three are not columns of the table; OnCalcFields below fills them.
    q.AddField("DESCRICAOCORRENTE", db::FieldType::ftString, 100, db::FieldKind::fkCalculated);
    q.AddField("DESCONTOCORRENTE", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    q.AddField("DESCONTODIFERENCA", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);

    q.OnNewRecord = [&m](db::DataSet& ds) {
        // The customer open elsewhere is only a first proposal; the band block further down may
        // replace it.
        if (db::DataSet* cliente = dmGlobal->DataSetPorNome("quCliente"); cliente && cliente->Active() && !cliente->IsEmpty())
            ds.FieldByName("CLCODIGO").SetAsString(cliente->FieldByName("CODIGO_CLIENTE").AsString());
        ds.FieldByName("PDDESCONTO").SetAsFloat(0);
        ds.FieldByName("PDVALOR").SetAsFloat(0);
        const QString regra = dmGlobal->ParamEmpresa("PVDESCONTOPRCL").trimmed().toUpper();
        // PDID has to be set before PRCODIGO, because the change rule of PRCODIGO reads it to
        // choose between the product and the group table.
        ds.FieldByName("PDID").SetAsString(regra == "G" ? "G" : "P");
        const bool produtoAberto = m.quProdutos.Active() && !m.quProdutos.IsEmpty();
        const QString produto = produtoAberto ? m.quProdutos.FieldByName("CODIGO").AsString().trimmed() : QString();
        static const QStringList regrasProduto{"F", "M", "U", "C", "P", "X", "I"};
        // The open product is proposed when the product window is active or when the company's
        // rule is one of those listed; otherwise the user chooses the code.
        if ((NomeJanelaAtiva() == "fmProduto" || regrasProduto.contains(regra)) && !produto.isEmpty())
            ds.FieldByName("PRCODIGO").SetAsString(produto);
        // With rule "X" and no product query open, the row belongs to a customer band and not to a
        // product, so PRCODIGO receives a single blank.
        if (regra == "X" && !m.quProdutos.Active()) {
            ds.FieldByName("PDID").SetAsString("X");
            ds.FieldByName("PRCODIGO").SetAsString(" ");
        }
        // A selected band overrides the customer set above, so the new row belongs to the same
        // customer and band as the band record.
        if (m.quProdFx.Active() && !m.quProdFx.IsEmpty() && m.quProdFx.FieldByName("PXCODIGO").AsInteger() > 0) {
            ds.FieldByName("CLCODIGO").SetValue(m.quProdFx.FieldByName("CLCODIGO").AsVariant());
            ds.FieldByName("PXCODIGO").SetAsInteger(m.quProdFx.FieldByName("PXCODIGO").AsInteger());
            ds.FieldByName("PDFAIXAVENDA").SetAsString(m.quProdFx.FieldByName("PXDESCRICAO").AsString());
        }
        for (int i = 0; i < ds.FieldCount(); ++i) {
            db::Field& f = ds.Fields(i);
            const bool numerico = f.DataType == db::FieldType::ftSmallint || f.DataType == db::FieldType::ftInteger ||
                                  f.DataType == db::FieldType::ftLargeint || f.DataType == db::FieldType::ftFloat ||
                                  f.DataType == db::FieldType::ftBCD;
            // Stored numeric columns start at zero instead of null, while positive values set
            // above, such as the band code, are kept. Calculated and read-only fields are left
            // out. A zero in PDSEQUENCIA still counts as not numbered in BeforePost.
            if (numerico && f.Kind == db::FieldKind::fkData && !f.ReadOnly && (f.IsNull() || f.AsFloat() <= 0))
                f.SetAsFloat(0);
        }
    };
    q.BeforePost = [](db::DataSet& ds) {
        const int faixa = ds.FieldByName("PXCODIGO").AsInteger();
        // The password comes before any change to the row, so a refused post leaves it as it was
        // and takes no number. Only a row with both a band and a customer asks for it.
        if (faixa > 0 && !dmprod::Texto(ds, "CLCODIGO").isEmpty())
            VerificaSenhaFaixa(faixa);
        if (ds.FieldByName("PDID").IsNull())
            ds.FieldByName("PDID").SetAsString("P");
        // A row that already has a number keeps it when edited. The numbering comes before the
        // check of required fields because PDSEQUENCIA is one of them.
        if (ds.FieldByName("PDSEQUENCIA").AsInteger() < 1)
            NumeraProdCli(ds);
        dmGlobal->AvisaCamposObrigatorio(ds, true);
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    // the base schema keys ACEC11PD by PDSEQUENCIA alone: after a collision the next number of the whole table
    NumeraAoGravar(q, [](db::DataSet& ds) {
        ds.FieldByName("PDSEQUENCIA")
            .SetAsInteger(dmprod::Valor("select coalesce(max(PDSEQUENCIA), 0) + 1 from ACEC11PD").toInt());
    }, 5);
    q.AfterPost = [](db::DataSet& ds) {
        dmGlobal->GravaLog(IbUserName, "Alterou Cliente vs Desconto Produto " + ds.FieldByName("CLCODIGO").AsString(),
                           "Produto " + ds.FieldByName("PRCODIGO").AsString(), "AUGC0301", QDate::currentDate(),
                           QTime::currentTime());
        DrvDevVerificarEvento(ds, "AFTERPOST");
    };
    q.BeforeDelete = [](db::DataSet& ds) {
        // The codes are kept now because AfterDelete needs them for its audit row, when the
        // deleted record is no longer the current one. The two events share this variable.
        sCodigoExcluido = ds.FieldByName("PRCODIGO").AsString() + "/" + ds.FieldByName("CLCODIGO").AsString();
        DrvDevVerificarEvento(ds, "BEFOREDELETE");
    };
    q.AfterDelete = [](db::DataSet& ds) {
        dmGlobal->GravaLog(IbUserName, "Excluiu Cliente vs Desconto Produto ", "Produto/Cliente: " + sCodigoExcluido,
                           "AUGC0301", QDate::currentDate(), QTime::currentTime());
        DrvDevVerificarEvento(ds, "AFTERDELETE");
    };
    q.BeforeClose = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFORECLOSE"); };

    q.FieldByName("PRCODIGO").OnChange = [&m](db::Field& f) {
        db::DataSet& ds = f.Owner();
        const QString codigo = f.AsString().trimmed();
        if (!GrupoOuSubgrupo(ds)) {
            const QVariantList l = dmprod::Linha(
                "select DESCRICAO, PCO_VENDA, PCO_CUSTO, DESCONTO from ACEC1101 where CODIGO = :C", {{"C", codigo}});
            // If the code is not found the list is empty and value() returns empty variants, so
            // the description is cleared and the prices and the discount become zero.
            ds.FieldByName("DESCRICAO").SetValue(l.value(0));
            ds.FieldByName("PCO_VENDA").SetAsFloat(l.value(1).toDouble());
            ds.FieldByName("PCO_CUSTO").SetAsFloat(l.value(2).toDouble());
            ds.FieldByName("DESCONTOPRODUTO").SetAsFloat(l.value(3).toDouble());
        } else {
            ds.FieldByName("DESCRICAOGRUPO")
                .SetValue(dmprod::Valor("select DESCRICAO from ACEC1201 where CODIGO = :C", {{"C", codigo}}));
        }
        // The rest copies the band's percentages and applies only in the band window with a band
        // selected.
        if (NomeJanelaAtiva() != "fmProdutoFaixa" || !m.quProdFx.Active() || m.quProdFx.IsEmpty())
            return;
        const double desconto = m.quProdFx.FieldByName("PXDESCONTO").AsFloat();
        const double acrescimo = m.quProdFx.FieldByName("PXACRESCIMO").AsFloat();
        ds.FieldByName("PDDESCONTO").SetAsFloat(desconto);
        ds.FieldByName("PDACRESCIMO").SetAsFloat(acrescimo);
        const double venda =
            dmprod::Valor("select PCO_VENDA from ACEC1101 where CODIGO = :C", {{"C", codigo}}).toDouble();
        // Has to come last, since the change rules of the two percentages each write PDVALOR with
        // their own percentage alone. With a price of 200, a discount of 5 and an increase of 10,
        // they give 190 and then 220, and this line sets 210.
        ds.FieldByName("PDVALOR").SetAsFloat(venda * (1 + acrescimo / 100 - desconto / 100));
    };
    q.FieldByName("PDDESCONTO").OnChange = [](db::Field& f) {
        // The price is worked out again from the product's sale price, not from the current
        // PDVALOR, so repeated changes do not add up: 80 with 25% gives 60.
        f.Owner().FieldByName("PDVALOR").SetAsFloat((1 - f.AsFloat() / 100) *
                                                    f.Owner().FieldByName("PCO_VENDA").AsFloat());
    };
    q.FieldByName("PDACRESCIMO").OnChange = [](db::Field& f) {
        // The same base with the percentage added: 80 with 25% gives 100. Of the two percentages,
        // the one changed last determines PDVALOR.
        f.Owner().FieldByName("PDVALOR").SetAsFloat((1 + f.AsFloat() / 100) *
                                                    f.Owner().FieldByName("PCO_VENDA").AsFloat());
    };
    q.FieldByName("CLCODIGO").OnChange = [](db::Field& f) {
        const QString c = f.AsString().trimmed();
        // The name comes from a join, so for a row being edited it has to be fetched here to
        // follow the new code.
        if (!c.isEmpty())
            f.Owner().FieldByName("NOMECLIENTE").SetValue(
                dmprod::Valor("select NOME from AUGC0301 where CODIGO_CLIENTE = :C", {{"C", c}}));
    };
    q.FieldByName("PXCODIGO").OnChange = [](db::Field& f) {
        if (f.AsInteger() <= 0)
            return;
        const QString d =
            dmprod::Valor("select PXDESCRICAO from ACEC11PX where PXCODIGO = :X", {{"X", f.AsInteger()}}).toString();
        f.Owner().FieldByName("PXDESCRICAO").SetAsString(d);
        // The band text stored in the row is replaced only when a description was found; the
        // joined PXDESCRICAO is written either way.
        if (!d.isEmpty())
            f.Owner().FieldByName("PDFAIXAVENDA").SetAsString(d);
    };
    q.FieldByName("COMPLEMENTO_DESC").OnChange = [](db::Field& f) {
        // off while it works, so that its own writes do not run it again; back whatever happens
        struct Religa {
            db::Field& campo;
            std::function<void(db::Field&)> regra;
            // The destructor puts the rule back on a normal return and also when the lookup or a
            // write throws. The rule is saved before OnChange is emptied; in the reverse order an
            // empty rule would be restored.
            ~Religa() { campo.OnChange = regra; }
        } religa{f, f.OnChange};
        f.OnChange = nullptr;
        const QString codigo = dmprod::Valor("select first 1 CODIGO from ACEC1101 where COMPLEMENTO_DESC = :T",
                                             {{"T", f.AsString().toUpper()}})
                                   .toString()
                                   .trimmed();
        // Setting the code runs the rule of PRCODIGO, which loads the description, the prices and
        // the discount. When no product has this complement, the row keeps its code.
        if (!codigo.isEmpty())
            f.Owner().FieldByName("PRCODIGO").SetAsString(codigo);
    };
    q.OnCalcFields = [](db::DataSet& ds) {
        db::Field& descricao = ds.FieldByName("DESCRICAOCORRENTE");
        db::Field& corrente = ds.FieldByName("DESCONTOCORRENTE");
        db::Field& diferenca = ds.FieldByName("DESCONTODIFERENCA");
        const double desconto = ds.FieldByName("PDDESCONTO").AsFloat();
        if (!GrupoOuSubgrupo(ds)) {
            descricao.SetValue(ds.FieldByName("DESCRICAO").AsVariant());
            double atual = ds.FieldByName("DESCONTOPRODUTO").AsFloat();
            // A product discount of zero falls back to that of its group, if it can be read as a
            // number.
            if (atual == 0)
                if (const auto g = Numero(ds.FieldByName("DESCONTOGRUPOPRODUTO").AsString()))
                    atual = *g;
            corrente.SetAsFloat(atual);
            // The column holds the sum of the current discount and the row's own: product 0, group
            // 5 and row 3 give a current discount of 5 and 8 here.
            diferenca.SetAsFloat(atual + desconto);
            return;
        }
        descricao.SetValue(ds.FieldByName("DESCRICAOGRUPO").AsVariant());
        if (const auto g = Numero(ds.FieldByName("DESCONTOGRUPO").AsString())) {
            diferenca.SetAsFloat(*g + desconto);
            corrente.SetAsFloat(*g);
        } else {
            // Without a readable group discount both columns stay empty, so that a missing value
            // is not shown as zero.
            diferenca.Clear();
            corrente.Clear();
        }
    };
}

} // namespace

namespace dmprod {

// Makes the wiring, which is local to this source file, available to the rest of the module.
void LigarProdutosCliente(TdmProdutos& m) { LigarProdCli(m); }

} // namespace dmprod

void TdmProdutos::CarregaProdutoFaixa(const QString& cliente, const QString& produto, const QString& faixa)
{
    TraceScope t("TdmGlobal.CarregaProdutoFaixa");
    quProdCli.Close();
    // The select is rebuilt from the constant on each call; otherwise the filters of the previous
    // load would pile up.
    quProdCli.SQL = selecaoProdCli;
    // Gives the optional filters a where to follow, so each can start with "and" whichever of the
    // others are present. With all three arguments empty, the whole table is loaded.
    quProdCli.SQL << "where 1 = 1";
    if (!cliente.trimmed().isEmpty())
        quProdCli.SQL << "    and pd.clcodigo = " + StrToSQL(cliente.trimmed());
    if (!produto.isEmpty())
        quProdCli.SQL << "    and pd.prcodigo = " + StrToSQL(produto);
    // The filter is on the joined band table, so rows without a band, whose joined columns are
    // null, drop out.
    if (!faixa.isEmpty())
        quProdCli.SQL << "    and px.pxcodigo = " + StrToSQL(faixa);
    quProdCli.SQL << "order by pd.prcodigo, pd.pdsequencia, pd.clcodigo";
    quProdCli.Open();
}
