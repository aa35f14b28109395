// Stock counts: the count headers and their items in one table, with the company's two models (simple: up to
// three counts in one document with a validation between them; composed: one count per document, at most three
// rows per product).
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutCamposInterno.h"
#include "core/uContextoNS.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using F = db::FieldType;

// One field of the count queries. Which table below a field stands in decides whether it is stored
// or only shown.
struct CampoContagem {
    const char* nome;
    F tipo;
    int tamanho;
    const char* rotulo;
};
// The stored columns of ACEM16CG, declared for both the headers and the items because the two
// share the table. Some labels suit only one of them, so LigaContagem replaces PRCODIGO's for the
// items.
const CampoContagem camposCont[] = {
    {"CGCODIGO", F::ftInteger, 0, "Contagem"},          {"CGSEQUENCIA", F::ftInteger, 0, "Sequência"},
    {"PRCODIGO", F::ftString, 11, "Situação"},          {"CGQUANTIDADEC1", F::ftFloat, 0, "1º Contagem"},
    {"CGQUANTIDADEC2", F::ftFloat, 0, "2º Contagem"},   {"CGQUANTIDADEC3", F::ftFloat, 0, "3º Contagem"},
    {"CGRESPONSAVELC1", F::ftString, 50, "Responsável"}, {"CGRESPONSAVELC2", F::ftString, 50, "Responsável 2"},
    {"CGRESPONSAVELC3", F::ftString, 50, "Responsável 3"}, {"CGDATAC1", F::ftDateTime, 0, "Data/Hora"},
    {"CGDATAC2", F::ftDateTime, 0, "Data/Hora 2"},      {"CGDATAC3", F::ftDateTime, 0, "Data/Hora 3"},
    {"LECODIGO", F::ftString, 3, "Local"},              {"CGLOCAL", F::ftString, 2, "Filial"},
    {"CGSITUACAO", F::ftString, 1, "Contagem Atual"},   {"CGMOTIVO", F::ftString, 100, "Motivo"},
};
// Values joined or computed by the item select. They are declared on quContIt but left out of the
// list of columns to write, so they are never saved.
const CampoContagem camposProduto[] = {
    {"DESCRICAO", F::ftString, 40, "Descrição"},        {"ESTOQUE", F::ftFloat, 0, "Estoque"},
    {"UNIDADE_MEDIDA", F::ftString, 4, "UN"},           {"PCO_CUSTO", F::ftFloat, 0, "Preço Custo"},
    {"PCO_VENDA", F::ftFloat, 0, "Preço Venda"},        {"PRCODIGOFORNECEDOR", F::ftString, 30, "Código Fornecedor"},
    {"PRPOSICIONAMENTO", F::ftString, 30, "Prateleira"}, {"CODGRUPO", F::ftString, 3, "Grupo"},
    {"DESCGRUPO", F::ftString, 50, "Descrição Grupo"},  {"ESTOQUELOCAL", F::ftFloat, 0, "Estoque do Local"},
};

// The count's dates and first quantity as the count windows show and edit them.
void MascarasContagem(db::DataSet& ds)
{
    for (const char* c : {"CGDATAC1", "CGDATAC2", "CGDATAC3"}) {
        ds.FieldByName(c).DisplayFormat = "dd/mm/yy hh:mm";
        ds.FieldByName(c).EditMask = "!99/99/99 99:99;1;_";
    }
    // The assignment runs from right to left and gives both formats the same pattern. Only the
    // first quantity is treated; the second and third keep the format they have.
    ds.FieldByName("CGQUANTIDADEC1").DisplayFormat = ds.FieldByName("CGQUANTIDADEC1").EditFormat = "###,###,##0.####";
}

