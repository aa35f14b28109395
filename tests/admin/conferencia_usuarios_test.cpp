// The users window's standard permission rows at the top of their numbering, and the report viewer's database
// while it is off.
#include "support/BancoAdmin.h"
#include "admin/uPermissoes.h"
#include "admin/uUsuarioPermissaoMenu.h"
#include "admin/uUsuarioPreview.h"
#include <QString>

namespace {

class ConferenciaUsuarios : public BancoAdmin {
protected:
    void SetUp() override
    {
        BancoAdmin::SetUp();
        ASSERT_TRUE(Conectar());
    }
    void Numerada(int codigo, const char* tipo, const char* sujeito, const char* objeto, const char* permissao)
    {
        Executa(QString("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PENOMEOBJETO, PEPERMISSAO) "
                        "values (%1, '%2', '%3', '%4', '%5')").arg(codigo).arg(tipo, sujeito, objeto, permissao));
    }
    int Conta(const QString& sujeito, const QString& condicao = {})
    {
        return Valor(QString("select count(*) from AUGC71PE where PEUSUARIO = '%1'%2").arg(sujeito, condicao)).toInt();
    }
};

// A number past the top of PECODIGO (32767) leaves the kind's rows out; the rest are written and the end
// message still shows.
TEST_F(ConferenciaUsuarios, MenuPadraoNumeroAlemDoLimiteDeixaSoAqueleTipoDeFora)
{
    Numerada(32767, "C", "OUTRO", "miCFQualquer", "S");
    tela->AnswerQuestion("Sobrepor");
    CriarPermissaoMenuPadrao("ANA");
    EXPECT_EQ(Conta("ANA", " and PEID = 'C'"), 0);
    EXPECT_EQ(Conta("ANA", " and PEID = 'M'"), 396 + 26);
    EXPECT_EQ(tela->LastMessage(), "Estrutura de permissões criadas\\Atualizadas com sucesso.");
}

// With the report viewer off nothing opens, nothing is shown, and its statements are skipped as done.
TEST_F(ConferenciaUsuarios, BancoPreviewFechadoNaoRodaNada)
{
    TBancoPreview preview;
    EXPECT_FALSE(preview.Abrir());
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    EXPECT_TRUE(preview.ExecutaScriptSQLPreview("isto nao e sql"));
}

}   // namespace
