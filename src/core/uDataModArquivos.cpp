// Text files of the toolbox: the fixed-width export of a dataset, one line of a file, lines into edits, and
// the shared save dialog.
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uTextoFixo.h"
#include "platform/os/Station.h"
#include "platform/ui/Interaction.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <vector>
#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QFileDevice>

namespace {

// A relative name is a file of the program folder.
QString CaminhoArquivoTexto(const QString& arquivo)
{
    return QFileInfo(arquivo).isRelative() ? ArquivoPrograma(arquivo) : arquivo;
}

// A whole number with `digitos` digits, "-" and one digit less when negative; longer numbers are cut.
void AcrescentaNumeroFixo(QString& linha, qint64 valor, int digitos)
{
    char algarismos[24];
    int n = 0;
    quint64 resto = valor < 0 ? 0 - quint64(valor) : quint64(valor);
    do {
        algarismos[n++] = char('0' + resto % 10);
        resto /= 10;
    } while (resto);
    if (valor < 0) {
        linha += QLatin1Char('-');
        --digitos;
    }
    // zeros before a short number; a long one keeps its first digits
    if (n < digitos)
        linha.resize(linha.size() + digitos - n, QLatin1Char('0'));
    for (int i = n - 1, escritos = 0; i >= 0 && escritos < digitos; --i, ++escritos)
        linha += QLatin1Char(algarismos[i]);
}

bool FormatoHora(const QString& f)
{
    const QString l = f.trimmed().toLower();
    return l == "hh:mm" || l == "hh:nn";
}

// How a column is written, settled once per file, not once per value. `viaTabela`: the value as a table
// column of that kind and size would hold it (a text cut to its size before its line breaks go, a date-time
// that does not read as one left empty).
struct ColunaEscrita {
    enum Tipo { Inteiro, Decimal, DataHora, Hora, Omitida, Texto } tipo;
    const db::Field* campo;
    int tamanho;
    bool viaTabela;
};

ColunaEscrita::Tipo TipoColunaEscrita(db::FieldType tipo, bool hora)
{
    switch (tipo) {
    case db::FieldType::ftSmallint: case db::FieldType::ftInteger: case db::FieldType::ftLargeint:
        return ColunaEscrita::Inteiro;
    case db::FieldType::ftFloat: case db::FieldType::ftBCD: return ColunaEscrita::Decimal;
    case db::FieldType::ftDateTime: return hora ? ColunaEscrita::Hora : ColunaEscrita::DataHora;
    case db::FieldType::ftDate: case db::FieldType::ftTime: return ColunaEscrita::Omitida;
    default: return ColunaEscrita::Texto;
    }
}

// One value and its blank; dates without a time and times are left out. `fator` is 10 to the decimals and
// `mais` the three digits of the "000" prefix, put before the mask and after the sign of a negative number.
void AcrescentaCampo(QString& linha, const ColunaEscrita& c, double fator, int decimais, int digitosInteiros,
                     int mais)
{
    const db::Field& f = *c.campo;
    switch (c.tipo) {
    case ColunaEscrita::Inteiro: AcrescentaNumeroFixo(linha, f.AsLargeInt(), digitosInteiros + 1 + mais); break;
    case ColunaEscrita::Decimal:
        AcrescentaNumeroFixo(linha, qint64(std::llround(ArredondaCasas(f.AsFloat() * fator, 0))), 9 + decimais + mais);
        break;
    case ColunaEscrita::DataHora: case ColunaEscrita::Hora: {
        const QDateTime v = f.IsNull() ? QDateTime() : f.AsDateTime();
        if (f.IsNull() || (c.viaTabela && !v.isValid()))
            linha += QLatin1String("      ");
        else
            linha += v.toString(c.tipo == ColunaEscrita::Hora ? QStringLiteral("hh:mm") : QStringLiteral("ddMMyy"));
        break;
    }
    case ColunaEscrita::Omitida: return;
    case ColunaEscrita::Texto: {
        // line breaks are dropped; a sized column is cut or filled with blanks to its size
        QString t = f.AsString();
        if (c.viaTabela && c.tamanho > 0 && t.size() > c.tamanho)
            t.truncate(c.tamanho);
        const qsizetype limite = c.tamanho > 0 ? c.tamanho : t.size();
        qsizetype escritos = 0;
        if (!t.contains(QLatin1Char('\r')) && !t.contains(QLatin1Char('\n'))) {
            escritos = std::min(limite, t.size());
            linha += QStringView(t).left(escritos);
        } else {
            for (qsizetype i = 0; i < t.size() && escritos < limite; ++i)
                if (t[i] != QLatin1Char('\r') && t[i] != QLatin1Char('\n')) {
                    linha += t[i];
                    ++escritos;
                }
        }
        if (escritos < limite)
            linha.resize(linha.size() + limite - escritos, QLatin1Char(' '));
        break;
    }
    }
    linha += QLatin1Char(' ');
}

// "Texto (*.txt)|*.txt|Todos|*.*" -> "Texto (*.txt);;Todos (*.*)".
QString FiltroQt(const QString& filtro)
{
    const QStringList partes = filtro.split('|');
    QStringList r;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        const QString d = partes[i].trimmed(), p = QString(partes[i + 1]).replace(';', ' ').trimmed();
        r << (d.contains('(') ? d : d + " (" + p + ")");
    }
    if (partes.size() % 2 == 1 && !partes.last().trimmed().isEmpty())
        r << partes.last().trimmed();
    return r.join(";;");
}

} // namespace

