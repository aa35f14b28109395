#pragma once
// The station's mail account settings file, "CfgEmail" + branch suffix + ".ini" in the program folder: 27
// positional lines, fixed tags on the even lines up to 10 and on 13, 15, 17, 19, 21, 23, 25 (line 12, the
// port, has none). Every sender of the module, the settings window, the mass mailing and its account rotation
// read and write it here, so the format and the protection of the password are one.
#include "platform/net/Smtp.h"
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace email {

// The value lines.
enum Linha {
    lRemetente = 1, lSMTP = 3, lPOP = 5, lUsuarioConta = 7, lSenhaConta = 9, lContentType = 11, lPorta = 12,
    lTLS = 14, lNomeRemetente = 16, lPapelCarta = 18, lEmailCopia = 20, lEmailCopiaOculta = 22,
    lUsarCnfOutlook = 24, lTempoEntreDisparos = 26
};
inline constexpr int kLinhasConfigEmail = 27;

// The four TLS captions in the order of the settings' list.
extern const QStringList kLegendasTLS;
// The content types offered for mass mailings, in order.
extern const QStringList kTiposConteudo;
// The lines an account needs to send by SMTP.
extern const std::array<int, 7> kLinhasObrigatorias;

// One account as the file holds it; the password in clear (never stored so).
struct TConfigEmail {
    std::array<QString, kLinhasConfigEmail> valor;   // the value lines, trimmed; tag lines stay empty here
    // Line 9 holds a value protected by another installation or user: it is not this account's password.
    bool senhaDeOutraInstalacao = false;
    int linhasLidas = 0;   // how many of the 27 lines the file had

    QString Valor(int linha) const { return valor.at(linha); }
    void SetValor(int linha, const QString& v) { valor.at(linha) = v; }
    QString Senha() const { return valor[lSenhaConta]; }
    // The seven required lines are filled (a password protected elsewhere counts as filled: it is there,
    // only not usable here).
    bool Completa() const;
    // The 27 lines to write: tags, values, the password in protected form.
    QStringList Linhas() const;
};

// The settings file of a branch suffix, found in the program folder without regard to case.
QString ArquivoConfigEmail(const QString& sufixo = {});
// Reads a settings file (a missing one gives empty values; more than 27 lines, the first 27).
TConfigEmail LerConfigEmail(const QString& caminho);
// Writes the 27 lines (SalvarLinhasTXT: nothing while the run writes no files); false when not written.
bool GravarConfigEmail(const QString& caminho, const TConfigEmail& c);

// The password of line 9 as stored: empty, a clear password of an older installation, our protected form, or
// a value protected elsewhere (a Windows data-protection blob, an "enc1:" value of another key).
enum class FormaSenha { Vazia, Clara, Protegida, OutraInstalacao };
FormaSenha ClassificaSenha(const QString& linha9);

// The port of line 12: empty or not a whole number gives 465; a whole number outside 1 to 65535 (-1, 70000) raises
// AvisoPortaSMTP's text (a db::EDatabaseError).
int PortaSMTP(const QString& texto);
// "Porta SMTP inválida: 70000. Informe um número de 1 a 65535."
QString AvisoPortaSMTP(const QString& texto);
// The port as typed in a settings window: empty passes; anything but a whole number from 1 to 65535 is refused
// with AvisoPortaSMTP's text and the abort.
void VerificaPortaDigitada(const QString& texto);

// "TLS Implícito" implicit, "TLS Explícito" explicit (STARTTLS when offered), "TLS Requerido" required,
// anything else none.
net::TlsMode ModoTLS(const QString& legenda);
// The server of the account: host, port (PortaSMTP), user, password, TLS by caption, and the
// extra trusted certificate of the setting "Software/Drave/Mor3/Email/CertificadoConfiavel".
net::SmtpServer ServidorSMTP(const TConfigEmail& c);
// The extra trusted certificate file of every account ("" = the system's roots only).
QString CertificadoConfiavel();

// What a sender answers instead of sending when the password was protected elsewhere.
extern const QString kSenhaOutraInstalacao;

} // namespace email

// The settings window of the mail subsystem (settings file path, branch suffix): true after "Salvar" with the
// required lines. The routine library's HTML sender asks it when the account is not configured; empty while
// the mail subsystem is not in the module.
std::function<bool(const QString& arquivo, const QString& sufixo)>& ServicoConfigurarSMTP();
