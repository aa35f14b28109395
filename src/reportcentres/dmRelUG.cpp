/*
 * Holds the queries and in-memory tables behind a set of printed reports and turns each of them
 * into a report shown in the viewer. An opener fills a dataset, gets the template from
 * ModeloRelatorio, which finds it in the catalogue, binds its datasets and attaches its run-time
 * rules, and hands the report to ExibirRelatorioFR. The order prints are chained: opening qvenda
 * opens qitem for the same order, and moving through qitem reopens the product pictures. The
 * module is one shared object, dmRelUG, which several openers create when it is null and free when
 * they end. Reports receive the module's datasets by address, so the module has to outlive them.
 */
#include "reportcentres/dmRelUG.h"
#include "printing/uNotaFiscalEtiquetaEntrega.h"
#include "reportcentres/uTempoSituacao.h"
#include "core/uChaves.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/report/Printing.h"
#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/FieldFormat.h"
#include "platform/report/Template.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <cmath>
#include <QLocale>
#include <QDateTime>
#include <QTime>
#include <QFile>
#include <exception>
#include <functional>
#include <iterator>
#include <typeinfo>

// Null means that no module exists, and the openers test just that before creating one; whoever
// deletes the object must therefore set the pointer back to null.
TdmRelUG* dmRelUG = nullptr;

namespace {

// The delivery labels of the printing folder fill this module's label table and show its template.
const bool etiquetasRegistradas = [] {
    // Runs while the program's static objects are being built, so it only stores functions; each
    // of them reads dmRelUG when it is called, not now.
    ServicosEtiquetasRelatorio& s = ServicosEtiquetas();
    s.ModuloExiste = [] { return dmRelUG != nullptr; };
    s.CriaModulo = [] {
        // An existing module is kept, so calling this twice neither leaks an object nor loses the
        // label rows already filled.
        if (!dmRelUG)
            dmRelUG = new TdmRelUG();
    };
    s.LiberaModulo = [] {
        delete dmRelUG;
        dmRelUG = nullptr;
    };
    // Null tells the caller that the module has to be created first; the pointer is good only
    // until the module is freed.
    s.TabelaEtiquetas = []() -> db::MemTable* { return dmRelUG ? &dmRelUG->JvMdEtqTransVol : nullptr; };
    s.ExibeEtiquetas = [] {
        // Needs the module to exist already. The report is local and ends before the caller can
        // free the module whose table it reads.
        std::unique_ptr<report::Report> r = dmRelUG->ModeloRelatorio("frEtqTransVol");
        ExibirRelatorioFR(*r);
    };
    return true;
}();

} // namespace

