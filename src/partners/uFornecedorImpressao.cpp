// The partner listing and card, and the seller's flex account: its report and its balance correction.
#include "partners/uFornecedorImpressao.h"
#include "partners/dmParceiros.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/db.h"
#include "platform/os/Protect.h"
#include "reports/uRelatorio.h"
#include "reports/uVisualizadorRelatorio.h"
#include "partners/uServicosParceiros.h"
#include "core/uDataSetAcima.h"
#include "prompts/uAutorizacao.h"
#include <QDate>
#include <QLocale>
#include <QTime>
#include <QVariant>
#include <exception>
#include <utility>
#include <vector>

namespace {

// Builds the partner listing, the partner card and the flex sales report, and corrects a seller's
// flex balance. The listing and the flex report share one run-time report whose numbered column
// places are filled by PreencheLugaresRelatorio, while the card draws its own bands and copies the
// current record's text in its constructor. RelatorioTabelaFlex asks for the period, opens the
// entries, takes the earlier balance from SaldoAnteriorTabelaFlex and hands both to
// RelatorioVendasFlex. AcertaSaldoTabelaFlex writes the "ACERTO" entry from which a later
// earlier-balance walk starts.
QString ParamEmpresaImp(const QString& campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo) : QString(); }

// The default left edge of a numbered column place of the run-time report: ten places across the band.
double EsquerdaPadrao(const TqrRelatorio& r, int lugar) { return (lugar - 1) * r.LarguraBanda() / 10; }

// One column place of the run-time report: numero picks the pair QRLabel<n> and QRDBText<n>, and
// the other members say what that pair shows, where it stands and how it is aligned.
struct Lugar {
    int numero;
    const char* titulo;
    const char* campo;
    report::HAlign alinhamento;
    double esquerda;        // mm; < 0 keeps the default (plus the offset)
    double deslocamento;    // mm added to the default
    const char* mascara;
};

// Fills the listed places and leaves the rest of the report's numbered objects as they were. The
// title and the value of a place share their left edge and alignment, so a heading stays over its
// column.
void PreencheLugaresRelatorio(TqrRelatorio& r, db::DataSet& dados, const std::vector<Lugar>& lugares)
{
    // A tenth of the band less 1 mm, which keeps neighbouring columns apart: a 190 mm band gives
    // columns of 18 mm.
    const double largura = r.LarguraBanda() / 10 - 1;
    for (const Lugar& l : lugares) {
        report::ReportObject* la = r.FindObject(QString("QRLabel%1").arg(l.numero));
        report::ReportObject* te = r.FindObject(QString("QRDBText%1").arg(l.numero));
        // A place needs both its title and its value object; if either is missing from the report
        // the place is skipped without an error.
        if (!la || !te)
            continue;
        // A fixed edge wins, and deslocamento then has no effect. On a 190 mm band, place 5 with
        // offset 10 lands at 4 * 19 + 10 = 86 mm, and place 10 with offset -10 at 171 - 10 = 161
        // mm.
        const double esquerda = l.esquerda >= 0 ? l.esquerda : EsquerdaPadrao(r, l.numero) + l.deslocamento;
        ConfigurarTexto(r, *la, QString::fromUtf8(l.titulo), *te, l.alinhamento, dados, l.campo, false, largura, 0,
                        0, 0);
        // Set after ConfigurarTexto, so the edge worked out here is the one that stands whatever
        // that call did with the position.
        la->Left = te->Left = esquerda;
        la->Alignment = l.alinhamento;
        te->Mask = l.mascara;
    }
}

} // namespace