template <size_t N>
QStringList Declara(db::Query& q, const CampoContagem (&campos)[N])
{
    // The size of the table comes from its type, so a row added to it is declared without a count
    // to update. The names come back in table order for the write statements; a caller that needs
    // only the fields drops them.
    QStringList nomes;
    for (const CampoContagem& c : campos) {
        q.AddField(c.nome, c.tipo, c.tamanho).DisplayLabel = QString::fromUtf8(c.rotulo);
        nomes << c.nome;
    }
    return nomes;
}

// The count models of EA.PRCONTAGEM: "S" keeps up to three counts in one document; every other value is the
// composed model (one count per document, at most three rows per product).
struct ModoContagem {
    const char* codigo;
    const char* texto;
    bool simples;
};
// Only "S" is simple. Simples() reads just the flag, so within this file the three other models
// behave alike.
const ModoContagem modosContagem[] = {{"S", "Simples", true},
                                      {"C", "Composto", false},
                                      {"P", "P - Avançado", false},
                                      {"V", "V - Opção P + Validação Posicionamento", false}};

bool Simples()
{
    // An empty or unlisted parameter falls through the loop and counts as composed.
    const QString modo = dmGlobal->ParamEmpresa("PRCONTAGEM");
    for (const ModoContagem& m : modosContagem)
        if (modo == QLatin1String(m.codigo))
            return m.simples;
    return false;
}

// Headers are the rows with CGSEQUENCIA 0 and items those above 0, in the same table. The newest
// count comes first, which is where an opened list starts.
const char* const kSQLCont = "select cg.* from ACEM16CG cg where cg.CGSEQUENCIA = 0 order by cg.CGCODIGO desc";

// Builds the item listing. For the second count it keeps only the products whose first quantity
// differs from the stock, for the third those whose second quantity differs. With a stock of 10, a
// first count of 10 drops out of the second count and a first count of 8 stays in it. A condition
// must start with "and", since it is set between the where and the order by.
QString SQLItensContagem(const QString& condicao, int atual)
{
    // ESTOQUELOCAL is the sum of entries minus exits of the product in the item's location.
    // Missing movements and null quantities count as 0, and so does a null quantity in the filters
    // on the counts.
    return "select cg.*, pr.DESCRICAO, pr.ESTOQUE, pr.UNIDADE_MEDIDA, pr.PCO_CUSTO, pr.PCO_VENDA,\n"
           "  pr.PRCODIGOFORNECEDOR, pr.PRPOSICIONAMENTO, gr.CODIGO as CODGRUPO, gr.DESCRICAO as DESCGRUPO,\n"
           "  coalesce((select sum(coalesce(po.POENTRADA, 0) - coalesce(po.POSAIDA, 0)) from ACEC11PO po\n"
           "    where po.PRCODIGO = cg.PRCODIGO and po.LECODIGO = cg.LECODIGO), 0) as ESTOQUELOCAL\n"
           "from ACEM16CG cg\nleft join ACEC1101 pr on pr.CODIGO = cg.PRCODIGO\n"
           "left join ACEC1201 gr on gr.CODIGO = pr.GRUPO\n"
           "where cg.CGSEQUENCIA > 0 and cg.CGCODIGO = :CGCODIGO" +
           QString(atual == 2 ? "\n  and coalesce(cg.CGQUANTIDADEC1, 0) <> coalesce(pr.ESTOQUE, 0)"
                   : atual == 3 ? "\n  and coalesce(cg.CGQUANTIDADEC2, 0) <> coalesce(pr.ESTOQUE, 0)"
                                : "") +
           (condicao.isEmpty() ? QString() : "\n" + condicao) + "\norder by cg.CGSEQUENCIA";
}

QString SQLPropagaCabecalho(const char* coluna)
{
    // A column name cannot be a bound parameter, so it is put into the text; the callers take it
    // from fixed lists. The value comes first and the count second, the order in which they are
    // later passed.
    return QString("update ACEM16CG set %1 = :VALOR where CGSEQUENCIA > 0 and CGCODIGO = :CGCODIGO").arg(coluna);
}

