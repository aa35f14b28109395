// Field formats and captions, and the helpers the windows share: clearing edits, the saved filter of a
// window and the focus after a child window.
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Edits.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTextEdit>
#include <QWidget>
#include <exception>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QVariant>
#include <QEventLoop>
#include <QLatin1String>
#include <optional>
#include <initializer_list>

namespace {

// Sets formats and captions on dataset fields, and walks a window's child widgets to clear, save
// or reload them. Both mask routines put column names in capitals and compare them with the lists
// below, and take the quantity decimals from a company parameter that falls back to a default.
// Saving and loading a filter share one function for the file path and one for the kind of
// control, so what was written under a control's name is read back by the same rules. A filter
// must be loaded after the window has its controls and its combos are filled.
const char* const formatoValor = "###,###,###,###,##0.00";

// Case-sensitive search for a fragment anywhere in the name, so callers pass the name through
// NomeMaiusculo first: "VALOR" also accepts VALORTOTAL.
bool NomeContem(const QString& nome, std::initializer_list<const char*> trechos)
{
    for (const char* t : trechos)
        if (nome.contains(QLatin1String(t)))
            return true;
    return false;
}

// The server gives field names in capitals: only a name with other letters is converted (converting each name
// of a wide row at every open cost more than the rest of the masks).
QString NomeMaiusculo(const QString& nome)
{
    // Capitals, digits and the underscore all lie below 'a', so QTDE_1 comes back as it is, while
    // the 't' of Qtde converts the whole name.
    for (const QChar c : nome)
        if (c.unicode() >= 'a')
            return nome.toUpper();
    return nome;
}

bool CampoReal(const db::Field& f) { return f.DataType == db::FieldType::ftFloat || f.DataType == db::FieldType::ftBCD; }

// "###,###,###,##0" with the given fixed decimals.
QString FormatoCasasFixas(int casas)
{
    // 2 gives "###,###,###,##0.00"; 0 leaves out the decimal point as well.
    return "###,###,###,##0" + (casas > 0 ? "." + QString(casas, '0') : QString());
}

// Number of decimals from a company parameter. Empty text, text that is not a number and values
// outside 0 to 10 all give padrao: with a default of 2, "4" gives 4 and "12" gives 2.
int ParametroCasas(const TdmGlobal& dm, const char* campo, int padrao)
{
    bool ok = false;
    const int n = dm.ParamEmpresa(campo).trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 10 ? n : padrao;
}

// Fragments, not whole names. QUNATIDADEPRODUTO contains neither QTDE nor QUANTIDADE, so it needs
// its own entry.
const std::initializer_list<const char*> colunasQuantidade{"ESTOQUE", "QTDE_PRODUCAO", "QUNATIDADEPRODUTO", "QTDE",
                                                           "QUANTIDADE"};
const std::initializer_list<const char*> colunasPreco{"PCO_MOEDA", "PCO_CUSTO", "PCO_", "PRECO", "VALOR"};
// Compared as whole names, unlike the two lists above: a new time column must be added here in
// full.
const QStringList colunasHora{"HORA_EMISSAO", "HORA", "HORA_SAIDA", "PMHORASAIDA", "PMHORAENTRADA", "PMDESTINOSAIDA",
                              "HORAMOVIMENTO"};

// The controls of the filter file, by kind.
enum class TipoFiltro { Nenhum, Data, Numero, Texto, Marca, Radio, Combo };

// The order of the tests matters: the date controls are line edits too, and would be saved as
// plain text if QLineEdit were tested before them.
TipoFiltro TipoControleFiltro(QWidget* w)
{
    if (dynamic_cast<ui::DateEdit*>(w) || dynamic_cast<ui::DBDateEdit*>(w))
        return TipoFiltro::Data;
    if (dynamic_cast<ui::NumberEdit*>(w))
        return TipoFiltro::Numero;
    if (qobject_cast<QLineEdit*>(w))
        return TipoFiltro::Texto;
    if (qobject_cast<QCheckBox*>(w))
        return TipoFiltro::Marca;
    if (dynamic_cast<ui::DBRadioGroup*>(w))
        return TipoFiltro::Radio;
    if (qobject_cast<QComboBox*>(w))
        return TipoFiltro::Combo;
    return TipoFiltro::Nenhum;
}

// The suffix lets one window keep several filters: fmX with suffix A gives fmXAFiltro.ini. Windows
// with the same object name and suffix share a file.
QString ArquivoFiltro(QWidget* janela, const QString& sufixo)
{
    return ArquivoPrograma(janela->objectName() + sufixo + "Filtro.ini");
}

// Expects a control of kind Data: one that is not a DateEdit is read as a QLineEdit without a
// check.
QDate DataDoTexto(QWidget* w)
{
    if (auto* d = dynamic_cast<ui::DateEdit*>(w))
        return d->Date();
    return TextoParaData(qobject_cast<QLineEdit*>(w)->text());
}

// The index is a position in findChildren order, which has to agree with the order ItemIndex
// counts in. An index out of range, such as -1 for no choice, leaves the group as it is.
void MarcaRadio(ui::DBRadioGroup* g, int indice)
{
    const QList<QRadioButton*> botoes = g->findChildren<QRadioButton*>();
    if (indice >= 0 && indice < botoes.size())
        botoes[indice]->setChecked(true);
}

} // namespace

