// The report module's part of the purchase-versus-sale analysis: the figure routines, the listing's daily fields
// and the second rendering with its template rules.
#include "followup/uDmRelOut.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/Busy.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include <QLocale>
#include <exception>
#include <stdexcept>

// ---------------------------------------------------------------- the purchase-versus-sale analysis

double TDmRelOut::Calcula(const char* rotina, const QStringList& figuras, const QDate& ini, const QDate& fim)
{
    // The tag carries the routine's own name, so the start, failure and end entries of one
    // calculation can be matched in the log.
    const QString tag = "[" + QString(rotina) + "]";
    Log(tag, "***INICIO");
    double v = 0;
    try {
        // Thrown inside the try on purpose of the handler below: a figure asked for before
        // MontaFrCompraVenda has built the engine is logged and comes out as 0.
        if (!motorCompraVenda_) throw std::runtime_error("análise não preparada");
        // the first figure less the others
        for (int i = 0; i < figuras.size(); ++i) {
            const FiguraCompraVenda* f = FiguraPorNome(figuras[i]);
            // A figure flagged soComInternet is left out when the filter has the internet total
            // off. The sign goes by the position in the list, so leaving out the first figure
            // doesn't make the second one positive.
            if (f && f->soComInternet && !motorCompraVenda_->Filtro().internet) continue;
            const double x = motorCompraVenda_->Figura(figuras[i], ini, fim);
            v += i == 0 ? x : -x;
        }
    } catch (const db::EAbort&) {
        // An abort goes on to the caller instead of becoming a zero in the report. This handler
        // has to stand before the general one, and the closing "***FIM" isn't logged on this path.
        throw;
    } catch (const std::exception& e) {
        Log(tag, " EXCEPTION --> " + QString::fromUtf8(e.what()));
        // Drops what was summed so far: if the total gave 500 and the returns then failed, the
        // result is 0 and not 500.
        v = 0;
    }
    Log(tag, "***FIM");
    return v;
}

// The one-figure routines name the same text twice: the first is only the tag in the log, the one
// in the list is the key the engine looks the figure up by.
double TDmRelOut::CalculaDevolucaoVenda(const QDate& i, const QDate& f) { return Calcula("CalculaDevolucaoVenda", {"CalculaDevolucaoVenda"}, i, f); }
double TDmRelOut::CalculaServico(const QDate& i, const QDate& f) { return Calcula("CalculaServico", {"CalculaServico"}, i, f); }
double TDmRelOut::CalculaProdutosInternet(const QDate& i, const QDate& f)
{
    // The internet sales are the only routine here made of two figures: a total of 500 with
    // returns of 50 gives 450.
    return Calcula("CalculaProdutosInternet", {"CalculaProdutosInternetTot", "CalculaProdutosInternetDev"}, i, f);
}
double TDmRelOut::CalculaProdutosOficina(const QDate& i, const QDate& f) { return Calcula("CalculaProdutosOficina", {"CalculaProdutosOficina"}, i, f); }
double TDmRelOut::CalculaProdutosBalcao(const QDate& i, const QDate& f) { return Calcula("CalculaProdutosBalcao", {"CalculaProdutosBalcao"}, i, f); }
double TDmRelOut::CalculaCompraInternet(const QDate& i, const QDate& f) { return Calcula("CalculaCompraInternet", {"CalculaCompraInternet"}, i, f); }
double TDmRelOut::CalculaCompraBruta(const QDate& i, const QDate& f) { return Calcula("CalculaCompraBruta", {"CalculaCompraBruta"}, i, f); }
double TDmRelOut::CalculaDevolucaoCompraBruta(const QDate& i, const QDate& f)
{
    return Calcula("CalculaDevolucaoCompraBruta", {"CalculaDevolucaoCompraBruta"}, i, f);
}
double TDmRelOut::CalculaFreteCompra(const QDate& i, const QDate& f) { return Calcula("CalculaFreteCompra", {"CalculaFreteCompra"}, i, f); }

