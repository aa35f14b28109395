// The customised print on the database-laid-out form of one order of 500 items on a complete layout (a row for
// every band and control: the statement, the layout applied, the print rules and the engine's preparation of
// every page) against a plain report with the same bands and the same data texts over the same statement,
// prepared in the same run. Aim: within 2x the plain report.
#include "ApoioBench.h"
#include "platform/report/Report.h"
#include "quotations/uVendasImpressaoPersonalizadaFortes.h"
#include "sales/uVendas.h"

namespace {

constexpr int kItens = 500;
std::unique_ptr<TdmGlobal> dm;
QString sqlImpressao;

// One layout row per band and control of the form, each inside its band; the page row gives A4.
void Layout(db::Database& banco)
{
    ExecutaBench(banco, "delete from AUGC11IP");
    db::Transaction tr(&banco);
    db::Query q(&banco, &tr);
    q.SetSQLText("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPCAMPONOME, IPCAMPOTAMANHO, "
                 "IPFONTE, IPFONTETAMANHO, IPHORIZONTAL, IPVERTICAL, IPALTURA) values (:C, 5, :N, 'x', :T, 'Arial', :F, :H, "
                 ":V, 4)");
    int codigo = 0;
    auto linha = [&](const QString& nome, double tamanho, double h, double v) {
        q.ParamByName("C").SetAsInteger(++codigo);
        q.ParamByName("N").SetAsString(nome);
        q.ParamByName("T").SetAsFloat(tamanho);
        q.ParamByName("H").SetAsFloat(h);
        q.ParamByName("V").SetAsFloat(v);
        // the per-code listing of 500 codes is a report of its own: left out, as the design leaves it
        q.ParamByName("F").SetAsInteger(nome == "qrteTotalizador" ? 0 : 8);
        q.ExecSQL();
    };
    linha("qrVendasImpressaoPersonalizada", 0, 210, 297);
    const QHash<QString, double> bandas{{"QRBNTITULO", 60}, {"QRBNCABECALHO", 5}, {"QRBNITEM", 8}, {"QRBNRODAPE", 45}};
    TfmVendasImpressaoPersonalizadaFortes f;
    int i = 0;
    for (const auto& b : f.rlVendasImpressaoPersonalizadaFortes.Bands()) {
        if (bandas.contains(b->Name.toUpper()))
            linha(b->Name, bandas.value(b->Name.toUpper()), 0, 0);
        const double altura = bandas.value(b->Name.toUpper(), 8);
        for (const auto& o : b->Objects()) {
            ++i;
            linha(o->Name, 18, 1 + (i * 19) % 180, b->Name == "qrbnTitulo" || b->Name == "qrbnRodape"
                                                       ? 1 + (i * 4) % int(altura - 6) : 1);
        }
    }
    tr.Commit();
}

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "insert into AUGC0301 (CODIGO_CLIENTE, NOME, CIDADE, CEP, TELEFONE1) values ('00001', "
                            "'Ana Lima', 'Porto Alegre', '91350000', '5133334444')");
        ExecutaBench(banco, "insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VALOR_TOTAL) values ('00001', '00001', 10500)");
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        q.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, QTDE_EMBALAGEM) values (:P, :D, 'UN', 12)");
        for (int i = 1; i <= kItens; ++i) {
            q.ParamByName("P").SetAsString(QString("P%1").arg(i));
            q.ParamByName("D").SetAsString(QString("Produto de número %1").arg(i));
            q.ExecSQL();
        }
        q.SetSQLText("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, IPI, ICMS) "
                     "values ('00001', :C, :P, 2, 10.5, 21, 10, 18)");
        for (int i = 1; i <= kItens; ++i) {
            q.ParamByName("C").SetAsInteger(i);
            q.ParamByName("P").SetAsString(QString("P%1").arg(i));
            q.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    Layout(dm->Database1);
    TfmVendasImpressaoPersonalizadaFortes f;
    f.GerarImpressaoPedidoVenda("00001", "", "PV");
    sqlImpressao = f.quVendaImpPer.SQLText();
}

void Personalizada(benchmark::State& state)
{
    int paginas = 0;
    for (auto _ : state) {
        sIdImpPV.clear();
        TfmVendasImpressaoPersonalizadaFortes f;
        f.GerarImpressaoPedidoVenda("00001", "", "PV");
        paginas = f.rlVendasImpressaoPersonalizadaFortes.Prepare().PageCount();
        benchmark::DoNotOptimize(paginas);
    }
    state.counters["paginas"] = paginas;
}

// The same bands and the same controls, placed as the layout placed them, over the same statement; no rules.
void Simples(benchmark::State& state)
{
    sIdImpPV.clear();
    TfmVendasImpressaoPersonalizadaFortes modelo;
    modelo.GerarImpressaoPedidoVenda("00001", "", "PV");
    int paginas = 0;
    for (auto _ : state) {
        db::Query q(&dm->Database1, &dm->IBTransaction1, "quVendaImpPer");
        q.SetSQLText(sqlImpressao);
        q.Open();
        report::Report r("rlSimples");
        r.Page = modelo.rlVendasImpressaoPersonalizadaFortes.Page;
        r.SetDataSet("quVendaImpPer", &q);
        r.SetDataSet("quEmpresa", &dm->quEmpresa);
        for (const auto& b : modelo.rlVendasImpressaoPersonalizadaFortes.Bands()) {
            if (b->Kind == report::BandKind::Child || b->Kind == report::BandKind::Overlay)
                continue;
            report::Band& c = r.AddBand(b->Kind, b->Name, b->Height);
            c.Visible = b->Visible;
            if (b->Kind == report::BandKind::Detail)
                c.DataSet = &q;
            for (const auto& o : b->Objects()) {
                if (!o->Visible)
                    continue;
                // the print query's calculated fields are the print's own rules
                const bool campo = !o->DataField.isEmpty() && (o->DataSetName != "quVendaImpPer" || q.FindField(o->DataField));
                report::ReportObject& x = c.Add(o->Kind, o->Name, o->Left, o->Top, o->Width, o->Height);
                x.DataSetName = campo ? o->DataSetName : QString();
                x.DataField = campo ? o->DataField : QString();
                x.Text = o->Kind == report::ObjectKind::DataText ? QString() : o->Text;
                x.Font = o->Font;
                x.Mask = o->Mask;
                x.System = o->System;
                x.Shape = o->Shape;
                x.Symbology = o->Symbology;
                x.WordWrap = o->WordWrap;
                x.AutoStretch = o->AutoStretch;
                x.AutoSize = o->AutoSize;
                x.FrameSides = o->FrameSides;
            }
        }
        paginas = r.Prepare().PageCount();
        benchmark::DoNotOptimize(paginas);
    }
    state.counters["paginas"] = paginas;
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"ImpressaoFortes/500_itens", Personalizada},
         {"RelatorioSimples/500_itens", Simples}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("impressao_fortes/relatorio_simples", relatorio.Razao("ImpressaoFortes", "RelatorioSimples"), 2);
        },
        [] { dm.reset(); });
}