// The index is the number of fixed decimals, and the '#' after them are optional digits: 2 gives
// "###,###,##0.00####". Outside 0 to 10 the general value mask is returned.
QString TdmGlobal::RetornaMascaraCasasDecimais(int casas)
{
    static const char* const mascaras[] = {
        "###,###,##0.######",     "###,###,##0.0#####",     "###,###,##0.00####",     "###,###,##0.000###",
        "###,###,##0.0000##",     "###,###,##0.00000#",     "###,###,##0.000000",     "###,###,##0.0000000###",
        "###,###,##0.00000000##", "###,###,##0.000000000#", "###,###,##0.0000000000"};
    if (casas < 0 || casas > 10)
        return QString::fromLatin1(formatoValor);
    return QString::fromLatin1(mascaras[casas]);
}

// Replaces formats already set on quantity, date and time columns, and on price columns when their
// parameter is above zero. Other real columns get the value mask only if they have none.
void TdmGlobal::SetaMascaraField(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.SetaMascaraField]");
    const QString quantidade = FormatoCasasFixas(ParametroCasas(*this, "UGDECIMALQTDE", 2));
    // The default 0 turns the price rule off: price columns are then treated like other real
    // numbers.
    const int casasPreco = ParametroCasas(*this, "UGDECIMALVALORPROD", 0);
    for (int i = 0; i < ds.FieldCount(); ++i) {
        db::Field& f = ds.Fields(i);
        const QString nome = NomeMaiusculo(f.FieldName);
        if (CampoReal(f)) {
            // Quantity is tested before price, so a name holding both fragments, such as
            // VALOR_QTDE, takes the quantity decimals.
            if (NomeContem(nome, colunasQuantidade)) {
                f.DisplayFormat = quantidade;
                f.EditFormat = quantidade;
            } else if (casasPreco > 0 && NomeContem(nome, colunasPreco)) {
                f.DisplayFormat = FormatoCasasFixas(casasPreco);
                f.EditFormat = f.DisplayFormat;
            } else if (f.DisplayFormat.isEmpty()) {
                f.DisplayFormat = QString::fromLatin1(formatoValor);
            }
        } else if (f.DataType == db::FieldType::ftDateTime) {
            // A date and time column outside this list and other than HPDATA keeps the format it
            // had.
            if (colunasHora.contains(nome))
                f.DisplayFormat = "hh:nn";
            else if (nome == "HPDATA")
                f.DisplayFormat = "dd/mm/yy hh:nn";
        } else if (f.DataType == db::FieldType::ftDate) {
            f.DisplayFormat = "dd/mm/yy";
        } else if (f.DataType == db::FieldType::ftTime) {
            f.DisplayFormat = "hh:nn";
        }
    }
}

// Fills in missing display formats without replacing one already set, and leaves EditFormat alone.
// The price parameter is not read here, so price columns get the two-decimal value mask.
void TdmGlobal::SetaMascaraFieldSemDisplay(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.SetaMascaraFieldSemDisplay]");
    const QString quantidade = FormatoCasasFixas(ParametroCasas(*this, "UGDECIMALQTDE", 2));
    for (int i = 0; i < ds.FieldCount(); ++i) {
        db::Field& f = ds.Fields(i);
        // only numbers and times take a format: a text field's name is never looked at
        if (!f.DisplayFormat.isEmpty() || !(CampoReal(f) || f.IsDateTime()))
            continue;
        const QString nome = NomeMaiusculo(f.FieldName);
        if (CampoReal(f))
            f.DisplayFormat = NomeContem(nome, {"QTDE", "QUANTIDADE", "QUNATIDADEPRODUTO", "QUANTIDADE_RECEBIDA",
                                                "ESTOQUE"})
                                  ? quantidade
                                  : QString::fromLatin1(formatoValor);
        else if (f.IsDateTime() && (nome == "PMHORASAIDA" || nome == "PMHORAENTRADA" || nome == "PMDESTINOSAIDA"))
            f.DisplayFormat = "hh:nn";
    }
}

