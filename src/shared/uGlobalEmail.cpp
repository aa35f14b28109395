// Mail (SMTP with the station's settings file, or the user's mail client) and the update downloads.
#include "shared/uGlobal.h"
#include "shared/uConfigEmail.h"
#include "shared/uSendMail.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/os/os.h"
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QThread>
#include <exception>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringLiteral>

namespace {

// ---------------------------------------------------------------- "CfgEmail.ini"

using email::TConfigEmail;

TConfigEmail LerConta(const QString& sufixo)
{
    return email::LerConfigEmail(email::ArquivoConfigEmail(sufixo));
}

QList<net::MailAddress> Enderecos(const QStringList& lista)
{
    QList<net::MailAddress> r;
    for (const QString& item : lista)
        for (const QString& e : item.split(';', Qt::SkipEmptyParts))
            if (!e.trimmed().isEmpty())
                r.append({e.trimmed(), {}});
    return r;
}

QList<net::MailAddress> Enderecos(const QString& lista) { return Enderecos(QStringList{lista}); }

const QString textoSemConfiguracao = QStringLiteral("Configurações de envio de e-mail por SMTP não encontradas.");

// Sends through SMTP; the error text, or "" when sent.
QString EnviaSMTP(const TConfigEmail& c, net::MailMessage m)
{
    if (!c.Completa())
        return textoSemConfiguracao;
    if (c.senhaDeOutraInstalacao)
        return email::kSenhaOutraInstalacao;
    m.cc += Enderecos(c.Valor(email::lEmailCopia));
    m.bcc += Enderecos(c.Valor(email::lEmailCopiaOculta));
    try {
        net::SmtpSend(email::ServidorSMTP(c), m);
        return {};
    } catch (const net::ENetError& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return db::ExceptionMessage(e);
    }
}

net::MailAttachment Anexo(const QString& caminho, const QByteArray& tipo = {})
{
    net::MailAttachment a;
    a.filePath = caminho;
    a.fileName = QFileInfo(caminho).fileName();
    a.mimeType = tipo;
    return a;
}

bool EnviaSimples(const QString& rotina, const QString& nome, const QString& remetente, const QString& assunto,
                  const QString& destinatarios, const QString& corpo, const QString& anexo)
{
    TraceScope t('[' + rotina + ']');
    const TConfigEmail c = LerConta({});
    if (c.Valor(email::lUsarCnfOutlook).toUpper() == "S")
        return EnviarEmailOutlook(nome, remetente, assunto, {}, corpo, destinatarios,
                                  anexo.trimmed().isEmpty() ? QStringList{} : QStringList{anexo.trimmed()});
    net::MailMessage m;
    m.from = {remetente.trimmed().isEmpty() ? c.Valor(email::lRemetente) : remetente.trimmed(),
              nome.isEmpty() ? c.Valor(email::lNomeRemetente) : nome};
    m.to = Enderecos(destinatarios);
    m.subject = assunto;
    m.textBody = corpo;
    if (!anexo.trimmed().isEmpty())
        m.attachments.append(Anexo(anexo.trimmed()));
    const QString erro = m.to.isEmpty() ? QStringLiteral("Nenhum destinatário informado.") : EnviaSMTP(c, m);
    if (erro.isEmpty()) {
        t("Resultado:True");
        return true;
    }
    // a message without a recipient is the user's to complete, no failure of the send
    if (!m.to.isEmpty())
        TratarExcecaoBanco(rotina, nullptr, "Falha ao enviar o e-mail: " + erro);
    MostraAviso("Falha ao enviar o e-mail:\r" + erro);
    return false;
}

// The user's mail client with the message prepared (the command is a setting, "xdg-email" by default).
struct ResultadoClienteEmail {
    QString erro;               // "" when the client took the message
    bool semCliente = false;    // no mail client on the station: the program is missing or has none to call
};

ResultadoClienteEmail AbreClienteEmail(const QStringList& para, const QStringList& cc, const QStringList& cco,
                                       const QStringList& anexos, const QString& assunto, const QString& corpo)
{
    const os::CommandLine cliente =
        os::SplitCommandLine(os::ReadSettingString("Software/Drave/Mor3/Email/ClienteEmail", "xdg-email"));
    if (os::FindProgram(cliente.program).isEmpty())
        return {QStringLiteral("programa de e-mail não encontrado: ") + cliente.program, true};
    QStringList args = cliente.arguments;
    args << "--utf8";
    if (!assunto.isEmpty())
        args << "--subject" << assunto;
    if (!corpo.isEmpty())
        args << "--body" << corpo;
    for (const auto& e : Enderecos(cc))
        args << "--cc" << e.address;
    for (const auto& e : Enderecos(cco))
        args << "--bcc" << e.address;
    for (const QString& a : anexos)
        if (!a.trimmed().isEmpty())
            args << "--attach" << a.trimmed();
    for (const auto& e : Enderecos(para))
        args << e.address;
    try {
        const os::ProcessResult r = os::RunAndWait(cliente.program, args, 60000);
        // xdg-email answers 3 when the desktop has no mail program to hand the message to
        if (r.exitCode == 3)
            return {QStringLiteral("nenhum programa de e-mail configurado"), true};
        if (r.exitCode != 0)
            return {QString("o programa de e-mail terminou com o código %1").arg(r.exitCode)};
        return {};
    } catch (const std::exception& e) {
        return {db::ExceptionMessage(e)};
    }
}

struct ResultadoEnvio {
    QString erro;           // "" when the mail client took the message or the SMTP server accepted it
    bool porSMTP = false;   // sent through the station's SMTP account
};

// The message to the user's mail client; a station without one sends it through the SMTP account of
// "CfgEmail.ini", from the sender given or the account's own. With `confereAnexos` a missing attachment sends
// nothing; without it the mail client is handed the paths as they are.
ResultadoEnvio EnviaPeloClienteOuConta(const TSendMail& e, bool confereAnexos, const TraceScope& t)
{
    if (confereAnexos)
        for (const QString& a : e.Anexos)
            if (!a.trimmed().isEmpty() && !QFileInfo::exists(a.trimmed()))
                return {QStringLiteral("Anexo não encontrado: ") + a.trimmed()};
    const ResultadoClienteEmail cliente =
        AbreClienteEmail(e.Destinatarios, e.Copias, e.CopiasOcultas, e.Anexos, e.Assunto, e.Mensagem);
    if (!cliente.semCliente) {
        if (cliente.erro.isEmpty())
            t("Entregue ao programa de e-mail");
        return {cliente.erro};
    }
    t("Sem programa de e-mail (" + cliente.erro + "): envio pela conta SMTP");
    const TConfigEmail c = LerConta({});
    net::MailMessage m;
    m.from = {e.EmailRemetente.trimmed().isEmpty() ? c.Valor(email::lRemetente) : e.EmailRemetente.trimmed(),
              e.NomeRemetente.isEmpty() ? c.Valor(email::lNomeRemetente) : e.NomeRemetente};
    m.to = Enderecos(e.Destinatarios);
    m.cc = Enderecos(e.Copias);
    m.bcc = Enderecos(e.CopiasOcultas);
    m.subject = e.Assunto;
    m.textBody = e.Mensagem;
    for (const QString& a : e.Anexos)
        if (!a.trimmed().isEmpty())
            m.attachments.append(Anexo(a.trimmed(), "application/octet-stream"));
    ResultadoEnvio r{m.to.isEmpty() ? QStringLiteral("Nenhum destinatário informado.") : EnviaSMTP(c, m), true};
    if (r.erro.isEmpty())
        t("Enviado pela conta SMTP");
    return r;
}

// ---------------------------------------------------------------- the update server

struct ContaFTP { QString host, usuario, senha; int porta = 21; };

ContaFTP LerContaFTP()
{
    const QString raiz = "Software/Drave/Mor3/Atualizacao/";
    ContaFTP c;
    c.host = os::ReadSettingString(raiz + "Servidor");
    c.porta = os::ReadSetting(raiz + "Porta", 21).toInt();
    c.usuario = os::ReadSettingString(raiz + "Usuario", "anonymous");
    const QString senha = os::ReadSettingString(raiz + "Senha");
    c.senha = os::IsProtected(senha) ? os::Unprotect(senha) : senha;
    return c;
}

void Baixa(const ContaFTP& conta, const QString& caminhoRemoto, const QString& destino, const QString& legenda)
{
    if (conta.host.isEmpty())
        throw net::ENetError("Servidor de atualização não configurado.");
    net::FtpRequest r;
    r.host = conta.host;
    r.port = conta.porta;
    r.user = conta.usuario;
    r.password = conta.senha;
    r.remotePath = caminhoRemoto;
    r.progress = [legenda](qint64 feito, qint64 total) {
        if (total > 0)
            Log("[BaixaArquivoFTPDrave]", QString("%1 %2 de %3 bytes").arg(legenda).arg(feito).arg(total));
        return true;
    };
    net::FtpDownload(r, destino);
}

QString DestinoLocal(const QString& arquivo, const QString& caminhoLocal)
{
    QString c = caminhoLocal;
    c.replace('\\', '/');
    if (c.isEmpty() || c.endsWith('/') || QFileInfo(c).isDir())
        return QDir(c.isEmpty() ? sCaminhoSistema : c).filePath(arquivo);
    return c;
}

QString JuntaRemoto(const QString& pasta, const QString& arquivo)
{
    QString p = pasta;
    p.replace('\\', '/');
    if (!p.endsWith('/'))
        p += '/';
    if (!p.startsWith('/'))
        p.prepend('/');
    return p + arquivo;
}

} // namespace