namespace {

bool EscreveTexto(db::DataSet& ds, const std::function<std::vector<ColunaEscrita>()>& colunasDe,
                  const QString& arquivo, int decimais, int digitosInteiros, bool novoArquivo, bool prefixo000)
{
    TraceScope t("[TdmGlobal.GeraTexto]");
    t(arquivo);
    try {
        if (!ds.Active())
            ds.Open();
        QFile f(CaminhoArquivoTexto(arquivo));
        if (!f.open(QIODevice::WriteOnly | (novoArquivo ? QIODevice::Truncate : QIODevice::Append)))
            throw db::EDatabaseError(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + ": " + f.errorString());
        ds.DisableControls();
        try {
            const std::vector<ColunaEscrita> colunas = colunasDe();
            const double fator = std::pow(10.0, decimais);
            const int mais = prefixo000 ? 3 : 0;
            QString linha;
            QByteArray bytes;
            for (ds.First(); !ds.Eof(); ds.Next()) {
                linha.resize(0);
                for (const ColunaEscrita& c : colunas)
                    AcrescentaCampo(linha, c, fator, decimais, digitosInteiros, mais);
                bytes = linha.toLatin1();
                bytes += "\r\n";
                f.write(bytes);
            }
        } catch (...) {
            ds.EnableControls();
            throw;
        }
        ds.EnableControls();
        f.close();
        return f.error() == QFileDevice::NoError;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("GeraTexto", e, arquivo);
        return false;
    }
}

} // namespace

bool TdmGlobal::GeraTexto(db::DataSet& ds, const QString& arquivo, int decimais, int digitosInteiros,
                          bool novoArquivo, bool prefixo000)
{
    const auto colunas = [&ds] {
        std::vector<ColunaEscrita> c;
        for (int i = 0; i < ds.FieldCount(); ++i) {
            const db::Field& f = ds.Fields(i);
            c.push_back({TipoColunaEscrita(f.DataType, FormatoHora(f.DisplayFormat)), &f, f.Size, false});
        }
        return c;
    };
    return EscreveTexto(ds, colunas, arquivo, decimais, digitosInteiros, novoArquivo, prefixo000);
}

bool GeraTextoColunas(db::DataSet& ds, const std::vector<ColunaTexto>& colunas, const QString& arquivo, int decimais,
                      int digitosInteiros, bool novoArquivo, bool prefixo000)
{
    const auto escritas = [&colunas] {
        std::vector<ColunaEscrita> c;
        for (const ColunaTexto& d : colunas)
            c.push_back({TipoColunaEscrita(d.tipo, d.hora), d.campo, d.tamanho, true});
        return c;
    };
    return EscreveTexto(ds, escritas, arquivo, decimais, digitosInteiros, novoArquivo, prefixo000);
}

