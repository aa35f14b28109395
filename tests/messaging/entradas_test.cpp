// The mail entries as another package finds them: by their exported names, texts in UTF-8, attachments as
// one ";"-separated text.
#include "BancoMensagens.h"
#include "messaging/Uemailauto.h"
#include "messaging/Uemailsmtp.h"
#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <dlfcn.h>

namespace {

using namespace mensagens_teste;

using Configurar = bool (*)(const char*, const char*);
using Editor = bool (*)(const char*, const char*, const char*, const char*, const char*, const char*, const char*,
                        const char*);
using Pesquisar = void (*)(const char*, const char*, int);

class EntradasExportadas : public BancoMensagens {
protected:
    void TearDown() override
    {
        delete fmEmailAutomatico;
        BancoMensagens::TearDown();
    }
};

TEST_F(EntradasExportadas, PelosNomesExportados)
{
    auto configurar = reinterpret_cast<Configurar>(dlsym(RTLD_DEFAULT, "ConfigurarSMTP"));
    auto editor = reinterpret_cast<Editor>(dlsym(RTLD_DEFAULT, "EditorEmail"));
    auto pesquisar = reinterpret_cast<Pesquisar>(dlsym(RTLD_DEFAULT, "PesquisarEmailCodigoAleatorio"));
    ASSERT_TRUE(configurar && editor && pesquisar);

    GravaConta("CfgEmail.ini", 2525);
    QString remetente;
    QuandoAbrir<TFmEmailSMTP>([&](TFmEmailSMTP& f) {
        remetente = f.findChild<QLineEdit*>("edCfgRemete")->text();
        f.findChild<QAbstractButton*>("btSalvar")->click();
    });
    EXPECT_TRUE(configurar((Pasta() + "CfgEmail.ini").toUtf8().constData(), ""));
    EXPECT_EQ(remetente, "loja@empresa.com.br");

    QStringList anexos;
    QString assunto;
    QuandoAbrir<TFmEmailSMTP>([&](TFmEmailSMTP& f) {
        auto* lista = f.findChild<QListWidget*>("LsAnexos");
        for (int i = 0; i < lista->count(); ++i)
            anexos << lista->item(i)->text();
        assunto = f.findChild<QLineEdit*>("edAssunto")->text();
        f.findChild<QAbstractButton*>("btSairEditor")->click();
    });
    EXPECT_FALSE(editor("a@x.test", "", "", "Cotação nº 7", "<p>Olá</p>", "/tmp/a.pdf;/tmp/b ç.pdf", "", ""));
    EXPECT_EQ(anexos, (QStringList{"/tmp/a.pdf", "/tmp/b ç.pdf"}));
    EXPECT_EQ(assunto, "Cotação nº 7");

    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('00001', 'Ana', 'ana@x.test')");
    pesquisar("'00001'", "Promoção", 0);
    ASSERT_NE(fmEmailAutomatico, nullptr);
    EXPECT_EQ(fmEmailAutomatico->quPesq.RecordCount(), 1);
    EXPECT_TRUE(fmEmailAutomatico->findChild<QPlainTextEdit*>("meMsgVar")->toPlainText().startsWith("Promoção"));
}

} // namespace