// ---------------------------------------------------------------- mail

QString IdImagemEmail(const QString& caminho)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(caminho).fileName(), "!#$&'()*+,/:;=?@[]~"));
}

bool EnviarEmail(const QString& remetente, const QString& assunto, const QString& destinatarios,
                 const QString& corpo, const QString& anexo)
{
    return EnviaSimples("EnviarEmail", {}, remetente, assunto, destinatarios, corpo, anexo);
}

bool EnviarEmailIdentificado(const QString& nomeRemetente, const QString& emailRemetente, const QString& assunto,
                             const QString& anexo, const QString& corpo, const QString& destinatarios)
{
    return EnviaSimples("EnviarEmailIdentificado", nomeRemetente, emailRemetente, assunto, destinatarios, corpo,
                        anexo);
}

QString EnviaEmailHTML(const QStringList& para, const QStringList& cc, const QStringList& cco, const QString& assunto,
                       const QString& textoPuro, const QString& textoHTML, const QStringList& imagens,
                       const QStringList& anexos, const QString& sufixoConfiguracao)
{
    TraceScope t("[EnviaEmailHTML]");
    TConfigEmail c = LerConta(sufixoConfiguracao);
    if (!c.Completa()) {
        if (MostraPergunta(textoSemConfiguracao + " Deseja configurar agora?", {"Sim", "Não"}) != "Sim")
            return textoSemConfiguracao;
        auto& configurar = ServicoConfigurarSMTP();
        if (!configurar) {
            t("Configuração de e-mail não disponível neste módulo");
            return textoSemConfiguracao;
        }
        if (!configurar(email::ArquivoConfigEmail(sufixoConfiguracao), sufixoConfiguracao))
            return textoSemConfiguracao;
        c = LerConta(sufixoConfiguracao);
    }
    net::MailMessage m;
    m.from = {c.Valor(email::lRemetente), c.Valor(email::lNomeRemetente)};
    m.to = Enderecos(para);
    m.cc = Enderecos(cc);
    m.bcc = Enderecos(cco);
    m.subject = assunto;
    m.textBody = textoPuro;
    m.htmlBody = textoHTML;
    for (const QString& img : imagens) {
        if (!QFileInfo::exists(img)) {
            t("Não foi possivel encontrar imagem: " + img);
            continue;
        }
        net::MailAttachment a = Anexo(img, QMimeDatabase().mimeTypeForFile(img, QMimeDatabase::MatchContent).name().toLatin1());
        a.contentId = IdImagemEmail(img);
        m.attachments.append(a);
    }
    for (const QString& a : anexos) {
        if (!QFileInfo::exists(a)) {
            t("Não foi possivel encontrar arquivo: " + a);
            continue;
        }
        m.attachments.append(Anexo(a, "application/octet-stream"));
    }
    const QString erro = m.to.isEmpty() ? QStringLiteral("Nenhum destinatário informado.") : EnviaSMTP(c, m);
    if (!erro.isEmpty()) {
        if (!m.to.isEmpty())
            TratarExcecaoBanco("EnviaEmailHTML", nullptr, "Falha ao enviar o e-mail: " + erro);
        return erro;
    }
    return "OK";
}

