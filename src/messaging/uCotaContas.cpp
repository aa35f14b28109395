// The quota file of the mass-mailing accounts and its rotation.
#include "messaging/uCotaContas.h"
#include "core/uSessao.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <stdexcept>

namespace maladireta {

namespace {
const QString kConfiguracaoConta = QStringLiteral("<Configuração Conta>");
const QString kRotuloAtual = QStringLiteral("<Quantidade Atual   > = ");
} // namespace

bool TArquivoCota::Ler(const QString& caminho)
{
    QFile f(caminho);
    if (!QFileInfo(caminho).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8(bytes);
    utf8_ = !utf8.hasError();
    if (!utf8_)
        texto = De1252(bytes);
    fimLinha_ = texto.contains("\r\n") ? QStringLiteral("\r\n") : texto.contains('\n') ? QStringLiteral("\n")
                                                                                        : QStringLiteral("\r\n");
    fimNoFinal_ = texto.endsWith('\n') || texto.isEmpty();
    if (texto.endsWith(fimLinha_))
        texto.chop(fimLinha_.size());
    linhas_ = texto.isEmpty() ? QStringList{} : texto.split(fimLinha_);
    return true;
}

void TArquivoCota::Gravar(const QString& caminho) const
{
    const QString texto = linhas_.join(fimLinha_) + (fimNoFinal_ && !linhas_.isEmpty() ? fimLinha_ : QString());
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(utf8_ ? texto.toUtf8() : Para1252(texto)) < 0 || !f.commit())
        throw std::runtime_error(("Não foi possível gravar " + caminho).toStdString());
}

QString TArquivoCota::Rotulo(int linha) const { return linhas_.value(linha).left(22).trimmed(); }

QString TArquivoCota::Valor(int linha) const { return linhas_.value(linha).mid(24, 100).trimmed(); }

int TArquivoCota::Numero(int linha) const
{
    bool ok = false;
    const int n = Valor(linha).toInt(&ok);
    if (!ok && !Valor(linha).isEmpty())
        Log("[TfmEmailAutomatico.VerificarControleSpam]", "Valor não numérico lido como 0: " + Valor(linha));
    return ok ? n : 0;
}

void TArquivoCota::GravaContador(int linha, int valor)
{
    linhas_[linha] = kRotuloAtual + QString::number(valor);
}

ResultadoCota VerificaCota(const QString& arquivo, const QString& conta)
{
    ResultadoCota r;
    TArquivoCota f;
    if (!f.Ler(arquivo))
        return r;
    const int n = f.Linhas();
    int i = -1;
    for (int k = 0; k < n && i < 0; ++k)
        if (f.Valor(k) == conta)
            i = k;
    r.listada = i >= 0 && i + 2 < n;
    if (r.listada) {
        r.maximo = f.Numero(i + 1);
        r.atual = f.Numero(i + 2);
    }
    if (r.listada && r.atual < r.maximo) {
        f.GravaContador(i + 2, r.atual + 1);
        f.Gravar(arquivo);
        return r;
    }
    // the next account; the one being left starts its next turn from 0
    if (r.listada) {
        f.GravaContador(i + 2, 0);
        f.Gravar(arquivo);
    }
    int k = i > 0 ? i + 1 : 0;
    if (k >= n - 1)
        k = 0;
    bool voltou = false;
    while (k < n) {
        if (k == n - 1 && !voltou) {
            voltou = true;
            k = 0;
            continue;
        }
        if (f.Rotulo(k) == kConfiguracaoConta && f.Valor(k) != conta) {
            r.proxima = f.Valor(k);
            break;
        }
        if (k == n - 1)
            break;
        ++k;
    }
    return r;
}

} // namespace maladireta