// Registers the forms these statements can take: the two header updates, the header list, and the
// item list without a filter, for the second and third counts, and with a sample extra condition.
const RegistroInstrucoes instrucoesContagem{"TdmOut.quContIt", [] {
    return QStringList{SQLPropagaCabecalho("CGDATAC1"), SQLPropagaCabecalho("CGRESPONSAVELC1"), kSQLCont, SQLItensContagem({}, 0), SQLItensContagem({}, 2), SQLItensContagem({}, 3),
                       SQLItensContagem("and pr.CODIGO = :PCODIGO and upper(pr.PRPOSICIONAMENTO) = :PPOSICAO", 0)};
}};

} // namespace

void TdmOut::LigaContagem()
{
    quCont.SetSQLText(kSQLCont);
    const QStringList colunas = Declara(quCont, camposCont);
    // Declared apart from the table, so the calculated total is not among the columns to write.
    quCont.AddField("Contador", F::ftInteger, 0, db::FieldKind::fkCalculated).DisplayLabel = "Total de Itens";
    MascarasContagem(quCont);
    QStringList cabecalho = colunas;
    // The motive is taken out of the header's write list only; the items are saved with the full
    // list further down.
    cabecalho.removeAll("CGMOTIVO");
    // The sequence is part of the key because a header and its items share the same CGCODIGO. With
    // the code alone, saving or deleting the header would reach its items too.
    LigaGravacaoColunas(quCont, usCont, "ACEM16CG", cabecalho, {"CGCODIGO", "CGSEQUENCIA"});
    DeclararQuery(quCont, {.porNome = true});
    quCont.OnNewRecord = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
        // RDB$DATABASE has exactly one row, so the generator advances once per call. The number is
        // used up even when the new count is given up, which leaves a gap, but two stations never
        // draw the same one.
        ds.FieldByName("CGCODIGO").SetAsInteger(
            dmGlobal->CarregaNumeroInteiro("gen_id(GEN_CGCODIGO, 1)", "RDB$DATABASE", ""));
        // Sequence 0 is what makes the row a header, and what leaves 1 for its first item.
        ds.FieldByName("CGSEQUENCIA").SetAsInteger(0);
        ds.FieldByName("CGDATAC1").SetAsDateTime(QDateTime::currentDateTime());
        ds.FieldByName("CGLOCAL").SetAsString(dmGlobal->ParamEmpresa("CODIGO"));
        // A count starts at its first stage. In the simple model this value later chooses the
        // filter of the item listing.
        ds.FieldByName("CGSITUACAO").SetAsString("1");
    };
    quCont.OnCalcFields = [this](db::DataSet& ds) {
        const int c = ds.FieldByName("CGCODIGO").AsInteger();
        // Costs one query for each calculation of a header row. A row that has no number yet shows
        // 0 without asking the database.
        ds.FieldByName("Contador").SetAsInteger(
            c > 0 ? dm_.CarregaNumeroInteiro("count(*)", "ACEM16CG",
                                             "where CGSEQUENCIA > 0 and CGCODIGO = " + QString::number(c))
                  : 0);
    };
    quCont.AfterScroll = [this](db::DataSet& ds) {
        // The items follow the current header. With no header, count 0 is asked for, so the items
        // of the previous one do not stay listed.
        CarregaItensContagem(ds.IsEmpty() ? 0 : ds.FieldByName("CGCODIGO").AsInteger(), {}, {},
                             ds.IsEmpty() ? QString() : ds.FieldByName("CGSITUACAO").AsString());
    };
    quCont.BeforeDelete = [this](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "BEFOREDELETE");
        // The header's own delete names sequence 0 only, so its items are removed here, while the
        // header still holds its number.
        dm_.DeletaRegistros("ACEM16CG",
                            "where CGSEQUENCIA > 0 and CGCODIGO = " + QString::number(ds.FieldByName("CGCODIGO").AsInteger()));
    };
    quCont.AfterClose = [this](db::DataSet&) { quContIt.Close(); };
    // composed mode: the count's start and counter are every item's
    for (const char* coluna : {"CGDATAC1", "CGRESPONSAVELC1"})
        quCont.FieldByName(coluna).OnChange = [this, coluna](db::Field& f) {
            // The simple model leaves the items alone here, and so does a header still being
            // inserted.
            if (Simples() || f.Owner().State() == db::DataSetState::dsInsert)
                return;
            // An item being edited is saved first: the reload at the end closes quContIt and would
            // lose it.
            dm_.SalvarAlteracoes(quContIt);
            const int numero = f.Owner().FieldByName("CGCODIGO").AsInteger();
            // The list follows the order of the parameters in the statement: the new value, then
            // the number of the count.
            dm_.ExecutaNaQuery("TdmOut.quContChange",
                               SQLPropagaCabecalho(coluna),
                               dm_.quExec, {f.AsVariant(), numero});
            dm_.ConfirmaRetendo();
            // The update went straight to the table, so the open listing still holds the old
            // values until it is read again.
            CarregaItensContagem(numero, {}, {}, f.Owner().FieldByName("CGSITUACAO").AsString());
        };

    quContIt.SetSQLText(SQLItensContagem({}, 0));
    // The names returned are not needed here: colunas already holds the same stored columns from
    // the header's declaration.
    Declara(quContIt, camposCont);
    Declara(quContIt, camposProduto);
    // Calculated fields, filled by OnCalcFields and not stored. Texts get 50 characters, and the
    // second and third differences are integers, which is why they are rounded when filled. The
    // shared label is replaced for two of them just below.
    for (const auto& [nome, tipo] : {std::pair{"cgUltimaCont", F::ftDateTime}, std::pair{"cgUltimoResp", F::ftString},
                                     std::pair{"cgUltimaDif", F::ftFloat}, std::pair{"cgDiferenca1", F::ftFloat},
                                     std::pair{"cgDiferenca2", F::ftInteger}, std::pair{"cgDiferenca3", F::ftInteger}})
        quContIt.AddField(nome, tipo, tipo == F::ftString ? 50 : 0, db::FieldKind::fkCalculated).DisplayLabel =
            QStringLiteral("Diferença");
    quContIt.FieldByName("cgUltimaCont").DisplayLabel = QStringLiteral("Última Contagem");
    quContIt.FieldByName("cgUltimoResp").DisplayLabel = QStringLiteral("Último Responsável");
    MascarasContagem(quContIt);
    // The flag is what the required-field check in quContItBeforePost looks for.
    quContIt.FieldByName("PRCODIGO").Required = true;
    quContIt.FieldByName("PRCODIGO").DisplayLabel = QStringLiteral("Código");
    quContIt.FieldByName("ESTOQUE").DisplayFormat = "###,###,##0.####";
    LigaGravacaoColunas(quContIt, usContIt, "ACEM16CG", colunas, {"CGCODIGO", "CGSEQUENCIA"});
    // The refresh after each save reads the row through the select again, which brings the joined
    // product, group and location values up to date.
    DeclararQuery(quContIt, {.porNome = true, .aposGravar = [](db::DataSet& ds) { ds.Refresh(); }});
    // Saves the header before an item is started, so that the item is not added under a count that
    // is still only on the screen.
    quContIt.BeforeInsert = [this](db::DataSet&) { dm_.SalvarAlteracoes(quCont); };
    quContIt.OnNewRecord = [this](db::DataSet& ds) { quContItNewRecord(ds); };
    quContIt.BeforePost = [this](db::DataSet& ds) { quContItBeforePost(ds); };
    NumeraAoGravar(quContIt, [this](db::DataSet& ds) { NumeraItemContagem(ds); }, 1,
                   QStringLiteral("Código já utilizado por outro usuário. Grave novamente."));
    quContIt.FieldByName("PRCODIGO").OnChange = [this](db::Field& f) {
        const QString codigo = f.AsString().trimmed();
        // Also ends a second run of this handler, should clearing an invalid code below set it off
        // again.
        if (codigo.isEmpty())
            return;
        db::DataSet& ds = f.Owner();
        const QString descricao = dm_.CarregaDado("DESCRICAO", "ACEC1101", "where CODIGO = " + StrToSQL(codigo));
        // A product is taken as unknown when no description comes back, so one registered with an
        // empty description is refused as well.
        if (descricao.isEmpty()) {
            f.Clear();
            MostraAviso("Produto Inválido!");
            return;
        }
        // The joined columns are filled by hand so that the typed product shows its data at once;
        // the refresh after the save replaces them with what the select reads.
        ds.FieldByName("DESCRICAO").SetAsString(descricao);
        ds.FieldByName("ESTOQUE").SetAsFloat(dm_.CarregaNumero("ESTOQUE", "ACEC1101", "where CODIGO = " + StrToSQL(codigo)));
        ds.FieldByName("PRCODIGOFORNECEDOR")
            .SetAsString(dm_.CarregaDado("PRCODIGOFORNECEDOR", "ACEC1101", "where CODIGO = " + StrToSQL(codigo)));
    };
    // Shared ownership keeps the query alive as long as the handler that captures it, beyond the
    // end of this method.
    auto ultima = std::make_shared<db::Query>(&dm_.Database1, &dm_.IBTransaction1, "quUltimaContagem");
    // The latest item row of the same product in another count. CGCODIGO settles equal dates in
    // favour of the newer count, and the sequence test leaves the headers out.
    ultima->SetSQLText("select first 1 CGDATAC1, CGRESPONSAVELC1, CGQUANTIDADEC1 from ACEM16CG where PRCODIGO = :P "
                       "and CGCODIGO <> :C and CGSEQUENCIA > 0 order by CGDATAC1 desc, CGCODIGO desc");
    // A product's latest other count, read once per listing: the dataset calculates a row when it is fetched and
    // again when the cursor reaches it, and the other counts' rows do not change while this one is listed.
    struct Ultima {
        QDateTime data;
        QString responsavel;
        double quantidade = 0;
        bool achada = false;
    };
    // Held jointly by BeforeOpen, which empties it, and OnCalcFields, which fills it. Each
    // reopening of the items therefore reads the other counts afresh.
    auto lidas = std::make_shared<QHash<QString, Ultima>>();
    quContIt.BeforeOpen = [lidas](db::DataSet&) { lidas->clear(); };
    quContIt.OnCalcFields = [this, ultima, lidas](db::DataSet& ds) {
        const double estoque = ds.FieldByName("ESTOQUE").AsFloat();
        if (Simples()) {
            // Stock minus quantity counted, so a shortage is positive: 10 in stock and 7.5 counted
            // give 2.5.
            ds.FieldByName("cgDiferenca1").SetAsFloat(estoque - ds.FieldByName("CGQUANTIDADEC1").AsFloat());
            // std::lround takes halves away from zero: a difference of 2.5 is shown as 3 and one
            // of -2.5 as -3.
            ds.FieldByName("cgDiferenca2")
                .SetAsInteger(int(std::lround(estoque - ds.FieldByName("CGQUANTIDADEC2").AsFloat())));
            ds.FieldByName("cgDiferenca3")
                .SetAsInteger(int(std::lround(estoque - ds.FieldByName("CGQUANTIDADEC3").AsFloat())));
            return;
        }
        // The composed model compares with other counts, which needs an open header with a valid
        // number and a product in the row. Otherwise the calculated fields are left unfilled.
        if (!quCont.Active() || quCont.FieldByName("CGCODIGO").AsInteger() < 1 ||
            ds.FieldByName("PRCODIGO").AsString().isEmpty())
            return;
        const QString produto = ds.FieldByName("PRCODIGO").AsString();
        const int contagem = ds.FieldByName("CGCODIGO").AsInteger();
        // The line break keeps the two parts apart: without it count 1 with product "23" and count
        // 12 with product "3" would share a key.
        const QString chave = QString::number(contagem) + '\n' + produto;
        auto it = lidas->constFind(chave);
        if (it == lidas->constEnd()) {
            // prepared once: the look-up runs for every item row fetched
            db::Query& q = *ultima;
            q.Close();
            q.ParamByName("P").SetAsString(produto);
            q.ParamByName("C").SetAsInteger(contagem);
            Ultima u;
            // A failed look-up is reported and leaves before the insert into the table, so nothing
            // wrong is remembered and the next calculation of the row asks again.
            try {
                q.Open();
                if (!q.IsEmpty()) {
                    u.achada = true;
                    // the empty date (30/12/1899) is shown empty
                    if (!q.Fields(0).IsNull() && q.Fields(0).AsDateTime().date() != QDate(1899, 12, 30))
                        u.data = q.Fields(0).AsDateTime();
                    u.responsavel = q.Fields(1).AsString();
                    u.quantidade = q.Fields(2).AsFloat();
                }
                q.Close();
            } catch (const std::exception& e) {
                AvisaErroSQLOut("[quContItCalcFields] Erro: " + QString::fromUtf8(e.what()) + "\n" + q.SQLText());
                return;
            }
            // A product without another count is remembered too, with achada false, so it is not
            // looked up again during this listing.
            it = lidas->insert(chave, u);
        }
        if (!it->achada)
            return;
        // A missing date leaves its field unfilled, while the responsible and the difference are
        // still shown.
        if (it->data.isValid())
            ds.FieldByName("cgUltimaCont").SetAsDateTime(it->data);
        ds.FieldByName("cgUltimoResp").SetAsString(it->responsavel);
        // The other count minus this one: 12 there and 10 here give 2. The simple model compares
        // with the stock instead.
        ds.FieldByName("cgUltimaDif").SetAsFloat(it->quantidade - ds.FieldByName("CGQUANTIDADEC1").AsFloat());
    };
}