std::unique_ptr<TqrRelatorio> RelatorioListagemFornecedores(db::DataSet& prestador)
{
    auto r = std::make_unique<TqrRelatorio>();
    // The report and its record band both keep the address of prestador, so the dataset has to
    // stay alive until the returned report is gone.
    r->SetDataSet(prestador.Name, &prestador);
    r->FindBand("qrbnRegistros")->DataSet = &prestador;
    r->FindObject("qrlaTitulo")->Text = QString::fromUtf8("Relatório de Fornecedores");
    r->FindObject("qrlaNomeSistema")->Text = "Uso Geral";
    r->FindObject("qrlaNomePrograma")->Text = "Viz05";
    using report::HAlign;
    PreencheLugaresRelatorio(*r, prestador,
                    {{1, "Código", "fcod", HAlign::Left, -1, 0, ""},
                     {2, "Razão", "fnome", HAlign::Left, -1, 0, ""},
                     {5, "Tipo", "ftipo", HAlign::Left, -1, 10, ""},
                     {7, "Telefone", "ffone1", HAlign::Left, -1, 0, ""},
                     {8, "CPF/CNPJ", "fcnpj_cic", HAlign::Left, -1, 0, ""},
                     {10, "Email", "fobs2", HAlign::Left, -1, -10, ""}});
    return r;
}

// ---------------------------------------------------------------- the card