namespace {

// The module's templates: name, title and subtitle (the viewer prints them), landscape, the datasets by the
// names the template reads them.
struct ModeloCatalogo {
    // The name has three uses: the key of the catalogue, the file name of the template, and the
    // key by which RegrasDe picks the rules.
    const char* nome;
    const char* titulo;
    const char* subtitulo;
    bool paisagem;
    // Names split by semicolons. Those that DataSetDoModelo does not know, such as "Dados" or
    // "Filtros", are skipped when the report is made and stay for the caller to bind.
    const char* dataSets;
};
// Several templates may share a dataset, as the three by fiscal class do. Titles are read as
// UTF-8, so the accents depend on this source being stored that way.
const ModeloCatalogo kCatalogo[] = {
    {"frPedidoPorNro", "Relatório de Pedidos", "por Nº do Pedido", true, "RelPedidoPorNro;Empresa"},
    {"frPedidoPorCliente", "Relatório de Pedidos", "por Cliente", true, "RelPedidoPorCliente;Empresa"},
    {"frPedidoPorItem", "Relatório de Pedidos (por Item)", "", true, "RelPedidoPorItem;Empresa"},
    {"frPedidoPorEmissao", "Relatório de Pedidos (por Emissão)", "", true, "RelPedidoPorEmissao;Empresa"},
    {"frPedidoPorVendedor", "Relatório de Pedidos (por Vendedor)", "", true, "RelPedidoPorVendedor;Empresa"},
    {"frPedidoPorEntrega", "Relatório de Pedidos (por Entrega)", "", true, "RelPedidoPorEntrega;Empresa"},
    {"frxVendaComissao", "COMISSÃO SOBRE VENDAS", "", false, "dsVendaComissao;Empresa"},
    {"frPedidoPorSituacao", "Pedidos por situação", "", false, "dsPedidoPorSituacao;Empresa"},
    {"frRelatorioMetas", "RELATÓRIO DE METAS", "META DOS VENDEDORES", false, "RelatorioMetas;Empresa"},
    {"frCodigoTotalGrupo", "RELATÓRIO POR CÓDIGO", "TOTAL GRUPO", false, "dsCodigoTotalGrupo;Empresa"},
    {"frProdutoPorFabricante", "Relatório de Produtos", "por Fabricante", true, "RelProdutoPorFabricante;Empresa"},
    {"frProdutoPorCodigo", "Relatório de Produtos", "por Código (Consumo)", true, "RelProdutoPorCodigo;Empresa"},
    {"frABCDesconto", "Relatório ABC", "por Percentual de Desconto", true, "RelABCDesconto;Empresa"},
    {"frProdutoPorCF", "Relatório de Curva ABC", "por Classificação Fiscal", true, "RelProdutoPorCF;Empresa"},
    {"frProdutoPorCF2", "Relatório de Curva ABC", "por Classificação Fiscal", true, "RelProdutoPorCF;Empresa"},
    {"fABCClassFisc", "Relatório de Curva ABC", "por Classificação Fiscal", true, "RelProdutoPorCF;Empresa"},
    {"frProdPorOrigem", "Relatório de Produtos", "Por Origem", true, "dsRelProdPorOrigem;Empresa"},
    {"frPedidoVendas", "Pedido de Venda", "", false, "dsVendaCabecalho;dsVendaItem;dsImagensProd;Empresa"},
    {"frPedidoVendasComanda", "Pedido de Venda", "", false, "dsVendaComanda;dsVendaComandaItem;Empresa"},
    {"frEtqTransVol", "Etiqueta de Volumes", "", false, "dsEtqTransVol"},
    {"frVendasOrcamento", "Orçamento", "", false, "dsVendaCabecalho;dsVendaItem;Extenso;dsImagensProd;Empresa"},
    // The product centre binds "Dados", "Filtros" and its own tables to these and shows them itself.
    {"fABCItem", "Relatório de Curva ABC", "por Item", true, "Dados;Filtros;Empresa"},
    {"fABCNivel", "Relatório de Curva ABC", "Em 3 Níveis", true, "Dados;Filtros;Empresa"},
    {"fABCCliente", "Relatório de Curva ABC", "por Cliente", false, "Dados;Filtros;Empresa"},
    {"fABCVendedor", "Relatório de Curva ABC", "por Vendedor", false, "Dados;Filtros;Empresa"},
    {"fABCFabricante", "Relatório de Curva ABC", "por Fabricante", false, "Dados;Filtros;Empresa"},
    {"fABCForn", "Relatório de Curva ABC", "por Fornecedor", false, "Dados;Filtros;Empresa"},
    {"frABCGrupo", "Relatório de Curva ABC", "por Grupo", false, "Dados;Filtros;Empresa"},
    {"frCurvaAbcGrupoEco", "Relatório de Curva ABC", "por Cliente", false, "dsCurvaAbcGrupoEco;Filtros;Empresa"},
    {"frAnaliseInventario", "Relatório de Análise de Inventário", "", true, "Dados;Filtros;Empresa"},
    {"fFATDiariaCR", "Relatório de Faturamento", "Diário com Contas a Receber", true, "dsFatDiariaCr;Filtros;Empresa"},
    {"fFATMes", "Relatório de Faturamento", "Mês a Mês", true, "Dados;Filtros;Empresa"},
    {"fFATFabricante", "Relatório de Faturamento", "Por Fabricante", true, "Dados;Filtros;Empresa"},
    {"frxPADRAO", "TITULO PRINCIPAL DO RELATORIO", "<SUBTITULO DO RELATORIO>", true, "Empresa"},
};

const ModeloCatalogo* Catalogo(const QString& nome)
{
    // An exact comparison, so the case counts: "frabcgrupo" does not find "frABCGrupo". An unknown
    // name gives null, which the caller must test.
    for (const auto& m : kCatalogo)
        if (nome == QLatin1String(m.nome)) return &m;
    return nullptr;
}

// A rule's object; a user's override that dropped it skips the rule with one trace line.
report::ReportObject* Objeto(report::Report& r, const QString& nome)
{
    report::ReportObject* o = r.FindObject(nome);
    if (!o) Log("[TdmRelUG.Regras]", "Regra ignorada: " + r.Name + " sem " + nome);
    return o;
}
report::Band* Banda(report::Report& r, const QString& nome)
{
    report::Band* b = r.FindBand(nome);
    if (!b) Log("[TdmRelUG.Regras]", "Regra ignorada: " + r.Name + " sem " + nome);
    return b;
}

// Prices and values of the order lists (the objects tagged 1) follow the company's product-value decimals.
void RegraMascaraValor(report::Report& r)
{
    // The mask is worked out when the print starts, so it follows the setting of that moment: 3
    // decimals give "%2.3n", while 0, a blank or a text that is no number give "%2.2n".
    r.BeforePrint = [](report::Report& rel) {
        const int casas = dmGlobal ? dmGlobal->ParamEmpresa("UGDECIMALVALORPROD").toInt() : 0;
        const QString mascara = casas > 0 ? "%2." + QString::number(casas) + "n" : "%2.2n";
        for (auto& b : rel.Bands())
            for (auto& o : b->Objects())
                if (o->Tag == 1) o->Mask = mascara;
    };
}

// The filter lines of the receipts' page header: a line whose variables are all empty is left out and the
// lines under it move up.
void RegrasComissao(report::Report& r)
{
    // Without the header band nothing else is wired, not even the receipt's values on the detail
    // band below.
    report::Band* cab = Banda(r, "frbnCabecalho");
    if (!cab) return;
    const struct { const char* linha; const char* variaveis; } linhas[] = {
        {"frmePeriodo", "DataIni;DataFim"},       {"frmePedido", "PedidoIni;PedidoFim"},
        {"frmeFilial", "Filial"},                 {"frmeVendedor", "VendedorIni;VendedorFim"},
        {"frmeCliente", "ClienteIni;ClienteFim"},
    };
    // Only the lines the template really has are kept, in this order, and the first of them sets
    // the starting height and the step for all.
    std::vector<std::pair<report::ReportObject*, QStringList>> objetos;
    for (const auto& l : linhas)
        if (report::ReportObject* o = Objeto(r, l.linha))
            objetos.push_back({o, QString(l.variaveis).split(';')});
    if (objetos.empty()) return;
    const double topo = objetos.front().first->Top;
    const double passo = objetos.front().first->Height;
    // The receipt under each seller reads the seller's last row, where the totals are.
    if (report::Band* d = Banda(r, "frbnDetalhe"))
        d->AfterPrint = [](report::Band& b) {
            report::Report* rel = b.Owner;
            // The detail band sets the receipt's variables again at each row. A footer printed
            // after the seller's rows therefore finds the values of the last one, the row on which
            // CarregaComissao writes the totals.
            db::DataSet* ds = rel ? rel->DataSetByName("dsVendaComissao") : nullptr;
            if (!ds) return;
            const auto campo = [ds](const char* nome) {
                const db::Field* f = ds->FindField(nome);
                // A missing column gives an empty value, which reads as 0 or as blank text.
                return f ? f->AsVariant() : QVariant();
            };
            const double liquido = campo("VALORLIQUIDO").toDouble();
            const double irf = campo("IRF").toDouble();
            rel->SetVariable("ReciboEmpresa", campo("EMPRESA").toString());
            rel->SetVariable("ReciboLiquido", db::FormatPattern("%2.2m", liquido));
            rel->SetVariable("ReciboExtenso", campo("VALOREXTENSO").toString());
            rel->SetVariable("ReciboMesAno", campo("MESANO").toString());
            rel->SetVariable("ReciboIRF", db::FormatPattern("%2.2m", irf));
            // The commission is rebuilt from the two stored parts: a net of 985 and a tax of 15
            // give 1000.
            rel->SetVariable("ReciboComissao", db::FormatPattern("%2.2m", liquido + irf));
        };
    cab->BeforePrint = [objetos, topo, passo](report::Band& b, bool&) {
        // Positions are worked out from the top each time, not from where the lines stand, so a
        // repeated header does not push them further.
        double y = topo;
        for (const auto& [o, vars] : objetos) {
            bool algum = false;
            // One filled variable is enough to show a line, so a period with only its first date
            // still prints.
            for (const QString& v : vars)
                if (b.Owner && !b.Owner->Variable(v).toString().trimmed().isEmpty()) algum = true;
            o->Visible = algum;
            if (algum) {
                // Only visible lines move the height on: with a top of 10 and a step of 5, a
                // filled period stands at 10 and, if the order and branch lines are empty, the
                // seller at 15.
                o->Top = y;
                y += passo;
            }
        }
    };
}

// The situation print: durations as the grid shows them; orders counted at each group header, and those whose
// minutes exceed the expected time.
void RegraSituacao(report::Report& r)
{
    // The handlers share these counters and run after this function has returned, so the counters
    // live in shared pointers that each handler holds.
    auto pedidos = std::make_shared<int>(0);
    auto acima = std::make_shared<int>(0);
    auto minutos = std::make_shared<qint64>(0);
    auto esperado = std::make_shared<qint64>(0);
    for (const char* nome : {"frmeIntervalo", "frmeTotal", "frmeTotalPedido", "frmeTotalGeral"})
        if (report::ReportObject* o = Objeto(r, nome))
            o->OnPrint = [](QString& texto) {
                bool ok = false;
                // The text reaches this rule already formatted, perhaps with a decimal comma:
                // "1,5" is read as 1.5 and printed as a duration. A text that is no number stays
                // as it is.
                const double v = QString(texto).replace(',', '.').toDouble(&ok);
                if (ok) texto = FormataDuracao(v);
            };
    // Both totals start again with each print; without this a second print of the same report
    // would add to the first.
    r.BeforePrint = [pedidos, acima](report::Report&) { *pedidos = *acima = 0; };
    if (report::Band* g = Banda(r, "frbnQuebraCabecalho"))
        g->BeforePrint = [pedidos, minutos](report::Band&, bool&) {
            // Counts one order at each group header and clears the minutes, so that the sum read
            // by the footer belongs to that group alone.
            ++*pedidos;
            *minutos = 0;
        };
    if (report::Band* d = Banda(r, "frbnDetalhe"))
        d->AfterPrint = [minutos, esperado](report::Band& b) {
            db::DataSet* ds = b.Owner ? b.Owner->DataSetByName("dsPedidoPorSituacao") : nullptr;
            const db::Field* m = ds ? ds->FindField("TEMPOEMMINUTOS") : nullptr;
            const db::Field* e = ds ? ds->FindField("TEMPOESPERADO") : nullptr;
            // The minutes of the rows add up, while the expected time is just the value of the
            // last row read.
            if (m) *minutos += m->AsInteger();
            if (e) *esperado = e->AsInteger();
        };
    if (report::Band* f = Banda(r, "frbnQuebraRodape"))
        f->BeforePrint = [minutos, esperado, acima](report::Band&, bool&) {
            // Runs at the group's footer, once the detail rows have been added. Reaching the
            // expected time is not exceeding it: with 90 expected, 90 minutes do not count and 91
            // do.
            if (*minutos > *esperado) ++*acima;
        };
    // Both totals are read when their control prints, so they are complete only in a band that
    // comes after the last group.
    if (report::ReportObject* o = Objeto(r, "frmeTotalPedidos"))
        o->OnPrint = [pedidos](QString& texto) { texto = QString::number(*pedidos); };
    if (report::ReportObject* o = Objeto(r, "frmeTotalAcimaMeta"))
        o->OnPrint = [acima](QString& texto) { texto = QString::number(*acima); };
}

// The order of the order print: its customer and delivery customer, operation, payment table, note, seller,
// delivery address, and the names of its carrier, seller and representative among carriers and sellers.
const QString kSqlVenda = R"(select ped.codigo_cliente as COD_CLI, cli.nome as CLIENTE, cli.endereco as ENDERECO,
  cli.bairro as BAIRRO, cli.cep as CEP, trim(coalesce(cli.cidade, '')) || '/' || coalesce(cli.estado, '') as CIDADE,
  cli.telefone1 as TELEFONE1, ped.data_emissao as EMISSAO, ped.operacao as COD_OP, op.desc_op_nf as OPERACAO,
  vecto.descricao as VENC, vecto.descricao as TABVENCDESC, vo.votexto,
  vend.fobs2 as VENDEDOREMAIL, vend.fnome as VENDEDORNOME, vend.fnome_fantasia,
  vend.foemailassinatura as VENDEDORASSINATURAEMAIL, vend.ffone1 as VENDEDORFONE1, vend.ffone2 as VENDEDORFONE2,
  cli.endereco_entrega, cli.bairro_entrega, cli.cep_entrega,
  trim(coalesce(cli.cidade_entrega, '')) || '/' || coalesce(cli.estado_entrega, '') as CIDADE_ENTREGA,
  cli.endereco_cobranca, cli.bairro_cobranca, cli.cep_cobranca,
  trim(coalesce(cli.cidade_cobranca, '')) || '/' || coalesce(cli.estado_cobranca, '') as CIDADE_COBRANCA,
  clent.nome as CLIENTE_ENTREGA, ce.anendereco, ce.annumero, ce.ancomplemento, ce.anbairro, ce.ancep,
  trim(coalesce(ce.ancidade, '')) || '/' || coalesce(ce.anuf, '') as CIDADE_PEDIDO,
  ped.data_entrega as ENTREGA, ped.codigo_vendedor as COD_VEND, ped.codig_transportadora as COD_TRANSP,
  ped.desconto_geral as DESCONTO,
  (select first 1 t.fnome from augc0501 t where t.fcod = ped.codig_transportadora and t.ftipo in ('T', 'V')
     order by t.fnome) as TRANSP,
  (select first 1 v.fnome from augc0501 v where v.fcod = ped.codigo_vendedor and v.ftipo in ('T', 'V')
     order by v.fnome) as VENDEDOR,
  (select first 1 r.fnome from augc0501 r where r.fcod = ped.cod_repres and r.ftipo in ('T', 'V')
     order by r.fnome) as REPRESENTANTE,
  ped.*
from avec8501 ped
  inner join augc0301 cli on cli.codigo_cliente = ped.codigo_cliente
  left join augc0301 clent on clent.codigo_cliente = ped.codigo_entrega
  left join afvc0901 op on op.cod_op = )" + chaves::SQLOperacao("ped.operacao") + R"(
  left join afvt0101 vecto on vecto.codigo = ped.tabela_vencimento
  left join avec85vo vo on vo.vecodigo = ped.numero_pedido
  left join augc0501 vend on vend.fcod = ped.codigo_vendedor and vend.ftipo = 'V'
  left join augc3701 ce on ce.ancodigo = ped.ancodigoentrega
where ped.numero_pedido = :pcod)";