// Fills the text fields of one listing row from the engine's totals for that row's day. The
// amounts are stored already formatted, so the template rules further down have to turn them back
// into numbers with Numero.
void TDmRelOut::quRelCompraVendaCalcFields(db::DataSet& ds)
{
    // Without an engine or a valid date the row's calculated fields are left untouched.
    if (!motorCompraVenda_) return;
    const QDate dia = ds.FieldByName("DATA").AsDateTime().date();
    if (!dia.isValid()) return;
    const DiaCompraVenda& d = motorCompraVenda_->Dia(dia);
    const bool internet = motorCompraVenda_->Filtro().internet;
    // QDate counts the days from Monday = 1 to Sunday = 7, which is also what QLocale::dayName
    // expects. The locale is fixed, so the name doesn't follow the machine's settings: 01/01/2024
    // gives "SEGUNDA-FEIRA".
    ds.FieldByName("diaSemana").SetAsString(QLocale(QLocale::Portuguese, QLocale::Brazil).dayName(dia.dayOfWeek()).toUpper());
    ds.FieldByName("servico").SetAsString(ValorCompraVenda(d.servico));
    ds.FieldByName("oficina").SetAsString(ValorCompraVenda(d.oficina));
    ds.FieldByName("balcao").SetAsString(ValorCompraVenda(d.balcao));
    // "a" is a marker and not an amount: RegrasCompraVenda looks for exactly this text to hide the
    // internet lines. Changing it here means changing it there.
    ds.FieldByName("internet").SetAsString(internet ? ValorCompraVenda(d.internet) : QString("a"));
    ds.FieldByName("devolucao").SetAsString(ValorCompraVenda(d.devolucao));
    ds.FieldByName("vendaBruta").SetAsString(ValorCompraVenda(d.VendaBruta(internet)));
    // Net is the same gross amount as in vendaBruta less the day's returns, so both fields agree
    // on whether internet sales count.
    ds.FieldByName("vendaLiq").SetAsString(ValorCompraVenda(d.VendaBruta(internet) - d.devolucao));
}

