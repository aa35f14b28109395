// Text files of the toolbox: the fixed-width export of a dataset, one line of a file, lines into edits, and
// the shared save dialog.
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "platform/os/Station.h"
#include "platform/ui/Interaction.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>
#include <exception>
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
QString NumeroFixo(qint64 valor, int digitos)
{
    if (valor < 0) {
        const QString m = QString::number(-valor).rightJustified(digitos - 1, '0');
        return "-" + m.left(digitos - 1);
    }
    return QString::number(valor).rightJustified(digitos, '0').left(digitos);
}

bool FormatoHora(const QString& f)
{
    const QString l = f.trimmed().toLower();
    return l == "hh:mm" || l == "hh:nn";
}

QString TextoDoCampo(const db::Field& f, int decimais, int digitosInteiros, bool prefixo, bool& incluir)
{
    incluir = true;
    // "000" before the mask: three more digits, after the sign of a negative number
    const int mais = prefixo ? 3 : 0;
    switch (f.DataType) {
    case db::FieldType::ftSmallint: case db::FieldType::ftInteger: case db::FieldType::ftLargeint:
        return NumeroFixo(f.AsLargeInt(), digitosInteiros + 1 + mais);
    case db::FieldType::ftFloat: case db::FieldType::ftBCD: {
        const double fator = std::pow(10.0, decimais);
        const qint64 inteiro = f.IsNull() ? 0 : qint64(std::llround(ArredondaCasas(f.AsFloat() * fator, 0)));
        return NumeroFixo(inteiro, 9 + decimais + mais);
    }
    case db::FieldType::ftDateTime:
        if (f.IsNull())
            return QString(6, ' ');
        return FormatoHora(f.DisplayFormat) ? f.AsDateTime().toString("hh:mm") : f.AsDateTime().toString("ddMMyy");
    case db::FieldType::ftDate: case db::FieldType::ftTime:
        incluir = false;
        return {};
    default: {
        QString t = f.AsString();
        t.remove('\r');
        t.remove('\n');
        return f.Size > 0 ? t.left(f.Size).leftJustified(f.Size, ' ') : t;
    }
    }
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

bool TdmGlobal::GeraTexto(db::DataSet& ds, const QString& arquivo, int decimais, int digitosInteiros,
                          bool novoArquivo, bool prefixo000)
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
            for (ds.First(); !ds.Eof(); ds.Next()) {
                QString linha;
                for (int i = 0; i < ds.FieldCount(); ++i) {
                    bool incluir = true;
                    const QString v = TextoDoCampo(ds.Fields(i), decimais, digitosInteiros, prefixo000, incluir);
                    if (incluir)
                        linha += v + " ";
                }
                f.write(linha.toLatin1() + "\r\n");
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
