// The mail account file and its settings window held against what a user sees: the seven lines an account
// needs to send, as the settings list them, and a TLS caption the list does not have.
#include "BancoMensagens.h"
#include "core/uSessao.h"
#include "messaging/Uemailsmtp.h"
#include "platform/db/Errors.h"
#include "shared/uConfigEmail.h"
#include <QComboBox>

namespace conferencia_mensagens {

using mensagens_teste::BancoMensagens;

email::TConfigEmail ContaExemplo()
{
    email::TConfigEmail c;
    c.SetValor(email::lRemetente, "loja@empresa.com.br");
    c.SetValor(email::lSMTP, "smtp.empresa.com.br");
    c.SetValor(email::lUsuarioConta, "usuario");
    c.SetValor(email::lSenhaConta, "s3nha");
    c.SetValor(email::lContentType, "text/html");
    c.SetValor(email::lPorta, "587");
    c.SetValor(email::lTLS, "TLS Explícito");
    c.SetValor(email::lNomeRemetente, "Loja");
    c.SetValor(email::lPapelCarta, "/papel/carta.html");
    c.SetValor(email::lUsarCnfOutlook, "N");
    c.SetValor(email::lTempoEntreDisparos, "5");
    return c;
}

// Each of the lines 1, 3, 7, 9, 12, 14 and 16 emptied alone leaves the account unable to send; the others do not.
TEST(ConfContaEmail, AsSeteLinhasObrigatorias)
{
    for (int linha = 0; linha < email::kLinhasConfigEmail; ++linha) {
        email::TConfigEmail f = ContaExemplo();
        f.SetValor(linha, "  ");
        const bool obrigatoria = linha == 1 || linha == 3 || linha == 7 || linha == 9 || linha == 12 || linha == 14 ||
                                 linha == 16;
        EXPECT_EQ(f.Completa(), !obrigatoria) << linha;
    }
}

// A TLS caption that the list does not have leaves the box empty, and "Salvar" then refuses the account.
TEST_F(BancoMensagens, ConferenciaLegendaTLSDesconhecidaRecusadaAoSalvar)
{
    const QString arquivo = Pasta() + "CfgEmail.ini";
    email::TConfigEmail estranha = ContaExemplo();
    estranha.SetValor(email::lTLS, "TLS 9");
    ASSERT_TRUE(email::GravarConfigEmail(arquivo, estranha));
    sArqConfigGlobal = arquivo;
    TFmEmailSMTP f;
    f.CarregarCfgEmail(arquivo);
    EXPECT_EQ(f.findChild<QComboBox*>("cbTLS")->currentIndex(), -1);
    EXPECT_THROW(f.btSalvarClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Campos marcados são obrigatório para envio de e-mail através de SMTP"));
    EXPECT_EQ(email::LerConfigEmail(arquivo).Valor(email::lTLS), "");
    sArqConfigGlobal.clear();
}

} // namespace conferencia_mensagens