void TdmOut::quContItNewRecord(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
    // Zeroing comes first, so the values set below are not lost to it.
    dm_.ZerarFloatField(ds);
    ds.FieldByName("CGQUANTIDADEC1").SetAsFloat(0);
    ds.FieldByName("CGCODIGO").SetAsInteger(quCont.Active() ? quCont.FieldByName("CGCODIGO").AsInteger() : 0);
    NumeraItemContagem(ds);   // provisional: drawn again when saved
    // With stock locations in use, the first location of the count's branch is proposed.
    const QString filial = quCont.Active() ? quCont.FieldByName("CGLOCAL").AsString().trimmed() : QString();
    if (dm_.ParamEmpresa("LOCALESTOQUE") == "S" && !filial.isEmpty())
        ds.FieldByName("LECODIGO").SetAsString(
            dm_.CarregaDado("first 1 CODIGO", "ACEC1401", "where LEFILIAL = " + StrToSQL(filial) + " order by CODIGO"));
    // A preferred location overrides the branch's one, also when LOCALESTOQUE is off. If the
    // branch gives 001 and the parameter says 005, the item starts with 005.
    const QString preferido = dm_.ParamEmpresa("LECODIGOPREF").trimmed();
    if (!preferido.isEmpty())
        ds.FieldByName("LECODIGO").SetAsString(preferido);
}