int EnviaEmail(const QStringList& destinatarios, const QStringList& copias, const QStringList& copiasOcultas,
               const QStringList& anexos, const QString& emailRemetente, const QString& nomeRemetente,
               const QString& mensagem, const QString& assunto, bool carta, bool mostrarErro, bool* enviadoPorSMTP)
{
    Q_UNUSED(carta);
    TraceScope t("[EnviaEmail]");
    TSendMail m;   // the mail client sends with the user's own account; the SMTP route with the sender given
    m.Destinatarios = destinatarios;
    m.Copias = copias;
    m.CopiasOcultas = copiasOcultas;
    m.Anexos = anexos;
    m.Assunto = assunto;
    m.Mensagem = mensagem;
    m.NomeRemetente = nomeRemetente;
    m.EmailRemetente = emailRemetente;
    const ResultadoEnvio r = EnviaPeloClienteOuConta(m, false, t);
    if (enviadoPorSMTP)
        *enviadoPorSMTP = r.porSMTP;
    if (r.erro.isEmpty())
        return 0;
    TratarExcecaoBanco("EnviaEmail", nullptr, "Falha ao enviar o e-mail: " + r.erro);
    if (mostrarErro) {
        QString texto = r.erro;
        while (texto.endsWith('.'))
            texto.chop(1);
        MostraAviso("Falha ao enviar o e-mail: " + texto + ".");
    }
    return 2;   // the mail system's general failure
}

