// The check engine of the bank settings: marking, the four field checks, the rows' evaluator, the frame of a
// page check and the dispatcher that picks the record's checks.
#include "treasury/uBancoInterno.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/ui/DBControls.h"
#include <QApplication>
#include <QLocale>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QVariant>
#include <limits>
#include <typeinfo>

namespace banco {

namespace {

// Runs the rules of a bank against a record and leaves the outcome on the form, as red controls
// and as lines in an error list. ValidaBanco picks checks by the record's model and layout,
// ValidaCheck finds one by name, and ExecutaCheck frames it: it sets the page, clears the old
// marks and hands the rules to Avaliacao. A rule ends in a field check, a list test or a function
// of its own, and failures go through MarcaFundoVermelho. The shared state is TagPaginaValidada,
// which selects both the controls and the list, so it must be set before anything is marked or
// reset.
int bcoTag(const QObject* o) { return o->property("tag").toInt(); }

// Only the plain data-aware edit and combo take part, as the checks were written for them.
bool bcoMarcavel(const QWidget* w)
{
    // typeid compares the exact dynamic type, so a control of a class derived from either one is
    // left out, which a qobject_cast would let in.
    return typeid(*w) == typeid(ui::DBEdit) || typeid(*w) == typeid(ui::DBComboBox);
}

// A null colour means reset: the palette is always rebuilt from the application's, so any colours
// set on the control by other code are lost in both cases.
void bcoPinta(QWidget* w, const QColor* cor)
{
    QPalette p = QApplication::palette(w);
    if (cor) {
        p.setColor(QPalette::Base, *cor);
        // Some styles draw a combo's background with the Button role, so Base alone would not show
        // on it.
        p.setColor(QPalette::Button, *cor);
    }
    w->setPalette(p);
}

void bcoAcrescenta(QPlainTextEdit* lista, const QString& linha)
{
    // each line ends with a line break, so that empty lines are kept as lines
    QString texto = lista->toPlainText();
    // A text set by bcoTextoCnab has no final break, and the next line would run into it: "X" plus
    // "M" becomes "X\nM\n".
    if (!texto.isEmpty() && !texto.endsWith('\n'))
        texto += '\n';
    lista->setPlainText(texto + linha + '\n');
}

// Chooses the wording of a message only; the length compared in ValidaTamanho is still the
// caller's n.
bool bcoCaixaSIGCBCedente(const db::DataSet& ds, const QString& coluna)
{
    return coluna == "BCCODCEDENTE" && EhModeloENumero(ds, Banco::CaixaSIGCB);
}

} // namespace

QColor CorMarca() { return QColor(255, 85, 85); }

// Looks through all descendants for the plain text edit tagged 100 (slip page) or 101 (remittance
// page). A null form gives nullptr, so callers test the result and need no separate test of the
// form.
QPlainTextEdit* ListaErros(QWidget* form, int tagPagina)
{
    if (!form)
        return nullptr;
    for (QPlainTextEdit* m : form->findChildren<QPlainTextEdit*>())
        if (typeid(*m) == typeid(QPlainTextEdit) && bcoTag(m) == tagPagina + DistanciaTagErros)
            return m;
    return nullptr;
}

QStringList LinhasErro(const QPlainTextEdit* lista)
{
    if (!lista)
        return {};
    QStringList l = lista->toPlainText().split('\n');
    // Drops the empty piece that split leaves after the last break: "a\n\n" splits into "a", ""
    // and "", and gives "a" and "". An empty list splits into one empty piece and so gives no
    // lines.
    if (!l.isEmpty() && l.back().isEmpty())
        l.removeLast();
    return l;
}

// A reset ignores the column and the message. A mark paints each control of the page bound to the
// column, as several may show the same field, and is still painted when the page has no error
// list.
void MarcaFundoVermelho(AlvoValidacao& a, const QString& coluna, const QString& mensagem, bool reset)
{
    if (!a.form) {
        MostraAviso(mensagem, true);
        return;
    }
    const QColor marca = CorMarca();
    for (QWidget* w : a.form->findChildren<QWidget*>()) {
        // A control without the "tag" property reads as tag 0, so a page of 0 would match the
        // untagged controls of the form.
        if (!bcoMarcavel(w) || bcoTag(w) != a.TagPaginaValidada)
            continue;
        if (reset)
            bcoPinta(w, nullptr);
        else if (w->property("dataField").toString().compare(coluna, Qt::CaseInsensitive) == 0)
            bcoPinta(w, &marca);
    }
    QPlainTextEdit* lista = ListaErros(a.form, a.TagPaginaValidada);
    if (!lista)
        return;
    if (reset) {
        lista->clear();
    } else if (!mensagem.isEmpty()) {
        bcoAcrescenta(lista, mensagem);
        bcoAcrescenta(lista, {});
    }
}

bool ValidaVazio(const db::DataSet& ds, AlvoValidacao& a, const QString& mensagem, const QString& coluna)
{
    // A text of blanks only counts as empty. The message is listed as it comes, while the other
    // field checks build a sentence around a label.
    if (!Texto(ds, coluna).trimmed().isEmpty())
        return true;
    MarcaFundoVermelho(a, coluna, mensagem, false);
    return false;
}

bool ValidaTamanho(const db::DataSet& ds, AlvoValidacao& a, bool noMaximo, const QString& rotulo,
                   const QString& coluna, int n)
{
    // Counts characters, not digits, and trims nothing, so blanks and signs in the text count too.
    // With n = 5, "123" passes as a maximum and fails as an exact length.
    const int tamanho = Texto(ds, coluna).size();
    if (noMaximo) {
        if (tamanho <= n)
            return true;
        MarcaFundoVermelho(a, coluna, rotulo + " deve ser composto por no máximo " + QString::number(n) + " dígitos.",
                           false);
        return false;
    }
    if (tamanho == n)
        return true;
    MarcaFundoVermelho(a, coluna,
                       bcoCaixaSIGCBCedente(ds, coluna)
                           ? rotulo + " deve ser composto por 7 dígitos, sendo o último o Dígito Verificador."
                           : rotulo + " deve ser composto por " + QString::number(n) + " dígitos.",
                       false);
    return false;
}

bool ValidaInteiro(const db::DataSet& ds, AlvoValidacao& a, const QString& rotulo, const QString& coluna, int n)
{
    // The length and the number are tested independently, so one field can list two messages:
    // "12a" with n = 5 fails both. An n of 0 or less skips the length.
    bool r = true;
    if (n > 0)
        r = ValidaTamanho(ds, a, false, rotulo, coluna, n);
    // The pattern is needed besides the conversion, because toLongLong accepts blanks around the
    // number.
    static const QRegularExpression inteiro("^[+-]?[0-9]+$");
    const QString t = Texto(ds, coluna);
    bool ok = inteiro.match(t).hasMatch();
    // Digits alone are not enough: a value outside 64 bits, such as one of 20 nines, matches the
    // pattern and fails here.
    if (ok)
        t.toLongLong(&ok);
    if (!ok) {
        MarcaFundoVermelho(a, coluna, rotulo + " deve ser um número válido.", false);
        r = false;
    }
    return r;
}

bool ValidaReal(const db::DataSet& ds, AlvoValidacao& a, const QString& rotulo, const QString& coluna, int n)
{
    // read the pt-BR way whatever the process locale: the comma is the decimal separator, no grouping
    QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    pt.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    // "1234,5" is accepted; "1.234,5" and "12.5" are not, since the point is the grouping sign in
    // this locale.
    pt.toDouble(Texto(ds, coluna), &ok);
    if (!ok) {
        MarcaFundoVermelho(a, coluna,
                           bcoCaixaSIGCBCedente(ds, coluna) ? rotulo + " deve ser composto por 7 dígitos, sendo o último seu DV."
                                                            : rotulo + " deve ser um valor válido.",
                           false);
        return false;
    }
    // The length is tested only once the number is valid, so this check lists one message at most,
    // unlike ValidaInteiro.
    return n <= 0 || ValidaTamanho(ds, a, false, rotulo, coluna, n);
}

// ---------------------------------------------------------------- rows
bool Clausula::Vale(const db::DataSet& ds) const
{
    QString t = Texto(ds, coluna);
    if (aparado)
        t = t.trimmed();
    switch (op) {
    case Sempre: return true;
    // The text tests compare the whole string, so "1" does not match "01"; the value tests below
    // compare numbers.
    case Em: return valores.contains(t);
    case ForaDe: return !valores.contains(t);
    case Preenchido: return !t.isEmpty();
    // The value tests trim whatever `aparado` says and read an unreadable text as 0, so a blank
    // field satisfies ValorIgual with n = 0.
    case ValorMaior: return InteiroOu(t.trimmed(), 0) > n;
    case ValorNaoMaior: return InteiroOu(t.trimmed(), 0) <= n;
    case ValorIgual: return InteiroOu(t.trimmed(), 0) == n;
    }
    return false;
}

bool Condicao::Vale(const db::DataSet& ds) const
{
    // A second clause of Sempre stands for "no alternative". Without that test it would be true
    // for every record and the first clause would lose its effect.
    return a.Vale(ds) || (ouSenao.op != Clausula::Sempre && ouSenao.Vale(ds));
}

namespace {

// The codes of a rule must be written in the form its comparison produces. Prefixo with n = 2
// looks up "01" for "0123", DoisDigitos looks up "07" for "7", and Valor looks up "7" for "007".
bool bcoNaLista(const QString& texto, const Regra& r)
{
    switch (r.comparacao) {
    case Regra::Texto: return r.codigos.contains(texto);
    case Regra::Prefixo: return r.codigos.contains(texto.left(r.n));
    case Regra::DoisDigitos: {
        // The smallest 64-bit value marks a text that is no integer; such a text is looked up as
        // it stands here, and is never in the list for Valor.
        const qint64 v = InteiroOu(texto.trimmed(), std::numeric_limits<qint64>::min());
        return r.codigos.contains(v == std::numeric_limits<qint64>::min() ? texto
                                                                          : QString("%1").arg(v, 2, 10, QChar('0')));
    }
    case Regra::Valor: {
        const qint64 v = InteiroOu(texto.trimmed(), std::numeric_limits<qint64>::min());
        return v != std::numeric_limits<qint64>::min() && r.codigos.contains(QString::number(v));
    }
    }
    return false;
}

} // namespace

// Returns false when the rule failed, after its field was marked. `texto` is a whole message for
// Req and Lista, but a label for Int, Num, Len and Max.
bool Avaliacao::Executa(const Regra& r)
{
    switch (r.tipo) {
    case Regra::Req: return ValidaVazio(ds, alvo, r.texto, r.coluna);
    case Regra::Int: return ValidaInteiro(ds, alvo, r.texto, r.coluna, r.n);
    case Regra::Num: return ValidaReal(ds, alvo, r.texto, r.coluna, r.n);
    case Regra::Len: return ValidaTamanho(ds, alvo, false, r.texto, r.coluna, r.n);
    case Regra::Max: return ValidaTamanho(ds, alvo, true, r.texto, r.coluna, r.n);
    case Regra::Lista:
        if (bcoNaLista(Texto(r.coluna), r))
            return true;
        Marca(r.coluna, r.texto);
        return false;
    // Stages run from empty to integer to list and stop at the first failure, so the field gets
    // one message. Without a `texto` the empty stage is skipped, and an empty field fails as an
    // integer.
    case Regra::Estagios: {
        if (!r.texto.isEmpty() && !ValidaVazio(ds, alvo, r.texto, r.coluna))
            return false;
        if (!ValidaInteiro(ds, alvo, r.rotuloInteiro, r.coluna, 0))
            return false;
        // A copy turned into a Lista rule reuses the marking above; the changed type ends the
        // recursion after one level.
        Regra lista = r;
        lista.tipo = Regra::Lista;
        lista.comparacao = Regra::Valor;
        lista.texto = r.mensagemLista;
        return Executa(lista);
    }
    case Regra::Nomeada:
        // The function gets the evaluator and does its own marking. The result is true whatever it
        // finds, so `interrompe` has no effect on a named rule.
        r.funcao(*this);
        return true;
    }
    return true;
}

// Failures accumulate: the run goes on after a failed rule unless that rule has `interrompe`. A
// rule whose condition does not hold is passed over and cannot stop the run.
void Avaliacao::Executa(const Regras& regras)
{
    for (const Regra& r : regras) {
        if (!r.se.Vale(ds))
            continue;
        if (!Executa(r) && r.interrompe)
            return;
    }
}

void ExecutaCheck(const CheckBanco& c, const db::DataSet& ds, AlvoValidacao& a)
{
    // Must come before the reset, which clears the page named by this tag.
    a.TagPaginaValidada = c.tag;
    MarcaFundoVermelho(a, {}, {}, true);
    if (QPlainTextEdit* lista = ListaErros(a.form, c.tag)) {
        bcoAcrescenta(lista, {});
        bcoAcrescenta(lista, {});
    }
    Avaliacao av(ds, a);
    av.Executa(c.regras);
    QPlainTextEdit* lista = ListaErros(a.form, c.tag);
    // The trim keeps the two empty lines put at the top from counting as messages. A missing
    // visibility callback counts as "not shown", and without selecionaPagina the page stays as it
    // is.
    if (c.selecionaPagina && lista && !lista->toPlainText().trimmed().isEmpty() &&
        !(a.paginaConfigVisivel && a.paginaConfigVisivel()) && a.selecionaPagina)
        a.selecionaPagina(c.tag);
}

// A name that CheckDe does not find does nothing, without a message, so the names in the tables
// below must match exactly.
void ValidaCheck(const QString& nome, const db::DataSet& ds, AlvoValidacao& a)
{
    if (const CheckBanco* c = CheckDe(nome))
        ExecutaCheck(*c, ds, a);
}

QStringList NomesChecks()
{
    QStringList r;
    for (const CheckBanco& c : ChecksBanco())
        r << QString::fromLatin1(c.nome);
    return r;
}

// ---------------------------------------------------------------- the dispatcher
namespace {

constexpr const char* bcoSemValidacao = "Não há validação para este Layout.";

struct bcoSlip {
    Banco banco;
    const char* check;
};

// the first matching slip model decides
const bcoSlip bcoChecksBoleto[] = {
    {Banco::Santander, "ValidaBoletoSantander"}, {Banco::CaixaSICOB, "ValidaBoletoCaixa"},
    {Banco::CaixaSIGCB, "ValidaBoletoCaixaSIGCB"}, {Banco::BB, "ValidaBoletoBB"},
    {Banco::Banrisul, "ValidaBoletoBanrisul"}, {Banco::HSBC, "ValidaBoletoHSBC"}, {Banco::Itau, "ValidaBoletoItau"},
    {Banco::Sicredi, "ValidaBoletoSicredi"}, {Banco::Unicred, "ValidaBoletoUnicredi"},
    {Banco::Sicoob, "ValidaBoletoSicoob"}, {Banco::Bradesco, "ValidaBoletoBradesco"},
};

// A remittance row: the bank (model and number), then the check of each layout; "" for no check, where
// `semValidacao` says whether the CNAB list then reads that there is none.
struct bcoRemessa {
    Banco banco;
    // Whether the layout code is trimmed before it is compared: " 1" selects layout1 only when
    // this is true.
    bool aparado;
    const char* layout0;
    const char* layout1;
    const char* layout2;
    bool semValidacao;
};

// The first row of the record's bank decides and ends the search. Layout 1 of BB never reaches its
// empty entry, since ValidaBanco sends it to bcoRemessaBB400 first.
const bcoRemessa bcoChecksRemessa[] = {
    {Banco::Santander, true, "ValidaCNABSantander240", "ValidaCNABSantander400", "", true},
    {Banco::CaixaSIGCB, true, "ValidaCNABCaixaSIGCB240", "ValidaCNABCaixaSIGCB400", "", true},
    {Banco::CaixaSICOB, false, "ValidaCNABCaixaSICOB240", "ValidaCNABCaixaSICOB400", "", false},
    {Banco::BB, true, "ValidaCNABBB240", "", "", true},
    {Banco::Banrisul, true, "ValidaCNABBANRISUL240", "ValidaCNABBanrisul400", "", false},
    {Banco::Bradesco, true, "ValidaCNABBradesco240", "ValidaCNABBradesco400", "", true},
    {Banco::HSBC, true, "ValidaCNABHSBC240", "ValidaCNABHSBC400", "", false},
    {Banco::Sicredi, true, "", "ValidaCNABSicredi400", "", false},
    {Banco::Unicred, true, "ValidaCNABUnicred240", "", "", false},
    {Banco::Itau, true, "", "ValidaCNABItau400", "ValidaCNABItau400", false},
    {Banco::Sicoob, false, "ValidaCNABSicoob240", "", "", false},
    {Banco::CECRED, true, "ValidaCNABCECRED240", "", "", true},
};

// Replaces the whole remittance list and paints nothing, unlike MarcaFundoVermelho, which appends.
void bcoTextoCnab(AlvoValidacao& a, const QString& texto)
{
    if (QPlainTextEdit* l = ListaErros(a.form, TagConfigCnab))
        l->setPlainText(texto);
}

// The Santander row tests the model and any of its numbers; the others the model and the number.
bool bcoBancoDaRemessa(const db::DataSet& ds, Banco b) { return EhModeloENumero(ds, b); }

void bcoRemessaBB400(const db::DataSet& ds, AlvoValidacao& a)
{
    // The range is tested on the value, not on the length: "0001234" is 1234 and takes the
    // six-position check, "1234567" the seven-position one. Blank, zero, unreadable or larger
    // values fall to the message.
    const qint64 convenio = InteiroOu(Texto(ds, "CONTA_CNAB"), -1);
    if (convenio >= 1 && convenio <= 999999)
        ValidaCheck("ValidaCNABBB400Pos6", ds, a);
    else if (convenio >= 1000000 && convenio <= 9999999)
        ValidaCheck("ValidaCNABBB400Pos7", ds, a);
    else {
        const QString m = "Banco do Brasil necessita ser configurado o convênio.";
        bcoTextoCnab(a, m);
        MarcaFundoVermelho(a, "CONTA_CNAB", m, false);
    }
}

} // namespace

void ValidaBanco(const db::DataSet& ds, AlvoValidacao& a)
{
    TraceScope t("[TfmBanco.ValidaBanco]");
    // "A" runs the slip part, "V" the slip and the remittance parts; any other value, or no
    // dmGlobal, runs nothing.
    const QString opcao = dmGlobal ? dmGlobal->ParamEmpresa("UGBOLETODIFERENTE") : QString();
    if (opcao == "A" || opcao == "V") {
        for (const bcoSlip& s : bcoChecksBoleto)
            if (EhModelo(ds, s.banco)) {
                ValidaCheck(s.check, ds, a);
                break;
            }
        // before any check the filled checks go to the slip page, never to untagged controls
        if (a.TagPaginaValidada == 0)
            a.TagPaginaValidada = TagConfigBoleto;
        // These come after the slip check because ExecutaCheck clears the page's marks and list,
        // and would erase them.
        ValidaVazio(ds, a, "Número do Banco", "BCNUMERO");
        ValidaVazio(ds, a, "Conta Corrente", "NUMERO_CONTA_CORRENTE");
        ValidaVazio(ds, a, "Agência", "COD_AGENCIA");
    }
    if (opcao != "V")
        return;
    for (const bcoRemessa& r : bcoChecksRemessa) {
        if (!bcoBancoDaRemessa(ds, r.banco))
            continue;
        const QString layout = r.aparado ? Layout(ds).trimmed() : Layout(ds);
        if (r.banco == Banco::BB && layout == "1") {
            bcoRemessaBB400(ds, a);
            return;
        }
        // A layout other than 0, 1 or 2 is handled like an empty entry of the row.
        const char* check = layout == "0" ? r.layout0 : layout == "1" ? r.layout1 : layout == "2" ? r.layout2 : "";
        if (*check)
            ValidaCheck(check, ds, a);
        else if (r.semValidacao)
            bcoTextoCnab(a, bcoSemValidacao);
        return;
    }
    // Reached when no row matches the record's bank.
    bcoTextoCnab(a, bcoSemValidacao);
}

} // namespace banco
