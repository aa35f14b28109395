/*
 * Lays out two banded reports in code and runs them from three free functions. The customer list
 * repeats a detail band over a dataset registered as "quContatos": Abre opens the report's own
 * query for one customer, while the search function puts its caller's rows in that place. The
 * supplier sheet has no contact dataset; its labels start blank and Prepara copies one contact
 * into them. So Abre or Prepara must run before Preview. Both layouts share the title and footer
 * helpers, and the title reads the company from "quEmpresa".
 */
#include "auxwindows/uClienteContImp.h"
#include "core/uDataMod.h"
#include "reports/uVisualizadorRelatorio.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "core/uSQL.h"
#include "platform/report/Printing.h"
#include "platform/ui/Interaction.h"

namespace {

// The left joins keep a contact in the list when its customer or seller row is missing; only the
// names come out null. The field names and the alias NOMECLIENTE are what kColunasContatoImp binds
// to, so a rename here must be repeated there.
const char* const kSQLContatosCliente =
    "select c.COD_CLI, c.DATA_SOLICITADA, c.DATA_VISITA, c.HORA_SOLICITADA, c.HORA_VISITA, c.OBSERVACAO,\n"
    "  c.PESSOA_CONTATO, c.RESUMIDA, c.SEQUENCIA, c.TIPO_CONTATO, c.VENDEDOT, cli.NOME as NOMECLIENTE,\n"
    "  cli.TELEFONE1, cli.FAX, ven.FNOME\nfrom CADCOM c\nleft join AUGC0301 cli on cli.CODIGO_CLIENTE = c.COD_CLI\n"
    "left join AUGC0501 ven on ven.FCOD = c.VENDEDOT\nwhere c.COD_CLI = :pcli\norder by c.SEQUENCIA";
// Runs during static initialization. The first entry shares the constant with the report, but the
// second is a written copy of the lookup Prepara makes through CarregaDado and must be kept in
// step by hand.
const RegistroInstrucoes instrucoesContatoImp{"TqrClienteContatoImpressao", [] {
    return QStringList{kSQLContatosCliente, "select FNOME from AUGC0501 where FCOD = :FCOD"};
}};

// One column of the list, used for both its header label and its data text. Columns leave a gap of
// 1: "Seq." covers 0 to 10 and "Cliente" starts at 11; the last one ends at 178 + 22 = 200.
struct ColunaContatoImp {
    const char* titulo;
    const char* campo;
    double x, largura;
};
// campo also completes the object names, "qrla" for the header and "qrte" for the data, so it must
// stay unique in this table. ImprimeContatosPesquisa finds the objects again by those names.
const ColunaContatoImp kColunasContatoImp[] = {
    {"Seq.", "SEQUENCIA", 0, 10},         {"Cliente", "NOMECLIENTE", 11, 34},  {"Vendedor", "FNOME", 46, 24},
    {"Data Solic.", "DATA_SOLICITADA", 71, 16}, {"Data Contato", "DATA_VISITA", 88, 16}, {"Histórico", "RESUMIDA", 105, 30},
    {"Tipo Contato", "TIPO_CONTATO", 136, 18}, {"Pessoa Contato", "PESSOA_CONTATO", 155, 22}, {"Telefone", "TELEFONE1", 178, 22},
};

// Adds the title band. The captions arrive as UTF-8 literals because the two reports word and pad
// them differently. The data texts refer to the dataset by the name "quEmpresa", which both
// constructors register.
void Titulo(report::Report& r, const char* titulo, const char* empresa, const char* programa, const char* data,
            const char* hora)
{
    using report::BandKind;
    using report::ObjectKind;
    report::Band& ti = r.AddBand(BandKind::Title, "qrbnTitulo", 24);
    ti.AddLabel("qrlaTitulo", 50, 1, QString::fromUtf8(titulo), 100).Font.Bold = true;
    ti.AddLabel("qrlaEmpresa", 0, 8, QString::fromUtf8(empresa), 16);
    ti.AddDataText("qrteEmpresa", 17, 8, 100, "quEmpresa", "NOME");
    ti.AddLabel("qrlaCNPJ", 0, 13, "CNPJ:", 16);
    ti.AddDataText("qrteCNPJ", 17, 13, 60, "quEmpresa", "CICCGC");
    ti.AddLabel("qrlaSistema", 0, 18, "Sistema:", 16);
    ti.AddLabel("qrlaNomeSistema", 17, 18, "Morvanto 3", 50);
    ti.AddLabel("qrlaPrograma", 130, 8, QString::fromUtf8(programa), 60);
    ti.AddLabel("qrlaDataEmissao", 130, 13, QString::fromUtf8(data), 26);
    ti.Add(ObjectKind::SystemData, "qrsdData", 160, 13, 25, 5).System = report::SystemKind::Date;
    ti.AddLabel("qrlaHoraEmissao", 130, 18, QString::fromUtf8(hora), 26);
    ti.Add(ObjectKind::SystemData, "qrsdHora", 160, 18, 25, 5).System = report::SystemKind::Time;
}

void Rodape(report::Report& r)
{
    report::Band& pf = r.AddBand(report::BandKind::PageFooter, "qrbnRodape", 6);
    pf.AddLabel("qrlaPagina", 170, 1, QString::fromUtf8("Página "), 14);
    pf.Add(report::ObjectKind::SystemData, "qrsdPagina", 185, 1, 15, 5).System = report::SystemKind::PageNumber;
}

} // namespace