TqrFornecedorImpressao::TqrFornecedorImpressao(db::DataSet& p) : report::Report("qrFornecedorImpressao")
{
    Page.SetPaper("Letter");
    Page.Landscape = false;
    Page.FirstPageHeader = Page.LastPageFooter = Page.PrintIfEmpty = true;
    Page.TopMargin = Page.BottomMargin = Page.LeftMargin = Page.RightMargin = 10;
    // Printable width, from which the columns below are derived; Letter is about 216 mm wide, so
    // some 196 mm remain.
    const double w = Page.Width - Page.LeftMargin - Page.RightMargin;
    using report::BandKind;
    using report::ObjectKind;
    report::Band& ti = AddBand(BandKind::Title, "qrbnTitulo", 24);
    ti.FrameSides = 0xF;
    // The title is three equal boxes: the company on the left, the heading in the middle, the
    // program and print time on the right. The loop below draws the two lines between them.
    const double terco = w / 3;
    for (int i = 1; i <= 2; ++i) {
        report::ReportObject& v = ti.Add(ObjectKind::Shape, QString("qrshDivisao%1").arg(i), terco * i, 0, 0.2, 24);
        v.Shape = report::ShapeKind::VerticalLine;
    }
    ti.AddLabel("qrlaEmpresaTitulo", 1, 2, " Empresa:", 18);
    ti.AddLabel("qrlaEmpresa", 19, 2, ParamEmpresaImp("NOME"), terco - 20);
    ti.AddLabel("qrlaCNPJTitulo", 1, 9, "CNPJ:", 18);
    ti.AddLabel("qrlaCNPJ", 19, 9, ParamEmpresaImp("CICCGC"), terco - 20);
    ti.AddLabel("qrlaSistemaTitulo", 1, 16, "Sistema:  ", 18);
    ti.AddLabel("qrlaNomeSistema", 19, 16, "Dravento Morvanto 3", terco - 20);
    report::ReportObject& cab = ti.AddLabel("qrlaTitulo", terco + 1, 9, "Cadastro do Fornecedor", terco - 2);
    cab.Alignment = report::HAlign::Center;
    cab.Font.Bold = cab.Font.Underline = true;
    const double d = terco * 2 + 1;
    ti.AddLabel("qrlaProgramaTitulo", d, 2, "Programa : ", 22);
    ti.AddLabel("qrlaNomePrograma", d + 23, 2, "Fornecedor", terco - 25);
    ti.AddLabel("qrlaDataTitulo", d, 9, QString::fromUtf8("Data Emissão"), 25);
    ti.Add(ObjectKind::SystemData, "qrsdData", d + 26, 9, terco - 28, 5).System = report::SystemKind::Date;
    ti.AddLabel("qrlaHoraTitulo", d, 16, QString::fromUtf8("Hora Emissão"), 25);
    ti.Add(ObjectKind::SystemData, "qrsdHora", d + 26, 16, terco - 28, 5).System = report::SystemKind::Time;

    struct Linha {
        const char* rotuloE;
        const char* campoE;
        const char* rotuloD;
        const char* campoD;
    };
    // One entry is one printed row, with a caption and field for the left half and another pair
    // for the right half. Row positions and band height follow from this table, so a new row needs
    // no other change.
    static const Linha linhas[] = {
        {"Código", "FCOD", "Tipo Fornecedor", "FTIPO"},
        {"Nome", "FNOME", "Tipo Pessoa", "FJUR_FIS"},
        {"Nome Fantasia", "FNOME_FANTASIA", "% Juros Mora Dia", "FJUROS"},
        {"Endereço", "FENDERECO", "Local", "FLOCAL"},
        {"Bairro", "FBAIRRO", "Matriz", "FMATRIZ"},
        {"Contato", "FCONTATO", "Inscrição Estadual", "FIE"},
        {"CEP", "FCEP", "CNPJ/CPF", "FCNPJ_CIC"},
        {"Nacionalidade", "FOPAIS", "Status", "FSTATUS"},
        {"Cidade", "FCIDADE", "Banco", "FBCO_CRED"},
        {"Estado", "FUF", "Conta", "FCONTA"},
        {"Fone 1", "FFONE1", "Agência", "FAGENCIA"},
        {"Fone 2", "FFONE2", "Classificação", "FOCLASSIFICACAO"},
        {"FAX", "FFAX", "Objetivo/Meta", "OBJETIVO"},
    };
    const double altura = 6;
    // Height is worked out from the number of rows: 13 rows of 6 mm plus 4 mm of margin make 82
    // mm.
    report::Band& de = AddBand(BandKind::Detail, "qrbnDetalhe", altura * std::size(linhas) + 4);
    // Gives the field as formatted for display, or an empty text when the dataset is closed or
    // empty or lacks the field. The text is taken now, so moving the dataset afterwards does not
    // change a card already built.
    auto texto = [&p](const char* campo) {
        db::Field* f = p.Active() && !p.IsEmpty() ? p.FindField(campo) : nullptr;
        return f ? f->DisplayText() : QString();
    };
    const double meio = w / 2;
    int i = 0;
    for (const Linha& l : linhas) {
        // The increment here places the first row at 2 mm and the second at 8 mm, while the object
        // names below already use the raised number and start at 1.
        const double y = 2 + altura * i++;
        de.AddLabel(QString("qrlaE%1").arg(i), 0, y, QString::fromUtf8(l.rotuloE), 30).Font.Bold = true;
        de.AddLabel(QString("qrteE%1").arg(i), 31, y, texto(l.campoE), meio - 33);
        de.AddLabel(QString("qrlaD%1").arg(i), meio, y, QString::fromUtf8(l.rotuloD), 34).Font.Bold = true;
        // The interest row carries a third pair, the plate. Its value is cut to 25 mm and so ends
        // at meio + 60, just before the "Placa" caption at meio + 62.
        const bool juros = QString(l.campoD) == "FJUROS";
        de.AddLabel(QString("qrteD%1").arg(i), meio + 35, y, texto(l.campoD), juros ? 25 : w - meio - 35);
        if (juros) {
            de.AddLabel("qrlaPlaca", meio + 62, y, "Placa", 12).Font.Bold = true;
            de.AddLabel("qrtePlaca", meio + 75, y, texto("FPLACA"), w - meio - 75);
        }
    }
    report::Band& ro = AddBand(BandKind::PageFooter, "qrbnRodape", 8);
    report::ReportObject& pg = ro.Add(ObjectKind::SystemData, "qrsdPagina", w - 40, 1, 40, 5);
    pg.System = report::SystemKind::PageNumber;
    pg.Text = QString::fromUtf8("Página: ");
    pg.Alignment = report::HAlign::Right;
    report::FontSpec arial;
    arial.Family = "Arial";
    arial.Size = 10;
    // Has to run after the last object is added. Assigning the whole font would drop the bold
    // captions and the underlined heading, so both flags are saved first and put back.
    for (auto& b : Bands())
        for (auto& o : b->Objects()) {
            const bool negrito = o->Font.Bold, sublinhado = o->Font.Underline;
            o->Font = arial;
            o->Font.Bold = negrito;
            o->Font.Underline = sublinhado;
        }
    OnPreview = [this](report::Report&, report::PreparedReport&) { VisualizaRelatorio(*this); };
}