// Its items with the product, group, packing and location, the item's and the general notes and the order's
// representative. The code shown is the group's header choice, or the supplier's code where the company
// integrates by it; CODIGO keeps the stored code.
const QString kSqlItens = R"(select case gr.codcabecalho when '2' then prod.complemento_desc
    when '3' then prod.outro_codigo else it.codigo end as COD_PROD, prod.descricao as PROD, prod.prdescricaocomercial,
  prod.complemento_desc, prod.no_volumes, prod.peso_bruto, prod.outro_codigo, prod.cod_emb_colecao,
  prod.com_fab_s_fs, prod.prposicionamento, prod.prcodigofornecedor,
  gr.codcabecalho, emb.multiplica_ou_divide, emb.descricao as DESCRICAOCOLECAO, loc.descricao as LOCALIZACAODESC,
  obs.obtexto as OBSADC, ger.obtexto as OBSGER, rep.fcod as CODREPRESENTANTE, rep.fnome as NOMEREPRESENTANTE, it.*
from avec85it it
  inner join avec8501 ped on ped.numero_pedido = it.numero_pedido
  inner join acec1101 prod on prod.codigo = it.codigo
  left join acec1201 gr on gr.codigo = prod.grupo
  left join acec1301 emb on emb.codigo = prod.cod_emb_colecao
  left join acec1401 loc on loc.codigo = prod.localizacao
  left join augc70ob obs on obs.obcodigo = it.numero_pedido and obs.obsequencia = it.cod and obs.obid = 'V'
  left join augc70ob ger on ger.obcodigo = 'FIXO' and ger.obsequencia = -1 and ger.obid = 'V'
  left join augc0501 rep on rep.fcod = ped.cod_repres and rep.ftipo = 'V'
where it.numero_pedido = :NumPed
order by it.cod)";

QString SqlItens(bool codigoFornecedor)
{
    // Without the supplier option the shared statement goes out unchanged; its code column follows
    // the header choice of the item's group.
    if (!codigoFornecedor) return kSqlItens;
    QString s = kSqlItens;
    // Everything before " as COD_PROD" is replaced, which is the whole case expression. The alias
    // must stay written like this in the statement, or the cut falls in the wrong place.
    return s.replace(s.left(s.indexOf(" as COD_PROD")), "select prod.prcodigofornecedor");
}

QString Texto(const db::DataSet& ds, const char* campo)
{
    // A column the dataset does not have reads as empty, so the calculated fields also work on a
    // query without it.
    const db::Field* f = ds.FindField(campo);
    return f ? f->AsString().trimmed() : QString();
}

// The description, collection volume and notes of an item of the order print.
void qitemCalcFields(db::DataSet& ds)
{
    TraceScope t("[TdmRelUG.qitemCalcFields]");
    const auto param = [](const char* p) { return dmGlobal ? dmGlobal->ParamEmpresa(p) : QString(); };
    // The description is chosen in steps, and each later one that applies replaces what the
    // earlier ones gave; their order is therefore the order of preference.
    QString descricao = Texto(ds, "PROD");
    if (param("PRSALVARDESCCOM") == "S") descricao = Texto(ds, "PRDESCRICAOCOMERCIAL");
    const QString codigo = Texto(ds, "CODIGO");
    // A generic product is described by the item's own OBS, even when the commercial description
    // was chosen just before.
    if (ProdutoGenerico(codigo)) descricao = Texto(ds, "OBS");
    // Option "A" starts again from the product's plain description and puts the complement on a
    // second line, dropping the two choices above.
    if (param("IMPRIMIRCOMPLPRODNF") == "A") descricao = Texto(ds, "PROD") + "\n" + Texto(ds, "COMPLEMENTO_DESC");
    if (param("NFDESCRICAOALT") == "S") {
        auto q = dmGlobal->CriarIbQuery();
        q->SetSQLText("select DADESCRICAO from ACEC11DA where PRCODIGO = :P and DACODIGOEMITENTE = :C and DAIDENTIFICADOR = 'C'");
        q->ParamByName("P").SetAsString(codigo);
        // The customer belongs to the order, not to the item, so it is read from the module's open
        // qvenda; without a module an empty code is searched for.
        q->ParamByName("C").SetAsString(dmRelUG ? dmRelUG->qvenda.FieldByName("CODIGO_CLIENTE").AsString() : QString());
        q->Open();
        // Only an alternative with some text replaces the description; a blank one is ignored.
        if (!q->IsEmpty() && !q->Fields(0).AsString().trimmed().isEmpty()) descricao = q->Fields(0).AsString().trimmed();
    }
    // An item with an additional note prints three parts on separate lines: its OBS, the
    // description chosen so far, and the note.
    if (!Texto(ds, "OBSADC").isEmpty())
        descricao = Texto(ds, "OBS") + "\n" + descricao.trimmed() + "\n" + Texto(ds, "OBSADC");
    ds.FieldByName("descricao").SetAsString(descricao);
    QString volume;
    // A code such as "COL001" stands for a collection, whose number is the three characters after
    // the prefix; products are counted by that number.
    if (codigo.startsWith("COL")) {
        auto q = dmGlobal->CriarIbQuery();
        q->SetSQLText("select count(*) from ACEC1101 where COD_EMB_COLECAO = :C");
        q->ParamByName("C").SetAsString(codigo.mid(3, 3));
        q->Open();
        // With 4 products and an item value of 300 the text says 4 volumes at 75 each.
        const int n = q->Fields(0).AsInteger();
        // A collection without products has no volume text.
        if (n > 0)
            volume = QString::number(n) + " volumes x " +
                     db::FormatFloat("###,###,##0.00", ds.FieldByName("VALOR").AsFloat() / n);
    }
    ds.FieldByName("volume").SetAsString(volume);
    // The additional note is the starting value; the item's own information under "I", or the
    // product's complement under "S", takes its place, but only when it has text.
    QString itemObs = Texto(ds, "OBSADC");
    if (param("IMPRIMIRCOMPLPRODNF") == "I" && !Texto(ds, "VEITINFORMACAO").isEmpty()) itemObs = Texto(ds, "VEITINFORMACAO");
    if (param("IMPRIMIRCOMPLPRODNF") == "S" && !Texto(ds, "COMPLEMENTO_DESC").isEmpty()) itemObs = Texto(ds, "COMPLEMENTO_DESC");
    ds.FieldByName("itemObs").SetAsString(itemObs);
    ds.FieldByName("obsGeral").SetAsString(Texto(ds, "OBSGER"));
    // Weight and whole volumes of the item, for the user's own templates.
    const double quantidade = ds.FieldByName("QUANTIDADE").AsFloat();
    // Three cases: without a number per volume the item counts as one volume; with "M", 3 pieces
    // of 2 volumes give 6; otherwise 7 pieces at 2 to a volume give 3.5.
    const double porVolume = ds.FieldByName("NO_VOLUMES").AsFloat();
    const double volumes = porVolume <= 0 ? 1
                           : ds.FieldByName("MULTIPLICA_OU_DIVIDE").AsString() == "M" ? quantidade * porVolume
                                                                                      : quantidade / porVolume;
    ds.FieldByName("totalPeso").SetAsFloat(ds.FieldByName("PESO_BRUTO").AsFloat() * quantidade);
    // Rounded up, so 3.5 shows as 4 volumes. CalculaVolumePeso adds the unrounded values, so the
    // order's total can be lower than the sum of this column.
    ds.FieldByName("totalVolume").SetAsFloat(std::ceil(volumes));
}

// The seller's footer of the daily billing names the seller of the rows it closes.
void RegrasFaturamentoDiario(report::Report& r)
{
    if (report::Band* d = Banda(r, "frbnDetalhe"))
        d->AfterPrint = [](report::Band& b) {
            db::DataSet* ds = b.Owner ? b.Owner->DataSetByName("dsFatDiariaCr") : nullptr;
            const db::Field* f = ds ? ds->FindField("Vendedor") : nullptr;
            // Overwritten at every row, so a footer printed after the seller's rows still names
            // that seller, even if the dataset has already moved to the next one.
            if (f) b.Owner->SetVariable("VendedorGrupo", f->AsString());
        };
}

using Regra = std::function<void(report::Report&)>;
Regra RegrasDe(const QString& nome)
{
    if (nome == "fFATDiariaCR") return RegrasFaturamentoDiario;
    // The order lists are recognised by their prefix. The situation print shares the prefix but
    // has rules of its own, so it is taken out here and handled below.
    if (nome.startsWith("frPedidoPor") && nome != "frPedidoPorSituacao") return RegraMascaraValor;
    if (nome == "frxVendaComissao") return RegrasComissao;
    if (nome == "frPedidoPorSituacao") return RegraSituacao;
    // An empty function means that the template has no rules; ModeloRelatorio tests for it before
    // calling.
    return {};
}

// Prices and totals of the order lists shown with the company's masks once opened.
void MascarasAoAbrir(db::Query& q)
{
    // Set as a handler and not called once, so the masks are applied again each time the query is
    // opened with another text.
    q.AfterOpen = [](db::DataSet& ds) {
        if (dmGlobal) dmGlobal->SetaMascaraField(ds);
    };
}

const RegistroInstrucoes instrucoesModulo{"TdmRelUG", [] {
    // A module of its own, local to this function: it fills its queries and ends here without
    // touching the shared dmRelUG. The list returned holds the texts of the statements, in the
    // variants that the options can give.
    TdmRelUG m;
    // The base text is completed with one filter and the same order clause that CarregaComissao
    // adds, so it stands as a full statement.
    QStringList l{m.quRelVenda.SQLText() + " and(ped.velocal = '01') order by 5, 1, 10"};
    // Both forms of the sales value, with and without the tax, give different statements and are
    // listed separately.
    for (bool ipi : {false, true}) {
        m.CarregaMetas("01/03/2024", "31/03/2024", "1", "2", "01", "'1', '2'", "1", "2", ipi);
        l << m.quRelatorioMetas.SQLText();
    }
    m.CarregaCodigoTotalGrupo("01/03/2024", "31/03/2024", "001", "002", "'1'");
    l << m.quCodigoTotalGrupo.SQLText() << m.qvenda.SQLText() << m.qitem.SQLText() << m.quVendaComanda.SQLText()
      << m.quVendaComandaItens.SQLText() << SqlItens(true) << m.quImagensProd.SQLText();
    // The items' statement with the closed-collection filter is built on a separate query, so the
    // module's own is left as it was.
    db::Query fechada(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
    fechada.SetSQLText(kSqlItens);
    TdmGlobal::AlocaFiltro("(it.obs <> 'COLECAO FECHADA' or it.obs is null)", fechada);
    l << fechada.SQLText();
    return l;
}};

} // namespace

