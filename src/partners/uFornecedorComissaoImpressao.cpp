// The listing and the receipt of the commission tool.
#include "partners/uFornecedorComissaoImpressao.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/FieldFormat.h"
#include "reports/uRelatorio.h"
#include "shared/uGlobal.h"
#include <QLocale>
#include <QString>
#include <utility>

TqrFornecedorComissaoImp* qrFornecedorComissaoImp = nullptr;

namespace {

// The listing's columns: caption, field, width in mm.
const struct {
    const char* titulo;
    const char* campo;
    double largura;
} colunasListagem[] = {{"Código", "FOCODIGO", 20}, {"Nome", "FONOME", 100}, {"Comissão", "CVVALOR", 30}};

QString Empresa(const char* campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString(); }

QString Data(const QDate& d) { return d.toString("dd/MM/yy"); }

} // namespace

std::unique_ptr<TqrRelatorio> RelatorioListagemComissao(db::DataSet& comissao)
{
    auto r = std::make_unique<TqrRelatorio>();
    r->SetDataSet(comissao.Name, &comissao);
    report::Band* cab = r->FindBand("qrbnCabecalho");
    report::Band* reg = r->FindBand("qrbnRegistros");
    reg->DataSet = &comissao;
    r->FindObject("qrlaTitulo")->Text = "Listagem de Comissão";
    r->FindObject("qrlaNomeSistema")->Text = "Morvanto 3";
    r->FindObject("qrlaNomePrograma")->Text = "Fornecedor";
    double x = 0;
    int i = 0;
    for (const auto& c : colunasListagem) {
        ++i;
        report::ReportObject& t = reg->AddDataText(QString("qrteComissao%1").arg(i), x, 0, c.largura, "", c.campo);
        t.Font = reg->Objects().front()->Font;
        report::ReportObject& l =
            cab->AddLabel(QString("qrlaComissao%1").arg(i), x, 0, QString::fromUtf8(c.titulo), c.largura);
        l.Font = cab->Objects().front()->Font;
        l.Font.Bold = true;
        x += c.largura + 2;
    }
    return r;
}

// ---------------------------------------------------------------- the receipt
TqrFornecedorComissaoImp::TqrFornecedorComissaoImp(db::DataSet& comissao, const QDate& inicio, const QDate& fim)
    : report::Report("qrFornecedorComissaoImp"), comissao_(comissao), inicio_(inicio), fim_(fim)
{
    using report::BandKind;
    SetDataSet("cdsComissao", &comissao);
    Title = "Recibo de Pagamento de Comissão";
    Page.SetPaper("A4");
    report::Band& cab = AddBand(BandKind::PageHeader, "qrbnCabecalho", 32);
    report::ReportObject& tit = cab.AddLabel("qrlaTitulo", 0, 1, "Recibo de Pagamento de Comissão", 190);
    tit.Alignment = report::HAlign::Center;
    tit.Font.Size = 12;
    tit.Font.Bold = true;
    cab.AddLabel("qrlaRotuloEmpresa", 0, 10, " Empresa:", 20);
    cab.AddLabel("qrlaEmpresa", 20, 10, Empresa("NOME"), 110);
    cab.AddLabel("qrlaRotuloCNPJ", 0, 16, "CNPJ:", 20);
    cab.AddLabel("qrlaCNPJ", 20, 16, Empresa("CICCGC"), 60);
    cab.AddLabel("qrlaRotuloSistema", 0, 22, "Sistema:  ", 20);
    cab.AddLabel("qrlaSistema", 20, 22, "Controle de Comissionamento", 80);
    cab.AddLabel("qrlaRotuloData", 140, 10, "Data Emissão", 25);
    cab.Add(report::ObjectKind::SystemData, "qrsdData", 166, 10, 28, 5).System = report::SystemKind::Date;
    cab.AddLabel("qrlaRotuloHora", 140, 16, "Hora Emissão", 25);
    cab.Add(report::ObjectKind::SystemData, "qrsdHora", 166, 16, 28, 5).System = report::SystemKind::Time;

    report::Band& rec = AddBand(BandKind::Detail, "qrbnRecibo", 120);
    rec.DataSet = &comissao;
    const struct {
        const char* nome;
        double topo;
        double esquerda;
        double largura;
        const char* texto;
    } linhas[] = {
        {"qrlaRecebi", 5, 0, 190, ""},
        {"qrlaRotuloImportancia", 15, 0, 35, "A importância de"},
        {"qrlaImportancia", 15, 35, 155, ""},
        {"qrlaExtenso", 21, 0, 190, ""},
        {"qrlaReferente", 31, 0, 190, ""},
        {"qrlaRotuloEnderecoEmpresa", 41, 0, 30, "Endereço"},
        {"qrlaEnderecoEmpresa", 41, 30, 160, ""},
        {"qrlaRotuloComissionado", 51, 0, 30, "Comissionado"},
        {"qrlaComissionado", 51, 30, 160, ""},
        {"qrlaRotuloEnderecoVendedor", 57, 0, 30, "Endereço"},
        {"qrlaEnderecoVendedor", 57, 30, 160, ""},
        {"qrlaAssinatura", 80, 20, 30, "Assinatura     "},
        {"qrlaLinha", 80, 50, 100, "________________________________________"},
        {"qrlaLocalData", 95, 0, 190, ""},
    };
    for (const auto& l : linhas)
        rec.AddLabel(l.nome, l.esquerda, l.topo, QString::fromUtf8(l.texto), l.largura);
    rec.BeforePrint = [this](report::Band&, bool& imprime) {
        imprime = true;
        qrbnReciboBeforePrint();
    };
    // one page for every seller
    rec.AfterPrint = [this](report::Band&) { NewPage(); };
}

double TqrFornecedorComissaoImp::ValorRecibo(double comissao) const
{
    if (sTotalizador == "Variação Personalizada" && rIRRF > 0)
        return comissao - comissao * rIRRF / 100;
    return comissao;
}

QString TqrFornecedorComissaoImp::ValorPorExtenso(double valor)
{
    const QString extenso = ValorExtenso(valor);
    return extenso.left(60).leftJustified(60, ' ') + extenso.mid(60, 60).leftJustified(60, ' ');
}

void TqrFornecedorComissaoImp::qrbnReciboBeforePrint()
{
    rValor = ValorRecibo(comissao_.FieldByName("cvValor").AsFloat());
    auto texto = [this](const char* nome, const QString& t) { FindObject(nome)->Text = t; };
    texto("qrlaRecebi", "Recebi de " + Empresa("NOME"));
    texto("qrlaImportancia", db::FormatFloat("###,###,##0.00", rValor));
    texto("qrlaExtenso", " (" + ValorPorExtenso(rValor) + ")");
    texto("qrlaReferente", "Referente a pagamento de comissões do período de " + Data(inicio_) + " até " + Data(fim_));
    texto("qrlaEnderecoEmpresa", Empresa("ENDERECO"));
    texto("qrlaComissionado", comissao_.FieldByName("foNome").AsString());
    texto("qrlaEnderecoVendedor",
          dmGlobal ? dmGlobal->CarregaDado("FENDERECO", "AUGC0501",
                                           "where FCOD = " + StrToSQL(comissao_.FieldByName("foCodigo").AsString()))
                   : QString());
    texto("qrlaLocalData", Empresa("CIDADE") + ", " +
                               QLocale(QLocale::Portuguese, QLocale::Brazil)
                                   .toString(QDate::currentDate(), "dd 'de' MMMM 'de' yyyy"));
}