void ImprimeCadastroFornecedor(db::DataSet& prestador)
{
    auto r = std::make_unique<TqrFornecedorImpressao>(prestador);
    // Runs outside the try below, so a failure while building or previewing the card still reaches
    // the caller.
    r->Preview();
    try {
        r.reset();
    } catch (...) {   // a failure while freeing is of no concern to the user
    }
}

// ---------------------------------------------------------------- the flex account

double SaldoAnteriorTabelaFlex(const QString& vendedor, const QDateTime& inicio)
{
    // The auxiliary query is shared through dmGlobal: whatever it had open is closed and its SQL
    // replaced, so a caller must not be reading from it.
    db::Query& q = dmGlobal->quAux;
    q.Close();
    // An entry is dated by its order's issue date, or by its own ITDATA when no order matches. The
    // range runs from the seller's latest "ACERTO" before the start up to, but not including, the
    // start. Without such an adjustment the max is null, no row qualifies and the balance returned
    // is 0.
    q.SQL = {
        "select ds.ITDSTIPO, sum(ds.ITDSVALORDEBITO) as DEBITO, sum(ds.ITDSVALORCREDITO) as CREDITO,",
        "  sum(case when ds.PRCODIGO = 'ACERTO' then ds.ITDSVALOR else 0 end) as VALORACERTO",
        "from AVEC85ITDS ds",
        "join AUGC0501 fo on fo.FCOD = ds.FCOD",
        "left outer join AVEC8501 ped on ped.NUMERO_PEDIDO = ds.VECODIGO",
        "left outer join ACEC1101 prod on prod.CODIGO = ds.PRCODIGO",
        "where ds.FCOD = :Vendedor",
        "  and coalesce(ped.DATA_EMISSAO, ds.ITDATA) >= (select max(a.ITDATA) from AVEC85ITDS a",
        "        where a.FCOD = :Vendedor and a.PRCODIGO = 'ACERTO' and a.ITDATA < :dDataIni)",
        "  and coalesce(ped.DATA_EMISSAO, ds.ITDATA) < :dDataFim",
        "group by ds.ITDSTIPO",
        "order by ds.ITDSTIPO"};
    q.ParamByName("Vendedor").SetAsString(vendedor);
    // Both parameters take the same moment: one limits the search for the last adjustment, the
    // other ends the range. For a start of 1 March and an adjustment on 10 February, entries from
    // 10 February until the end of February count.
    q.ParamByName("dDataIni").SetAsDateTime(inicio);
    q.ParamByName("dDataFim").SetAsDateTime(inicio);
    q.Open();
    double saldo = 0;
    // Relies on the order by: the "A" group sets the starting balance before the later groups move
    // it. A starting value of 100 followed by a group with debit 30 and credit 12 gives 100 - 30 +
    // 12 = 82.
    for (; !q.Eof(); q.Next()) {
        if (q.FieldByName("ITDSTIPO").AsString() == "A")
            saldo = q.FieldByName("VALORACERTO").AsFloat();
        else if (saldo != 0)
            saldo = saldo - q.FieldByName("DEBITO").AsFloat() + q.FieldByName("CREDITO").AsFloat();
    }
    q.Close();
    return saldo;
}