void TdmOut::NumeraItemContagem(db::DataSet& ds)
{
    // Numbers run within one count. The header's sequence 0 is part of the maximum, so the first
    // item gets 1 and the one after 7 gets 8.
    ds.FieldByName("CGSEQUENCIA").SetAsInteger(
        dm_.MaximoDado("CGSEQUENCIA", "ACEM16CG", "CGCODIGO", QString::number(ds.FieldByName("CGCODIGO").AsInteger())) + 1);
}

void TdmOut::quContItBeforePost(db::DataSet& ds)
{
    // A code of blanks only is turned into null, so that the required-field check on the next step
    // sees it as missing.
    if (ds.FieldByName("PRCODIGO").AsString().trimmed().isEmpty())
        ds.FieldByName("PRCODIGO").Clear();
    dm_.AvisaCamposObrigatorio(ds, true);
    // Date and responsible come from the header on every save, in both models, so a different
    // value typed in the item does not last.
    ds.FieldByName("CGDATAC1").SetAsVariant(quCont.FieldByName("CGDATAC1").AsVariant());
    ds.FieldByName("CGRESPONSAVELC1").SetAsString(quCont.FieldByName("CGRESPONSAVELC1").AsString());
    const bool novo = ds.State() == db::DataSetState::dsInsert;
    if (!Simples()) {
        // Counts the product's item rows in the whole table, not just in this count.
        const int vezes = dm_.CarregaNumeroInteiro(
            "count(*)", "ACEM16CG", "where CGSEQUENCIA > 0 and PRCODIGO = " + StrToSQL(ds.FieldByName("PRCODIGO").AsString()));
        // An edited row is already in the total and a new one is not, hence the two limits. With
        // three rows stored, a fourth meets 3 >= 3 and is reported, while editing one of the three
        // gives 3 > 3, false, and goes on.
        if ((novo && vezes >= 3) || (!novo && vezes > 3))
            MostraErro("Produto já foi contado 3 vezes!");
    }
    // The number proposed when the row was started may have been taken meanwhile, so it is drawn
    // again after the checks.
    if (novo)
        NumeraItemContagem(ds);
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

void TdmOut::CarregaContagem(int contagem)
{
    quCont.Close();
    // Opening moves to the newest count and loads its items through AfterScroll; the Locate below
    // then moves on to the count asked for. With 0 or less the newest one stays current.
    quCont.Open();
    if (contagem > 0)
        quCont.Locate("CGCODIGO", contagem);
}

void TdmOut::CarregaItensContagem(int contagem, const QString& condicao, const QVariantMap& valores,
                                  const QString& contagemAtual)
{
    // The filter by stage belongs to the simple model. Elsewhere 0 lists every item, and so does a
    // text that is not a number.
    const int atual = Simples() ? contagemAtual.toInt() : 0;
    quContIt.Close();
    // a typed text longer than its column is still only a value: it matches nothing instead of failing
    QString clausula = condicao;
    // Each text parameter is wrapped in a cast as wide as its value: PPOSICAO with "A12" becomes
    // cast(:PPOSICAO as varchar(3)). An empty text still gets width 1, since a varchar of 0 is not
    // valid. The word boundary keeps a parameter called P from matching the start of :PCODIGO.
    for (auto it = valores.begin(); it != valores.end(); ++it)
        if (it.value().typeId() == QMetaType::QString)
            clausula.replace(QRegularExpression(":" + QRegularExpression::escape(it.key()) + "\\b"),
                             QString("cast(:%1 as varchar(%2))").arg(it.key()).arg(std::max<qsizetype>(1, it.value().toString().size())));
    try {
        quContIt.SetSQLText(SQLItensContagem(clausula, atual));
        // Parameters can be filled only after the text that names them is set. Every key in
        // valores must therefore appear in the condition; they are bound, never joined into the
        // text.
        quContIt.ParamByName("CGCODIGO").SetAsInteger(contagem);
        for (auto it = valores.begin(); it != valores.end(); ++it)
            quContIt.ParamByName(it.key()).SetValue(it.value());
        quContIt.Open();
    } catch (const db::EAbort&) {
        // An abort is a deliberate stop and goes on to the caller, without being reported as a
        // database error.
        throw;
    } catch (const std::exception& e) {
        // the items stay closed; the failure is never dropped without a trace
        quContIt.Close();
        AvisaErroSQLOut("[CarregaItensContagem] \rErro: " + QString::fromUtf8(e.what()) + "\r" + quContIt.SQLText());
        TratarExcecaoBanco("CarregaItensContagem", e, quContIt.SQLText());
    }
}
