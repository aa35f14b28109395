// Dataset verbs, field rules, document numbers and the rounding of money, in one place.
#include "core/uDataMod.h"
#include "core/uNumeracao.h"
#include "core/uContextoNS.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include <QApplication>
#include <QCursor>
#include <charconv>
#include <cstdio>
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include "core/uSessao.h"
#include <optional>
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <vector>
#include <QStringList>
#include <QStringLiteral>
#include <QTime>

// ---------------------------------------------------------------- rounding
namespace {

// The value's 15 significant digits as an integer and the power of ten of its last digit,
// as the text forms of the numbers ("0.00") see it.
bool Decimal15(double v, qint64& mantissa, int& expoente)
{
    if (!std::isfinite(v) || v == 0)
        return false;
    // the digits printf's "%.14e" gives (to_chars writes the same, without the C library's stream work: money
    // is rounded once per item of a calculation)
    char buf[64];
    const auto [fim, erro] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    if (erro != std::errc())
        return false;
    const char* p = buf;
    const bool negativo = *p == '-';
    if (negativo)
        ++p;
    qint64 m = 0;
    for (; p < fim && *p != 'e'; ++p)
        if (*p != '.')
            m = m * 10 + (*p - '0');
    int sinal = 1, e = 0;
    if (p < fim)
        ++p;
    if (p < fim && (*p == '-' || *p == '+'))
        sinal = *p++ == '-' ? -1 : 1;
    for (; p < fim; ++p)
        e = e * 10 + (*p - '0');
    mantissa = negativo ? -m : m;
    expoente = sinal * e - 14;
    return true;
}

qint64 Potencia10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The value in units of 10^-casas, rounded half away from zero (or half to even).
qint64 Unidades(double v, int casas, bool meioParaPar)
{
    qint64 m = 0;
    int e = 0;
    if (!Decimal15(v, m, e))
        return 0;
    const int desloca = e + casas;
    if (desloca >= 0)
        return desloca > 18 ? m : m * Potencia10(desloca);
    if (desloca < -16)
        return 0;
    const bool negativo = m < 0;
    const qint64 a = negativo ? -m : m;
    const qint64 divisor = Potencia10(-desloca);
    qint64 q = a / divisor;
    const qint64 resto = a % divisor;
    if (resto * 2 > divisor || (resto * 2 == divisor && (!meioParaPar || (q % 2) == 1)))
        ++q;
    return negativo ? -q : q;
}

double DeUnidades(qint64 u, int casas) { return double(u) / double(Potencia10(casas)); }

} // namespace

double ArredondaCasas(double valor, int casas)
{
    if (!std::isfinite(valor))
        return valor;
    return DeUnidades(Unidades(valor, casas, false), casas);
}

double Trunc2Casas(double v) { return ArredondaCasas(v, 2); }
double Trunc3Casas(double v) { return ArredondaCasas(v, 3); }
double Trunc4Casas(double v) { return ArredondaCasas(v, 4); }

double Corta2Casas(double v)
{
    // "0.000" and the last digit dropped
    return DeUnidades(Unidades(v, 3, false) / 10, 2);
}

double Arredonda2Monetario(double v)
{
    // the four-decimal money type rounds halves to even; its "0.00" text form then half away from zero
    const qint64 u4 = Unidades(v, 4, true);
    return ArredondaCasas(DeUnidades(u4, 4), 2);
}

double Arredonda4Monetario(double v) { return DeUnidades(Unidades(v, 4, true), 4); }

// ---------------------------------------------------------------- texts and codes
QString TiraPontos(const QString& s)
{
    QString r = s;
    return r.remove('.');
}

QString TiraPontoBarra(const QString& s)
{
    QString r = s;
    return r.remove('.').remove('/').remove('-');
}

QString DigitoVerificadoEAN13(const QString& doze)
{
    int soma = 0, peso = 3;
    for (int i = int(doze.size()) - 1; i >= 0; --i) {
        if (!doze[i].isDigit())
            return {};
        soma += doze[i].digitValue() * peso;
        peso = peso == 3 ? 1 : 3;
    }
    return QString::number((10 - soma % 10) % 10);
}

