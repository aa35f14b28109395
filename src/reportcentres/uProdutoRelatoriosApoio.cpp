/*
 * Supplies the report loaders with SQL conditions, a counted opening of a statement and a progress
 * phase that can stop the work. The condition routines return text that starts with " and ", or
 * nothing when the filter is blank, so the statement they are appended to needs a where clause
 * with a condition already in it. FaseRelatorio objects form a stack through faseAtual: the
 * constructor pushes, the destructor pops, and the free routines at the end move the innermost
 * one. A stop asked in the progress window surfaces as db::EAbort from one of those moves and
 * unwinds the loader.
 */
#include "reportcentres/uProdutoRelatoriosApoio.h"
#include "reportcentres/dmRelUG.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "shared/uProgresso.h"
#include <algorithm>

void PeriodoRelatorio(db::Query& q, const QDate& de, const QDate& ate)
{
    // For 10/01 to 20/03 the bounds are 10/01 00:00:00 and 20/03 23:59:59, so a record stamped in
    // the afternoon of the last day is not above DATAFIM.
    q.ParamByName("DATAINI").SetAsDateTime(QDateTime(de, QTime(0, 0)));
    q.ParamByName("DATAFIM").SetAsDateTime(QDateTime(ate, QTime(23, 59, 59)));
}

void AbreContandoRelatorio(db::Query& q)
{
    if (bDetectarErroSQL) MostraAviso("Vai executar o SQL: " + q.SQLText());
    q.Open();
    if (bDetectarErroSQL) MostraAviso("Executou");
    q.FetchAll();
    if (bDetectarErroSQL) MostraAviso("Contou quantos registros.");
    // The count is taken after FetchAll, when the whole result has been read. A count of 0 leaves
    // the phase's earlier total in place, because Atualiza ignores totals that are not above 0.
    iContSplashForm = q.RecordCount();
    if (bDetectarErroSQL) MostraAviso("Registros encontrados: " + QString::number(iContSplashForm));
    AtualizaFaseRelatorio("Aguarde. Consultando Dados do Relatório... ", iContSplashForm);
    q.First();
}

void ErroBuscaRelatorio(const std::exception& e)
{
    if (dynamic_cast<const db::EAbort*>(&e)) return;
    MostraAviso("Erro ao buscar informações do relatório: " + TratarExcecao(e));
}

// There is no thousands separator: 1234567.891 gives "1234567,891". From 1e15 upwards the 'g'
// format switches to exponent notation.
QString TextoNumeroRelatorio(double v) { return QString::number(v, 'g', 15).replace('.', ','); }

QString ListaCodigosRelatorio(const QString& texto)
{
    const QString l = ListaSeriesSQL(texto);
    // "in (null)" is never true in SQL, and neither is its negation, so a list without codes
    // yields no rows under "Exceto Série:" as well.
    return l.isEmpty() ? QString("null") : l;
}

QString SeriesRelatorio(const TFiltrosProdutoRelatorio& f, const QString& coluna)
{
    if (f.series.trimmed().isEmpty()) return {};
    if (f.rotuloSerie == "Série:") return " and " + coluna + " in (" + ListaCodigosRelatorio(f.series) + ")\n";
    if (f.rotuloSerie == "Exceto Série:") return " and not(" + coluna + " in (" + ListaCodigosRelatorio(f.series) + "))\n";
    return {};
}

QString LimiteRelatorio(const QString& coluna, const QString& de, const QString& ate)
{
    QString s;
    if (!de.trimmed().isEmpty()) s += " and " + coluna + " >= " + StrToSQL(de.trimmed()) + "\n";
    if (!ate.trimmed().isEmpty()) s += " and " + coluna + " <= " + StrToSQL(ate.trimmed()) + "\n";
    return s;
}

QString VendedoresRelatorio(const TFiltrosProdutoRelatorio& f, const QString& coluna)
{
    // While the second edit shows, the two edits are the bounds of a range; once it is hidden the
    // first one alone holds a list of codes.
    if (f.vendedorAteVisivel) return LimiteRelatorio(coluna, f.vendedorDe, f.vendedorAte);
    if (f.vendedorDe.trimmed().isEmpty()) return {};
    return " and " + coluna + " in (" + ListaCodigosRelatorio(f.vendedorDe) + ")\n";
}

TFiltrosProdutoRelatorio FiltrosPreenchidosRelatorio()
{
    TFiltrosProdutoRelatorio f;
    f.dataDe = QDate(2024, 1, 10);
    f.dataAte = QDate(2024, 3, 20);
    // The conditions above skip a blank filter, so each of these texts has to be filled for its
    // condition to appear in the statement.
    for (QString* s : {&f.produtoDe, &f.produtoAte, &f.clienteDe, &f.clienteAte, &f.filial, &f.ramoIni, &f.ramoFin,
                       &f.estado, &f.grupoDe, &f.grupoAte, &f.fornecedorDe, &f.fornecedorAte, &f.vendedorDe,
                       &f.vendedorAte, &f.comprador, &f.colecao, &f.cidadeIni, &f.cidadeFin, &f.localEstoque,
                       &f.grupoEconomicoIni, &f.grupoEconomicoFin})
        *s = "1";
    f.tiposOperacao = "'1', '2'";
    f.series = "'1'";
    f.tipoPessoa = "Física";
    return f;
}