// The names have to agree with the list copied by AbreFrVendaSituacao and with those read by the
// situation rules; a field renamed here must be renamed there as well.
void DefineCamposSituacao(db::MemTable& t)
{
    using db::FieldType;
    t.AddField("PEDIDO", FieldType::ftString, 20);
    t.AddField("SITUACAO", FieldType::ftString, 20);
    t.AddField("INICIAL", FieldType::ftDateTime);
    t.AddField("FINAL", FieldType::ftDateTime);
    t.AddField("INTERVALO", FieldType::ftFloat);
    t.AddField("TOTAL", FieldType::ftFloat);
    t.AddField("CLIENTE", FieldType::ftString, 100);
    t.AddField("VENDEDOR", FieldType::ftString, 50);
    t.AddField("VALOR", FieldType::ftFloat);
    t.AddField("EMISSAO", FieldType::ftDate);
    t.AddField("TEMPOESPERADO", FieldType::ftInteger);
    t.AddField("TEMPOEMMINUTOS", FieldType::ftInteger);
}

// The queries take the address of the connection and transaction in dmGlobal, which must therefore
// exist before this object and outlive it.
TdmRelUG::TdmRelUG()
    : qvenda(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "qvenda"),
      qitem(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "qitem"),
      quVendaComanda(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quVendaComanda"),
      quVendaComandaItens(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quVendaComandaItens"),
      JvMdEtqTransVol("JvMdEtqTransVol"), jvExtenso("jvExtenso"),
      quPedidoPorNro(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPedidoPorNro"),
      quPedidoPorCliente(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPedidoPorCliente"),
      quPedidoPorItem(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPedidoPorItem"),
      quPedidoPorEmissao(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPedidoPorEmissao"),
      quPedidoPorVendedor(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPedidoPorVendedor"),
      quPedidoPorEntrega(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPedidoPorEntrega"),
      quRelVenda(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quRelVenda"),
      quRelatorioMetas(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quRelatorioMetas"),
      quCodigoTotalGrupo(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCodigoTotalGrupo"),
      quProdPorOrigem(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdPorOrigem"),
      quImagensProd(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quImagensProd"),
      jvmdRelVenda("jvmdRelVenda"),
      mtSituacao("mtSituacao")
{
    for (db::Query* q : {&quPedidoPorNro, &quPedidoPorCliente, &quPedidoPorItem, &quPedidoPorEmissao,
                         &quPedidoPorVendedor, &quPedidoPorEntrega}) {
        // The six order lists get no statement here; AbreLista gives them one each time.
        dmGlobal->LigarTrace(*q);
        MascarasAoAbrir(*q);
    }
    dmGlobal->LigarTrace(qvenda);
    dmGlobal->LigarTrace(qitem);
    qvenda.SetSQLText(kSqlVenda);
    qitem.SetSQLText(kSqlItens);
    // Calculated fields are declared before the query is first opened, and qitemCalcFields fills
    // them by these names. The long size leaves room for descriptions made of several lines.
    for (const char* c : {"descricao", "volume", "itemObs", "obsGeral"})
        qitem.AddField(c, db::FieldType::ftString, 3000, db::FieldKind::fkCalculated);
    for (const char* c : {"totalPeso", "totalVolume"}) qitem.AddField(c, db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    qitem.OnCalcFields = [](db::DataSet& ds) { qitemCalcFields(ds); };
    qitem.BeforeOpen = [this](db::DataSet&) {
        // Items of a closed collection stay off the print where the company controls them.
        const QString base = SqlItens(dmGlobal->ParamEmpresa("UGUTILIZAINTEGRA") == "A");
        // After an opening with the filter, the query's text differs from the base; putting the
        // base back first keeps the filter below from being added a second time.
        if (qitem.SQLText() != base) qitem.SetSQLText(base);
        if (dmGlobal->ParamEmpresa("PVQTDECONTROLE") == "C" || dmGlobal->ParamEmpresa("GPITEMGENERICO") == "V")
            TdmGlobal::AlocaFiltro("(it.obs <> 'COLECAO FECHADA' or it.obs is null)", qitem);
        // Under this option every column reaches the user's own templates as a field of its own.
        if (dmGlobal->ParamEmpresa("VLR_MVTO") == "B") dmGlobal->CompletaQuery(qitem);
    };
    // The columns are completed just before opening, and only under the same option the items use.
    qvenda.BeforeOpen = [this](db::DataSet&) {
        if (dmGlobal->ParamEmpresa("VLR_MVTO") == "B") dmGlobal->CompletaQuery(qvenda);
    };
    dmGlobal->LigarTrace(quImagensProd);
    quImagensProd.SetSQLText("select FTCODIGO, FTSEQUENCIA, FTFOTO, FTCAMINHO, FTTIPO, FTTAMANHO, FTLINK, GRCODIGO, "
                             "FTDESCRICAO from AUGC70FT where FTID = 'P' and FTCODIGO = :codigo order by FTSEQUENCIA");
    // Each move to another item reopens the pictures, so the picture query follows the item being
    // printed. PreencheExtenso replaces this handler and has to repeat the call.
    qitem.AfterScroll = [this](db::DataSet&) { AbreImagensItem(); };
    qvenda.AfterOpen = [this](db::DataSet& ds) {
        try {
            // The items are closed before the new order number is set and opened again after it,
            // so an order never shows the previous one's items.
            qitem.Close();
            qitem.ParamByName("NumPed").SetAsString(ds.FieldByName("NUMERO_PEDIDO").AsString());
            qitem.Open();
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // If the items cannot be opened the user gets a notice and the order's header stays
            // open; callers that need the items have to test whether qitem is active.
            MostraAviso("Falha ao abrir itens do pedido de venda.\r" + TraduzirExcecao(e));
        }
    };
    dmGlobal->LigarTrace(quVendaComanda);
    dmGlobal->LigarTrace(quVendaComandaItens);
    // The ticket's order: every header join outer; its items with the description under "descricao".
    quVendaComanda.SetSQLText(QString(kSqlVenda).replace("inner join augc0301 cli", "left join augc0301 cli"));
    // The ticket's items come from the same statement, cut by text: the stored code takes the
    // place of the case expression, the description gains a second name and the representative
    // goes out with its join. The pieces replaced must match the statement letter by letter; one
    // that does not match is simply left as it was.
    QString comandaItens = kSqlItens;
    comandaItens.replace(comandaItens.left(comandaItens.indexOf(" as COD_PROD")), "select it.codigo")
        .replace(" as COD_PROD,", " as COD_PROD, prod.descricao as descricao,")
        .replace(", rep.fcod as CODREPRESENTANTE, rep.fnome as NOMEREPRESENTANTE", "")
        .replace("\n  left join augc0501 rep on rep.fcod = ped.cod_repres and rep.ftipo = 'V'", "");
    quVendaComandaItens.SetSQLText(comandaItens);
    // The label print of the invoices reads these widths.
    const char* const textosEtiqueta[] = {"TRANSPORTADORA", "ESPECIE", "NOME_DESTINATARIO", "CGC_DESTINATARIO",
                                          "ENDERECO_DESTINATARIO", "CIDADADE_DESTINATARIO", "INSC_ESTADUAL_DEST",
                                          "CEP_DESTINATARIO", "UF_DESTINATARIO"};
    JvMdEtqTransVol.AddField("NUMNF", db::FieldType::ftInteger);
    // The field names are part of the agreement with whoever fills the table and with the
    // template, odd spellings included.
    for (const char* c : textosEtiqueta) JvMdEtqTransVol.AddField(c, db::FieldType::ftString, 50);
    JvMdEtqTransVol.AddField("iVolumes", db::FieldType::ftInteger);
    JvMdEtqTransVol.AddField("iEtq", db::FieldType::ftInteger);
    JvMdEtqTransVol.AddField("sMsg", db::FieldType::ftString, 50);
    // Created right away, so that the label print can append rows as soon as the module exists.
    JvMdEtqTransVol.CreateDataSet();
    jvExtenso.AddField("VALOR_NUMERICO", db::FieldType::ftFloat);
    jvExtenso.AddField("VALOR_EXTENSO", db::FieldType::ftString, 200);
    jvExtenso.AddField("TOTAL_NUMERICO", db::FieldType::ftFloat);
    jvExtenso.AddField("TOTAL_EXTENSO", db::FieldType::ftString, 200);
    // PreencheExtenso empties this table as its first step, so it has to be created before any
    // order is printed.
    jvExtenso.CreateDataSet();
    dmGlobal->LigarTrace(quRelVenda);
    dmGlobal->LigarTrace(quRelatorioMetas);
    dmGlobal->LigarTrace(quCodigoTotalGrupo);
    dmGlobal->LigarTrace(quProdPorOrigem);
    MascarasAoAbrir(quRelatorioMetas);
    // Ends with a where clause that is there to be extended: the filters are joined to it as "
    // and(...". CarregaComissao sorts by column position, 5 for the seller, 1 for the order and 10
    // for the document, so moving a column here changes the sort.
    quRelVenda.SetSQLText(R"(select ped.numero_pedido as PEDIDO, ped.valor_total as TOTAL, ped.data_emissao as DATA_EMISSAO,
  vend.fnome as VENDNOME, vend.fcod as VENDCODIGO, vend.fcomissao as VENDCOMISSAO, cli.codigo_cliente as CLICODIGO,
  cli.nome as CLINOME, cli.cidade as CLICIDADE, nf.documento as DOCUMENTO, emp.nome as EMPRESA
from avec8501 ped
  inner join augc0501 vend on vend.fcod = ped.codigo_vendedor
  inner join augc0301 cli on cli.codigo_cliente = ped.codigo_cliente
  inner join acem1401 nf on nf.cod_pedido = ped.numero_pedido
  inner join ea emp on emp.codigo = ped.velocal
where not(ped.numero_pedido is null))");
    using db::FieldType;
    // Only the fields are declared here; CarregaComissao creates the table the first time it is
    // used.
    const struct { const char* nome; FieldType tipo; int tamanho; } camposComissao[] = {
        {"CLI_NOME", FieldType::ftString, 60},      {"CLI_COD", FieldType::ftString, 5},
        {"CLI_CIDADE", FieldType::ftString, 30},    {"DOCUMENTO", FieldType::ftString, 6},
        {"VALOR_DOC", FieldType::ftFloat, 0},       {"COMISSAO", FieldType::ftFloat, 0},
        {"VENDEDOR", FieldType::ftString, 60},      {"DATA_EMISSAO", FieldType::ftDate, 0},
        {"COD_VENDEDOR", FieldType::ftString, 5},   {"VALOR_COMISSAO", FieldType::ftFloat, 0},
        {"VALORLIQUIDO", FieldType::ftFloat, 0},    {"IRF", FieldType::ftFloat, 0},
        {"VALOREXTENSO", FieldType::ftString, 100}, {"EMPRESA", FieldType::ftString, 50},
        {"MESANO", FieldType::ftString, 10},
    };
    for (const auto& c : camposComissao) jvmdRelVenda.AddField(c.nome, c.tipo, c.tamanho);
    jvmdRelVenda.FieldByName("DOCUMENTO").DisplayLabel = "Documento";
    DefineCamposSituacao(mtSituacao);
}

TdmRelUG::~TdmRelUG() = default;

QStringList TdmRelUG::NomesModelos()
{
    QStringList l;
    for (const auto& m : kCatalogo) l << m.nome;
    return l;
}

db::DataSet* TdmRelUG::DataSetDoModelo(const QString& n)
{
    // The names are those listed in the catalogue. The table is built at each call because it
    // holds the addresses of this object's own members.
    const std::pair<const char*, db::DataSet*> ligacoes[] = {
        {"RelPedidoPorNro", &quPedidoPorNro},         {"RelPedidoPorCliente", &quPedidoPorCliente},
        {"RelPedidoPorItem", &quPedidoPorItem},       {"RelPedidoPorEmissao", &quPedidoPorEmissao},
        {"RelPedidoPorVendedor", &quPedidoPorVendedor}, {"RelPedidoPorEntrega", &quPedidoPorEntrega},
        {"dsVendaComissao", &jvmdRelVenda},           {"dsPedidoPorSituacao", &mtSituacao},
        {"dsVendaCabecalho", &qvenda},                 {"dsVendaItem", &qitem},
        {"dsVendaComanda", &quVendaComanda},          {"dsVendaComandaItem", &quVendaComandaItens},
        {"dsEtqTransVol", &JvMdEtqTransVol},          {"Extenso", &jvExtenso},
        {"dsRelProdPorOrigem", &quProdPorOrigem},      {"RelatorioMetas", &quRelatorioMetas},         {"dsCodigoTotalGrupo", &quCodigoTotalGrupo},
        {"dsImagensProd", &quImagensProd},             {"Empresa", &dmGlobal->quEmpresa},
    };
    for (const auto& [nome, ds] : ligacoes)
        if (n == QLatin1String(nome)) return ds;
    // Null is an expected answer, given for the names that a caller binds itself.
    return nullptr;
}

std::unique_ptr<report::Report> TdmRelUG::ModeloRelatorio(const QString& nome)
{
    const ModeloCatalogo* m = Catalogo(nome);
    // A name outside the catalogue is an error of the caller and stops here, before a template is
    // looked for.
    if (!m) throw std::runtime_error(("Modelo de relatório desconhecido: " + nome).toStdString());
    std::unique_ptr<report::Report> r = report::Template::Load(":/relatorios/" + nome + ".json");
    r->Name = nome;
    r->OptionsName = QString::fromUtf8(m->titulo);
    r->Description = QString::fromUtf8(m->subtitulo);
    r->Page.Landscape = m->paisagem;
    // The datasets are bound before the rules are attached, and a name that is not known here is
    // passed over in silence.
    for (const QString& ds : QString(m->dataSets).split(';'))
        if (db::DataSet* d = DataSetDoModelo(ds)) r->SetDataSet(ds, d);
    // The rules are stored on the report as well as run here, so that whoever holds the report can
    // apply them again to its objects.
    r->AttachRules = RegrasDe(nome);
    if (r->AttachRules) r->AttachRules(*r);
    return r;
}

void TdmRelUG::AbreLista(db::Query& destino, db::Query& origem, const QString& modelo)
{
    // Only the text of the statement is taken from the caller's query. Values bound to its
    // parameters do not come along, so the filters must already be written in the text.
    destino.Close();
    destino.SetSQLText(origem.SQLText());
    destino.Open();
    std::unique_ptr<report::Report> r = ModeloRelatorio(modelo);
    ExibirRelatorioFR(*r);
}

// These openers differ only in the query they fill and the template they show; each query must be
// the one that DataSetDoModelo ties to the template's dataset.
void TdmRelUG::AbreFrPedidoPorNro(db::Query& q) { AbreLista(quPedidoPorNro, q, "frPedidoPorNro"); }
void TdmRelUG::AbreFrPedidoPorCliente(db::Query& q) { AbreLista(quPedidoPorCliente, q, "frPedidoPorCliente"); }
void TdmRelUG::AbreFrPedidoPorItem(db::Query& q) { AbreLista(quPedidoPorItem, q, "frPedidoPorItem"); }
void TdmRelUG::AbreFrPedidoPorEmissao(db::Query& q) { AbreLista(quPedidoPorEmissao, q, "frPedidoPorEmissao"); }
void TdmRelUG::AbreFrPedidoPorVendedor(db::Query& q) { AbreLista(quPedidoPorVendedor, q, "frPedidoPorVendedor"); }
void TdmRelUG::AbreFrPedidoPorEntrega(db::Query& q) { AbreLista(quPedidoPorEntrega, q, "frPedidoPorEntrega"); }

void TdmRelUG::CarregaComissao(const QString& dataIni, const QString& dataFim, const FiltroComissao& f)
{
    TraceScope t("[TdmRelUG.AbreFrVendaComissao]");
    // Builds the commission rows in jvmdRelVenda: filters and sorts the orders, copies them one by
    // one, and writes each seller's totals on that seller's last row, where the receipt reads
    // them.
    quRelVenda.Close();
    const QString original = quRelVenda.SQLText();
    // Closes the query and puts the base statement back on every way out, also on an exception;
    // otherwise the filters of this call would still be there in the next one.
    struct Restaura {
        db::Query& q;
        QString sql;
        ~Restaura() { q.Close(); q.SetSQLText(sql); }
    } restaura{quRelVenda, original};
    QString sql = original + dmGlobal->AdicionaFiltro("ped.data_emissao", dataIni, dataFim, db::FieldType::ftDate, "F");
    // Each bound stands alone, so a range may have just its start or its end, and a blank value
    // adds no condition. The table refers to the strings in f, which live through the whole call.
    const struct { const QString& valor; const char* abertura; } condicoes[] = {
        {f.filial, " and(ped.velocal = "},
        {f.clienteDe, " and(ped.codigo_cliente >= "}, {f.clienteAte, " and(ped.codigo_cliente <= "},
        {f.pedidoDe, " and(ped.numero_pedido >= "},   {f.pedidoAte, " and(ped.numero_pedido <= "},
        {f.vendedorDe, " and(ped.codigo_vendedor >= "}, {f.vendedorAte, " and(ped.codigo_vendedor <= "},
    };
    for (const auto& c : condicoes)
        if (!c.valor.trimmed().isEmpty()) sql += QString::fromLatin1(c.abertura) + StrToSQL(c.valor) + ")";
    // One order, seller and document order every run: the seller's last row and an order's first document
    // row are always the same.
    sql += " order by 5, 1, 10";
    // The text is set only when it is complete, with the sort at its end.
    quRelVenda.SetSQLText(sql);
    quRelVenda.Open();

    if (!jvmdRelVenda.Active()) jvmdRelVenda.CreateDataSet();
    // The rows of an earlier call go out first; the table itself is created once and kept.
    jvmdRelVenda.EmptyTable();
    double acumulado = 0;
    // Starts with the first row's seller, so the first pass of the loop does not see a change and
    // close a seller who has no rows yet.
    QString vendedor = quRelVenda.FieldByName("VENDCODIGO").AsString();
    QString pedidoAnterior;
    QString empresa, mesAno;
    // Writes the totals on the last row of the table, so it must be called before the first row of
    // the next seller is appended.
    const auto fechaVendedor = [&] {
        if (jvmdRelVenda.IsEmpty()) return;
        jvmdRelVenda.Last();
        jvmdRelVenda.Edit();
        // The tax is 1.5% of the seller's commission, rounded to two decimals: 1000 gives 15
        // withheld and 985 net.
        const double irf = ArredondaCasas(acumulado * 0.015, 2);
        const double liquido = acumulado - irf;
        jvmdRelVenda.FieldByName("IRF").SetAsFloat(irf);
        jvmdRelVenda.FieldByName("VALORLIQUIDO").SetAsFloat(liquido);
        const QStringList extenso = ValorExtenso(liquido, {}, {}, 3, ' ', 200, 1);
        jvmdRelVenda.FieldByName("VALOREXTENSO").SetAsString(extenso.isEmpty() ? QString() : extenso.first().trimmed());
        jvmdRelVenda.FieldByName("EMPRESA").SetAsString(empresa);
        jvmdRelVenda.FieldByName("MESANO").SetAsString(mesAno);
        jvmdRelVenda.Post();
    };
    for (quRelVenda.First(); !quRelVenda.Eof(); quRelVenda.Next()) {
        const QString v = quRelVenda.FieldByName("VENDCODIGO").AsString();
        // A change of code closes the seller. This holds because the rows come sorted by seller;
        // unsorted rows would close the same one several times.
        if (v != vendedor) {
            fechaVendedor();
            acumulado = 0;
            vendedor = v;
        }
        // An order with several exit documents counts once, on its first document row.
        const QString pedido = quRelVenda.FieldByName("PEDIDO").AsString();
        // Comparing with the previous row is enough because the orders are sorted within the
        // seller. An order of 500 with two documents gives rows of 500 and 0.
        const bool primeiro = pedido != pedidoAnterior;
        pedidoAnterior = pedido;
        const double total = primeiro ? quRelVenda.FieldByName("TOTAL").AsFloat() : 0.0;
        const double taxa = quRelVenda.FieldByName("VENDCOMISSAO").AsFloat();
        // The seller's rate is a percentage: 500 at 3 gives 15. A repeated order has a total of 0
        // and so adds nothing.
        const double comissao = total * taxa / 100;
        acumulado += comissao;
        jvmdRelVenda.Append();
        jvmdRelVenda.FieldByName("CLI_NOME").SetAsString(quRelVenda.FieldByName("CLINOME").AsString());
        jvmdRelVenda.FieldByName("CLI_COD").SetAsString(quRelVenda.FieldByName("CLICODIGO").AsString());
        jvmdRelVenda.FieldByName("CLI_CIDADE").SetAsString(quRelVenda.FieldByName("CLICIDADE").AsString());
        // The number is filled with zeros to six digits, 123 becoming "000123", the size of the
        // field.
        jvmdRelVenda.FieldByName("DOCUMENTO").SetAsString(
            QString("%1").arg(quRelVenda.FieldByName("DOCUMENTO").AsInteger(), 6, 10, QChar('0')));
        jvmdRelVenda.FieldByName("VALOR_DOC").SetAsFloat(total);
        jvmdRelVenda.FieldByName("COMISSAO").SetAsFloat(taxa);
        jvmdRelVenda.FieldByName("VENDEDOR").SetAsString(quRelVenda.FieldByName("VENDNOME").AsString());
        jvmdRelVenda.FieldByName("DATA_EMISSAO").SetAsDate(quRelVenda.FieldByName("DATA_EMISSAO").AsDate());
        jvmdRelVenda.FieldByName("COD_VENDEDOR").SetAsString(v);
        jvmdRelVenda.FieldByName("VALOR_COMISSAO").SetAsFloat(comissao);
        jvmdRelVenda.Post();
        // Kept at the end of the pass, so that when the next row brings another seller these still
        // hold the company and month of the one being closed.
        empresa = quRelVenda.FieldByName("EMPRESA").AsString().trimmed();
        mesAno = quRelVenda.FieldByName("DATA_EMISSAO").AsDate().toString("MM/yy");
    }
    // An empty selection still gives one row with zero amounts.
    if (jvmdRelVenda.IsEmpty()) {
        jvmdRelVenda.Append();
        jvmdRelVenda.Post();
    }
    // The last seller has no following row to trigger the closing, so it is done here. For an
    // empty selection this fills the single blank row with zero totals.
    fechaVendedor();
    jvmdRelVenda.First();
}

void TdmRelUG::AbreFrVendaComissao(const QString& dataIni, const QString& dataFim, const FiltroComissao& f)
{
    CarregaComissao(dataIni, dataFim, f);
    std::unique_ptr<report::Report> r = ModeloRelatorio("frxVendaComissao");
    // The names are those that the header rule tests; the values are trimmed, so a filter made of
    // blanks counts as empty and its line is left out.
    const std::pair<const char*, QString> variaveis[] = {
        {"DataIni", dataIni},           {"DataFim", dataFim},           {"ProdutoDe", f.produtoDe},
        {"ProdutoAte", f.produtoAte},   {"Filial", f.filial},           {"VendedorIni", f.vendedorDe},
        {"VendedorFim", f.vendedorAte}, {"ClienteIni", f.clienteDe},    {"ClienteFim", f.clienteAte},
        {"PedidoIni", f.pedidoDe},      {"PedidoFim", f.pedidoAte},
    };
    for (const auto& [nome, valor] : variaveis) r->SetVariable(nome, valor.trimmed());
    ExibirRelatorioFR(*r);
}

void AbreFrVendaSituacao(db::DataSet& tabela)
{
    TraceScope t("[AbreFrVendaSituacao]");
    // Decided before the module is created, because afterwards the pointer no longer tells who
    // made it.
    const bool criou = !dmRelUG;
    if (criou) dmRelUG = new TdmRelUG();
    // Frees only a module created here. The report is declared further in, inside the try block,
    // so it is gone before the module whose table it reads.
    struct Libera {
        bool criou;
        ~Libera()
        {
            if (criou) {
                delete dmRelUG;
                dmRelUG = nullptr;
            }
        }
    } libera{criou};
    try {
        db::MemTable& mt = dmRelUG->mtSituacao;
        if (!mt.Active()) mt.CreateDataSet();
        // A module that was already open may hold the rows of an earlier print, so the table is
        // emptied before copying.
        mt.EmptyTable();
        const char* const campos[] = {"PEDIDO", "SITUACAO", "INICIAL", "FINAL", "INTERVALO", "TOTAL", "CLIENTE",
                                      "VENDEDOR", "EMISSAO", "VALOR", "TEMPOESPERADO", "TEMPOEMMINUTOS"};
        for (tabela.First(); !tabela.Eof(); tabela.Next()) {
            mt.Append();
            // Values go over by name and unconverted, so the two tables may order their fields
            // differently but both need all the names listed. The source is left at its end.
            for (const char* c : campos) mt.FieldByName(c).SetValue(tabela.FieldByName(c).AsVariant());
            mt.Post();
        }
        mt.First();
        std::unique_ptr<report::Report> r = dmRelUG->ModeloRelatorio("frPedidoPorSituacao");
        ExibirRelatorioFR(*r);
    } catch (const std::exception& e) {
        // A failure here goes to the trace and gives the user no notice; the opener just returns.
        t(db::ExceptionClassName(e) + ": " + e.what());
    }
}

QString ListaSeriesSQL(const QString& lista)
{
    // Quotes typed by the user are taken off and each entry is quoted again by StrToSQL: a list
    // like 1, '2',, gives two entries, as blank ones are dropped. An empty result is left for the
    // callers to handle.
    QStringList itens;
    for (QString item : lista.split(',')) {
        item = item.trimmed();
        item.remove('\'');
        item.remove('"');
        item = item.trimmed();
        if (!item.isEmpty()) itens << StrToSQL(item);
    }
    return itens.join(", ");
}

namespace {

// The module of an opener that owns it: created when null, freed on every way out.
class ModuloProprio {
public:
    // Remembers whether the module was missing, since only then may the destructor free it.
    ModuloProprio() : criou_(!dmRelUG)
    {
        if (criou_) dmRelUG = new TdmRelUG();
    }
    ~ModuloProprio()
    {
        // When an opener runs inside another, the inner one finds the module there and leaves it
        // alone. The object has to be declared before the report, so that the report is destroyed
        // first.
        if (criou_) {
            delete dmRelUG;
            dmRelUG = nullptr;
        }
    }
    // Gives the shared module, created here or found; the reference holds only while nobody else
    // frees it.
    TdmRelUG& operator*() const { return *dmRelUG; }
private:
    bool criou_;
};

QDateTime InicioDoDia(const QString& data) { return QDateTime(TextoParaData(data), QTime(0, 0)); }
// The last second of the day, so that documents with a time of day on the final date still fall
// within the period.
QDateTime FimDoDia(const QString& data) { return QDateTime(TextoParaData(data), QTime(23, 59, 59)); }

} // namespace

void TdmRelUG::CarregaMetas(const QString& dataIni, const QString& dataFim, const QString& vendedorDe,
                            const QString& vendedorAte, const QString& filial, const QString& series,
                            const QString& cidadeDe, const QString& cidadeAte, bool ocultarIPI)
{
    // One filled bound is enough to bring in the customer and city tables. Without either the
    // joins are left out, so customers with no city are not lost from a report that does not ask
    // for one.
    const bool cidade = !cidadeDe.trimmed().isEmpty() || !cidadeAte.trimmed().isEmpty();
    // Returns of the seller in the period, to the cent.
    const QString devolucoes =
        "(select coalesce(cast(sum(dv.total_doc) as numeric(16,2)), 0) from acem1401 dv "
        "inner join afvc0901 dvop on dvop.cod_op = dv.operacao_doc where dv.entrada_saida = 'E' "
        "and dv.vendedor_doc = vend.fcod and dv.data between :dataIni and :dataFin and dvop.tipo_op = 'D' "
        "and dv.total_doc > 0)";
    // With the option, the tax is taken out of each document before the sum; a null tax counts as
    // 0.
    const QString venda = ocultarIPI ? "nt.total_doc - coalesce(nt.total_ipi, 0)" : "nt.total_doc";
    // The returns are a subquery tied to the seller of the outer row, used for the sales total,
    // for the percentage and in a column of its own. With a target of 1000, sales of 900 and
    // returns of 100, the percentage is "80%"; a null or zero target gives "0%" and avoids the
    // division.
    QString sql = "select vend.fcod as CODVENDEDOR, vend.fnome as NOME, coalesce(cast(vend.objetivo as integer), 0) as META,\n"
                  "  sum(" + venda + ") - " + devolucoes + " as TOTALVENDA, count(*) as NUMDOCS,\n"
                  "  case when coalesce(vend.objetivo, 0) = 0 then '0%' else\n"
                  "    coalesce(cast(cast((sum(nt.total_doc) - " + devolucoes + ") * 100 / vend.objetivo as integer) as varchar(10)), '0') || '%' end as PRCMETA,\n"
                  "  " + devolucoes + " as TOTALDEV\n"
                  "from augc0501 vend\n"
                  "  inner join acem1401 nt on nt.vendedor_doc = vend.fcod\n"
                  "  inner join afvc0901 op on nt.operacao_doc = op.cod_op\n";
    if (cidade)
        sql += "  inner join augc0301 cl on cl.codigo_cliente = nt.cod_cli\n"
               "  inner join augc1601 cd on cd.codigo = cl.rccodigo\n";
    // Only outgoing documents count as sales; operations of type 'D' are kept out because the
    // returns are subtracted by the subquery.
    sql += "where nt.entrada_saida = 'S' and vend.ftipo = 'V' and nt.data between :dataIni and :dataFin\n"
           "  and op.tipo_op <> 'D' and nt.total_doc > 0\n";
    sql += dmGlobal->AdicionaFiltro("vend.fcod", vendedorDe, vendedorAte, db::FieldType::ftString, "F");
    if (!filial.trimmed().isEmpty())
        sql += dmGlobal->AdicionaFiltro("nt.local_doc", filial, filial, db::FieldType::ftString, "I");
    if (cidade) sql += dmGlobal->AdicionaFiltro("cd.codigo", cidadeDe, cidadeAte, db::FieldType::ftString, "F");
    // A blank list means all the series. A list that has text but no usable entry selects nothing,
    // through 1=0, and does not turn into a report of everything.
    if (!series.trimmed().isEmpty()) {
        const QString lista = ListaSeriesSQL(series);
        sql += lista.isEmpty() ? QString(" and 1=0") : " and nt.serie_doc in (" + lista + ")";
    }
    // The target is in the group list as well because the percentage uses it outside a sum.
    sql += "\ngroup by 1, 2, 3, vend.objetivo";
    quRelatorioMetas.Close();
    quRelatorioMetas.SetSQLText(sql);
    // The parameters are set after the statement that names them; the period they give serves both
    // the sales and the returns.
    quRelatorioMetas.ParamByName("dataIni").SetAsDateTime(InicioDoDia(dataIni));
    quRelatorioMetas.ParamByName("dataFin").SetAsDateTime(FimDoDia(dataFim));
    quRelatorioMetas.Open();
    quRelatorioMetas.First();
}

void TdmRelUG::AbreFrRelatorioMetas(const QString& dataIni, const QString& dataFim, const QString& vendedorDe,
                                    const QString& vendedorAte, const QString& filial, const QString& series,
                                    const QString& cidadeDe, const QString& cidadeAte, bool ocultarIPI)
{
    TraceScope t("[AbreFrRelatorioMetas]");
    // Taken before the report is made and declared first, so the module is still there while the
    // report is shown and destroyed.
    ModuloProprio m;
    (*m).CarregaMetas(dataIni, dataFim, vendedorDe, vendedorAte, filial, series, cidadeDe, cidadeAte, ocultarIPI);
    // The goals query must be loaded by now: the template is tied to it by address and the viewer
    // only reads it.
    std::unique_ptr<report::Report> r = (*m).ModeloRelatorio("frRelatorioMetas");
    ExibirRelatorioFR(*r);
}

void TdmRelUG::CarregaCodigoTotalGrupo(const QString& dataIni, const QString& dataFim, const QString& grupoDe,
                                       const QString& grupoAte, const QString& series)
{
    // The joins are outer, but the conditions on operation and date leave out products with no
    // movement in the period.
    QString sql = "select pr.codigo as CODIGO, pr.descricao as DESCRICAO, gr.codigo as CODIGOGRUPO,\n"
                  "  gr.descricao as DESCRICAOGRUPO, sum(it.qunatidadeproduto) as QUANTIDADE,\n"
                  "  sum(it.valor_unitarioproduto) as VALORUNIT, sum(it.valor_total_unit) as TOTALUNIT\n"
                  "from acec1101 pr\n"
                  "  left join acec1201 gr on gr.codigo = pr.grupo\n"
                  "  left join acem14it it on it.codigoproduto = pr.codigo\n"
                  "  left join afvc0901 op on it.cod_op = op.cod_op\n"
                  "where op.tipo_op in ('1','2','4','7') and it.data between :dataIni and :dataFin\n";
    // Same rule as in the goals report: blank means all the series, and a list without a usable
    // entry gives no rows.
    if (!series.trimmed().isEmpty()) {
        const QString lista = ListaSeriesSQL(series);
        sql += lista.isEmpty() ? QString(" and 1=0") : " and it.serie in (" + lista + ")";
    }
    // Each bound of the group range alone.
    if (!grupoDe.trimmed().isEmpty()) sql += " and pr.grupo >= " + StrToSQL(grupoDe.trimmed());
    if (!grupoAte.trimmed().isEmpty()) sql += " and pr.grupo <= " + StrToSQL(grupoAte.trimmed());
    // Sorted by group and then by product, so the rows of a group stay together and its total
    // comes once.
    sql += "\ngroup by 1, 2, 3, 4\norder by 3, 1";
    quCodigoTotalGrupo.Close();
    // The query is closed before its text is changed and opened again with both dates bound.
    quCodigoTotalGrupo.SetSQLText(sql);
    // The end day counts whole.
    quCodigoTotalGrupo.ParamByName("dataIni").SetAsDateTime(InicioDoDia(dataIni));
    quCodigoTotalGrupo.ParamByName("dataFin").SetAsDateTime(FimDoDia(dataFim));
    quCodigoTotalGrupo.Open();
    quCodigoTotalGrupo.First();
}

void TdmRelUG::AbrirRelatorioCodigoTotalGrupo(const QString& dataIni, const QString& dataFim, const QString& grupoDe,
                                              const QString& grupoAte, const QString& series)
{
    TraceScope t("[AbrirRelatorioCodigoTotalGrupo]");
    // The module is held for the whole opener, loading and viewing included, and freed at the end
    // if it was created here.
    ModuloProprio m;
    (*m).CarregaCodigoTotalGrupo(dataIni, dataFim, grupoDe, grupoAte, series);
    std::unique_ptr<report::Report> r = (*m).ModeloRelatorio("frCodigoTotalGrupo");
    ExibirRelatorioFR(*r);
}

void CarregaAliasDescription(db::DataSet& tabela, report::Report& relatorio, const QString& nomeUsuario)
{
    // The table is bound under the name the template uses. The loop that follows changes nothing:
    // it only logs the fields whose caption cannot be found, as a help when a column prints empty.
    relatorio.SetDataSet(nomeUsuario, &tabela);
    for (int i = 0; i < tabela.FieldCount(); ++i) {
        // Guarded field by field, so that one failing caption is logged and the others are still
        // checked.
        try {
            const db::Field& f = tabela.Fields(i);
            if (!report::FindFieldOrCaption(tabela, f.Caption()))
                Log("[CarregaAliasDescription]", "Campo sem legenda: " + f.FieldName);
        } catch (const std::exception& e) {
            Log("[CarregaAliasDescription]", e.what());
        }
    }
}

void TdmRelUG::AbreTabela(db::DataSet& tabela, const QString& nomeUsuario, const QString& modelo)
{
    std::unique_ptr<report::Report> r = ModeloRelatorio(modelo);
    // The caller's table is bound to a name that the module itself has no dataset for, so this has
    // to come before the report is shown.
    CarregaAliasDescription(tabela, *r, nomeUsuario);
    // The table belongs to the caller and may stand at any row; the print starts from its first.
    tabela.First();
    ExibirRelatorioFR(*r);
}

void TdmRelUG::AbreFrProdutoPorFabricante(db::DataSet& t)
{
    AbreTabela(t, "RelProdutoPorFabricante", "frProdutoPorFabricante");
}
void TdmRelUG::AbreFrProdutoPorCodigo(db::DataSet& t) { AbreTabela(t, "RelProdutoPorCodigo", "frProdutoPorCodigo"); }
void TdmRelUG::AbreFrABCDesconto(db::DataSet& t) { AbreTabela(t, "RelABCDesconto", "frABCDesconto"); }
void TdmRelUG::AbreFrPorCF(db::DataSet& t)
{
    // The forecast columns are there when the curve was made with "Valor de Incidência Previdenciária".
    const bool previdencia = report::FindFieldOrCaption(t, "%Inc.Previ.") && report::FindFieldOrCaption(t, "Vlr.Inc.Prev.");
    AbreTabela(t, "RelProdutoPorCF", previdencia ? "frProdutoPorCF" : "frProdutoPorCF2");
}

void TdmRelUG::AbreFrPorOrigem(const QString& origem, const QString& produtoDe, const QString& produtoAte,
                               const QString& grupoDe, const QString& grupoAte)
{
    TraceScope t("[TdmRelUG.AbreFrPorOrigem]");
    // Frees the module on leaving, whoever created it, so neither this object nor dmRelUG may be
    // used after the call. It is declared before the report, which is therefore destroyed first.
    struct Libera {
        ~Libera()
        {
            if (dmRelUG) {
                delete dmRelUG;
                dmRelUG = nullptr;
            }
        }
    } libera;
    QString filtros;
    if (!origem.trimmed().isEmpty()) filtros += "Origem: " + origem + "; ";
    // A range is named only when its first bound is filled, and then both bounds are written, even
    // if the second is blank.
    if (!produtoDe.trimmed().isEmpty()) filtros += "Cód. Produto de: " + produtoDe + " até: " + produtoAte + "; ";
    if (!grupoDe.trimmed().isEmpty()) filtros += "Cód. Grupo de: " + grupoDe + " até: " + grupoAte + "; ";
    std::unique_ptr<report::Report> r = ModeloRelatorio("frProdPorOrigem");
    r->SetVariable("FILTROS", filtros);
    // The query must have been filled by the caller; here it is only taken back to its first row,
    // and a closed one is left closed.
    if (quProdPorOrigem.Active()) quProdPorOrigem.First();
    ExibirRelatorioFR(*r);
}

void TdmRelUG::AbreVenda(const QString& numeroPedido)
{
    // Closing first makes the new number take effect. Opening then runs the handler set in the
    // constructor, so the items of the same order come open with it.
    qvenda.Close();
    qvenda.ParamByName("pcod").SetAsString(numeroPedido);
    qvenda.Open();
}

void CalculaVolumePeso(db::DataSet& itens, double& volumes, double& peso)
{
    // Adds to the values passed in, so the caller has to start them at 0. With quantity 3 and 2
    // volumes to the piece, "M" adds 6 and any other value adds 1.5; without a number per volume
    // the item adds 1.
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const double quantidade = itens.FieldByName("QUANTIDADE").AsFloat();
        const double porVolume = itens.FieldByName("NO_VOLUMES").AsFloat();
        peso += itens.FieldByName("PESO_BRUTO").AsFloat() * quantidade;
        if (porVolume <= 0) volumes += 1;
        else if (itens.FieldByName("MULTIPLICA_OU_DIVIDE").AsString() == "M") volumes += quantidade * porVolume;
        else volumes += quantidade / porVolume;
    }
    // The items go back to the first row, ready for the print that follows.
    itens.First();
}

void AbreFrPedidoVenda()
{
    TraceScope t("[AbreFrPedidoVenda]");
    ModuloProprio m;
    db::DataSet* venda = dmVendas() ? &dmVendas()->quVenda : nullptr;
    // The printed order is the one in the sales module; without that module there is no order
    // number to open, so the opener stops here.
    if (!venda) throw std::runtime_error("O pedido de venda não está aberto.");
    const QString numero = venda->FieldByName("NUMERO_PEDIDO").AsString();
    (*m).AbreVenda(numero);
    double volumes = 0, peso = 0;
    // Needs qitem open, which AbreVenda has done through the order's own handler.
    CalculaVolumePeso((*m).qitem, volumes, peso);
    std::unique_ptr<report::Report> r = (*m).ModeloRelatorio("frPedidoVendas");
    // The volume is written in the Brazilian format and the weight with a decimal point: 2.5 goes
    // out as "2,5" in the first and "2.5" in the second.
    r->SetVariable("Volume", QLocale(QLocale::Portuguese, QLocale::Brazil).toString(volumes, 'g', 15));
    r->SetVariable("Peso", QString::number(peso, 'g', 15));
    r->SetVariable("sEndIMpressao", (*m).EnderecoImpressao);
    // Only a job sent to a printer marks the order: a preview, a PDF or a cancelled dialog does not.
    bool impresso = false;
    // The flag is a local taken by reference and read after the viewer call returns, so a job
    // counts when it ends within that call. Once true it stays so, even if a later job is
    // cancelled.
    r->AfterPrint = [&impresso](report::Report&, const report::PrintResult& res) { impresso |= res.Printed(); };
    ExibirRelatorioFR(*r);
    // The order is marked only after the viewer is done, in the second-copy column for model 12
    // and in the usual one for the others.
    if (impresso)
        dmGlobal->UpdateCampoCommit("AVEC8501", sIdImpPV == "12" ? "VEPEDIDOIMPRESSO2VIA" : "VEPEDIDOIMPRESSO", "'S'",
                                    " where NUMERO_PEDIDO = " + StrToSQL(numero));
}

void ImprimeComanda()
{
    TraceScope t("[TdmRelUG.ImprimeComanda]");
    try {
        t("[CRIA DATAMOD]");
        // Inside the try block, so a failure while creating the module is also traced and shown.
        ModuloProprio m;
        db::DataSet* venda = dmVendas() ? &dmVendas()->quVenda : nullptr;
        if (!venda) throw std::runtime_error("O pedido de venda não está aberto.");
        const QString numero = venda->FieldByName("NUMERO_PEDIDO").AsString();
        t("[Abre Queries]");
        TdmRelUG& r = *m;
        // Unlike qvenda, the ticket's queries are not chained, so both are closed, given the same
        // order number and opened here.
        r.quVendaComanda.Close();
        r.quVendaComanda.ParamByName("pcod").SetAsString(numero);
        r.quVendaComanda.Open();
        r.quVendaComandaItens.Close();
        r.quVendaComandaItens.ParamByName("NumPed").SetAsString(numero);
        r.quVendaComandaItens.Open();
        t("[Atualiza fields]");
        std::unique_ptr<report::Report> rel = r.ModeloRelatorio("frPedidoVendasComanda");
        t("[ABRE RELATORIO]");
        ExibirRelatorioFR(*rel);
    } catch (const db::EAbort&) {
        // An abort goes up without a notice; any other failure is both traced and shown, and the
        // caller carries on.
        throw;
    } catch (const std::exception& e) {
        t(e.what());
        MostraAviso(TraduzirExcecao(e));
    }
}

namespace {

// An amount in words in two lines of 200 joined, trimmed.
QString Extenso(double valor) { return ValorExtenso(valor, {}, {}, 3, ' ', 200, 2).join(QString()).trimmed(); }

} // namespace

void TdmRelUG::PreencheExtenso(const QString& resposta)
{
    // Emptied before the answer is tested, so "Não" leaves no row from an earlier budget.
    jvExtenso.EmptyTable();
    if (resposta == "Não") return;
    const double total = qvenda.FieldByName("VALOR_TOTAL").AsFloat();
    // One row is made for each item, in the same order, because the handler below pairs the two
    // tables by row number.
    for (qitem.First(); !qitem.Eof(); qitem.Next()) {
        jvExtenso.Append();
        // With "Rodapé" only the order's total is written in words; any other answer, an empty one
        // included, also gives the amount of each item.
        if (resposta != "Rodapé") {
            jvExtenso.FieldByName("VALOR_NUMERICO").SetAsFloat(qitem.FieldByName("VALOR").AsFloat());
            jvExtenso.FieldByName("VALOR_EXTENSO").SetAsString(Extenso(qitem.FieldByName("VALOR").AsFloat()));
        }
        // The order's total is repeated on every row, so it can be read whichever item is current.
        jvExtenso.FieldByName("TOTAL_NUMERICO").SetAsFloat(total);
        jvExtenso.FieldByName("TOTAL_EXTENSO").SetAsString(Extenso(total));
        jvExtenso.Post();
    }
    // The amount in words follows the item printed.
    qitem.AfterScroll = [this](db::DataSet& ds) {
        // Item 3 brings row 3. The test on the count covers a table left empty or with fewer rows
        // than the items. Replacing the handler drops the one from the constructor, which is why
        // the pictures are reopened here as well.
        if (!jvExtenso.IsEmpty() && ds.RecNo() <= jvExtenso.RecordCount()) jvExtenso.SetRecNo(ds.RecNo());
        AbreImagensItem();
    };
}

void TdmRelUG::AbreImagensItem()
{
    // Closed before the tests, so an item that has no pictures to show does not keep those of the
    // one before.
    quImagensProd.Close();
    // Pictures are read only under this option and while there is a current item to take the code
    // from.
    if (dmGlobal->ParamEmpresa("VLR_MVTO") != "I" || !qitem.Active() || qitem.IsEmpty()) return;
    quImagensProd.ParamByName("codigo").SetAsString(qitem.FieldByName("COD_PROD").AsString());
    quImagensProd.Open();
}

void AbreFrOrcamento(const char* resposta)
{
    TraceScope t("[dmRelUG.AbreFrOrcamento]");
    // A null answer is read as empty text, which matches neither "Não" nor "Rodapé" and so fills
    // the amounts of the items too. Read as UTF-8, since the answers carry accents.
    const QString r = QString::fromUtf8(resposta ? resposta : "");
    t("sResposta=" + r);
    ModuloProprio m;
    TdmRelUG& mod = *m;
    db::DataSet* venda = dmVendas() ? &dmVendas()->quVenda : nullptr;
    try {
        // Without a sales module an empty order number is searched for. A failure is shown and the
        // budget goes on, which is why the steps below test what is open.
        mod.AbreVenda(venda ? venda->FieldByName("NUMERO_PEDIDO").AsString() : QString());
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Falha ao abrir pedido de vendas.\r" + TraduzirExcecao(e));
    }
    try {
        // A failure while going to the first item gives its own notice and does not stop the
        // budget.
        mod.qitem.First();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Falha ao setar primeiro registro dos itens do pedido de venda.\r" + TraduzirExcecao(e));
    }
    // The amounts need the order's total and its items, so they are filled only when both queries
    // are open.
    if (mod.qvenda.Active() && mod.qitem.Active()) mod.PreencheExtenso(r);
    // Filling the amounts leaves the items at their end. Going back to the first also runs the new
    // handler, which puts the amounts on their first row and reopens the pictures.
    if (mod.qitem.Active()) mod.qitem.First();
    mod.jvExtenso.First();
    // The template binds the order, items, pictures and amounts of this module, so it is made once
    // they are in place.
    std::unique_ptr<report::Report> rel = mod.ModeloRelatorio("frVendasOrcamento");
    ExibirRelatorioFR(*rel);
}