// Builds the report without showing it. The engine comes first, then the listing, then the
// variables, because the figure routines and the calculated fields all read motorCompraVenda_.
std::unique_ptr<report::Report> TDmRelOut::MontaFrCompraVenda(const FiltroCompraVenda& f)
{
    TraceScope t("[TDmRelOut.AbreFrCompraVenda]");
    sAdicionaFreteRateado = f.frete ? " + Coalesce(meitfreterateado,0) " : "";
    bDispInternet = f.internet;
    // Closed before the engine is replaced, so no listing of the former filter stays open beside
    // the new one.
    quRelCompraVenda.Close();
    // Replacing the engine destroys the former one. A pointer taken earlier from
    // MotorCompraVendaAtual() must not be used after this line.
    motorCompraVenda_ = std::make_unique<MotorCompraVenda>(f);
    motorCompraVenda_->PreparaListagem(quRelCompraVenda);
    {
        ui::BusyCursor ampulheta;
        quRelCompraVenda.Open();
        quRelCompraVenda.FetchAll();
    }
    const QDate hoje = QDate::currentDate();
    // A period end that is blank or unreadable falls back to today, so the figures below get two
    // valid dates.
    const QDate ini = motorCompraVenda_->DataIni().isValid() ? motorCompraVenda_->DataIni() : hoje;
    const QDate fim = motorCompraVenda_->DataFim().isValid() ? motorCompraVenda_->DataFim() : hoje;
    // The year block covers whole calendar years: a period from 15/11/2023 to 10/02/2024 is
    // widened to 01/01/2023 to 31/12/2024, two full years.
    const QDate anoIni(ini.year(), 1, 1), anoFim(fim.year(), 12, 31);

    std::unique_ptr<report::Report> r = ModeloRelatorio("frCompraVenda");
    const auto texto = [&r](const char* nome, const QString& valor) { r->SetVariable(nome, valor); };
    // The same calculation runs twice, first over the period and then over the whole years. Only
    // the date range, the variable names and the freight rule differ.
    for (const bool anual : {false, true}) {
        const QDate a = anual ? anoIni : ini, b = anual ? anoFim : fim;
        const double devVenda = CalculaDevolucaoVenda(a, b);
        const double servico = CalculaServico(a, b);
        // With the internet total off the routine isn't called at all, and the 0 also keeps
        // internet sales out of vendaBruta.
        const double internet = f.internet ? CalculaProdutosInternet(a, b) : 0;
        const double oficina = CalculaProdutosOficina(a, b);
        const double balcao = CalculaProdutosBalcao(a, b);
        const double compraInternet = f.internet ? CalculaCompraInternet(a, b) : 0;
        const double compraBruta = CalculaCompraBruta(a, b);
        const double devCompra = CalculaDevolucaoCompraBruta(a, b);
        const double frete = CalculaFreteCompra(a, b);
        const double vendaBruta = servico + oficina + balcao + internet;
        const double vendaLiq = vendaBruta - devVenda;
        // Freight lowers the net purchase of the period only. With purchases of 1000, returns of
        // 100 and freight of 50, the period gives 850 and the year 900.
        const double compraLiq = compraBruta - devCompra - (anual ? 0 : frete);
        // V and P take both variable names and pick one by the pass, so each line below serves the
        // period and the year. The names have to match the template's variables letter by letter.
        const auto V = [&](const char* per, const char* ano, double v) { texto(anual ? ano : per, ValorCompraVenda(v)); };
        const auto P = [&](const char* per, const char* ano, double v, double base) {
            texto(anual ? ano : per, PercentualCompraVenda(v, base));
        };
        V("devolucaoVendaMov", "devVendaAnual", devVenda);
        V("servicoMov", "servicoAnual", servico);
        // the internet variables hold 0 with the separate total off (the template hides their lines)
        V("prodInternetMov", "prodInternetAnual", internet);
        V("prodOficinaMov", "prodOficinaAnual", oficina);
        V("prodBalcaoMov", "prodBalcaoAnual", balcao);
        V("VendaBrutaMov", "vendaBrutaAnual", vendaBruta);
        V("vendaLiqMov", "vendaLiqAnual", vendaLiq);
        V("compraInternetMov", "compraInternetAnual", compraInternet);
        V("compraBrutaMov2", "compraBrutaAnual2", compraBruta);
        V("devCompraMov", "devCompraAnual2", devCompra);
        V("freteCompraMov", "freteCompraAnual", frete);
        V("compraLiqMov", "compraLiqAnual", compraLiq);
        P("percDevVendoMov", "percDevVendaAnual", devVenda, vendaBruta);
        P("percVendaLiqMov", "percVendaLiqAnual", vendaLiq, vendaBruta);
        P("percDevCompraMov", "percDevCompraAnual", devCompra, compraBruta);
        P("percFreteCompraMov", "percFreteCompraAnual", frete, compraBruta);
        P("percCompraLiqMov", "percCompraLiqAnual", compraLiq, compraBruta);
        P("percCBVBMov", "CBVBANUAL", compraBruta, vendaBruta);
        P("percCLVBMov", "CLVBANUAL", compraLiq, vendaBruta);
        P("percCBVLMov", "CBVLANUAL", compraBruta, vendaLiq);
        P("percCLVLMov", "CLVLANUAL", compraLiq, vendaLiq);
        // Here the base is the internet sales alone, not the gross sales; with the internet total
        // off both operands are 0.
        P("percCLVBNetMov", "CLVBINTERNETANUAL", compraInternet, internet);
    }
    // Only the starting year is given, also when the year figures span more than one.
    texto("titulo1", QString::number(ini.year()));
    // These are the texts as they came in the filter, not the dates resolved above: a blank start
    // prints blank although the figures start today.
    texto("DataIni", f.dataIni);
    texto("DataFim", f.dataFim);
    return r;
}