QString TdmGlobal::SalvarEmArquivoTexto(const QString& arquivo, const QString& texto, bool ler, int linha,
                                        bool arquivoInteiro)
{
    const QString caminho = CaminhoArquivoTexto(arquivo);
    try {
        if (ler)
            return LerLinhasArquivo(caminho).value(linha);
        QStringList linhas;
        if (arquivoInteiro) {
            linhas << texto;
        } else {
            linhas = LerLinhasArquivo(caminho);
            if (linha <= 0) {
                linhas << texto;
            } else {
                while (linhas.size() <= linha)
                    linhas << QString();
                linhas[linha] = texto;
            }
        }
        if (!GravarLinhasArquivo(caminho, linhas))
            throw db::EDatabaseError(QStringLiteral("Não foi possível gravar o arquivo ") + caminho);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("SalvarEmArquivoTexto", e, caminho);
    }
    return {};
}

void TdmGlobal::CarregarLinhasTXT(const QString& arquivo, const QList<QLineEdit*>& controles)
{
    const QString caminho = CaminhoArquivoTexto(arquivo);
    if (!QFile::exists(caminho))
        return;
    const QStringList linhas = LerLinhasArquivo(caminho);
    for (int i = 0; i < controles.size() && i < linhas.size(); ++i)
        if (controles[i])
            controles[i]->setText(linhas[i]);
}

void TdmGlobal::MostraExemploRelatorioMemo(QPlainTextEdit* memo, const QString& prefixo, int numero)
{
    if (!memo)
        return;
    const QString arquivo = ArquivoPrograma(prefixo + QString("%1").arg(numero, 2, 10, QChar('0')) + ".lst");
    if (!QFile::exists(arquivo)) {
        ::MostraAviso(QStringLiteral("Não foi possível encontrar exemplo."));
        return;
    }
    memo->setPlainText(LerLinhasArquivo(arquivo).join('\n'));
}

bool TdmGlobal::DialogoSalvar::Execute()
{
    const QString escolhido = ui::interaction().SaveFileName(Title, InitialDir.isEmpty() ? FileName : InitialDir,
                                                             FiltroQt(Filter));
    if (escolhido.isEmpty())
        return false;
    FileName = escolhido;
    return true;
}

bool TdmGlobal::DialogoSalvar::ExecuteOpen()
{
    const QString escolhido = ui::interaction().OpenFileName(Title, InitialDir.isEmpty() ? FileName : InitialDir,
                                                             FiltroQt(Filter));
    if (escolhido.isEmpty())
        return false;
    FileName = escolhido;
    return true;
}

QString RetornaArquivoConfiguracaoNotaFiscal(const QString& filial)
{
    QString pasta = sCaminhoAcinf.trimmed().isEmpty() ? sCaminhoSistema : sCaminhoAcinf;
    const QString atual = dmGlobal ? dmGlobal->FilialAtual() : QString();
    QString arquivo;
    // per-branch layouts name the document's branch and are never made here; otherwise the station's own
    // branch decides (stations rely on it), its file first copied from "ACINF.INI"
    if (dmGlobal && dmGlobal->ParamEmpresa("NFDADOSRODAPE") == "I" && !filial.trimmed().isEmpty()) {
        arquivo = os::FindFileNoCase(pasta, "ACINF" + filial + ".INI");
    } else if (!atual.isEmpty() && atual != "01") {
        arquivo = os::FindFileNoCase(pasta, "ACINF" + atual + ".INI");
        const QString modelo = os::FindFileNoCase(pasta, QStringLiteral("ACINF.INI"));
        if (!QFile::exists(arquivo) && QFile::exists(modelo))
            QFile::copy(modelo, arquivo);
    } else {
        arquivo = os::FindFileNoCase(pasta, QStringLiteral("ACINF.INI"));
    }
    Log("[RetornaArquivoConfiguracaoNotaFiscal]", arquivo);
    return arquivo;
}