// Copies captions between datasets by matching Origin, whatever its case. Fields of destino that
// already have a label, or have no Origin, are left alone.
void TdmGlobal::SetaDisplayLabel(db::DataSet& origem, db::DataSet& destino)
{
    for (int i = 0; i < destino.FieldCount(); ++i) {
        db::Field& f = destino.Fields(i);
        if (!f.DisplayLabel.isEmpty() || f.Origin.isEmpty())
            continue;
        for (int j = 0; j < origem.FieldCount(); ++j) {
            const db::Field& o = origem.Fields(j);
            // A match with an empty label does not end the search: a later field of the same
            // Origin may still supply the caption.
            if (o.Origin.compare(f.Origin, Qt::CaseInsensitive) == 0 && !o.DisplayLabel.isEmpty()) {
                f.DisplayLabel = o.DisplayLabel;
                break;
            }
        }
    }
}

// "DATA EMISSAO" becomes "Data emissao". The result is stored as DisplayLabel, so a later
// SetaDisplayLabel skips these fields; call that one first if both are needed.
void TdmGlobal::SetaDisplayLabelMinusculo(db::DataSet& ds)
{
    for (int i = 0; i < ds.FieldCount(); ++i) {
        db::Field& f = ds.Fields(i);
        const QString c = f.Caption().toLower();
        f.DisplayLabel = c.isEmpty() ? c : c.left(1).toUpper() + c.mid(1);
    }
}

// Items follow field order with nothing skipped, so a combo index is also the index for ds.Fields.
void TdmGlobal::CarregaCamposTabelaManterOrdem(db::DataSet& ds, QComboBox* combo)
{
    if (!combo)
        return;
    combo->clear();
    for (int i = 0; i < ds.FieldCount(); ++i)
        combo->addItem(ds.Fields(i).Caption());
}

void TdmGlobal::LimpaEdit(QWidget* janela, bool todos)
{
    if (!janela)
        return;
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (auto* n = dynamic_cast<ui::NumberEdit*>(w)) {
            if (todos)
                n->SetValue(std::nullopt);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (qobject_cast<QComboBox*>(e->parentWidget()))
                continue;                      // a combo's own line edit belongs to the combo
            auto* m = dynamic_cast<ui::MaskEdit*>(e);
            const bool simples = !m || (!m->IsMasked() && !dynamic_cast<ui::DBEdit*>(e));
            if (todos || simples)
                e->clear();
        } else if (todos) {
            if (auto* p = qobject_cast<QPlainTextEdit*>(w))
                p->clear();
            else if (auto* t = qobject_cast<QTextEdit*>(w))
                t->clear();
        }
    }
}