void TDmRelOut::AbreFrCompraVenda(const FiltroCompraVenda& filtro)
{
    // The report belongs to this function and is destroyed once the viewer call returns.
    std::unique_ptr<report::Report> r = MontaFrCompraVenda(filtro);
    ExibirRelatorioFR(*r);
}

// ---------------------------------------------------------------- the template's rules

namespace {

// "1.234,56" as the variables and daily fields hold amounts.
double Numero(const QString& texto)
{
    // The thousands dots go first, then the comma becomes the decimal point: "1.234,56" turns into
    // "1234,56" and then "1234.56". In the reverse order the new point would be removed too. Empty
    // or unreadable text gives 0.
    QString t = texto.trimmed();
    t.remove('.').replace(',', '.');
    return t.toDouble();
}

// Trimmed because the rules compare the result with the exact text "0,00".
QString Variavel(report::Report& r, const QString& nome) { return r.Variable(nome).toString().trimmed(); }

QString CampoDia(report::Report& r, const char* campo)
{
    db::DataSet* ds = r.DataSetByName("RelCompraVenda");
    // Reads the row the listing stands on at that moment. A missing or closed dataset, an empty
    // listing and an unknown field all give an empty text.
    if (!ds || !ds->Active() || ds->IsEmpty()) return {};
    db::Field* f = ds->FindField(campo);
    return f ? f->AsString().trimmed() : QString();
}

void Regra(report::Report& r, const QString& objeto, std::function<void(QString&)> regra)
{
    // An object the template doesn't have is skipped. An object holds one OnPrint, so a second
    // rule for the same name would replace the first.
    if (report::ReportObject* o = r.FindObject(objeto)) o->OnPrint = std::move(regra);
}

} // namespace