// Expects flex to be open for the period already, and prestador to stand on the seller, whose
// stored balance goes into the footer.
std::unique_ptr<TqrRelatorio> RelatorioVendasFlex(db::DataSet& flex, db::DataSet& prestador, double saldoAnterior)
{
    auto r = std::make_unique<TqrRelatorio>();
    r->SetDataSet(flex.Name, &flex);
    r->FindBand("qrbnRegistros")->DataSet = &flex;
    // The seller's name comes from the entries themselves, so a period without entries leaves it
    // out of the heading.
    const QString nome = flex.Active() && !flex.IsEmpty() ? flex.FieldByName("FNOME").AsString() : QString();
    r->FindObject("qrlaTitulo")->Text = QString::fromUtf8("Relatório de Vendas Flex") + nome;
    report::ReportObject* sub = r->FindObject("qrlaSubTitulo");
    sub->Enabled = true;
    sub->Text = "Saldo Anterior: " + db::FormatFloat("#,##0.00", saldoAnterior);
    r->FindObject("qrlaNomeSistema")->Text = "Uso Geral";
    r->FindObject("qrlaNomePrograma")->Text = "Viz05";
    using report::HAlign;
    // Places 2 and 3 have fixed edges at 21 and 40 mm; the others keep their default tenth of the
    // band.
    PreencheLugaresRelatorio(*r, flex,
                    {{1, "Pedido", "NUMERO_PEDIDO", HAlign::Left, -1, 0, ""},
                     {2, "Data", "DATA_EMISSAO", HAlign::Left, 21, 0, ""},
                     {3, "Produto", "DESCRICAO", HAlign::Left, 40, 0, ""},
                     {6, "Débito", "DEBITO", HAlign::Right, -1, 0, "#,##0.00"},
                     {7, "Crédito", "CREDITO", HAlign::Right, -1, 0, "#,##0.00"},
                     {8, "    Vlr Desc.", "DESCONTO", HAlign::Right, -1, 0, "#,##0.00"},
                     {9, "    Acerto", "valorAcerto", HAlign::Right, -1, 0, ""},
                     {10, "Usuário", "itusuario", HAlign::Right, -1, 0, ""}});
    report::ReportObject* rodape = r->FindObject("qrlaRodape");
    rodape->Enabled = true;
    // This is the balance stored on the partner, dated today; it is not the sum of the printed
    // rows and does not depend on the end of the period.
    rodape->Text = " Saldo em " + QDate::currentDate().toString("dd/MM/yyyy") + " R$: " +
                   QLocale(QLocale::Portuguese, QLocale::Brazil)
                       .toString(prestador.FieldByName("FOSALDOTABELAFLEX").AsFloat(), 'g', 15);
    // The place numbers match the debit, credit and discount columns above, so moving one of those
    // columns means changing its number here as well.
    const std::pair<int, const char*> somas[] = {{6, "SUM(DEBITO)"}, {7, "SUM(CREDITO)"}, {8, "SUM(DESCONTO)"}};
    for (const auto& [lugar, expressao] : somas) {
        report::ReportObject* e = r->FindObject(QString("QRExpr%1").arg(lugar));
        const report::ReportObject* titulo = r->FindObject(QString("QRLabel%1").arg(lugar));
        e->Enabled = true;
        e->Text = expressao;
        e->Alignment = report::HAlign::Right;
        e->Mask = "#,##0.00";
        // Reads the title's edge after PreencheLugaresRelatorio has set it. Starting 3 mm earlier
        // and being 5 mm wider, a total ends 2 mm past its title; place 7, at 7 mm wider, ends 4
        // mm past.
        e->Left = titulo->Left - 3;
        e->Width = titulo->Width + (lugar == 7 ? 7 : 5);
    }
    return r;
}

