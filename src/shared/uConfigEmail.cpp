// The mail settings file: its lines as data, the password's protection, the account's server.
#include "shared/uConfigEmail.h"
#include "core/uSessao.h"
#include "shared/uGlobal.h"
#include "platform/db/Errors.h"
#include "platform/os/os.h"
#include <QRegularExpression>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <exception>

namespace email {

namespace {

// The fixed tag of each line; nullptr for value lines.
const char* const kTags[kLinhasConfigEmail] = {
    "[Remetente]", nullptr, "[SMTP]", nullptr, "[POP]", nullptr, "[Conta Usuário]", nullptr, "[Conta Senha]",
    nullptr, "[Content Type]", nullptr, nullptr, "[TLS]", nullptr, "[Nome Remetente]", nullptr, "[Papel Carta]",
    nullptr, "[Email Cópia]", nullptr, "[Email Cópia Oculta]", nullptr, "[UsarCnfOutlook]", nullptr,
    "[Tempo Entre Disparos]", nullptr};

// The header of a Windows data-protection blob: version 1 and the provider
// df9d8cd0-1501-11d1-8c7a-00c04fc297eb.
const QByteArray kCabecalhoDPAPI = QByteArray::fromHex("01000000d08c9ddf0115d1118c7a00c04fc297eb");

bool BlobDPAPI(const QString& valor)
{
    const QByteArray texto = valor.toLatin1();
    const QByteArray hex = QByteArray::fromHex(texto);
    if (hex.startsWith(kCabecalhoDPAPI) && texto.size() >= 2 * kCabecalhoDPAPI.size())
        return true;
    // the base64 form: only the whole groups that cover the header need to decode
    const auto b64 = QByteArray::fromBase64Encoding(texto.left(28), QByteArray::AbortOnBase64DecodingErrors);
    return b64 && b64.decoded.startsWith(kCabecalhoDPAPI);
}

} // namespace

const QStringList kLegendasTLS = {QStringLiteral("TLS Implícito"), QStringLiteral("TLS Explícito"),
                                  QStringLiteral("TLS Requerido"), QStringLiteral("Nenhum")};

const QStringList kTiposConteudo = {
    "text/plain", "text/html", "text/xml", "text/enhanced", "image/jpeg", "image/gif", "audio/basic", "audio/au",
    "video/mpeg", "application/octet-stream", "application/postscript", "application/ms-word",
    "application/ms-excel", "application/rtf", "multipart/mixed", "multipart/alternative", "multipart/parallel",
    "multipart/related", "message/rfc822", "message/external-body", "body/image"};

const std::array<int, 7> kLinhasObrigatorias = {lRemetente, lSMTP, lUsuarioConta, lSenhaConta, lPorta, lTLS,
                                                lNomeRemetente};

const QString kSenhaOutraInstalacao = QStringLiteral(
    "Senha da conta de e-mail protegida em outra instalação: informe-a novamente em Email SMTP.");

bool TConfigEmail::Completa() const
{
    for (int l : kLinhasObrigatorias)
        if (valor[l].trimmed().isEmpty() && !(l == lSenhaConta && senhaDeOutraInstalacao))
            return false;
    return true;
}

QStringList TConfigEmail::Linhas() const
{
    QStringList l;
    for (int i = 0; i < kLinhasConfigEmail; ++i) {
        if (kTags[i])
            l << QString::fromUtf8(kTags[i]);
        else if (i == lSenhaConta)
            l << (valor[i].isEmpty() ? QString() : os::Protect(valor[i]));
        else
            l << valor[i];
    }
    return l;
}

QString ArquivoConfigEmail(const QString& sufixo)
{
    return ArquivoPrograma("CfgEmail" + sufixo + ".ini");
}

FormaSenha ClassificaSenha(const QString& linha9)
{
    const QString v = linha9.trimmed();
    if (v.isEmpty())
        return FormaSenha::Vazia;
    if (os::IsProtected(v)) {
        try {
            os::Unprotect(v);
            return FormaSenha::Protegida;
        } catch (const std::exception&) {
            return FormaSenha::OutraInstalacao;
        }
    }
    return BlobDPAPI(v) ? FormaSenha::OutraInstalacao : FormaSenha::Clara;
}

TConfigEmail LerConfigEmail(const QString& caminho)
{
    const QStringList linhas = LerLinhasArquivo(caminho);
    TConfigEmail c;
    c.linhasLidas = int(std::min<qsizetype>(linhas.size(), kLinhasConfigEmail));
    for (int i = 0; i < c.linhasLidas; ++i)
        if (!kTags[i])
            c.valor[i] = linhas[i].trimmed();
    switch (ClassificaSenha(c.valor[lSenhaConta])) {
    case FormaSenha::Protegida:
        c.valor[lSenhaConta] = os::Unprotect(c.valor[lSenhaConta]);
        break;
    case FormaSenha::OutraInstalacao:
        Log("[LerConfigEmail]", "Senha protegida em outra instalação: " + caminho);
        c.valor[lSenhaConta].clear();
        c.senhaDeOutraInstalacao = true;
        break;
    default:
        break;   // empty, or a clear password of an older installation: written protected at the next save
    }
    return c;
}

bool GravarConfigEmail(const QString& caminho, const TConfigEmail& c)
{
    return SalvarLinhasTXT(caminho, c.Linhas());
}

net::TlsMode ModoTLS(const QString& legenda)
{
    switch (kLegendasTLS.indexOf(legenda.trimmed())) {
    case 0: return net::TlsMode::Implicit;
    case 1: return net::TlsMode::Explicit;
    case 2: return net::TlsMode::Required;
    default: return net::TlsMode::None;
    }
}

QString CertificadoConfiavel()
{
    return os::ReadSettingString("Software/Drave/Mor3/Email/CertificadoConfiavel").trimmed();
}

QString AvisoPortaSMTP(const QString& texto)
{
    return "Porta SMTP inválida: " + texto.trimmed() + ". Informe um número de 1 a 65535.";
}

int PortaSMTP(const QString& texto)
{
    bool numero = false;
    const qlonglong porta = texto.trimmed().toLongLong(&numero);
    if (!numero)
        return 465;
    if (porta < 1 || porta > 65535)
        throw db::EDatabaseError(AvisoPortaSMTP(texto));
    return int(porta);
}

void VerificaPortaDigitada(const QString& texto)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,5}$"));
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return;
    if (!digitos.match(t).hasMatch() || t.toInt() < 1 || t.toInt() > 65535)
        MostraAviso(AvisoPortaSMTP(t), true);
}

net::SmtpServer ServidorSMTP(const TConfigEmail& c)
{
    net::SmtpServer s;
    s.host = c.Valor(lSMTP);
    s.port = PortaSMTP(c.Valor(lPorta));
    s.user = c.Valor(lUsuarioConta);
    s.password = c.Senha();
    s.tls = ModoTLS(c.Valor(lTLS));
    s.caFile = CertificadoConfiavel();
    return s;
}

} // namespace email

std::function<bool(const QString&, const QString&)>& ServicoConfigurarSMTP()
{
    static std::function<bool(const QString&, const QString&)> f;
    return f;
}