// Hangs the print-time rules on the template's objects. They work on the variables and daily
// fields as formatted text, so those must be filled before printing. The closures keep a plain
// pointer to the report they are stored in.
void RegrasCompraVenda(report::Report& r)
{
    report::Report* rel = &r;
    // empty daily amounts print "0,00"
    for (const char* campo : {"servico", "oficina", "balcao", "vendaBruta", "vendaLiq"})
        Regra(r, QString("frdt") + campo, [](QString& t) {
            if (t.trimmed().isEmpty()) t = "0,00";
        });
    // the day's share of the period's net sales
    Regra(r, "frlaResDia", [rel](QString& t) {
        const QString dia = CampoDia(*rel, "vendaLiq");
        const double base = Numero(Variavel(*rel, "vendaLiqMov"));
        // A day of "150,00" in a period of "3.000,00" gives 150 * 100 / 3000 = 5. The test on base
        // avoids a division by zero when the period's net sales are 0.
        t = dia.isEmpty() ? QString("0,00") : db::FormatFloat("0.000", base != 0 ? Numero(dia) * 100 / base : 0);
    });
    // the shares of the channels over the gross sales
    const struct {
        const char* objeto;
        const char* valor;
        const char* base;
    } partes[] = {{"frlaPercServicoMov", "servicoMov", "VendaBrutaMov"},
                  {"frlaPercOficinaMov", "prodOficinaMov", "VendaBrutaMov"},
                  {"frlaPercBalcaoMov", "prodBalcaoMov", "VendaBrutaMov"},
                  {"frlaPercServicoAnual", "servicoAnual", "vendaBrutaAnual"},
                  {"frlaPercOficinaAnual", "prodOficinaAnual", "vendaBrutaAnual"},
                  {"frlaPercBalcaoAnual", "prodBalcaoAnual", "vendaBrutaAnual"}};
    for (const auto& p : partes) {
        // Copied into QStrings that the closure owns, since the rule runs long after this loop and
        // its table are gone.
        const QString valor = p.valor, base = p.base;
        Regra(r, p.objeto, [rel, valor, base](QString& t) {
            const double b = Numero(Variavel(*rel, base));
            // Takes the place of the template's own text: "250,00" over "1.000,00" gives 25 and
            // the percent sign, and a zero base gives 0.
            t = db::FormatFloat("0.00", b != 0 ? Numero(Variavel(*rel, valor)) * 100 / b : 0) + "%";
        });
    }
    // a percentage whose amount prints "0,00"
    const struct {
        const char* objeto;
        const char* valor;
        const char* texto;
    } zeros[] = {{"frlaPercVendaLiqAnual", "vendaLiqAnual", "0,00 %"},
                 {"frlaPercDevCompraAnual", "devCompraAnual2", "0,00 %"},
                 {"frlaPercCompraLiqAnual", "compraLiqAnual", "0,00 %"},
                 {"frlaPercDevCompraMov", "devCompraMov", "0,00%"},
                 {"frlaPercCompraLiqMov", "compraLiqMov", "0,00%"}};
    for (const auto& z : zeros) {
        const QString valor = z.valor, texto = z.texto;
        Regra(r, z.objeto, [rel, valor, texto](QString& t) {
            // Any other amount leaves the text the template has worked out. The comparison is on
            // the formatted text, so an amount that rounds to zero counts as zero.
            if (Variavel(*rel, valor) == "0,00") t = texto;
        });
    }
    // a year ratio line whose two amounts print "0,00"
    const struct {
        const char* objeto;
        const char* a;
        const char* b;
    } razoes[] = {{"frlaRazaoCBVBAnual", "compraBrutaAnual2", "vendaBrutaAnual"},
                  {"frlaRazaoCLVBAnual", "compraLiqAnual", "vendaBrutaAnual"},
                  {"frlaRazaoCBVLAnual", "compraBrutaAnual2", "vendaLiqAnual"},
                  {"frlaRazaoCLVLAnual", "compraLiqAnual", "vendaLiqAnual"}};
    for (const auto& z : razoes) {
        const QString a = z.a, b = z.b;
        Regra(r, z.objeto, [rel, a, b](QString& t) {
            if (Variavel(*rel, a) == "0,00" && Variavel(*rel, b) == "0,00") {
                // Keeps the caption up to its last colon and replaces what follows: "X: 35,00%"
                // becomes "X: 0,00%". A text without a colon stays as it is.
                const int i = t.lastIndexOf(':');
                if (i >= 0) t = t.left(i + 1) + " 0,00%";
            }
        });
    }
    // the internet lines follow the daily internet field: "a" hides them, "0,00" gives a zero ratio
    static const char* const internet[] = {"frlaLegInternetMov", "frlaValInternetMov", "frlaLegInternetAnual",
                                           "frlaValInternetAnual", "frlaLegCompraInternetMov",
                                           "frlaValCompraInternetMov", "frlaLegCompraInternetAnual",
                                           "frlaValCompraInternetAnual", "frlaInternetTitMov", "frlaRazaoNetMov",
                                           "frlaInternetTitAnual", "frlaRazaoNetAnual", "frlaCabinternet",
                                           "frdtinternet"};
    if (report::Band* ti = r.FindBand("frbnTitulo")) {
        // Decided when the title band is about to print, not when the rules are attached, because
        // the listing's row is read then. The name list is static, so it still exists when this
        // runs.
        ti->BeforePrint = [rel](report::Band&, bool&) {
            const bool oculta = CampoDia(*rel, "internet") == "a";
            for (const char* n : internet)
                if (report::ReportObject* o = rel->FindObject(n)) o->Visible = !oculta;
        };
    }
    for (const char* n : {"frlaRazaoNetMov", "frlaRazaoNetAnual"})
        Regra(r, n, [rel](QString& t) {
            if (CampoDia(*rel, "internet") == "0,00") t = "Compra Internet X Venda Internet: 0,00%";
        });
}