void RelatorioTabelaFlex(db::Query& prestador)
{
    QDate inicio = QDate::currentDate(), fim = QDate::currentDate();
    // Both dates start as today. When the first prompt is refused, the second is not shown.
    if (!SelecionaData("Data", "Informe a data Inicial", inicio) || !SelecionaData("Data", "Informe a data Final", fim))
        MostraAviso("Data informada inválida.", true);
    // The period covers whole days, from midnight of the first date to 23:59:59 of the last, so
    // equal dates still give one full day.
    const QDateTime de = QDateTime::fromString(inicio.toString("dd/MM/yyyy") + " 00:00:00", "dd/MM/yyyy HH:mm:ss");
    const QDateTime ate = QDateTime::fromString(fim.toString("dd/MM/yyyy") + " 23:59:59", "dd/MM/yyyy HH:mm:ss");
    const QString vendedor = prestador.FieldByName("FCOD").AsString();
    db::Query* itensFlex = DataSetAcima(ServicosParceiros().ItensTabelaFlex);
    if (!itensFlex)
        return;
    db::Query& flex = *itensFlex;
    flex.Close();
    flex.ParamByName("dDataIni").SetAsDateTime(de);
    flex.ParamByName("dDataFim").SetAsDateTime(ate);
    flex.ParamByName("Vendedor").SetAsString(vendedor);
    flex.Open();
    // Uses the same start as the entries, so the earlier balance stops right where the printed
    // period begins.
    const double saldo = SaldoAnteriorTabelaFlex(vendedor, de);
    std::unique_ptr<report::Report> r = RelatorioVendasFlex(flex, prestador, saldo);
    MostrarRelatorio(r, false, false, true);
}

void AcertaSaldoTabelaFlex(db::Query& prestador)
{
    QString senha;
    if (!SelecionaSenha("Senha de Segurança", "Informe a Senha para Alterar o Saldo.", senha))
        return;
    // the release password is kept as its hash; an older clear one is accepted by the same check
    if (!os::VerifyPassword(senha.trimmed(), ParamEmpresaImp("SENHAMORREL").trimmed()))
        MostraAviso("Aviso: Operação Abortada.\rA Senha Informada não é Válida!", true);
    double novo = 0;
    if (!SelecionaValorNumerico("Saldo", "Informe o novo Saldo", novo) || novo < 0)
        return;
    const double atual = prestador.FieldByName("FOSALDOTABELAFLEX").AsFloat();
    // The difference becomes a debit or a credit, and the other side is 0. Going from 150 to 100
    // gives a debit of 50; going from 100 to 130 gives a credit of 30.
    const double debito = atual >= novo ? atual - novo : 0;
    const double credito = atual >= novo ? 0 : novo - atual;
    // Opens the record for editing only when it is just being browsed, so an edit already under
    // way is carried on.
    if (prestador.State() == db::DataSetState::dsBrowse)
        prestador.Edit();
    // Type "A" and product "ACERTO" are the marks SaldoAnteriorTabelaFlex looks for. Credit is
    // passed before debit, and both are plain doubles, so the compiler would not notice a swap.
    parceiros::InsereTabelaFlex("A", "00000", "1", prestador.FieldByName("FCOD").AsString(), "ACERTO", credito, debito,
                                novo, 0, 0);
    prestador.FieldByName("FOSALDOTABELAFLEX").SetAsFloat(novo);
    prestador.Post();
}

namespace parceiros {

// The entry is written by a function registered in the services table; while none is registered,
// the call does nothing and commits nothing.
void InsereTabelaFlex(const QString& tipo, const QString& pedido, const QString& item, const QString& vendedor,
                      const QString& produto, double credito, double debito, double valor, double desconto,
                      double descontoPercentual)
{
    // one rule for the seller's balance: the order items' (floored at 0, the change it made kept on the entry)
    if (!ServicosParceiros().InsereTabelaFlex)
        return;
    ServicosParceiros().InsereTabelaFlex(tipo, pedido, item, vendedor, produto, credito, debito, valor, desconto,
                             descontoPercentual);
    // Commits everything pending in this transaction, not just the entry, so a caller cannot roll
    // back its own earlier changes afterwards. The retaining form keeps the transaction open for
    // the datasets that use it.
    if (dmGlobal->IBTransaction1.InTransaction())
        dmGlobal->IBTransaction1.CommitRetaining();
}

} // namespace parceiros