int RetornaColuna(const QString& campo, const QStringList& colunasDaGrade)
{
    for (int i = 0; i < colunasDaGrade.size(); ++i)
        if (colunasDaGrade[i].compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

namespace {

QString SoDigitosMascara(QString s)
{
    return s.remove('.').remove('/').remove('-').remove(' ').remove('_');
}

int DigitoModulo11(const QString& digitos, const QList<int>& pesos)
{
    int soma = 0;
    for (int i = 0; i < pesos.size(); ++i)
        soma += digitos[i].digitValue() * pesos[i];
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

bool SoDigitos(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

bool TdmGlobal::VerCgc(const QString& cnpj)
{
    const QString d = SoDigitosMascara(cnpj);
    if (d.isEmpty())
        return true;
    if (!SoDigitos(d)) {
        ::MostraAviso(QStringLiteral("Valor informado no CNPJ não é válido !"));
        return false;
    }
    bool ok = d.size() == 14;
    if (ok) {
        ok = DigitoModulo11(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) == d[12].digitValue() &&
             DigitoModulo11(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) == d[13].digitValue();
    }
    if (!ok)
        ::MostraAviso(QStringLiteral("CNPJ Inválido !"));
    return ok;
}

bool TdmGlobal::VerCpf(const QString& cpf)
{
    const QString d = SoDigitosMascara(cpf);
    if (d.isEmpty())
        return true;
    if (!SoDigitos(d)) {
        ::MostraAviso(QStringLiteral("Valor informado no CPF não é válido!"));
        return false;
    }
    bool ok = d.size() == 11;
    if (ok)
        ok = DigitoModulo11(d, {10, 9, 8, 7, 6, 5, 4, 3, 2}) == d[9].digitValue() &&
             DigitoModulo11(d, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}) == d[10].digitValue();
    if (!ok)
        ::MostraAviso(QStringLiteral("CPF. Inválido !"));
    return ok;
}

QString TdmGlobal::FormatarCPFCNPJ(const QString& texto, bool cpf)
{
    QString d = texto;
    d.remove('-').remove('.').remove('/');
    if (cpf) {
        d = d.left(11);
        return d.mid(0, 3) + "." + d.mid(3, 3) + "." + d.mid(6, 3) + "-" + d.mid(9, 2);
    }
    d = d.left(14);
    return d.mid(0, 2) + "." + d.mid(2, 3) + "." + d.mid(5, 3) + "/" + d.mid(8, 4) + "-" + d.mid(12, 2);
}

// ---------------------------------------------------------------- dataset verbs
void TdmGlobal::InserirRegistro(db::DataSet& ds)
{
    if (ds.Active())
        ds.Append();
}

void TdmGlobal::SalvarAlteracoes(db::DataSet& ds)
{
    if (!ds.Active() || (ds.State() != db::DataSetState::dsEdit && ds.State() != db::DataSetState::dsInsert))
        return;
    try {
        ds.Post();
        ConfirmaRetendo();
    } catch (const db::EAbort&) {
        throw;   // the dataset's own check has shown its message
    } catch (const std::exception& e) {
        if (OperacaoAbortada(e))
            throw db::EAbort();
        TratarExcecaoBanco("SalvarAlteracoes", e);
        ::MostraErro(QStringLiteral("Falha ao Salvar Alterações.") + "\n" + TraduzirExcecao(e));
    }
}

void TdmGlobal::CancelarAlteracoes(db::DataSet& ds)
{
    if (ds.Active() && (ds.State() == db::DataSetState::dsEdit || ds.State() == db::DataSetState::dsInsert))
        ds.Cancel();
}

void TdmGlobal::ExcluirRegistro(db::DataSet& ds)
{
    if (!ds.Active() || ds.IsEmpty())
        return;
    if (::MostraPergunta(QStringLiteral("Tem certeza de que deseja excluir o registro?"), {"Sim", "Não"}) != "Sim")
        return;
    try {
        ds.Delete();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString permissao = TratarSemPermissao(e);
        if (!permissao.isEmpty())
            ::MostraErro(permissao);
        if (OperacaoAbortada(e))
            throw db::EAbort();
        TratarExcecaoBanco("ExcluirRegistro", e);
        throw db::EAbort();
    }
}

namespace {

bool CampoNumerico(const db::Field& f)
{
    using db::FieldType;
    return f.DataType == FieldType::ftFloat || f.DataType == FieldType::ftBCD ||
           f.DataType == FieldType::ftInteger || f.DataType == FieldType::ftSmallint ||
           f.DataType == FieldType::ftLargeint;
}

template <class Condicao>
void ZeraCampos(db::DataSet& ds, Condicao condicao)
{
    std::vector<db::Field*> campos;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        db::Field& f = ds.Fields(i);
        if (f.Kind == db::FieldKind::fkData && condicao(f))
            campos.push_back(&f);
    }
    // the calculated fields are worked out once, with the last field zeroed, not after each of a hundred
    const bool calcula = ds.AutoCalcFields;
    for (size_t i = 0; i < campos.size(); ++i) {
        ds.AutoCalcFields = calcula && i + 1 == campos.size();
        try {
            campos[i]->SetAsFloat(0);
        } catch (...) {
            // a field that refuses the value is left as it is
        }
    }
    ds.AutoCalcFields = calcula;
}

} // namespace

void TdmGlobal::ZerarFloatField(db::DataSet& ds)
{
    ZeraCampos(ds, [](const db::Field& f) {
        return f.DataType == db::FieldType::ftFloat || f.DataType == db::FieldType::ftBCD;
    });
}

void TdmGlobal::ZerarNumericField(db::DataSet& ds) { ZeraCampos(ds, CampoNumerico); }

void TdmGlobal::ZerarNumericFieldNull(db::DataSet& ds)
{
    ZeraCampos(ds, [](const db::Field& f) { return CampoNumerico(f) && f.IsNull(); });
}

void TdmGlobal::VerificaChavePrimaria(const QString& coluna, const QString& tabela, const QString& valor)
{
    int total = 0;
    const QString sql = "select count(*) from " + tabela + " where " + coluna + " = " + StrToSQL(valor);
    try {
        quAux.Close();
        quAux.SetSQLText(sql);
        quAux.Open();
        total = quAux.Fields(0).AsInteger();
        quAux.Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("VerificaChavePrimaria", e, sql);
    }
    if (total > 0)
        ::MostraErro(QStringLiteral(
            "Código já cadastrado. Gravação abortada, para continuar selecione outro código e tente novamente."));
}

void TdmGlobal::AvisaCamposObrigatorio(db::DataSet& ds, bool abortar)
{
    for (int i = 0; i < ds.FieldCount(); ++i) {
        db::Field& f = ds.Fields(i);
        if (f.Required && f.IsNull())
            ::MostraAviso("Campo " + f.Caption() + QStringLiteral(" não preenchido!"), abortar);
    }
}

void TdmGlobal::AbreSeJaExiste(const QString& coluna, const QString& codigo, const QString& tabela,
                               db::DataSet& ds)
{
    if (ParamEmpresa("PRABRECODIGO") != "S" || ds.State() != db::DataSetState::dsInsert ||
        codigo.trimmed().isEmpty())
        return;
    if (ContadorDados(coluna, tabela, codigo) <= 0)
        return;
    ds.Cancel();
    auto it = d->carregadores.find(tabela.toUpper());
    if (it != d->carregadores.end() && it->second)
        it->second(codigo);
}

QStringList TdmGlobal::TabelasComCarregador() const
{
    QStringList r;
    for (const auto& [tabela, fn] : d->carregadores)
        if (fn)
            r << tabela;
    return r;
}

TdmGlobal::CarregadorRegistro TdmGlobal::Carregador(const QString& tabela) const
{
    auto it = d->carregadores.find(tabela.toUpper());
    return it != d->carregadores.end() ? it->second : CarregadorRegistro{};
}

double TdmGlobal::LacoDeSoma(db::DataSet& ds, const QString& campo)
{
    double soma = 0;
    if (!ds.Active())
        return 0;
    ds.DisableControls();
    try {
        for (ds.First(); !ds.Eof(); ds.Next())
            soma += ds.FieldByName(campo).AsFloat();
        ds.First();
    } catch (...) {
        ds.EnableControls();
        throw;
    }
    ds.EnableControls();
    return soma;
}

double TdmGlobal::LacoDeSomaSelecionado(db::DataSet& ds, const QList<db::Bookmark>& selecionados,
                                        const QString& campo)
{
    double soma = 0;
    if (!ds.Active())
        return 0;
    ds.DisableControls();
    if (qApp)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    auto fim = [&] {
        ds.EnableControls();
        if (qApp)
            QApplication::restoreOverrideCursor();
    };
    try {
        for (db::Bookmark b : selecionados)
            if (ds.BookmarkValid(b)) {
                ds.GotoBookmark(b);
                soma += ds.FieldByName(campo).AsFloat();
            }
        ds.First();
    } catch (...) {
        fim();
        throw;
    }
    fim();
    return soma;
}

// ---------------------------------------------------------------- SetText rules
namespace {

bool SemDigitos(const QString& s)
{
    return std::none_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

// "dd/mm/yy" (years below 50 are 20xx) or "dd/mm/yyyy"; invalid when not a whole date.
QDate TextoParaData(const QString& texto)
{
    const QStringList p = texto.trimmed().split('/');
    if (p.size() != 3)
        return {};
    bool ok1 = false, ok2 = false, ok3 = false;
    const int dia = p[0].trimmed().toInt(&ok1), mes = p[1].trimmed().toInt(&ok2);
    int ano = p[2].trimmed().toInt(&ok3);
    if (!ok1 || !ok2 || !ok3)
        return {};
    const int digitosAno = int(p[2].trimmed().size());
    if (digitosAno == 2)
        ano += ano < 50 ? 2000 : 1900;
    else if (digitosAno != 4)
        return {};
    return QDate(ano, mes, dia);
}

void TdmGlobal::ValidaData(db::Field& campo, const QString& texto)
{
    if (SemDigitos(texto)) {
        campo.Clear();
        return;
    }
    const QDate d = TextoParaData(texto);
    if (!d.isValid())
        ::MostraErro(QStringLiteral("Data informada inválida."));
    if (campo.DataType == db::FieldType::ftDateTime)
        campo.SetAsDateTime(QDateTime(d, QTime(0, 0)));
    else
        campo.SetAsDate(d);
}

void TdmGlobal::ValidaHora(db::Field& campo, const QString& texto)
{
    if (SemDigitos(texto)) {
        campo.Clear();
        return;
    }
    QTime t = QTime::fromString(texto.trimmed(), "hh:mm");
    if (!t.isValid())
        t = QTime::fromString(texto.trimmed(), "hh:mm:ss");
    if (!t.isValid())
        ::MostraErro(QStringLiteral("Hora informada inválida."));
    campo.SetValue(t);
}

void TdmGlobal::ValidaNumeroInteiro(db::Field& campo, const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        campo.SetAsInteger(0);
        return;
    }
    bool ok = false;
    const qint64 v = QString(t).remove('.').toLongLong(&ok);
    if (!ok)
        ::MostraErro(QStringLiteral("Valor informado não trata-se de um número inteiro."));
    campo.SetAsLargeInt(v);
}

// A typed number: "1.234,56" (thousand points, decimal comma) or "1234.56".
std::optional<double> TextoParaNumero(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.contains(','))
        t = t.remove('.').replace(',', '.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

void TdmGlobal::ValidaNumeroReal(db::Field& campo, const QString& texto)
{
    if (texto.trimmed().isEmpty()) {
        campo.SetAsFloat(0);
        return;
    }
    const auto v = TextoParaNumero(texto);
    if (!v)
        ::MostraErro(QStringLiteral("Valor informado não trata-se de um número real."));
    campo.SetAsFloat(*v);
}

// ---------------------------------------------------------------- serial-number context, numbering at post time
QString sProdutoNsPesquisa;

TContextoNS& ContextoNS()
{
    static TContextoNS c;
    return c;
}

void NumeraAoGravar(db::Query& q, std::function<void(db::DataSet&)> numerar, int tentativas, const QString& aviso)
{
    auto feitas = std::make_shared<int>(0);
    auto antes = q.BeforePost;
    q.BeforePost = [antes, feitas](db::DataSet& ds) {
        *feitas = 0;
        if (antes)
            antes(ds);
    };
    q.OnPostError = [numerar, feitas, tentativas, aviso](db::DataSet& ds, db::EDatabaseError& e, db::DataAction& acao) {
        if (ds.State() != db::DataSetState::dsInsert || !ChaveJaUsada(e))
            return;
        if (++*feitas > tentativas) {
            if (!aviso.isEmpty())
                ::MostraErro(aviso);
            return;
        }
        numerar(ds);
        acao = db::DataAction::daRetry;
    };
}