// Only builds the layout and sets the SQL text; no contact is read until Abre opens the query.
TqrClienteContatoImpressao::TqrClienteContatoImpressao()
    : report::Report("qrClienteContatoImpressao"),
      quContatos(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quContatosImp")
{
    Title = "Relatório de Contatos com Cliente";
    OnPreview = [this](report::Report&, report::PreparedReport&) { VisualizaRelatorio(*this); };
    SetDataSet("quEmpresa", &dmGlobal->quEmpresa);
    SetDataSet("quContatos", &quContatos);
    quContatos.SetSQLText(kSQLContatosCliente);
    Titulo(*this, "Relatório de Contatos com Cliente", " Empresa:", "Programa :         Clientes", "Data Emissão",
           "Hora Emissão");
    report::Band& cab = AddBand(report::BandKind::ColumnHeader, "qrbnColunas", 6);
    report::Band& det = AddBand(report::BandKind::Detail, "qrbnDetalhe", 12);
    // The detail band prints once for each row of this dataset, so it has to follow any change of
    // the "quContatos" registration.
    det.DataSet = &quContatos;
    for (const ColunaContatoImp& c : kColunasContatoImp) {
        cab.AddLabel(QString("qrla%1").arg(c.campo), c.x, 1, QString::fromUtf8(c.titulo), c.largura).Font.Bold = true;
        det.AddDataText(QString("qrte%1").arg(c.campo), c.x, 1, c.largura, "quContatos", c.campo);
    }
    // Disabled, so the header shows no caption for the observation. The text itself takes a second
    // line of the detail band, at 6 under the columns at 1, and ends at the same right edge: 11 +
    // 189 = 200.
    cab.AddLabel("qrlaObservacao", 11, 1, QString::fromUtf8("Observação"), 1).Enabled = false;
    det.AddDataText("qrteObservacao", 11, 6, 189, "quContatos", "OBSERVACAO");
    Rodape(*this);
}

// Closing first allows a second call for another customer: the parameter changes on a closed query
// and Open then runs it with the new value.
void TqrClienteContatoImpressao::Abre(const QString& cliente)
{
    quContatos.Close();
    quContatos.ParamByName("pcli").SetAsString(cliente);
    quContatos.Open();
}

TqrClienteContatoFornecedorImp::TqrClienteContatoFornecedorImp() : report::Report("qrClienteContatoFornecedorImp")
{
    Title = "Contato Com Fornecedor";
    OnPreview = [this](report::Report&, report::PreparedReport&) { VisualizaRelatorio(*this); };
    SetDataSet("quEmpresa", &dmGlobal->quEmpresa);
    Titulo(*this, "Contato Com Fornecedor", "Empresa: ", "Programa :  Fornecedores  ", "Data Emissão: ", "Hora Emissão: ");
    // A summary band without a dataset holds the single contact, so the sheet does not depend on a
    // row loop.
    report::Band& det = AddBand(report::BandKind::Summary, "qrbnDetalhe", 60);
    // nome completes a pair of object names, "qrla" for the caption and "qrte" for the value.
    // Prepara looks them up by these names and uses the result directly, so both places must
    // change together.
    const struct {
        const char* nome;
        const char* rotulo;
        double y;
    } linhas[] = {{"Codigo", "Código Contato", 2}, {"Fornecedor", "Fornecedor", 8}, {"Vendedor", "Vendedor", 14},
                  {"Assunto", "Assunto", 20},      {"Hora", "Hora", 26},             {"Data", "Data Contato", 32}};
    for (const auto& l : linhas) {
        det.AddLabel(QString("qrla") + l.nome, 0, l.y, QString::fromUtf8(l.rotulo), 30).Font.Bold = true;
        det.AddLabel(QString("qrte") + l.nome, 32, l.y, {}, 160);
    }
    // The observation starts at 40, between the dashed lines at 38 and 54.
    det.AddLabel("qrteObservacao", 0, 40, {}, 190);
    det.AddLabel("qrlaTraco1", 0, 38, QString(90, '-'), 190);
    det.AddLabel("qrlaTraco2", 0, 54, QString(90, '-'), 190);
    Rodape(*this);
}

// Copies the dataset's current row into the labels without moving the cursor. Each value label is
// assigned even without a contact, so a closed or empty dataset gives a blank sheet rather than an
// error.
void TqrClienteContatoFornecedorImp::Prepara(db::DataSet& contato)
{
    // Serves both partner and seller: in supplier mode COD_CLI and VENDEDOT are both looked up as
    // FCOD in AUGC0501.
    const auto nome = [](const QString& codigo) {
        return dmGlobal->CarregaDado("FNOME", "AUGC0501", "where FCOD = " + StrToSQL(codigo));
    };
    if (dmGlobal->ParamEmpresa("TIPO_IMP") == "O")
        FindObject("qrlaAssunto")->Text = QString::fromUtf8("Veículo");
    const bool tem = contato.Active() && !contato.IsEmpty();
    const auto campo = [&](const char* c) { return tem ? contato.FieldByName(c).DisplayText() : QString(); };
    FindObject("qrteCodigo")->Text = campo("SEQUENCIA");
    FindObject("qrteFornecedor")->Text = tem ? nome(contato.FieldByName("COD_CLI").AsString()) : QString();
    FindObject("qrteVendedor")->Text = tem ? nome(contato.FieldByName("VENDEDOT").AsString()) : QString();
    FindObject("qrteAssunto")->Text = campo("RESUMIDA");
    FindObject("qrteHora")->Text = campo("HORA_VISITA");
    FindObject("qrteData")->Text = campo("DATA_VISITA");
    FindObject("qrteObservacao")->Text = tem ? contato.FieldByName("OBSERVACAO").AsString() : QString();
}

// The query stays open throughout Preview, which takes its rows from it, and is closed afterwards.
void ImprimeContatosCliente(const QString& cliente)
{
    TraceScope t("[TqrClienteContatoImpressao]");
    TqrClienteContatoImpressao r;
    r.Abre(cliente);
    r.Preview();
    r.quContatos.Close();
}

// Prepara has already copied the texts, so the preview needs nothing more from contato.
void ImprimeContatoFornecedor(db::DataSet& contato)
{
    TraceScope t("[TqrClienteContatoFornecedorImp]");
    TqrClienteContatoFornecedorImp r;
    r.Prepara(contato);
    r.Preview();
}

void ImprimeContatosPesquisa(db::DataSet& resultado, bool visualizar)
{
    TraceScope t("[TfmPesquisaContato.Imprime]");
    try {
        TqrClienteContatoImpressao r;
        // Registered under the name the data texts already use, so they read the search result;
        // the report's own query is never opened here. The detail band holds a direct pointer and
        // is redirected separately.
        r.SetDataSet("quContatos", &resultado);
        report::Band* det = r.FindBand("qrbnDetalhe");
        det->DataSet = &resultado;
        // The search result calls the customer's name NOME, not by the alias NOMECLIENTE of the
        // report's own query.
        if (report::ReportObject* o = r.FindObject("qrteNOMECLIENTE"))
            o->DataField = "NOME";
        for (const ColunaContatoImp& c : kColunasContatoImp)
            if (report::ReportObject* o = r.FindObject(QString("qrte%1").arg(c.campo)))
                o->DataSetName = "quContatos";
        if (visualizar)
            r.Preview();
        else
            r.Print(ui::PrintOptions{});
    } catch (...) {
        // the search's prints never stop the search
    }
}