// Writes one group per control, named after its object name, so names must be unique within the
// window. Does nothing while bNaoGravarArquivo is set.
void TdmGlobal::SalvarFiltroJanela(QWidget* janela, const QString& sufixo)
{
    if (!janela || bNaoGravarArquivo)
        return;
    const QString arquivo = ArquivoFiltro(janela, sufixo);
    try {
        // Starting from no file keeps groups of controls that have since left the window from
        // staying in it.
        QFile::remove(arquivo);
        QSettings s(arquivo, QSettings::IniFormat);
        for (QWidget* w : janela->findChildren<QWidget*>()) {
            const TipoFiltro tipo = TipoControleFiltro(w);
            // An unnamed control could not be found again on loading, and a combo's inner line
            // edit is covered by the combo's index.
            if (tipo == TipoFiltro::Nenhum || w->objectName().isEmpty() || qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            s.beginGroup(w->objectName());
            switch (tipo) {
            case TipoFiltro::Data: {
                const QDate d = DataDoTexto(w);
                s.setValue("Texto", qobject_cast<QLineEdit*>(w)->text());
                // Dates are kept as a distance from today, so the filter moves with the calendar:
                // the 7th saved on the 10th is -3, and loaded on the 20th gives the 17th. Without
                // a valid date there is no Dias, and loading blanks the control.
                if (d.isValid())
                    s.setValue("Dias", QDate::currentDate().daysTo(d));
                break;
            }
            case TipoFiltro::Numero: {
                const auto v = dynamic_cast<ui::NumberEdit*>(w)->Value();
                // Fifteen significant digits keep 0.1 as "0.1" without binary noise; empty text
                // stands for no value, distinct from "0".
                s.setValue("Valor", v ? QString::number(*v, 'g', 15) : QString());
                break;
            }
            case TipoFiltro::Texto: s.setValue("Texto", qobject_cast<QLineEdit*>(w)->text()); break;
            case TipoFiltro::Marca: s.setValue("Marcado", qobject_cast<QCheckBox*>(w)->isChecked()); break;
            case TipoFiltro::Radio: s.setValue("Indice", dynamic_cast<ui::DBRadioGroup*>(w)->ItemIndex()); break;
            case TipoFiltro::Combo: s.setValue("Indice", qobject_cast<QComboBox*>(w)->currentIndex()); break;
            case TipoFiltro::Nenhum: break;
            }
            s.endGroup();
        }
        // QSettings may write late: the file has to be on disk before its permissions can be
        // narrowed to the owner.
        s.sync();
        QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("SalvarFiltroJanela", e, arquivo);
    }
}

// Without a saved file the controls keep their current values. bNaoGravarArquivo stops saving, not
// loading.
void TdmGlobal::CarregarFiltroJanela(QWidget* janela, const QString& sufixo)
{
    if (!janela)
        return;
    const QString arquivo = ArquivoFiltro(janela, sufixo);
    if (!QFile::exists(arquivo))
        return;
    QSettings s(arquivo, QSettings::IniFormat);
    for (const QString& nome : s.childGroups()) {
        auto* w = janela->findChild<QWidget*>(nome);
        if (!w)
            continue;
        s.beginGroup(nome);
        // a line that does not fit its control is skipped
        try {
            // The kind comes from the control as it is now, not from the file. A missing Marcado
            // therefore unchecks a box, and a missing Texto empties an edit.
            switch (TipoControleFiltro(w)) {
            case TipoFiltro::Data: {
                bool ok = false;
                const qint64 dias = s.value("Dias").toLongLong(&ok);
                const QString texto = ok ? QDate::currentDate().addDays(dias).toString("dd/MM/yy") : QString();
                if (auto* d = dynamic_cast<ui::DateEdit*>(w))
                    d->SetDate(ok ? QDate::currentDate().addDays(dias) : QDate());
                else
                    qobject_cast<QLineEdit*>(w)->setText(texto);
                break;
            }
            case TipoFiltro::Numero: {
                const std::optional<double> v = TextoParaNumero(s.value("Valor").toString());
                dynamic_cast<ui::NumberEdit*>(w)->SetValue(v);
                break;
            }
            case TipoFiltro::Texto: qobject_cast<QLineEdit*>(w)->setText(s.value("Texto").toString()); break;
            case TipoFiltro::Marca: qobject_cast<QCheckBox*>(w)->setChecked(s.value("Marcado").toBool()); break;
            case TipoFiltro::Radio: {
                bool ok = false;
                const int i = s.value("Indice").toInt(&ok);
                if (ok)
                    MarcaRadio(dynamic_cast<ui::DBRadioGroup*>(w), i);
                break;
            }
            case TipoFiltro::Combo: {
                bool ok = false;
                const int i = s.value("Indice").toInt(&ok);
                auto* c = qobject_cast<QComboBox*>(w);
                // -1 restores "nothing selected". An index past the end of a list that is now
                // shorter is ignored, leaving the current choice.
                if (ok && i >= -1 && i < c->count())
                    c->setCurrentIndex(i);
                break;
            }
            case TipoFiltro::Nenhum: break;
            }
        } catch (const db::EAbort&) {
        } catch (const std::exception& e) {
            Log("[TdmGlobal.CarregarFiltroJanela]", nome + ": " + QString::fromUtf8(e.what()));
        }
        // Reached after an exception too; otherwise the next group would be opened inside this
        // one.
        s.endGroup();
    }
}

// Waits until janela is hidden or stops being the active window. Other events of the program are
// handled meanwhile, so the caller's state may have changed on return.
void TdmGlobal::AguardaJanelaRetornaFoco(QWidget* janela, QWidget* retornarFoco)
{
    while (janela && janela->isVisible() && QApplication::activeWindow() == janela)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
    QWidget* ativa = QApplication::activeWindow();
    // Focus goes back only when the main window became active; if another window, or none of the
    // program, is active, it is not moved.
    if (retornarFoco && ativa && ativa->objectName() == "fmPrincipal")
        retornarFoco->setFocus();
}