bool EnviarEmailOutlook(const QString& nomeRemetente, const QString& emailRemetente, const QString& assunto,
                        const QString& corpoHTML, const QString& corpoTexto, const QString& destinatarios,
                        const QStringList& anexos)
{
    Q_UNUSED(nomeRemetente);
    Q_UNUSED(emailRemetente);
    TraceScope t("[EnviarEmailOutlook]");
    const QString corpo = corpoTexto.isEmpty() ? QTextDocumentFragment::fromHtml(corpoHTML).toPlainText() : corpoTexto;
    const QString erro = AbreClienteEmail({destinatarios}, {}, {}, anexos, assunto, corpo).erro;
    if (erro.isEmpty())
        return true;
    TratarExcecaoBanco("EnviarEmailOutlook", nullptr, "Falha ao enviar o e-mail: " + erro);
    return false;
}

// ---------------------------------------------------------------- TSendMail

bool TSendMail::Enviar()
{
    TraceScope t("[TSendMail.Enviar]");
    const ResultadoEnvio r = EnviaPeloClienteOuConta(*this, true, t);
    sErro = r.erro;
    bPorSMTP = r.porSMTP;
    if (sErro.isEmpty())
        return true;
    if (sErro != QStringLiteral("Nenhum destinatário informado."))
        TratarExcecaoBanco("TSendMail.Enviar", nullptr, "Falha ao enviar o e-mail: " + sErro);
    return false;
}

// ---------------------------------------------------------------- downloads

bool BaixaArquivoFTPDrave(const QString& arquivoRemoto, const QString& pastaRemota, const QString& caminhoLocal,
                          const QString& legendaProgresso)
{
    TraceScope t("[BaixaArquivoFTPDrave]");
    const QString destino = DestinoLocal(arquivoRemoto, caminhoLocal);
    if (QFileInfo::exists(destino) && !QFile::remove(destino))
        MostraErro("Falha ao excluir arquivo " + arquivoRemoto + " antigo.\r"
                   "Verifique se o arquivo não está aberto por outro programa e tente novamente.");
    try {
        Baixa(LerContaFTP(), JuntaRemoto(pastaRemota, arquivoRemoto), destino, legendaProgresso);
        return true;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("BaixaArquivoFTPDrave", e, arquivoRemoto);
        MostraAviso("Falha ao fazer download do arquivo " + arquivoRemoto + "\r" + db::ExceptionMessage(e));
        return false;
    }
}

