// One mass-mail message: its MIME build from the settings tab and the "Email" page, and its send.
#include "messaging/UemailautoMensagem.h"
#include "core/uSessao.h"
#include "shared/uConfigEmail.h"
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QUuid>
#include <exception>
#include <thread>

namespace maladireta {

namespace {

// The text taken as lines split at every CR, LF or CR LF, written with CR LF.
QString EmLinhas(const QString& texto)
{
    static const QRegularExpression quebra("\r\n|\r|\n");
    return texto.split(quebra).join("\r\n");
}

// A text put into the letter paper as text (never as markup), its line breaks shown.
QString ComoTexto(const QString& texto)
{
    static const QRegularExpression quebra("\r\n|\r|\n");
    return texto.toHtmlEscaped().replace(quebra, "<br>");
}

QString LeTexto(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? De1252(f.readAll()) : QString();
}

bool Imagem(const QString& arquivo)
{
    return QMimeDatabase().mimeTypeForFile(arquivo, QMimeDatabase::MatchContent).name().startsWith("image/");
}

QByteArray TipoDoArquivo(const QString& arquivo)
{
    return QMimeDatabase().mimeTypeForFile(arquivo, QMimeDatabase::MatchContent).name().toLatin1();
}

net::MailAttachment Anexo(const QString& caminho, const QString& id = {})
{
    net::MailAttachment a;
    a.filePath = caminho;
    a.fileName = QFileInfo(caminho).fileName();
    a.mimeType = TipoDoArquivo(caminho);
    a.contentId = id;
    return a;
}

} // namespace

std::pair<net::SmtpServer, net::MailMessage> MontaMensagemMalaDireta(const ContaEnvio& conta,
                                                                     const DadosMensagem& dados)
{
    net::MailMessage m;
    m.extraHeaders = {{"X-Mailer", QString::fromLatin1(kXMailer)}};
    const QString remetente = conta.remetente.trimmed();
    m.from = {remetente.isEmpty() ? dados.remetentePadrao.trimmed() : remetente, dados.nomeRemetente.trimmed()};
    m.to = {{dados.destinatario.trimmed(), {}}};
    m.subject = dados.assunto.trimmed();
    const QString corpo = EmLinhas(dados.mensagemAC.trimmed() + "\r" + dados.corpo);

    // "body/image" goes out as "multipart/alternative": a plain body like every type but HTML
    const QString tipo = conta.contentType.trimmed() == "body/image" ? QStringLiteral("multipart/alternative")
                                                                     : conta.contentType.trimmed();
    const bool html = tipo == "text/html";
    auto corpoConformeTipo = [&] {
        if (html) {
            m.htmlBody = corpo;
            m.textBody = QTextDocumentFragment::fromHtml(corpo).toPlainText();
        } else {
            m.textBody = corpo;
        }
    };

    const QString papel = conta.papelCarta.trimmed();
    if (dados.anexos.isEmpty() && papel.isEmpty()) {
        corpoConformeTipo();
    } else if (conta.contentType.trimmed() != "body/image" && papel.isEmpty()) {
        corpoConformeTipo();
        for (const QString& a : dados.anexos)
            if (a != " ")
                m.attachments << Anexo(a);
    } else {
        // the HTML build: the letter paper filled in (or the body alone), the body as its plain alternative
        QString texto = dados.corpo;
        if (!papel.isEmpty() && QFileInfo(papel).isFile()) {
            texto = LeTexto(papel);
            texto.replace("#NOME#", ComoTexto(dados.mensagemAC.trimmed()) + "<br>" +
                                        ComoTexto(dados.nomeDestinatario.trimmed()));
            texto.replace("#TEXTO#", ComoTexto(dados.corpo.trimmed()));
        }
        texto.prepend("\r\n");
        for (const QString& a : dados.anexos) {
            if (a == " ")
                continue;
            const QString caminho = a.trimmed();
            if (Imagem(caminho)) {
                const QString id = QUuid::createUuid().toString(QUuid::Id128);
                m.attachments << Anexo(caminho, id);
                texto += "\r\n<img src=\"cid:" + id + "\" />";
            } else {
                m.attachments << Anexo(caminho);
            }
        }
        m.htmlBody = texto;
        m.textBody = corpo;
    }

    net::SmtpServer s;
    switch (conta.tls) {
    case 0: s.tls = net::TlsMode::Implicit; break;
    case 1: s.tls = net::TlsMode::Explicit; break;
    case 2: s.tls = net::TlsMode::Required; break;
    default: s.tls = net::TlsMode::None; break;
    }
    s.port = email::PortaSMTP(conta.porta);
    if (!conta.smtp.trimmed().isEmpty()) {
        s.host = conta.smtp.trimmed();
        s.user = conta.usuario.trimmed();
        s.password = conta.senha;
    }
    s.caFile = email::CertificadoConfiavel();
    return {s, m};
}

void EnviaEmSegundoPlano(const net::SmtpServer& servidor, const net::MailMessage& mensagem,
                         const std::function<void(const QString&)>& status)
{
    QEventLoop espera;
    net::SmtpServer s = servidor;
    // each line reaches the waiting thread in order, before the end of the send
    s.status = [&espera, status](const QString& linha) {
        QMetaObject::invokeMethod(&espera, [status, linha] { status(linha); }, Qt::QueuedConnection);
    };
    std::exception_ptr falha;
    std::thread envio([&] {
        try {
            net::SmtpSend(s, mensagem);
        } catch (...) {
            falha = std::current_exception();
        }
        QMetaObject::invokeMethod(&espera, "quit", Qt::QueuedConnection);
    });
    espera.exec();
    envio.join();
    if (falha)
        std::rethrow_exception(falha);
}

} // namespace maladireta