MontagemTabelaRelatorio::MontagemTabelaRelatorio(db::DataSet& tabela) : t_(tabela) { t_.DisableControls(); }

MontagemTabelaRelatorio::~MontagemTabelaRelatorio()
{
    // The move to the first row comes before the controls return, so they do not follow it. A
    // closed table has no row to move to.
    if (t_.Active()) t_.First();
    t_.EnableControls();
}

namespace {

// Innermost living phase, or nullptr. It has no locking, so phases must be created, moved and
// destroyed on one thread.
FaseRelatorio* faseAtual = nullptr;

// The module's progress window while it shows; nullptr when a caller installed a window of its own.
TfmProgresso* JanelaDoModulo()
{
    return &ui::progress() == &ProgressoPadraoDoModulo() && fmProgresso && fmProgresso->isVisible() ? fmProgresso
                                                                                                      : nullptr;
}

} // namespace

FaseRelatorio::FaseRelatorio(const QString& texto, int total) : anterior_(faseAtual), total_(std::max(total, 0))
{
    texto_ = texto;
    if (anterior_) {
        // a phase inside another takes the other's bar, as the one splash panel did
        nivel_ = anterior_->nivel_;
        if (TfmProgresso* w = JanelaDoModulo())
            w->PGIniciaFaseManual(texto, total_, nivel_, pgPercentual);
        else
            ui::progress().SetText(texto);
    } else if (TfmProgresso* w = JanelaDoModulo()) {
        // The module's window is already on screen for somebody else, so this phase takes the
        // second level and leaves showing and hiding to its owner.
        nivel_ = 2;
        w->PGIniciaFaseManual(texto, total_, nivel_, pgPercentual);
    } else if (&ui::progress() == &ProgressoPadraoDoModulo()) {
        propria_ = true;
        ui::progress().Start(total_, texto);
    } else {
        ui::progress().SetText(texto);
    }
    // Set last: if a call above throws, the destructor does not run, and faseAtual must still name
    // the outer phase.
    faseAtual = this;
}

FaseRelatorio::~FaseRelatorio()
{
    faseAtual = anterior_;
    if (propria_)
        ui::progress().Finish();
}

FaseRelatorio* FaseRelatorio::Atual() { return faseAtual; }

void FaseRelatorio::Atualiza(const QString& texto, int total)
{
    if (total > 0)
        total_ = total;
    if (!texto.isEmpty())
        texto_ = texto;
    if (TfmProgresso* w = JanelaDoModulo()) {
        w->PGIniciaFaseManual(texto_, total_, nivel_, pgPercentual);
        // Starting the phase again applies the new text and total; the position is then sent once
        // more so the bar stays where it was.
        w->PGAtualizaFaseManual({}, posicao_, nivel_);
    } else if (!texto.isEmpty()) {
        ui::progress().SetText(texto);
    }
    // the next row's text shows at once
    desdeOTexto_.invalidate();
    if (ui::progress().AbortRequested())
        throw db::EAbort();
}

void FaseRelatorio::Avanca(const QString& texto)
{
    ++posicao_;
    Move(texto);
}

void FaseRelatorio::Posiciona(int posicao, const QString& texto)
{
    posicao_ = std::max(posicao, 0);
    Move(texto);
}

void FaseRelatorio::Move(const QString& texto)
{
    // a text that changes at every row is painted a few times a second, and at the last row
    QString mostra;
    // With rows 10 ms apart, about one changing text in ten gets through. A text held back is not
    // stored in texto_, so that field keeps the last one accepted. With no total there is no known
    // last row, and only the clock decides.
    if (!texto.isEmpty() && texto != texto_ &&
        (!desdeOTexto_.isValid() || desdeOTexto_.elapsed() >= 100 || (total_ > 0 && posicao_ >= total_))) {
        texto_ = mostra = texto;
        desdeOTexto_.start();
    }
    if (TfmProgresso* w = JanelaDoModulo())
        w->PGAtualizaFaseManual(mostra, posicao_, nivel_);
    else if (!mostra.isEmpty())
        ui::progress().SetText(mostra);
    // Tested on each move, even when no text was painted, so a stop takes effect at the next row.
    if (ui::progress().AbortRequested())
        throw db::EAbort();
}

void AtualizaFaseRelatorio(const QString& texto, int total)
{
    if (FaseRelatorio* f = FaseRelatorio::Atual())
        f->Atualiza(texto, total);
}

void AvancaFaseRelatorio(const QString& texto)
{
    if (FaseRelatorio* f = FaseRelatorio::Atual())
        f->Avanca(texto);
}

void PosicionaFaseRelatorio(int posicao, const QString& texto)
{
    if (FaseRelatorio* f = FaseRelatorio::Atual())
        f->Posiciona(posicao, texto);
}