namespace {

// The digests the update server publishes, one "<sha256>  <file>" a line, and the list's Ed25519 signature
// (base64) by the installation's key.
const QString kListaResumos = QStringLiteral("Resumos.sha256");

// The digest the signed list gives the file; empty when the list is missing, badly signed or lacks it.
QString ResumoAssinado(const QString& arquivo, const QString& textoProgresso)
{
    const QByteArray chave =
        QByteArray::fromBase64(os::ReadSettingString("Software/Drave/Mor3/Atualizacao/ChavePublica").toLatin1());
    QTemporaryDir pasta;
    const QString lista = pasta.filePath(kListaResumos);
    const QString assinatura = pasta.filePath(kListaResumos + ".sig");
    Baixa(LerContaFTP(), JuntaRemoto("/AtuaMor", kListaResumos), lista, textoProgresso);
    Baixa(LerContaFTP(), JuntaRemoto("/AtuaMor", kListaResumos + ".sig"), assinatura, textoProgresso);
    QFile fl(lista), fa(assinatura);
    if (!fl.open(QIODevice::ReadOnly) || !fa.open(QIODevice::ReadOnly))
        return {};
    const QByteArray conteudo = fl.readAll();
    if (!os::VerifyEd25519(conteudo, QByteArray::fromBase64(fa.readAll().trimmed()), chave)) {
        TratarExcecaoBanco("BaixaExecuta", nullptr, "Lista de resumos com assinatura inválida");
        return {};
    }
    for (const QByteArray& linha : conteudo.split('\n')) {
        const QList<QByteArray> partes = linha.simplified().split(' ');
        if (partes.size() == 2 && QString::fromUtf8(partes[1].startsWith('*') ? partes[1].mid(1) : partes[1]) == arquivo)
            return QString::fromLatin1(partes[0]).toLower();
    }
    return {};
}

} // namespace

bool ConfereResumoAtualizacao(const QString& local, const QString& arquivo, const QString& textoProgresso)
{
    // nothing downloaded runs unless its digest is on the list signed with the installation's key
    QString esperado;
    try {
        esperado = ResumoAssinado(arquivo, textoProgresso);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("BaixaExecuta", e, kListaResumos);
    }
    const QString obtido = os::FileSha256(local);
    if (esperado.size() != 64 || !os::ConstantTimeEquals(esperado.toLatin1(), obtido.toLatin1())) {
        QFile::remove(local);
        TratarExcecaoBanco("BaixaExecuta", nullptr,
                           "Atualização recusada: o resumo SHA-256 não confere (" + arquivo + ")");
        MostraAviso("A atualização " + arquivo + " não foi executada: o arquivo baixado não confere com a "
                    "verificação de autenticidade publicada no servidor.\rO arquivo foi excluído.");
        return false;
    }
    return true;
}

int iPausaBaixaExecuta = 1000;

bool BaixaExecuta(const QString& arquivo, const QString& textoProgresso)
{
    TraceScope t("[BaixaExecuta]");
    const QString local = QDir(sCaminhoSistema).filePath(arquivo);
    if (QFileInfo::exists(local) && !QFile::remove(local))
        MostraErro("Falha ao excluir atualização antiga.\r" + local);
    BaixaArquivoFTPDrave(arquivo, "/AtuaMor", local, textoProgresso);
    QThread::msleep(iPausaBaixaExecuta);
    if (!QFileInfo::exists(local))
        MostraErro("Não foi encontrado arquivo atualizado.\r" + local);

    t("Extraindo Arquivos...");
    if (!ConfereResumoAtualizacao(local, arquivo, textoProgresso))
        return false;
    QFile::setPermissions(local, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    try {
        const os::ProcessResult r = os::RunAndWait(local, {}, 120000, sCaminhoSistema);
        t(QString("Resultado:%1").arg(r.exitCode));
    } catch (const std::exception& e) {
        TratarExcecaoBanco("BaixaExecuta", e, local);
    }
    t("Excluindo Temporários...");
    QFile::remove(local);
    return true;
}
